#pragma once
#include <string>

namespace eng {

// The phone around the game: vibration, screen sleep, links, reachability.
class IDevice {
 public:
  virtual ~IDevice() = default;
  virtual void Vibrate() = 0;  // the standard short vibration
  virtual void KeepScreenOn(bool on) = 0;
  virtual bool IsInternetReachable() = 0;
  // Play scripts and tests: the network comes and goes as they say from now on.
  virtual void SetInternetReachable(bool /*on*/) {}
  virtual void OpenURL(const std::string& url) = 0;
  virtual std::string AppVersion() = 0;
  virtual void ShowCursor(bool visible) = 0;
  // Run-time permissions (a phone's); a desktop has them all.
  virtual bool HasPermission(const std::string& /*name*/) { return true; }
  virtual void RequestPermission(const std::string& /*name*/) {}
};

// Text input from the operating system (an on-screen keyboard on a phone).
class ITextInput {
 public:
  virtual ~ITextInput() = default;
  virtual void Begin() = 0;  // a text field took the focus
  virtual void End() = 0;
};

}  // namespace eng
