#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/IDevice.h"

namespace plat {

// The desktop stands in for the phone: vibration is a console line and a
// shake of the frame, links open in the browser, the internet is there when
// the machine has a default route (or when a script or the headless run says so).
class DesktopDevice : public eng::IDevice {
 public:
  explicit DesktopDevice(std::string appVersion, std::function<void(float seconds)> shake = nullptr);

  void Vibrate() override;
  void KeepScreenOn(bool on) override;
  bool IsInternetReachable() override;  // always false when MAKEOVER_OFFLINE=1
  void SetInternetReachable(bool on) override { reachable_ = on; }
  void OpenURL(const std::string& url) override;
  std::string AppVersion() override { return version_; }
  void ShowCursor(bool visible) override;

  // Only web links go to the operating system.
  static bool IsWebURL(const std::string& url);
  static bool HasDefaultRoute(const std::string& routeTable);

 private:
  static std::string ReadFile(const std::string& path);
  std::string version_;
  std::optional<bool> reachable_;  // set by a script or the headless run
  std::function<void(float)> shake_;
};

}  // namespace plat
