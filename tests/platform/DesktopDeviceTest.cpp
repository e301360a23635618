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

TEST(DesktopDevice, OfflineByEnvironmentOverAnythingSaid) {
  plat::DesktopDevice device("1");
  unsetenv("MAKEOVER_OFFLINE");
  device.SetInternetReachable(true);
  EXPECT_TRUE(device.IsInternetReachable());
  setenv("MAKEOVER_OFFLINE", "1", 1);
  EXPECT_FALSE(device.IsInternetReachable());
  unsetenv("MAKEOVER_OFFLINE");
  device.SetInternetReachable(false);
  EXPECT_FALSE(device.IsInternetReachable());
}

TEST(DesktopDevice, ReachableOnlyWithADefaultRouteThatIsUp) {
  const std::string header = "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\n";
  const std::pair<std::string, bool> cases[] = {
      {header + "eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\n", true},
      {header + "eth0\t00000000\t0101A8C0\t0002\t0\t0\t100\t00000000\n", false},  // down
      {header + "eth0\t0001A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\n", false},  // a local net only
      {header, false},
      {"", false},
      {header + "garbage\n", false},
  };
  for (auto& [table, reachable] : cases) EXPECT_EQ(plat::DesktopDevice::HasDefaultRoute(table), reachable) << table;
}

}  // namespace
