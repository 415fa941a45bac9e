#pragma once
// Game paths ("assets\textures\x.png", backslashes) resolved to files on a case-sensitive file system.
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

namespace plat {

// What a file was when it was looked at: its size and modification time.
struct FileInfo {
  std::int64_t size = -1;
  std::int64_t seconds = 0;
  std::int64_t nanoseconds = 0;
};

// True when the host path names a regular file (links followed), with its size and time when asked.
// Every loader asks before it opens a file, so that a FIFO, a device or a folder in a file's place is
// refused as a missing file would be, instead of blocking the game in open() or read() for good.
bool IsRegularFile(const std::string& hostPath, FileInfo* info = nullptr);

// Creates a new, empty file beside the host path for binary writing, under a name no file had
// ("path.<unique>.tmp", made exclusively and never through a link), and gives its name; null on
// failure. Two processes writing beside the same path therefore never share a file.
std::FILE* CreateFileBeside(const std::string& hostPath, std::string& created);

class FileSystem {
 public:
  // base: the folder that holds the "assets" folder (normally the executable's own folder).
  explicit FileSystem(std::string base);

  const std::string& Base() const { return base_; }

  // The host path of a game path. Each component is matched case-insensitively against the
  // directory listing when the exact name does not exist. A name that matches nothing resolves
  // to a path that does not exist (never to some other file).
  std::string Resolve(const std::string& gamePath);

  // True when the game path names an existing regular file.
  bool Exists(const std::string& gamePath);
  // True when the game path names an existing folder.
  bool FolderExists(const std::string& gamePath);

  // The folder beside the program, or PLUMQUILL_ASSETS when that is set.
  static std::string DefaultBase();

 private:
  std::string LookupComponent(const std::string& dir, const std::string& name);

  std::string base_;
  std::map<std::string, std::string> cache_;  // lower-cased "dir/name" -> real name
};

}  // namespace plat
