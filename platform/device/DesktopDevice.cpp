/*
 * Stands in for a phone's device services on the desktop: buzz, screen saver, reachability, links
 * and cursor. Screen saver and cursor calls do nothing unless SDL video is running. Route changes
 * are noticed by polling, when IsInternetReachable is asked, so a change between two calls is
 * reported at the second.
 */
#include "platform/device/DesktopDevice.h"

#include <SDL2/SDL.h>

#include <cctype>
#include <cstdlib>

#include "engine/io/Log.h"
#include "platform/device/LinkOpener.h"

namespace plat {

namespace {
constexpr float kVibrateSeconds = 0.25f;  // about a phone's standard buzz

bool HasWindow() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
}  // namespace

DesktopDevice::DesktopDevice(std::string appVersion, std::function<void(float)> shake, std::function<bool()> routeIsUp)
    : version_(std::move(appVersion)), shake_(std::move(shake)), routeIsUp_(std::move(routeIsUp)) {}

void DesktopDevice::Vibrate() {
  eng::Log::Info("Vibrate");
  if (shake_) shake_(kVibrateSeconds);
}

void DesktopDevice::KeepScreenOn(bool on) {
  if (!HasWindow()) return;
  if (on)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

bool DesktopDevice::IsInternetReachable() {
  const char* offline = std::getenv("MAKEOVER_OFFLINE");
  if (offline && std::string(offline) == "1") return false;
  // The stored state flips before the callback runs, so a callback that asks again does not report
  // the same change twice. The offline variable returns earlier and holds such reports back.
  if (routeChanged_ && routeIsUp_() != reportedRoute_) {
    reportedRoute_ = !reportedRoute_;
    routeChanged_(reportedRoute_);
  }
  // A stored answer wins over the live route.
  if (reachable_) return *reachable_;
  return routeIsUp_();
}

void DesktopDevice::ReportRouteChanges(std::function<void(bool)> changed) {
  reportedRoute_ = routeIsUp_();
  // Fixes the reachability answer at the present route unless one is already set; later changes go
  // to the callback.
  if (!reachable_) reachable_ = reportedRoute_;
  routeChanged_ = std::move(changed);
}

bool DesktopDevice::IsWebURL(const std::string& url) {
  std::string head;
  for (char c : url.substr(0, 8)) head += char(std::tolower(static_cast<unsigned char>(c)));
  bool http = head.rfind("http://", 0) == 0 && url.size() > 7;
  bool https = head.rfind("https://", 0) == 0 && url.size() > 8;
  // A link with control characters or spaces is not a link a page gave us.
  for (char c : url)
    if (static_cast<unsigned char>(c) <= ' ') return false;
  return http || https;
}

void DesktopDevice::OpenURL(const std::string& url) {
  if (!IsWebURL(url)) {
    eng::Log::Warn("OpenURL refused (not an http or https link): " + url);
    return;
  }
  eng::Log::Info("OpenURL " + url);
  std::string opener = LinkOpener(HasWindow());
  std::string error;
  // With no opener the link is just logged.
  if (!opener.empty() && !OpenWithSystem(opener, url, reaper_, error)) eng::Log::Error("OpenURL " + url + ": " + error);
}

void DesktopDevice::ShowCursor(bool visible) {
  if (HasWindow()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace plat
