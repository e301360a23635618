#include "game/shell/GameManager.h"

#include "engine/core/GameObject.h"

namespace game {

GameManager* GameManager::Instance(eng::Runtime& world) {
  if (!instance) instance = world.CreateObject("GameManager")->AddComponent<GameManager>();
  return instance;
}

void GameManager::ResetStatics() {
  instance = nullptr;
  BackgroundNumber = 1;
  isMute = false;
  Doll_Selected = 0;
  for (bool* f : {&Item_1_Dragged, &Item_2_Dragged, &Item_3_Dragged, &Item_4_Dragged, &Item_5_Dragged,
                  &Item_6_Dragged, &Item_7_Dragged, &Item_8_Dragged, &Item_9_Dragged, &Item_10_Dragged, &Pimple_1,
                  &Pimple_2, &Pimple_3, &PimpleExtract_1, &PimpleExtract_2, &PimpleExtract_3, &CreamTool_1,
                  &CreamTool_2, &CreamTool_3, &FoamTool, &FoundationBase_1, &FoundationBase_2, &FoundationBase_3,
                  &GameplayCompleted})
    *f = false;
  CurrentCountrySelected = 0;
}

void GameManager::Describe(eng::TypeBuilder<GameManager>& t) { t.StaticReset(&GameManager::ResetStatics); }

}  // namespace game
