#include "platform/http/KeptAnswers.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "engine/io/AtomicFile.h"
#include "engine/io/DataFile.h"

namespace plat {

namespace {
constexpr const char* kMagic = "makeover kept answer 1\n";
constexpr size_t kHeadBytes = 4096;  // the magic line, the address and the validators

// FNV-1a: a stable file name for an address (the file says its address too).
std::string NameFor(const std::string& url) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : url) h = (h ^ c) * 1099511628211ull;
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.answer", static_cast<unsigned long long>(h));
  return name;
}

bool OneLine(const std::string& s) { return s.find_first_of("\r\n") == std::string::npos; }

// The value of line `key` at `at`, moving `at` past it; false when the line is not there.
bool Line(const std::string& text, const std::string& key, size_t& at, std::string& value) {
  if (text.compare(at, key.size() + 1, key + " ") != 0) return false;
  size_t end = text.find('\n', at);
  if (end == std::string::npos) return false;
  value = text.substr(at + key.size() + 1, end - at - key.size() - 1);
  at = end + 1;
  return true;
}
}  // namespace

std::string KeptAnswers::PathFor(const std::string& url) const {
  return (std::filesystem::path(folder_) / NameFor(url)).string();
}

std::optional<KeptAnswers::Answer> KeptAnswers::Find(const std::string& url, size_t cap) const {
  if (folder_.empty()) return std::nullopt;
  std::string text, error, kept;
  if (eng::ReadDataFile(PathFor(url), cap + kHeadBytes, text, error) != eng::DataFileRead::Read) return std::nullopt;
  Answer a;
  size_t at = std::string(kMagic).size();
  if (text.rfind(kMagic, 0) != 0 || !Line(text, "url", at, kept) || kept != url || !Line(text, "etag", at, a.etag) ||
      !Line(text, "last-modified", at, a.lastModified) || text.compare(at, 1, "\n") != 0)
    return std::nullopt;
  a.body = text.substr(at + 1);
  if (a.body.size() > cap) return std::nullopt;
  return a;
}

bool KeptAnswers::Keep(const std::string& url, const Answer& a, std::string& error) const {
  if (folder_.empty()) return true;
  // A validator that would break the file's lines is not worth keeping; the body still is.
  std::string etag = OneLine(a.etag) ? a.etag : "", modified = OneLine(a.lastModified) ? a.lastModified : "";
  if (!OneLine(url)) return true;
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  std::string file = std::string(kMagic) + "url " + url + "\netag " + etag + "\nlast-modified " + modified + "\n\n";
  return eng::WriteFileAtomically(PathFor(url), file + a.body, error);
}

}  // namespace plat
