#pragma once
#include "engine/run/Behaviour.h"

namespace game {

// The process-wide game state: class-level values shared by every scene,
// never stored, starting from the same values every run.
class GameManager : public eng::Behaviour {
 public:
  static inline eng::Ref<GameManager> instance;
  static inline int BackgroundNumber = 1;
  static inline bool isMute = false;
  static inline int Doll_Selected = 0;
  static inline bool Item_1_Dragged = false, Item_2_Dragged = false, Item_3_Dragged = false, Item_4_Dragged = false,
                     Item_5_Dragged = false, Item_6_Dragged = false, Item_7_Dragged = false, Item_8_Dragged = false,
                     Item_9_Dragged = false, Item_10_Dragged = false;
  static inline bool Pimple_1 = false, Pimple_2 = false, Pimple_3 = false;
  static inline bool PimpleExtract_1 = false, PimpleExtract_2 = false, PimpleExtract_3 = false;
  static inline bool CreamTool_1 = false, CreamTool_2 = false, CreamTool_3 = false;
  static inline bool FoamTool = false;
  static inline bool FoundationBase_1 = false, FoundationBase_2 = false, FoundationBase_3 = false;
  static inline bool GameplayCompleted = false;
  static inline int CurrentCountrySelected = 0;

  // The shared instance; made in `world` on first use when no scene holds one.
  static GameManager* Instance(eng::Runtime& world);
  static void muteSounds() { isMute = true; }
  static void unMuteSounds() { isMute = false; }

  static void ResetStatics();
  static void Describe(eng::TypeBuilder<GameManager>& t);
};

}  // namespace game
