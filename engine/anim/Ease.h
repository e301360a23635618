#pragma once
#include <string>
#include <utility>
#include <vector>

namespace eng {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InOutSine, InBack, OutBack, OutElastic, OutBounce };

// Progress at normalised time t (0..1); out-back overshoots by 1.70158.
float Evaluate(Ease ease, float t);

const std::vector<std::pair<const char*, Ease>>& EnumNames(Ease);

}  // namespace eng
