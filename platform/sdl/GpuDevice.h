#pragma once
#include <string>

namespace plat {

// Whether the machine has a graphics device a GL driver could run on: a DRM
// node (/dev/dri/card*, /dev/dri/renderD*) or NVIDIA's own (/dev/nvidia0).
// Without one, GL can only be Mesa's software rasteriser, which the window
// does not use; making its context just to learn that costs 90-150 ms of start-up.
bool HasGpuDevice(const std::string& devDir = "/dev");

}  // namespace plat
