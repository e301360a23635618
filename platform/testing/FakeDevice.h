#pragma once
#include <string>
#include <vector>

#include "engine/platform/IDevice.h"

namespace plat {

// The phone of tests: reachability is switched by hand, the rest is recorded.
class FakeDevice : public eng::IDevice {
 public:
  void Vibrate() override { ++vibrations; }
  void KeepScreenOn(bool on) override { screenKeptOn = on; }
  bool IsInternetReachable() override { return reachable; }
  void SetInternetReachable(bool on) override { reachable = on; }
  void OpenURL(const std::string& url) override { opened.push_back(url); }
  std::string AppVersion() override { return "test"; }
  void ShowCursor(bool) override {}
  bool reachable = true, screenKeptOn = false;
  int vibrations = 0;
  std::vector<std::string> opened;
};

}  // namespace plat
