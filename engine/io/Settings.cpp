#include "engine/io/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/io/Log.h"

namespace eng {

namespace fs = std::filesystem;

Settings::Settings(std::string path) : path_(std::move(path)) { Load(); }

void Settings::Reload() {
  values_.clear();
  dirty_ = false;
  Load();
}

// Keeps a damaged file for inspection under a name nothing else uses.
static std::string KeepAside(const std::string& path) {
  for (int n = 1; n < 1000; ++n) {
    std::string aside = path + ".corrupt-" + std::to_string(n);
    std::error_code ec;
    if (fs::exists(aside, ec)) continue;
    fs::rename(path, aside, ec);
    return ec ? std::string() : aside;
  }
  return {};
}

void Settings::Load() {
  if (path_.empty()) return;
  std::error_code ec;
  if (!fs::exists(path_, ec)) return;
  std::ifstream in(path_, std::ios::binary);
  std::stringstream buf;
  buf << in.rdbuf();
  if (!in && !in.eof()) {
    Log::Error("settings: cannot read " + path_ + "; starting with defaults");
    return;
  }
  nlohmann::json j = nlohmann::json::parse(buf.str(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    std::string aside = KeepAside(path_);
    Log::Error("settings: " + path_ + " is corrupt; kept as " + (aside.empty() ? "(could not move)" : aside) +
               "; starting with defaults");
    return;
  }
  for (auto& [key, v] : j.items()) {
    if (v.is_number_integer())
      values_[key] = v.get<int>();
    else if (v.is_string())
      values_[key] = v.get<std::string>();
    else
      Log::Error("settings: " + path_ + ": key \"" + key + "\" has an unsupported value; ignored");
  }
}

int Settings::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<int>(it->second)) return fallback;
  return std::get<int>(it->second);
}

void Settings::SetInt(const std::string& key, int value) {
  values_[key] = value;
  dirty_ = true;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return fallback;
  return std::get<std::string>(it->second);
}

void Settings::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  dirty_ = true;
}

bool Settings::HasKey(const std::string& key) const { return values_.count(key) > 0; }

bool Settings::Save() {
  if (!dirty_ || path_.empty()) return true;
  nlohmann::json j = nlohmann::json::object();
  for (auto& [key, v] : values_) {
    if (std::holds_alternative<int>(v))
      j[key] = std::get<int>(v);
    else
      j[key] = std::get<std::string>(v);
  }
  std::string text = j.dump(2) + "\n";
  std::error_code ec;
  fs::create_directories(fs::path(path_).parent_path(), ec);
  std::string tmp = path_ + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  bool ok = fd >= 0;
  if (ok) ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  if (ok) ok = ::fsync(fd) == 0;
  if (fd >= 0) ok = (::close(fd) == 0) && ok;
  if (ok) ok = std::rename(tmp.c_str(), path_.c_str()) == 0;
  if (!ok) {
    Log::Error("settings: cannot write " + path_);
    ::unlink(tmp.c_str());
    return false;
  }
  dirty_ = false;
  return true;
}

}  // namespace eng
