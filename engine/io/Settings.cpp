#include "engine/io/Settings.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/io/AtomicFile.h"
#include "engine/io/DataFile.h"
#include "engine/io/JsonInt.h"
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
  std::string error;
  DataFileRead read = ReadDataFile(path_, kMaxFileBytes, text, error);
  switch (read) {
    case DataFileRead::Read: return true;
    case DataFileRead::Missing: return false;  // no file yet
    case DataFileRead::Unreadable:
      keepFile_ = true;
      Log::Error("settings: cannot read " + path_ + " (" + error + "); it is kept as it is and nothing is saved this run");
      return false;
    case DataFileRead::NotRegular:
    case DataFileRead::TooLarge: SetAside(DescribeDataFileRead(read, kMaxFileBytes, error)); return false;
  }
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

void Settings::Parse(const std::string& text) {
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    SetAside("corrupt");
    return;
  }
  for (auto& [key, v] : j.items()) {
    if (int n = 0; ReadInt32(v, n)) {
      values_[key] = n;
    } else if (v.is_string()) {
      values_[key] = v.get<std::string>();
    } else {
      (*foreign_)[key] = v;
      Log::Error("settings: " + path_ + ": key \"" + key +
                 "\" holds a value the game cannot use; read as absent and kept in the file until the game "
                 "writes that key, which replaces it");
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
  if (writeFailing_) Log::Warn("settings: " + path_ + " written again");
  writeFailing_ = false;
  return true;
}

void Settings::SaveWhenDue(double now) {
  if (!dirty_ || path_.empty() || keepFile_) return;
  if (!unsavedSince_) unsavedSince_ = now;
  if (now - *unsavedSince_ >= kSaveDelaySeconds) Save();
}

}  // namespace eng
