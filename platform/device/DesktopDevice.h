#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/IDevice.h"
#include "engine/run/SerialWorker.h"
#include "platform/device/DefaultRoute.h"

namespace plat {

// The desktop stands in for the phone: vibration is a console line and a
// shake of the frame, links open in the browser, the internet is there when
// the machine has a default route of either family (or when a script or the
// headless run says so).
class DesktopDevice : public eng::IDevice {
 public:
  // `routeIsUp`: whether the machine has a default route (tests give their own).
  explicit DesktopDevice(std::string appVersion, std::function<void(float seconds)> shake = nullptr,
                         std::function<bool()> routeIsUp = HasDefaultRoute);
  // A browser still open then is left to the system to reap.
  ~DesktopDevice() override { reaper_.StopWithin(kReapWait); }

  void Vibrate() override;
  void KeepScreenOn(bool on) override;
  bool IsInternetReachable() override;  // always false when MAKEOVER_OFFLINE=1
  void SetInternetReachable(bool on) override { reachable_ = on; }
  // For a recorded session: the game keeps seeing the internet as it is now,
  // and a change of the route, noticed when the game next asks, only goes to
  // `changed`, whose answer (SetInternetReachable) brings it to the game in
  // the frame a replay's `network` line does.
  void ReportRouteChanges(std::function<void(bool reachable)> changed);
  void OpenURL(const std::string& url) override;
  std::string AppVersion() override { return version_; }
  void ShowCursor(bool visible) override;

  // Only web links go to the operating system.
  static bool IsWebURL(const std::string& url);

 private:
  std::string version_;
  std::optional<bool> reachable_;  // set by a script, the headless run or a recording's answer
  std::function<void(float)> shake_;
  std::function<bool()> routeIsUp_;
  std::function<void(bool)> routeChanged_;
  bool reportedRoute_ = false;  // what the route was last reported as
  static constexpr std::chrono::milliseconds kReapWait{200};
  eng::SerialWorker reaper_;  // waits for the openers started
};

}  // namespace plat
