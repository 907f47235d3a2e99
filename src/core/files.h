// Files and folders: the persistent data folder, the streaming-assets folder, the assets folder,
// whole-file reads, atomic whole-file writes, listing, and resource look-up by path.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace tx {

class Files {
 public:
  // $TIANXIA_DATA_DIR, else $XDG_DATA_HOME/tianxia, else ~/.local/share/tianxia.
  static std::string PersistentDataPath();
  // <persistent>/StreamingAssets.
  static std::string StreamingAssetsPath();
  // $TIANXIA_ASSETS_DIR, else assets/ next to the binary or above it, else the source tree's.
  static std::string AssetsPath();
  // Remembers the running binary's path (main calls it with argv[0]).
  static void SetExecutablePath(const std::string& argv0);

  static std::optional<std::string> ReadText(const std::string& path);
  // Writes to a temporary file beside the target, then renames it over the target, so that a
  // crash never leaves half a file. The file keeps its permissions (a new one is 0644); a
  // symbolic link stays a link and the file it points to gets the text. On failure the old
  // file is untouched and *error gives the system's reason. Any bytes, not only text.
  static bool WriteTextAtomic(const std::string& path, const std::string& text, std::string* error = nullptr);
  // Removes the temporaries "<path>.tmpXXXXXX" that a write cut short left beside the file (not
  // touched for a minute, so that a write going on now keeps its own); returns how many.
  static int RemoveStaleTemporaries(const std::string& path);
  static bool Exists(const std::string& path);
  static bool IsDirectory(const std::string& path);
  static bool CreateDirectories(const std::string& path);
  // Files of a folder whose names match a simple '*' pattern, in name order (full paths).
  static std::vector<std::string> List(const std::string& folder, const std::string& pattern = "*");
  static std::string Join(const std::string& a, const std::string& b);
  static std::string FileName(const std::string& path);
  static std::string Stem(const std::string& path);
};

// Resources are looked up under the assets folder by path without extension.
class Resources {
 public:
  struct TextResource {
    std::string name;  // file name without extension
    std::string path;
    std::string text;
  };
  // Every text resource (.json, .txt) of a resource folder, in name order.
  static std::vector<TextResource> LoadAllText(const std::string& folder);
  // The file for "Audio/SFX/单位攻击" whatever its extension; empty when none.
  static std::string Find(const std::string& pathWithoutExtension);
};

}  // namespace tx
