#include "core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/log.h"

namespace fs = std::filesystem;

namespace tx {
namespace {
std::string& ExePath() {
  static std::string p;
  return p;
}

bool Match(const std::string& name, const std::string& pattern) {
  // '*' matches any run of characters; everything else matches itself.
  size_t n = 0, p = 0, star = std::string::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (p < pattern.size() && pattern[p] == name[n]) {
      ++p;
      ++n;
    } else if (star != std::string::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}
}  // namespace

std::string Files::PersistentDataPath() {
  if (const char* d = std::getenv("TIANXIA_DATA_DIR"); d && *d) return d;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return Join(x, "tianxia");
  const char* home = std::getenv("HOME");
  return Join(Join(home && *home ? home : ".", ".local/share"), "tianxia");
}

std::string Files::StreamingAssetsPath() { return Join(PersistentDataPath(), "StreamingAssets"); }

void Files::SetExecutablePath(const std::string& argv0) { ExePath() = argv0; }

std::string Files::AssetsPath() {
  if (const char* d = std::getenv("TIANXIA_ASSETS_DIR"); d && *d) return d;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec && !ExePath().empty()) exe = fs::absolute(ExePath(), ec);
  if (!exe.empty()) {
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
      if (fs::is_directory(dir / "assets" / "data", ec)) return (dir / "assets").string();
      if (dir == dir.root_path()) break;
    }
  }
#ifdef TIANXIA_SOURCE_ASSETS
  return TIANXIA_SOURCE_ASSETS;
#else
  return "assets";
#endif
}

std::optional<std::string> Files::ReadText(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

namespace {

// The file a path names once its symbolic links (and theirs) are followed; the path itself when
// it is no link. False with the reason for a ring of links or a link that cannot be read.
bool FollowLinks(const std::string& path, fs::path& target, std::string& why) {
  std::error_code ec;
  target = fs::path(path);
  for (int hops = 0; fs::is_symlink(fs::symlink_status(target, ec)); ++hops) {
    if (hops >= 40) {
      why = path + ": " + std::strerror(ELOOP);
      return false;
    }
    fs::path to = fs::read_symlink(target, ec);
    if (ec) {
      why = target.string() + ": " + ec.message();
      return false;
    }
    target = to.is_absolute() ? to : target.parent_path() / to;
  }
  return true;
}

}  // namespace

bool Files::WriteTextAtomic(const std::string& path, const std::string& text, std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  auto systemReason = [](int code) { return std::string(std::strerror(code)); };
  if (path.empty()) return fail("no file name");
  std::error_code ec;
  // A symbolic link stays a link: the file it points to (through any further links) is the one
  // replaced.
  fs::path target;
  if (std::string why; !FollowLinks(path, target, why)) return fail(why);
  if (fs::is_directory(target, ec)) return fail(target.string() + " is a folder");
  if (target.has_parent_path()) {
    fs::create_directories(target.parent_path(), ec);
    if (ec) return fail("cannot make the folder " + target.parent_path().string() + ": " + ec.message());
  }
  // The file keeps its permissions (settings kept private stay private); a new one is 0644.
  mode_t mode = 0644;
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) mode = st.st_mode & 07777;
  // A fresh temporary beside the target (same file system, so the rename is atomic): a crash
  // leaves the old file whole, never half of the new one.
  std::string tmp = target.string() + ".tmpXXXXXX";
  int fd = mkstemp(tmp.data());
  if (fd < 0) return fail("cannot create a file beside " + target.string() + ": " + systemReason(errno));
  std::string why;
  if (fchmod(fd, mode) != 0) why = systemReason(errno);
  size_t written = 0;
  while (why.empty() && written < text.size()) {
    ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0)
      why = systemReason(errno);
    else if (n == 0)
      why = systemReason(ENOSPC);
    else
      written += size_t(n);
  }
  // The data must be on the disk before the rename makes it the file: a full disk may only
  // say so here.
  if (why.empty() && fsync(fd) != 0) why = systemReason(errno);
  if (::close(fd) != 0 && why.empty()) why = systemReason(errno);
  if (why.empty()) {
    fs::rename(tmp, target, ec);
    if (ec) why = ec.message();
  }
  if (!why.empty()) {
    fs::remove(tmp, ec);
    return fail("cannot write " + target.string() + ": " + why);
  }
  // Make the rename itself durable.
  std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    fsync(dfd);
    ::close(dfd);
  }
  return true;
}

int Files::RemoveStaleTemporaries(const std::string& path) {
  std::error_code ec;
  // The temporaries lie beside the file a link points to, where the writes go.
  fs::path target;
  if (std::string why; path.empty() || !FollowLinks(path, target, why)) return 0;
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string prefix = target.filename().string() + ".tmp";
  // A temporary touched within the last minute may belong to a write going on right now.
  const auto cutoff = fs::file_time_type::clock::now() - std::chrono::minutes(1);
  int removed = 0;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // mkstemp's temporaries: the file name, ".tmp" and six characters.
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
    std::error_code e;
    if (!it->is_regular_file(e) || it->last_write_time(e) > cutoff || e) continue;
    if (fs::remove(it->path(), e)) ++removed;
  }
  return removed;
}

bool Files::Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool Files::IsDirectory(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool Files::CreateDirectories(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return fs::is_directory(path, ec);
}

std::vector<std::string> Files::List(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> out;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return out;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string name = it->path().filename().string();
    if (Match(name, pattern)) out.push_back(it->path().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::string Files::Join(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return (fs::path(a) / b).string();
}

std::string Files::FileName(const std::string& path) { return fs::path(path).filename().string(); }
std::string Files::Stem(const std::string& path) { return fs::path(path).stem().string(); }

namespace {
// Resource paths are relative paths inside the assets folder: no root, no "..".
bool SafeResourcePath(const std::string& path) {
  fs::path p(path);
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}
}  // namespace

std::vector<Resources::TextResource> Resources::LoadAllText(const std::string& folder) {
  std::vector<TextResource> out;
  if (!SafeResourcePath(folder)) {
    Log::Error("resource folder outside the assets: " + folder);
    return out;
  }
  std::string dir = Files::Join(Files::AssetsPath(), folder);
  for (const auto& path : Files::List(dir)) {
    std::string ext = fs::path(path).extension().string();
    if (ext != ".json" && ext != ".txt") continue;
    auto text = Files::ReadText(path);
    if (!text) {
      Log::Warning("cannot read resource " + path);
      continue;
    }
    out.push_back({Files::Stem(path), path, std::move(*text)});
  }
  return out;
}

std::string Resources::Find(const std::string& pathWithoutExtension) {
  if (pathWithoutExtension.empty() || !SafeResourcePath(pathWithoutExtension)) return "";
  fs::path p = fs::path(Files::AssetsPath()) / pathWithoutExtension;
  std::error_code ec;
  fs::path dir = p.parent_path();
  std::string stem = p.filename().string();
  if (!fs::is_directory(dir, ec)) return "";
  std::vector<std::string> found;
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    // "Audio/SFX/单位攻击" finds 单位攻击.wav; a path given with its extension finds itself.
    if (it->path().stem().string() == stem || it->path().filename().string() == stem)
      found.push_back(it->path().string());
  }
  if (found.empty()) return "";
  std::sort(found.begin(), found.end());
  return found.front();
}

}  // namespace tx
