#pragma once
#include <cstddef>

namespace plat {

// Whether the machine has a default route, IPv4 or IPv6, that can carry
// traffic: the kernel's route tables asked over netlink (RTM_GETROUTE).
bool HasDefaultRoute();

// The same judged from a netlink route dump as the kernel sends it (one or more
// messages back to back); malformed or truncated messages count for nothing.
bool DumpHasDefaultRoute(const void* data, size_t size);

}  // namespace plat
