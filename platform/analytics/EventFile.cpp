#include "platform/analytics/EventFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace plat {

namespace {

// Closes on every way out.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// The file itself, never what a link there points to, never blocking on a FIFO; -1 with `why`.
int OpenEventFile(const std::string& path, struct stat& st, std::string& why) {
  int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = errno == ELOOP ? "a symbolic link, not followed" : std::strerror(errno);
    return -1;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "not a regular file";
    ::close(fd);
    return -1;
  }
  return fd;
}

bool EndsMidLine(int fd, off_t size) {
  char last = '\n';
  return size > 0 && ::pread(fd, &last, 1, size - 1) == 1 && last != '\n';
}

bool WriteAll(int fd, const std::string& bytes, std::string& why) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      why = n < 0 ? std::strerror(errno) : "nothing written";
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool AppendToEventFile(const std::string& path, uintmax_t capBytes, const std::string& lines, std::string& why) {
  struct stat st {};
  Fd file{OpenEventFile(path, st, why)};
  if (file.fd < 0) return false;
  std::string text = EndsMidLine(file.fd, st.st_size) ? "\n" + lines : lines;
  if (static_cast<uintmax_t>(st.st_size) + text.size() > capBytes) {
    ::close(file.fd);
    file.fd = -1;
    // Renames the entry itself; when it cannot be kept, start afresh rather than grow without end.
    std::string older = path + ".1";
    if (std::rename(path.c_str(), older.c_str()) != 0) ::unlink(path.c_str());
    file.fd = OpenEventFile(path, st, why);
    if (file.fd < 0) return false;
    text = lines;
  }
  return WriteAll(file.fd, text, why);
}

}  // namespace plat
