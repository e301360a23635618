#pragma once
// The platform backends a run of the game is wired with: the desktop's, or the
// web page's (built with emscripten). Both sides have the same shape.
#ifdef __EMSCRIPTEN__
#include "platform/web/FetchHttp.h"
#include "platform/web/WebAnalytics.h"
#include "platform/web/WebDevice.h"
#include "platform/web/WebGallery.h"
#else
#include "platform/analytics/FileAnalytics.h"
#include "platform/device/DesktopDevice.h"
#include "platform/gallery/DesktopGallery.h"
#include "platform/http/CurlHttp.h"
#endif

namespace app {

#ifdef __EMSCRIPTEN__
using Device = plat::WebDevice;
using Gallery = plat::WebGallery;
using NetworkHttp = plat::FetchHttp;
using Analytics = plat::WebAnalytics;
// The page always draws on its canvas, also when it plays a script as fast as
// it can; rasters are not kept in the browser's storage (they would fill it).
inline constexpr bool kDrawsOnScreenOnly = true;
inline constexpr bool kKeepsRastersOnDisk = false;
#else
using Device = plat::DesktopDevice;
using Gallery = plat::DesktopGallery;
using NetworkHttp = plat::CurlHttp;
using Analytics = plat::FileAnalytics;
inline constexpr bool kDrawsOnScreenOnly = false;
inline constexpr bool kKeepsRastersOnDisk = true;
#endif

}  // namespace app
