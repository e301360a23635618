#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/IDevice.h"

namespace plat {

// The phone as its browser offers it: the vibration motor where there is one
// (and a shake of the frame), the screen kept awake by a wake lock where the
// browser grants one, links in a new tab (http and https only), and the
// internet as the browser's online state says (or a script, or the headless run).
class WebDevice : public eng::IDevice {
 public:
  explicit WebDevice(std::string appVersion, std::function<void(float seconds)> shake = nullptr);

  void Vibrate() override;
  void KeepScreenOn(bool on) override;
  bool IsInternetReachable() override;
  void SetInternetReachable(bool on) override { reachable_ = on; }
  // For a recorded session, as on the desktop: the game keeps seeing the
  // internet as it is now, and a change only goes to `changed`.
  void ReportRouteChanges(std::function<void(bool reachable)> changed);
  void OpenURL(const std::string& url) override;
  std::string AppVersion() override { return version_; }
  void ShowCursor(bool visible) override;

 private:
  std::string version_;
  std::function<void(float)> shake_;
  std::optional<bool> reachable_;
  std::function<void(bool)> routeChanged_;
  bool reportedOnline_ = false;
};

}  // namespace plat
