#include "engine/io/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/io/AtomicFile.h"
#include "engine/io/Log.h"

namespace eng {

namespace fs = std::filesystem;
using json = nlohmann::json;

Settings::Settings(std::string path) : path_(std::move(path)), foreign_(std::make_unique<json>(json::object())) {
  Load();
}

Settings::~Settings() = default;

void Settings::Reload() {
  values_.clear();
  *foreign_ = json::object();
  dirty_ = false;
  unsavedSince_.reset();
  keepFile_ = false;
  Load();
}

// Keeps a damaged file for inspection under a name nothing else uses.
static std::string KeepAside(const std::string& path) {
  for (int n = 1; n < 1000; ++n) {
    std::string aside = path + ".corrupt-" + std::to_string(n);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(aside, ec))) continue;
    fs::rename(path, aside, ec);
    return ec ? std::string() : aside;
  }
  return {};
}

void Settings::Load() {
  if (path_.empty()) return;
  std::string text;
  if (ReadFile(text)) Parse(text);
}

// Reads the file only when it is a regular file of a sane size. Anything else
// is set aside; a file that exists but cannot be read is kept and never replaced.
bool Settings::ReadFile(std::string& text) {
  // Non-blocking, so a FIFO planted at the path cannot stall start-up.
  int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return false;  // no file yet
    keepFile_ = true;
    Log::Error("settings: cannot read " + path_ + " (" + std::strerror(errno) +
               "); it is kept as it is and nothing is saved this run");
    return false;
  }
  struct stat st {};
  bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  bool readError = false;
  if (regular) {
    text.resize(kMaxFileBytes + 1);
    size_t got = 0;
    while (got < text.size()) {
      ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        readError = n < 0;
        break;
      }
      got += static_cast<size_t>(n);
    }
    text.resize(got);
  }
  ::close(fd);
  const char* why = !regular ? "not a regular file" : text.size() > kMaxFileBytes ? "larger than 1 MiB" : nullptr;
  if (readError) {
    keepFile_ = true;
    Log::Error("settings: cannot read " + path_ + "; it is kept as it is and nothing is saved this run");
    return false;
  }
  if (!why) return true;
  SetAside(why);
  return false;
}

// A file that is not ours moves out of the way; when it cannot move, it is not overwritten either.
void Settings::SetAside(const std::string& why) {
  std::string aside = KeepAside(path_);
  keepFile_ = aside.empty();
  Log::Error("settings: " + path_ + " is " + why + "; " +
             (keepFile_ ? "it could not be moved, so nothing is saved this run" : "kept as " + aside) +
             "; starting with defaults");
}

static bool FitsInt(const json& v) {
  if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(INT_MAX);
  if (!v.is_number_integer()) return false;
  int64_t n = v.get<int64_t>();
  return n >= INT_MIN && n <= INT_MAX;
}

void Settings::Parse(const std::string& text) {
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    SetAside("corrupt");
    return;
  }
  for (auto& [key, v] : j.items()) {
    if (FitsInt(v)) {
      values_[key] = v.get<int>();
    } else if (v.is_string()) {
      values_[key] = v.get<std::string>();
    } else {
      (*foreign_)[key] = v;
      Log::Error("settings: " + path_ + ": key \"" + key + "\" holds a value the game cannot use; read as absent and kept as it is");
    }
  }
}

int Settings::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<int>(it->second)) return fallback;
  return std::get<int>(it->second);
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return fallback;
  return std::get<std::string>(it->second);
}

void Settings::SetInt(const std::string& key, int value) { Set(key, value); }

void Settings::SetString(const std::string& key, const std::string& value) { Set(key, value); }

// Only a real change marks the store, so a failing disk is retried when there is something new to keep.
void Settings::Set(const std::string& key, Value value) {
  foreign_->erase(key);
  auto it = values_.find(key);
  if (it != values_.end() && it->second == value) return;
  values_[key] = std::move(value);
  dirty_ = true;
}

bool Settings::HasKey(const std::string& key) const { return values_.count(key) > 0; }

bool Settings::Save() {
  if (path_.empty() || keepFile_) return !keepFile_;
  if (!dirty_) return !writeFailing_;
  json j = *foreign_;
  for (auto& [key, v] : values_) std::visit([&j, &key = key](const auto& x) { j[key] = x; }, v);
  dirty_ = false;
  unsavedSince_.reset();
  std::string error;
  if (!WriteFileAtomically(path_, j.dump(2) + "\n", error)) {
    if (!writeFailing_)
      Log::Error("settings: cannot write " + path_ + " (" + error + "); trying again at the next change");
    writeFailing_ = true;
    return false;
  }
  if (writeFailing_) Log::Info("settings: " + path_ + " written again");
  writeFailing_ = false;
  return true;
}

void Settings::SaveWhenDue(double now) {
  if (!dirty_ || path_.empty() || keepFile_) return;
  if (!unsavedSince_) unsavedSince_ = now;
  if (now - *unsavedSince_ >= kSaveDelaySeconds) Save();
}

}  // namespace eng
