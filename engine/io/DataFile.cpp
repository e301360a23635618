#include "engine/io/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace eng {

namespace {

// Reads at most `limit` bytes into a buffer sized to what fstat said (plus one,
// to see a file that grew), so a generous cap costs nothing; false on a read error.
bool ReadUpTo(int fd, size_t expected, size_t limit, std::string& text) {
  text.resize(std::min(expected + 1, limit));
  size_t got = 0;
  for (;;) {
    if (got == text.size()) {
      if (got == limit) break;
      text.resize(std::min(limit, got * 2));
    }
    ssize_t n = ::read(fd, text.data() + got, text.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  text.resize(got);
  return true;
}

std::string Bytes(size_t n) {
  if (n >= (1u << 20) && n % (1u << 20) == 0) return std::to_string(n >> 20) + " MiB";
  if (n >= 1024 && n % 1024 == 0) return std::to_string(n >> 10) + " KiB";
  return std::to_string(n) + " bytes";
}

}  // namespace

DataFileRead ReadDataFile(const std::string& path, size_t maxBytes, std::string& text, std::string& error) {
  text.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return DataFileRead::Missing;
    // A FIFO with no writer still opens; a device that refuses us is no file of ours either.
    error = std::strerror(errno);
    return DataFileRead::Unreadable;
  }
  struct stat st {};
  DataFileRead result = DataFileRead::Read;
  if (::fstat(fd, &st) != 0) {
    error = std::strerror(errno);
    result = DataFileRead::Unreadable;
  } else if (!S_ISREG(st.st_mode)) {
    result = DataFileRead::NotRegular;
  } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    result = DataFileRead::TooLarge;
  } else if (!ReadUpTo(fd, static_cast<size_t>(st.st_size), maxBytes + 1, text)) {
    error = std::strerror(errno);
    result = DataFileRead::Unreadable;
  } else if (text.size() > maxBytes) {
    result = DataFileRead::TooLarge;  // it grew while we read
  }
  ::close(fd);
  if (result != DataFileRead::Read) text.clear();
  return result;
}

std::string DescribeDataFileRead(DataFileRead result, size_t maxBytes, const std::string& error) {
  switch (result) {
    case DataFileRead::Read:
      return "read";
    case DataFileRead::Missing:
      return "missing";
    case DataFileRead::NotRegular:
      return "not a regular file";
    case DataFileRead::TooLarge:
      return "larger than " + Bytes(maxBytes);
    case DataFileRead::Unreadable:
      return "unreadable (" + error + ")";
  }
  return "unreadable";
}

}  // namespace eng
