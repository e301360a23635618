#pragma once
#include <map>
#include <string>
#include <variant>

namespace eng {

// The persistent store of integers and texts. Absent integers read as 0 and
// absent texts as empty. Kept as one JSON file, replaced atomically on save.
class Settings {
 public:
  // An empty path keeps the store in memory only.
  explicit Settings(std::string path = "");

  int GetInt(const std::string& key, int fallback = 0) const;
  void SetInt(const std::string& key, int value);
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;

  // Writes the file if anything changed since the last save; false on an I/O error (logged).
  bool Save();
  // Drops what is in memory and reads the file again.
  void Reload();
  const std::string& path() const { return path_; }

  using Value = std::variant<int, std::string>;
  // Every stored key with its value, in key order.
  const std::map<std::string, Value>& values() const { return values_; }

 private:
  void Load();
  std::string path_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
};

}  // namespace eng
