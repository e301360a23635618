#pragma once
#include <cstddef>
#include <string>

#include "engine/platform/IHttp.h"

namespace plat {

// What a download may take before it counts as failed. Promotion pictures
// and texts are small; anything past these bounds is a broken or hostile
// server, and the game must not wait for it or hold its bytes.
struct HttpLimits {
  std::string userAgent;           // names the game and its version
  size_t pictureBytes = 8u << 20;  // counted as the bytes arrive
  size_t textBytes = 64u << 10;
  long maxRedirects = 5;
  long connectTimeoutMs = 10'000;
  long totalTimeoutMs = 30'000;
  long lowSpeedBytesPerSecond = 256;  // slower than this ...
  long lowSpeedSeconds = 10;          // ... for this long aborts
  int pictureMaxSide = 0;             // 0: decoded at their own size (within the picture bounds)
  // Addresses starting with `rewriteFrom` get `rewriteTo` in its place (a test or local server).
  std::string rewriteFrom, rewriteTo;

  size_t CapFor(eng::HttpBody body) const { return body == eng::HttpBody::Picture ? pictureBytes : textBytes; }
  std::string Rewrite(const std::string& url) const {
    if (rewriteFrom.empty() || url.rfind(rewriteFrom, 0) != 0) return url;
    if (url.size() > rewriteFrom.size() && url[rewriteFrom.size()] != '/') return url;  // another host
    return rewriteTo + url.substr(rewriteFrom.size());
  }
};

}  // namespace plat
