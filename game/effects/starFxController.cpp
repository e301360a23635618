/*
 * Counts frame time down and lights one star each time the delay runs out, until `ea` stars have
 * been shown. One more delay then passes before isEnd stops the countdown, and Reset starts it
 * over.
 */
#include "game/effects/starFxController.h"

#include "engine/core/GameObject.h"
#include "engine/input/Keyboard.h"
#include "engine/run/Time.h"

namespace game {

void starFxController::Describe(eng::TypeBuilder<starFxController>& t) {
  t.Field("starFX", &starFxController::starFX)
      .Field("ea", &starFxController::ea)
      .Field("currentEa", &starFxController::currentEa)
      .Field("delay", &starFxController::delay)
      .Field("currentDelay", &starFxController::currentDelay)
      .Field("isEnd", &starFxController::isEnd)
      .Field("idStar", &starFxController::idStar)
      .Handler("Reset", &starFxController::Reset)
      .Statics(&starFxController::myStarFxController);
}

// A star number past the list, or an empty entry, is passed over without stopping the count.
void starFxController::Show(int star) {
  if (star >= 0 && size_t(star) < starFX.size() && starFX[size_t(star)]) starFX[size_t(star)]->SetActive(true);
}

void starFxController::HideStars() {
  for (size_t i = 0; i < 3 && i < starFX.size(); ++i)
    if (starFX[i]) starFX[i]->SetActive(false);
}

void starFxController::Reset() {
  HideStars();
  currentEa = 0;
  isEnd = false;
  currentDelay = delay;
  HideStars();
}

void starFxController::Update() {
  if (!isEnd) {
    currentDelay -= world().time().deltaTime;
    if (currentDelay <= 0) {
      // With ea 3 and delay 0.5, stars 0, 1 and 2 light at about 0.5, 1.0 and 1.5 seconds, and the
      // run ends at about 2.0.
      if (currentEa == ea) {
        isEnd = true;
        currentEa = 0;
        currentDelay = delay;
      } else {
        currentDelay = delay;
        Show(currentEa);
        ++currentEa;
      }
    }
  }
  if (eng::KeyboardFocus::WasPressed(eng::Key::Down)) Reset();
}

}  // namespace game
