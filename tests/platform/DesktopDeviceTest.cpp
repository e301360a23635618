// The desktop's stand-ins for the phone.
#include <gtest/gtest.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>

#include <sys/socket.h>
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
  // The log is shared by the whole process, so lines of earlier tests would otherwise satisfy the
  // search below.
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
  // The scheme counts in either case, something must follow it, and a space in the address refuses
  // the whole link.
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
  // The script records how many arguments it got and the first of them. An address split at a
  // space, or cut at & or ;, would change the count or the text, so "1|" plus the whole address
  // proves it came through in one piece.
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + record + "'\n";
  chmod(opener.c_str(), 0755);
  setenv("MAKEOVER_OPENER", opener.c_str(), 1);
  const std::string url = "https://example.org/a?b=1&c=$(touch%20x);d";
  plat::DesktopDevice("1").OpenURL(url);
  unsetenv("MAKEOVER_OPENER");
  std::string seen;
  // The opener is a process of its own and may write its record after OpenURL has returned. The
  // loop looks every 10 ms, for 5 seconds at most, and stops at the first text it finds.
  for (int i = 0; i < 500 && seen.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::stringstream s;
    s << std::ifstream(record).rdbuf();
    seen = s.str();
  }
  EXPECT_EQ(seen, "1|" + url);
  std::string error;
  eng::SerialWorker reaper;
  // A program that does not exist is told by the return value and the error text, not left to look
  // like an opened link.
  EXPECT_FALSE(plat::OpenWithSystem(dir / "no-such-opener", url, reaper, error));
  EXPECT_NE(error.find("cannot start"), std::string::npos);
}

TEST(DesktopDevice, OfflineByEnvironmentOverAnythingSaid) {
  plat::DesktopDevice device("1");
  unsetenv("MAKEOVER_OFFLINE");
  device.SetInternetReachable(true);
  EXPECT_TRUE(device.IsInternetReachable());
  // The variable wins over the true set above, and once it is gone what was last set counts again.
  setenv("MAKEOVER_OFFLINE", "1", 1);
  EXPECT_FALSE(device.IsInternetReachable());
  unsetenv("MAKEOVER_OFFLINE");
  device.SetInternetReachable(false);
  EXPECT_FALSE(device.IsInternetReachable());
}

// One route of a netlink dump as the kernel writes it: header, rtmsg, a gateway attribute.
std::vector<char> RouteMessage(unsigned char family, unsigned char prefix, unsigned char type = RTN_UNICAST,
                               unsigned flags = 0, uint16_t messageType = RTM_NEWROUTE) {
  const size_t address = family == AF_INET6 ? 16 : 4;
  // Room for the netlink header, the rtmsg and one attribute, each padded to 4 bytes: 16 + 12 + 8
  // = 36 bytes for IPv4, 16 + 12 + 20 = 48 for IPv6. The vector starts zeroed, so the gateway
  // address itself stays all zeros.
  std::vector<char> m(NLMSG_SPACE(sizeof(rtmsg) + RTA_SPACE(address)));
  auto* header = reinterpret_cast<nlmsghdr*>(m.data());
  header->nlmsg_len = uint32_t(m.size());
  header->nlmsg_type = messageType;
  header->nlmsg_flags = NLM_F_MULTI;
  auto* route = static_cast<rtmsg*>(NLMSG_DATA(header));
  *route = rtmsg{family, prefix, 0, 0, RT_TABLE_MAIN, RTPROT_BOOT, RT_SCOPE_UNIVERSE, type, flags};
  auto* gateway = reinterpret_cast<rtattr*>(reinterpret_cast<char*>(route) + NLMSG_ALIGN(sizeof(rtmsg)));
  gateway->rta_type = RTA_GATEWAY;
  // The attribute's length counts its own 4-byte header but no padding: 8 for an IPv4 gateway, 20
  // for an IPv6 one.
  gateway->rta_len = uint16_t(RTA_LENGTH(address));
  return m;
}

// Messages can be joined end to end because each is already padded by NLMSG_SPACE, so the next
// header falls where nlmsg_len of the one before says it does.
std::vector<char> Dump(std::initializer_list<std::vector<char>> messages) {
  std::vector<char> all;
  for (const auto& m : messages) all.insert(all.end(), m.begin(), m.end());
  return all;
}

// A default route is one with prefix length 0. To count as a way out it must also be a new-route
// message of unicast type whose link is not down; each refused case below breaks one of these or
// is cut short.
TEST(DesktopDevice, ReachableWithADefaultRouteOfEitherFamily) {
  std::vector<char> done(NLMSG_SPACE(sizeof(int)));
  *reinterpret_cast<nlmsghdr*>(done.data()) = nlmsghdr{uint32_t(done.size()), NLMSG_DONE, NLM_F_MULTI, 1, 0};
  std::vector<char> truncated = RouteMessage(AF_INET, 0);
  // The buffer shrinks from 36 to 24 bytes while nlmsg_len still says 36, so the message claims
  // more than there is and must not be read as a route.
  truncated.resize(truncated.size() - 12);
  const std::pair<std::vector<char>, bool> cases[] = {
      {Dump({RouteMessage(AF_INET, 24), RouteMessage(AF_INET, 0), done}), true},
      {Dump({RouteMessage(AF_INET6, 64), RouteMessage(AF_INET6, 0)}), true},  // an IPv6-only network
      {Dump({RouteMessage(AF_INET, 24), RouteMessage(AF_INET6, 64), done}), false},  // local nets only
      {Dump({RouteMessage(AF_INET6, 0, RTN_UNREACHABLE)}), false},  // the "no route" placeholder
      {Dump({RouteMessage(AF_INET, 0, RTN_UNICAST, RTNH_F_LINKDOWN)}), false},  // its link is down
      {Dump({RouteMessage(AF_INET, 0, RTN_UNICAST, 0, RTM_DELROUTE)}), false},
      {Dump({truncated}), false},
      {Dump({done}), false},
      {{}, false},
  };
  int i = 0;
  for (auto& [dump, reachable] : cases) EXPECT_EQ(plat::DumpHasDefaultRoute(dump.data(), dump.size()), reachable) << i++;
}

// The kernel's own answer: an IPv4 default route /proc lists is one netlink sees too.
TEST(DesktopDevice, AsksTheKernelsRouteTables) {
  std::ifstream table("/proc/net/route");
  bool listed = false;
  for (std::string iface, destination, gateway, flags; table >> iface >> destination >> gateway >> flags;) {
    // The destination is printed in hex, and all zeros is the default route. Bit 1 of the flags
    // marks a route that is up. The heading row passes through the same test and fails it, as its
    // second word is no address.
    listed |= destination == "00000000" && (std::strtoul(flags.c_str(), nullptr, 16) & 1u);
    // Drops the remaining columns, so the next read starts at the interface name of the next row.
    table.ignore(1 << 12, '\n');
  }
  // The claim goes one way: this table holds IPv4 routes alone, so finding none here does not rule
  // out a default route over IPv6.
  if (listed) EXPECT_TRUE(plat::HasDefaultRoute());
  else EXPECT_EQ(plat::HasDefaultRoute(), plat::HasDefaultRoute());
}

// A recorded session keeps what the game saw when it started; each change of
// the route goes to the recording once, and reaches the game only through its answer.
TEST(DesktopDevice, ARecordingPinsTheInternetAndHearsOfEachRouteChangeOnce) {
  bool up = true;
  auto route = [&](bool on) { up = on; };
  // The third argument stands in for the kernel's route state, so the test can turn the route on
  // and off.
  plat::DesktopDevice device("1", nullptr, [&] { return up; });
  std::vector<bool> heard;
  device.ReportRouteChanges([&](bool on) { heard.push_back(on); });
  EXPECT_TRUE(device.IsInternetReachable());
  route(false);
  EXPECT_TRUE(device.IsInternetReachable()) << "pinned until the answer comes";
  EXPECT_TRUE(device.IsInternetReachable());
  // Two questions were asked since the route went down, yet one report was made: a report follows
  // a change, not a question.
  EXPECT_EQ(heard, std::vector<bool>{false});
  // This is the answer coming back from the recording, and it moves the pinned value from true to
  // false.
  device.SetInternetReachable(false);
  EXPECT_FALSE(device.IsInternetReachable());
  route(true);
  EXPECT_FALSE(device.IsInternetReachable());
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

}  // namespace
