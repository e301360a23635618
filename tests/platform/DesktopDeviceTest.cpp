// The desktop's stand-ins for the phone.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/io/Log.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/LinkOpener.h"
#include "tests/support/TestWorld.h"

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

// The opener gets the address as one argument, however it reads to a shell.
TEST(DesktopDevice, WebLinkGoesToTheOpenerAsOneArgument) {
  test::TempDir dir;
  std::string opener = dir / "opener", record = dir / "opened";
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + record + "'\n";
  chmod(opener.c_str(), 0755);
  setenv("MAKEOVER_OPENER", opener.c_str(), 1);
  const std::string url = "https://example.org/a?b=1&c=$(touch%20x);d";
  plat::DesktopDevice("1").OpenURL(url);
  unsetenv("MAKEOVER_OPENER");
  std::string seen;
  for (int i = 0; i < 500 && seen.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::stringstream s;
    s << std::ifstream(record).rdbuf();
    seen = s.str();
  }
  EXPECT_EQ(seen, "1|" + url);
  std::string error;
  EXPECT_FALSE(plat::OpenWithSystem(dir / "no-such-opener", url, error));
  EXPECT_NE(error.find("cannot start"), std::string::npos);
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

// A recorded session keeps what the game saw when it started; each change of
// the route goes to the recording once, and reaches the game only through its answer.
TEST(DesktopDevice, ARecordingPinsTheInternetAndHearsOfEachRouteChangeOnce) {
  test::TempDir dir;
  std::string routes = dir / "route";
  const std::string header = "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\n";
  auto route = [&](bool up) {
    std::ofstream(routes) << header + (up ? "eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\n" : "");
  };
  route(true);
  plat::DesktopDevice device("1", nullptr, routes);
  std::vector<bool> heard;
  device.ReportRouteChanges([&](bool on) { heard.push_back(on); });
  EXPECT_TRUE(device.IsInternetReachable());
  route(false);
  EXPECT_TRUE(device.IsInternetReachable()) << "pinned until the answer comes";
  EXPECT_TRUE(device.IsInternetReachable());
  EXPECT_EQ(heard, std::vector<bool>{false});
  device.SetInternetReachable(false);
  EXPECT_FALSE(device.IsInternetReachable());
  route(true);
  EXPECT_FALSE(device.IsInternetReachable());
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

}  // namespace
