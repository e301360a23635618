/*
 * Holds four effect settings and rebuilds the effects on screen from them. Each Changed handler
 * stores its number unchecked and calls PlayStarFX, which destroys the objects tagged as effects,
 * copies a background and then a star template, and passes the star count on. Numbers out of range
 * are caught only there, by StarTemplates and Copy.
 */
#include "game/effects/vfxController.h"

#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "game/effects/starFxController.h"

namespace game {

void vfxController::Describe(eng::TypeBuilder<vfxController>& t) {
  t.Field("starFx01Templates", &vfxController::starFx01Templates)
      .Field("starFx02Templates", &vfxController::starFx02Templates)
      .Field("starFx03Templates", &vfxController::starFx03Templates)
      .Field("starFx04Templates", &vfxController::starFx04Templates)
      .Field("starFx05Templates", &vfxController::starFx05Templates)
      .Field("DesStarFxObjs", &vfxController::DesStarFxObjs)
      .Field("bgFxTemplates", &vfxController::bgFxTemplates)
      .Field("currentStarImage", &vfxController::currentStarImage)
      .Field("currentStarFx", &vfxController::currentStarFx)
      .Field("currentLevel", &vfxController::currentLevel)
      .Field("currentBgFx", &vfxController::currentBgFx)
      .Handler("ChangedStarImage", &vfxController::ChangedStarImage)
      .Handler("ChangedStarFX", &vfxController::ChangedStarFX)
      .Handler("ChangedLevel", &vfxController::ChangedLevel)
      .Handler("ChangedBgFx", &vfxController::ChangedBgFx)
      .Handler("PlayStarFX", &vfxController::PlayStarFX);
}

// Overwrites whatever the scene file set in these four fields; nothing is played here.
void vfxController::Start() {
  currentStarImage = 0;
  currentStarFx = 0;
  currentLevel = 3;
  currentBgFx = 1;
}

void vfxController::ChangedStarImage(int i) {
  currentStarImage = i;
  PlayStarFX();
}

void vfxController::ChangedStarFX(int i) {
  currentStarFx = i;
  PlayStarFX();
}

void vfxController::ChangedLevel(int i) {
  currentLevel = i;
  PlayStarFX();
}

void vfxController::ChangedBgFx(int i) {
  currentBgFx = i;
  PlayStarFX();
}

// The star picture picks the list, and currentStarFx later picks the entry in it. A number outside
// 0 to 4 gives null, and PlayStarFX then stops after the background.
const std::vector<eng::ObjectRef>* vfxController::StarTemplates() const {
  switch (currentStarImage) {
    case 0: return &starFx01Templates;
    case 1: return &starFx02Templates;
    case 2: return &starFx03Templates;
    case 3: return &starFx04Templates;
    case 4: return &starFx05Templates;
    default: return nullptr;
  }
}

// The copy stands where its template stands, at the top of the scene; the
// templates wait inactive, so the copy is switched on.
void vfxController::Copy(const std::vector<eng::ObjectRef>& templates, int index) {
  // The negative test comes first because the cast to size_t would turn -1 into a huge index.
  if (index < 0 || size_t(index) >= templates.size() || !templates[size_t(index)]) {
    eng::Log::Error(gameObject()->Path() + ": vfxController: no effect template " + std::to_string(index));
    return;
  }
  eng::GameObject* copy = world().Instantiate(*templates[size_t(index)]);
  copy->SetActive(true);
}

void vfxController::PlayStarFX() {
  DesStarFxObjs.clear();
  // The old effects are collected before any copy is made; a later search would also find new
  // copies that carry the tag.
  for (eng::GameObject* o : world().FindGameObjectsWithTag(kEffectsTag)) {
    DesStarFxObjs.emplace_back(o);
    world().Destroy(o);
  }
  if (currentBgFx != 0) Copy(bgFxTemplates, currentBgFx);
  const std::vector<eng::ObjectRef>* stars = StarTemplates();
  if (!stars) return;
  Copy(*stars, currentStarFx);
  // The static points to the controller that woke last, so the count is written after the copies
  // are switched on; written sooner, it would go to an earlier controller.
  if (starFxController::myStarFxController) starFxController::myStarFxController->ea = currentLevel;
}

}  // namespace game
