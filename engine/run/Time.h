#pragma once

namespace eng {

// Frame time of the running world. Game time is scaled by timeScale.
struct Time {
  float time = 0;              // scaled seconds since the world started
  float deltaTime = 0;         // scaled seconds of this frame
  float unscaledDeltaTime = 0;
  float unscaledTime = 0;
  float timeScale = 1;
  long frameCount = 0;         // frames begun so far; the first frame is 1
};

}  // namespace eng
