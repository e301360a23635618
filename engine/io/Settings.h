#pragma once
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <variant>

namespace eng {

// The persistent store of integers and texts. Absent integers read as 0 and
// absent texts as empty. Kept as one JSON file, replaced atomically on save.
// Values the game cannot use (another type, an integer beyond 32 bits) read
// as absent and are written back exactly as they were, until the game sets
// that key: its own value replaces them.
class Settings {
 public:
  // A settings file is a few hundred bytes; anything larger is not ours.
  static constexpr size_t kMaxFileBytes = 1 << 20;

  // An empty path keeps the store in memory only.
  explicit Settings(std::string path = "");
  ~Settings();

  int GetInt(const std::string& key, int fallback = 0) const;
  void SetInt(const std::string& key, int value);
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;

  // A change waits this long for the ones that follow it, so a burst costs one write.
  static constexpr double kSaveDelaySeconds = 0.25;

  // Writes the file if anything changed since the last attempt; false on an
  // I/O error (logged once until a save succeeds again).
  bool Save();
  // Saves once the oldest unsaved change is kSaveDelaySeconds old on the
  // caller's clock (`now` in seconds). Later changes do not push the write back.
  void SaveWhenDue(double now);
  // Drops what is in memory and reads the file again.
  void Reload();
  const std::string& path() const { return path_; }

  using Value = std::variant<int, std::string>;
  // Every stored key with its value, in key order.
  const std::map<std::string, Value>& values() const { return values_; }

 private:
  void Load();
  bool ReadFile(std::string& text);
  void Parse(const std::string& text);
  void SetAside(const std::string& why);
  void Set(const std::string& key, Value value);
  bool WriteFile(const std::string& text);

  std::string path_;
  std::map<std::string, Value> values_;
  std::unique_ptr<nlohmann::json> foreign_;  // kept untouched (an object; out of line, so includers skip the library)
  bool dirty_ = false;
  std::optional<double> unsavedSince_;  // when SaveWhenDue first saw the oldest unsaved change
  bool keepFile_ = false;      // a file we could not read: never replaced this run
  bool writeFailing_ = false;  // the last save failed and was reported
};

}  // namespace eng
