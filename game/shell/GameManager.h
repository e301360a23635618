/*
 * Holds state that outlives a scene in one static struct, with a static reference for each value
 * so that other code can write GameManager::isMute without naming the struct. The references own
 * nothing: using one touches the struct, and assigning a fresh Statics to it resets what they
 * show. A new value therefore needs both a member with its start value and a reference bound to
 * it.
 */
#pragma once
#include "engine/run/Behaviour.h"

namespace game {

// The process-wide game state: class-level values shared by every scene,
// never stored, starting from the same values every run.
class GameManager : public eng::Behaviour {
 public:
  // The class-level values with their start values, reset as one; each is
  // reached under its own name below.
  struct Statics {
    eng::Ref<GameManager> instance;
    int BackgroundNumber = 1;
    bool isMute = false;
    // Set to 0 when CharacterSelection starts, then to the index of the carousel cell selected in
    // Example02.
    int Doll_Selected = 0;
    bool Item_1_Dragged = false;
    bool Item_2_Dragged = false;
    bool Item_3_Dragged = false;
    bool Item_4_Dragged = false;
    bool Item_5_Dragged = false;
    bool Item_6_Dragged = false;
    bool Item_7_Dragged = false;
    bool Item_8_Dragged = false;
    bool Item_9_Dragged = false;
    bool Item_10_Dragged = false;
    bool Pimple_1 = false;
    bool Pimple_2 = false;
    bool Pimple_3 = false;
    bool PimpleExtract_1 = false;
    bool PimpleExtract_2 = false;
    bool PimpleExtract_3 = false;
    bool CreamTool_1 = false;
    bool CreamTool_2 = false;
    bool CreamTool_3 = false;
    bool FoamTool = false;
    bool FoundationBase_1 = false;
    bool FoundationBase_2 = false;
    bool FoundationBase_3 = false;
    bool GameplayCompleted = false;
    // Index of the flag pressed in CountrySelection; 0 is also the first flag, so the value alone
    // does not tell whether a choice was made.
    int CurrentCountrySelected = 0;
  };
  static Statics statics;
  // Binds to a member of an object defined below the class; only its address is needed here, so
  // that order works.
  static inline eng::Ref<GameManager>& instance = statics.instance;
  static inline int& BackgroundNumber = statics.BackgroundNumber;
  static inline bool& isMute = statics.isMute;
  static inline int& Doll_Selected = statics.Doll_Selected;
  static inline bool& Item_1_Dragged = statics.Item_1_Dragged;
  static inline bool& Item_2_Dragged = statics.Item_2_Dragged;
  static inline bool& Item_3_Dragged = statics.Item_3_Dragged;
  static inline bool& Item_4_Dragged = statics.Item_4_Dragged;
  static inline bool& Item_5_Dragged = statics.Item_5_Dragged;
  static inline bool& Item_6_Dragged = statics.Item_6_Dragged;
  static inline bool& Item_7_Dragged = statics.Item_7_Dragged;
  static inline bool& Item_8_Dragged = statics.Item_8_Dragged;
  static inline bool& Item_9_Dragged = statics.Item_9_Dragged;
  static inline bool& Item_10_Dragged = statics.Item_10_Dragged;
  static inline bool& Pimple_1 = statics.Pimple_1;
  static inline bool& Pimple_2 = statics.Pimple_2;
  static inline bool& Pimple_3 = statics.Pimple_3;
  static inline bool& PimpleExtract_1 = statics.PimpleExtract_1;
  static inline bool& PimpleExtract_2 = statics.PimpleExtract_2;
  static inline bool& PimpleExtract_3 = statics.PimpleExtract_3;
  static inline bool& CreamTool_1 = statics.CreamTool_1;
  static inline bool& CreamTool_2 = statics.CreamTool_2;
  static inline bool& CreamTool_3 = statics.CreamTool_3;
  static inline bool& FoamTool = statics.FoamTool;
  static inline bool& FoundationBase_1 = statics.FoundationBase_1;
  static inline bool& FoundationBase_2 = statics.FoundationBase_2;
  static inline bool& FoundationBase_3 = statics.FoundationBase_3;
  static inline bool& GameplayCompleted = statics.GameplayCompleted;
  static inline int& CurrentCountrySelected = statics.CurrentCountrySelected;

  // The shared instance; made in `world` on first use when no scene holds one.
  static GameManager* Instance(eng::Runtime& world);
  // Only sets the flag; a sound already playing is not touched here.
  static void muteSounds() { isMute = true; }
  static void unMuteSounds() { isMute = false; }

  static void Describe(eng::TypeBuilder<GameManager>& t);
};

// Stands after the class because the default values inside Statics can be used only once the
// enclosing class is complete; inline keeps it one object across the files that include this
// header.
inline GameManager::Statics GameManager::statics;

}  // namespace game
