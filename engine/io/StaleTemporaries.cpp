#include "engine/io/StaleTemporaries.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <ctime>
#include <filesystem>

namespace eng {

namespace {

constexpr size_t kUniqueLength = 6;  // mkostemp's XXXXXX

// "<name>.XXXXXX" with <name> matching `pattern`.
bool IsTemporaryOf(const std::string& file, const std::string& pattern) {
  if (file.size() <= kUniqueLength + 1 || file[file.size() - kUniqueLength - 1] != '.') return false;
  for (size_t i = file.size() - kUniqueLength; i < file.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(file[i]))) return false;
  std::string name = file.substr(0, file.size() - kUniqueLength - 1);
  return fnmatch(pattern.c_str(), name.c_str(), FNM_PERIOD) == 0;
}

// Removes `path` when it is still the regular file opened here, unlocked and old enough.
bool RemoveIfAbandoned(const std::string& path, std::chrono::seconds minAge) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat opened {}, named {};
  bool gone = false;
  // A live writer holds the lock; a killed one's lock went with its process.
  if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
      std::time(nullptr) - opened.st_mtime >= minAge.count() && ::lstat(path.c_str(), &named) == 0 &&
      named.st_ino == opened.st_ino && named.st_dev == opened.st_dev)
    gone = ::unlink(path.c_str()) == 0;
  ::close(fd);
  return gone;
}

}  // namespace

std::vector<std::string> RemoveStaleTemporaries(const std::string& folder, const std::string& pattern,
                                                std::chrono::seconds minAge) {
  namespace fs = std::filesystem;
  std::vector<std::string> removed;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (IsTemporaryOf(name, pattern) && RemoveIfAbandoned(it->path().string(), minAge)) removed.push_back(name);
  }
  return removed;
}

}  // namespace eng
