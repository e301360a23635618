#include "platform/device/DefaultRoute.h"

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace plat {

namespace {
// A route to anywhere (no destination prefix) that delivers, over a link that is up.
bool IsDefaultRoute(const rtmsg& route) {
  bool family = route.rtm_family == AF_INET || route.rtm_family == AF_INET6;
  return family && route.rtm_dst_len == 0 && route.rtm_type == RTN_UNICAST &&
         (route.rtm_flags & (RTNH_F_DEAD | RTNH_F_LINKDOWN)) == 0;
}

// One dump request for the routes of both families; false when the kernel cannot be asked.
bool RequestRoutes(int fd) {
  struct {
    nlmsghdr header;
    rtmsg route;
  } request{};
  request.header.nlmsg_len = sizeof request;
  request.header.nlmsg_type = RTM_GETROUTE;
  request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
  request.header.nlmsg_seq = 1;
  request.route.rtm_family = AF_UNSPEC;
  sockaddr_nl kernel{};
  kernel.nl_family = AF_NETLINK;
  return sendto(fd, &request, sizeof request, 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) ==
         ssize_t(sizeof request);
}

// Calls `seen` with each whole message of a reply until it answers true. Walked by hand: the
// kernel's NLMSG_OK compares its unsigned length with a signed count.
template <typename Seen>
bool AnyMessage(const void* data, size_t size, Seen seen) {
  auto* bytes = static_cast<const char*>(data);
  while (size >= sizeof(nlmsghdr)) {
    nlmsghdr header;
    std::memcpy(&header, bytes, sizeof header);
    if (header.nlmsg_len < sizeof header || header.nlmsg_len > size) return false;
    if (seen(header, bytes)) return true;
    size_t step = NLMSG_ALIGN(header.nlmsg_len);
    if (step >= size) return false;
    bytes += step;
    size -= step;
  }
  return false;
}

// Whether the messages end the dump (done or an error), as the last of a reply does.
bool DumpEnds(const void* data, size_t size) {
  return AnyMessage(data, size, [](const nlmsghdr& header, const char*) {
    return header.nlmsg_type == NLMSG_DONE || header.nlmsg_type == NLMSG_ERROR;
  });
}
}  // namespace

bool DumpHasDefaultRoute(const void* data, size_t size) {
  return AnyMessage(data, size, [](const nlmsghdr& header, const char* message) {
    if (header.nlmsg_type != RTM_NEWROUTE || header.nlmsg_len < NLMSG_LENGTH(sizeof(rtmsg))) return false;
    rtmsg route;
    std::memcpy(&route, message + NLMSG_HDRLEN, sizeof route);
    return IsDefaultRoute(route);
  });
}

bool HasDefaultRoute() {
  int fd = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
  if (fd < 0) return false;
  timeval wait{1, 0};  // the kernel answers at once; never hang the frame on it
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  bool found = false;
  if (RequestRoutes(fd)) {
    std::vector<char> buffer(32 * 1024);
    for (;;) {
      ssize_t n = recv(fd, buffer.data(), buffer.size(), 0);
      if (n <= 0) break;
      found = found || DumpHasDefaultRoute(buffer.data(), size_t(n));
      if (DumpEnds(buffer.data(), size_t(n))) break;
    }
  }
  close(fd);
  return found;
}

}  // namespace plat
