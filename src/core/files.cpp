#include "core/files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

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
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

bool Files::WriteTextAtomic(const std::string& path, const std::string& text) {
  std::error_code ec;
  fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  std::string tmp = path + ".tmp" + std::to_string(getpid());
  {
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = (std::fflush(f) == 0) && ok;
    ok = (fsync(fileno(f)) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) {
      fs::remove(tmp, ec);
      return false;
    }
  }
  fs::rename(tmp, target, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return false;
  }
  return true;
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

std::vector<Resources::TextResource> Resources::LoadAllText(const std::string& folder) {
  std::vector<TextResource> out;
  std::string dir = Files::Join(Files::AssetsPath(), folder);
  for (const auto& path : Files::List(dir)) {
    std::string ext = fs::path(path).extension().string();
    if (ext != ".json" && ext != ".txt") continue;
    auto text = Files::ReadText(path);
    if (!text) continue;
    out.push_back({Files::Stem(path), path, std::move(*text)});
  }
  return out;
}

std::string Resources::Find(const std::string& pathWithoutExtension) {
  fs::path p = fs::path(Files::AssetsPath()) / pathWithoutExtension;
  std::error_code ec;
  fs::path dir = p.parent_path();
  std::string stem = p.filename().string();
  if (!fs::is_directory(dir, ec)) return "";
  std::vector<std::string> found;
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    if (it->path().stem().string() == stem && it->is_regular_file(ec))
      found.push_back(it->path().string());
  }
  if (found.empty()) return "";
  std::sort(found.begin(), found.end());
  return found.front();
}

}  // namespace tx
