/*
 * Maps game paths, written with either slash, onto files below a base folder. Resolve walks the
 * path one component at a time, taking the exact name when it exists and otherwise asking
 * LookupComponent, which searches the folder listing and caches its hits. Exists and FolderExists
 * resolve first and then check what the result is. The free functions take host paths and bypass
 * this lookup.
 */
#include "platform/file_system.h"

#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "platform/crt.h"

namespace plat {

namespace {

bool PathExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// A path under a device file: opening it always fails.
const char* const kRefusedPath = "/dev/null/refused";

// Empty parts are dropped, so "\assets//x.png" gives "assets" and "x.png", and a leading slash
// still leads below the base.
std::vector<std::string> SplitComponents(const std::string& path) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : path) {
    if (c == '\\' || c == '/') {
      if (!current.empty()) parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) parts.push_back(current);
  return parts;
}

}  // namespace

bool IsRegularFile(const std::string& hostPath, FileInfo* info) {
  struct stat st;
  // On failure info is left untouched.
  if (hostPath.empty() || ::stat(hostPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (info) {
    info->size = static_cast<std::int64_t>(st.st_size);
    info->seconds = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    info->nanoseconds = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
  }
  return true;
}

std::FILE* CreateFileBeside(const std::string& hostPath, std::string& created) {
  static std::atomic<std::uint32_t> counter{0};
  // The process id and the clock tell processes apart; the atomic counter tells apart calls within
  // one process, even from several threads.
  const std::uint64_t seed = (static_cast<std::uint64_t>(::getpid()) << 32) ^
                             static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  for (int attempt = 0; attempt < 64; ++attempt) {
    char suffix[40];
    std::snprintf(suffix, sizeof suffix, ".%016llx%04x.tmp", static_cast<unsigned long long>(seed),
                  static_cast<unsigned>(counter++ & 0xFFFFu));
    created = hostPath + suffix;  // named before the file exists, so nothing can fail once it does
    const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      // Only a name clash is worth another try, with the next counter value; other errors, such as
      // a missing folder, end the loop.
      if (errno == EEXIST) continue;
      break;
    }
    // On success the stream owns the descriptor, and the caller must close it with fclose.
    // Otherwise both the descriptor and the empty file are cleaned up here.
    if (std::FILE* file = ::fdopen(fd, "wb")) return file;
    ::close(fd);
    ::unlink(created.c_str());
    break;
  }
  created.clear();
  return nullptr;
}

FileSystem::FileSystem(std::string base) : base_(std::move(base)) {
  // An empty base would make Resolve build paths from the root, such as "/assets".
  if (base_.empty()) base_ = ".";
  while (base_.size() > 1 && base_.back() == '/') base_.pop_back();
}

std::string FileSystem::DefaultBase() {
  if (const char* env = std::getenv("PLUMQUILL_ASSETS")) {
    // A variable that is set but empty counts as unset.
    if (*env) return env;
  }
  std::string base = ".";
  if (char* sdlBase = SDL_GetBasePath()) {
    base = sdlBase;
    SDL_free(sdlBase);
  }
  return base;
}

std::string FileSystem::LookupComponent(const std::string& dir, const std::string& name) {
  const std::string key = LowerAscii(dir + "/" + name);
  auto hit = cache_.find(key);
  if (hit != cache_.end()) return hit->second;
  std::string found;
  if (DIR* d = ::opendir(dir.c_str())) {
    const std::string wanted = LowerAscii(name);
    while (dirent* entry = ::readdir(d)) {
      if (LowerAscii(entry->d_name) == wanted) {
        found = entry->d_name;
        break;
      }
    }
    ::closedir(d);
  }
  // Misses are not cached, so a file that appears later can still be found.
  if (!found.empty()) cache_[key] = found;
  return found;
}

std::string FileSystem::Resolve(const std::string& gamePath) {
  const std::vector<std::string> parts = SplitComponents(gamePath);
  std::string path = base_;
  // Once a component matches nothing, the rest are appended as written without touching the disk.
  // With "assets" on disk but no "foo" in it, "Assets\Foo\x.png" gives base + "/assets/Foo/x.png".
  bool missing = false;
  for (const std::string& part : parts) {
    if (part == ".") continue;
    // Game paths never leave the asset base: refuse such a name rather than walk out of it.
    if (part == "..") return kRefusedPath;
    const std::string exact = path + "/" + part;
    if (!missing && PathExists(exact)) {
      path = exact;
      continue;
    }
    std::string real = missing ? std::string() : LookupComponent(path, part);
    if (real.empty()) {
      missing = true;
      path = exact;
    } else {
      path += "/" + real;
    }
  }
  return path;
}

bool FileSystem::Exists(const std::string& gamePath) { return IsRegularFile(Resolve(gamePath)); }

bool FileSystem::FolderExists(const std::string& gamePath) {
  struct stat st;
  return ::stat(Resolve(gamePath).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace plat
