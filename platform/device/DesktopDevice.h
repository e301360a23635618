#pragma once
#include <functional>
#include <string>

#include "engine/platform/IDevice.h"

namespace plat {

// The desktop stands in for the phone: vibration is a console line and a
// shake of the frame, links open in the browser, reachability is assumed.
class DesktopDevice : public eng::IDevice {
 public:
  explicit DesktopDevice(std::string appVersion, std::function<void(float seconds)> shake = nullptr);

  void Vibrate() override;
  void KeepScreenOn(bool on) override;
  bool IsInternetReachable() override;  // false when MAKEOVER_OFFLINE=1
  void OpenURL(const std::string& url) override;
  std::string AppVersion() override { return version_; }
  void ShowCursor(bool visible) override;

  // Only web links go to the operating system.
  static bool IsWebURL(const std::string& url);

 private:
  std::string version_;
  std::function<void(float)> shake_;
};

}  // namespace plat
