#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace eng {

namespace {

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;  // a write that makes no progress is a full disk
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Best effort: some file systems cannot flush a folder, and the file is in place either way.
void SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error, int* cause) {
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  std::string folder = parent.empty() ? "." : parent.string();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // mkostemp creates with O_EXCL under a fresh name: a link planted there makes it fail, not follow.
  std::string tmp = path + ".XXXXXX";
  int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
  auto failWith = [&](int err) {
    error = std::strerror(err);
    if (cause) *cause = err;
    return false;
  };
  if (fd < 0) return failWith(errno);
  auto fail = [&](int err) {
    ::unlink(tmp.c_str());
    return failWith(err);
  };
  // Held until the file has its name (the close after the rename), or until the process dies.
  ::flock(fd, LOCK_EX);
  if (::fchmod(fd, 0644) != 0 || !WriteAll(fd, bytes) || ::fsync(fd) != 0 ||
      std::rename(tmp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::close(fd);
    return fail(err);
  }
  ::close(fd);  // the bytes are on disk already (fsync)
  SyncFolder(folder);
  return true;
}

}  // namespace eng
