// The desktop's stand-ins for the phone.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/io/Log.h"
#include "platform/device/DesktopDevice.h"

namespace {

TEST(DesktopDevice, VibrateLogsAndShakes) {
  eng::Log::SetEcho(false);
  eng::Log::Clear();
  float shaken = 0;
  plat::DesktopDevice device("1.2.3", [&](float s) { shaken = s; });
  device.Vibrate();
  EXPECT_TRUE(eng::Log::Contains("Vibrate"));
  EXPECT_GT(shaken, 0);
  EXPECT_EQ(device.AppVersion(), "1.2.3");
}

TEST(DesktopDevice, OnlyWebLinksOpen) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.org/game", true}, {"HTTP://example.org", true},   {"http://", false},
      {"file:///etc/passwd", false},      {"javascript:alert(1)", false}, {"https://a b", false},
      {"", false},                        {"market://details?id=x", false},
  };
  for (auto& [url, web] : cases) EXPECT_EQ(plat::DesktopDevice::IsWebURL(url), web) << url;
  eng::Log::SetEcho(false);
  eng::Log::Clear();
  plat::DesktopDevice("1").OpenURL("file:///etc/passwd");
  EXPECT_TRUE(eng::Log::Contains("refused"));
}

TEST(DesktopDevice, OfflineByEnvironment) {
  plat::DesktopDevice device("1");
  unsetenv("MAKEOVER_OFFLINE");
  EXPECT_TRUE(device.IsInternetReachable());
  setenv("MAKEOVER_OFFLINE", "1", 1);
  EXPECT_FALSE(device.IsInternetReachable());
  unsetenv("MAKEOVER_OFFLINE");
}

}  // namespace
