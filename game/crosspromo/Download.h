#pragma once
#include <optional>
#include <string>

#include "engine/run/Runtime.h"
#include "engine/platform/IHttp.h"

namespace game {

// A GET through the world's HTTP client; with none, a request that has already failed.
inline eng::HttpRequest Download(eng::Runtime& world, const std::string& url, eng::HttpBody body) {
  return world.http ? world.http->Get(url, body) : eng::HttpRequest{};
}

// A text that is a decimal number, give or take surrounding blanks ("1.25\n"); none otherwise.
std::optional<float> ReadDecimal(const std::string& text);

}  // namespace game
