/*
 * Carries device requests to the browser through small JavaScript functions. No listener watches
 * the connection: the online state is read when IsInternetReachable is called, and a change
 * reaches the callback only from there, so someone has to keep asking. The wake lock's state sits
 * on `Module` and so outlasts a single call. Links are checked and opened by the same JavaScript
 * function.
 */
#include "platform/web/WebDevice.h"

#include <SDL2/SDL.h>
#include <emscripten/emscripten.h>

#include "engine/io/Log.h"
#include "platform/web/WebPage.h"

namespace plat {

namespace {
constexpr float kVibrateSeconds = 0.25f;  // about a phone's standard buzz

EM_JS(void, js_vibrate, (int ms), {
  if (navigator.vibrate) navigator.vibrate(ms);
});

// A lock taken again whenever the page comes back, since the browser drops it
// each time the page is hidden.
EM_JS(void, js_keep_awake, (int on), {
  const state = Module.wakeLock || (Module.wakeLock = {wanted: false, sentinel: null});
  state.wanted = !!on;
  const take = () => {
    if (!state.wanted || state.sentinel || !navigator.wakeLock || document.visibilityState !== 'visible') return;
    navigator.wakeLock.request('screen').then(s => {
      state.sentinel = s;
      s.addEventListener('release', () => { state.sentinel = null; });
    }).catch(() => {});
  };
  if (!state.listening) {
    // One listener is enough for the page: `take` reads the shared `state`, so it follows later
    // changes of `wanted`.
    state.listening = true;
    document.addEventListener('visibilitychange', take);
  }
  if (on) take();
  else if (state.sentinel) state.sentinel.release().catch(() => {});
});

EM_JS(int, js_online, (), { return navigator.onLine ? 1 : 0; });

// Only http and https links, with no spaces or control characters, as the
// browser's own URL parser reads them; refused links return 0.
EM_JS(int, js_open_link, (const char* text, int open), {
  const url = UTF8ToString(text);
  for (const c of url) if (c.charCodeAt(0) <= 32 || c.charCodeAt(0) === 127) return 0;
  let parsed;
  try { parsed = new URL(url); } catch (e) { return 0; }
  if (parsed.protocol !== 'http:' && parsed.protocol !== 'https:') return 0;
  if (open) window.open(parsed.href, '_blank', 'noopener,noreferrer');
  return 1;
});
}  // namespace

WebDevice::WebDevice(std::string appVersion, std::function<void(float)> shake)
    : version_(std::move(appVersion)), shake_(std::move(shake)) {}

void WebDevice::Vibrate() {
  eng::Log::Info("Vibrate");
  js_vibrate(int(kVibrateSeconds * 1000));
  if (shake_) shake_(kVibrateSeconds);
}

void WebDevice::KeepScreenOn(bool on) { js_keep_awake(on); }

bool WebDevice::IsInternetReachable() {
  bool online = js_online() != 0;
  // The new state is stored before the callback runs, so one change is told once, even if the
  // callback asks again.
  if (routeChanged_ && online != reportedOnline_) {
    reportedOnline_ = online;
    routeChanged_(online);
  }
  return reachable_ ? *reachable_ : online;
}

void WebDevice::ReportRouteChanges(std::function<void(bool)> changed) {
  reportedOnline_ = js_online() != 0;
  // A value set earlier stays. Otherwise the present state is pinned, and from here on the answer
  // no longer follows the browser.
  if (!reachable_) reachable_ = reportedOnline_;
  routeChanged_ = std::move(changed);
}

void WebDevice::OpenURL(const std::string& url) {
  // With 0 the link is only checked, so a refusal is logged, and a headless run stops short of the
  // tab.
  if (!js_open_link(url.c_str(), 0)) {
    eng::Log::Info("OpenURL refused (not an http or https link): " + url);
    return;
  }
  eng::Log::Info("OpenURL " + url);
  if (!PagePlaysHeadless()) js_open_link(url.c_str(), 1);
}

void WebDevice::ShowCursor(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

}  // namespace plat
