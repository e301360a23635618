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
  // When set ("http://127.0.0.1:8765"), every address is fetched from this
  // server instead of its own: the path and query stay, the scheme, host and port go.
  std::string serverOverride;
  bool keepPictureBytes = false;  // a picture's body also comes back as it arrived (a recording stores it)
  bool offline = false;  // every request fails at once, without touching the network
  // Where the last good answers are kept and revalidated (KeptAnswers); empty: nowhere.
  std::string keptAnswersDir;

  size_t CapFor(eng::HttpBody body) const { return body == eng::HttpBody::Picture ? pictureBytes : textBytes; }
  std::string Rewrite(const std::string& url) const {
    size_t scheme = url.find("://");
    if (serverOverride.empty() || scheme == std::string::npos) return url;
    size_t path = url.find_first_of("/?#", scheme + 3);
    return serverOverride + (path == std::string::npos ? "/" : url.substr(path));
  }
};

}  // namespace plat
