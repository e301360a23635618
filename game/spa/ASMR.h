/*
 * Declares the controller that holds the spa scene's objects and the handlers which move the
 * treatment forward. Scene objects arrive through the public fields, and progress is kept in
 * GameManager's flags, not here. Public handlers come in numbered sets without parameters so that
 * they can be called by name; each set passes its number to one private helper that does the work.
 * Awake publishes the object through the static instance, which CurrentAnimationCompleted uses to
 * pass animation events on.
 */
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/run/Behaviour.h"
#include "game/spa/SpaPlacements.h"

namespace game {

// The spa scene's controller: sets the treatment up, runs its steps and task
// icons, and offers the task handlers the tools and the scene call by name.
class ASMR : public eng::Behaviour {
 public:
  using Objects = std::vector<eng::ObjectRef>;
  // The class-level values with their start values, reset as one; each is
  // reached under its own name below.
  struct Statics {
    // Empty until Awake has run, so users have to test it first.
    eng::Ref<ASMR> instance;
    // Start turns it off and SoapAnimationsCompleted turns it on.
    bool PlayRubSound = false;
  };
  static Statics statics;
  // Both names are references into statics, so resetting that struct changes what they read;
  // neither holds a value of its own.
  static inline eng::Ref<ASMR>& instance = statics.instance;
  static inline bool& PlayRubSound = statics.PlayRubSound;

  eng::ObjectRef GamePlay;
  eng::ObjectRef CharacterObj;
  Objects Characters;
  // Tool n is entry n - 1 both here and in DragItems. This list is what gets shown, hidden or sent
  // off, while DragItems holds the parts that are placed, animated and dragged.
  Objects Items;
  Objects DragItems;
  std::vector<std::string> DragItems_Name;
  Objects DragItem_TargetOjects;
  eng::ObjectRef CurrentDragItem_Pivot;
  Objects DragItems_Indications;
  eng::ObjectRef CreamCap;
  eng::ObjectRef FoundationCap;
  Objects Steps;
  // Holds icons 1 to 4, with the tick for each at the same index in the next list.
  Objects Step1_icons;
  Objects Step1_iconsTicks;
  // Numbering goes on from the first step, so entry 0 is icon 5.
  Objects Step2_icons;
  Objects Step2_iconsTicks;
  eng::ObjectRef DustImages_Obj;
  eng::ObjectRef CreamImages_Obj;
  eng::ObjectRef HandsOnFace_Obj;
  eng::ObjectRef SoapImages_Obj;
  // The per-spot lists that follow share one order: spot 1 is entry 0, spot 3 is entry 2.
  Objects Pimples_Objs;
  Objects PimplesFull_Objs;
  Objects PimplesDamage_Objs;
  Objects PimplesExtract_Objs;
  Objects CreamOnFace_Objs;
  Objects SoapImages_Objs;
  Objects FoundationBase_Objs;
  // Has exactly three slots, one for each spot, and is indexed with spot - 1.
  std::array<eng::ObjectRef, 3> PimpleCirlces;
  eng::ObjectRef Face_CircleIndication;
  std::array<eng::ObjectRef, 1> TaskParticles;
  eng::ObjectRef LoadingObj;

  void Awake() override { instance = this; }
  void Start() override;

  // Set-up, steps and icons.
  void SetCurrentcharacter_AfterDressup();
  void SetCurrent_Character();
  void StartGamePlay();
  // The one set-up method with parameters, and so not registered as a named handler.
  void SetActive_CurrentIcon(eng::GameObject* icon, bool value);
  void SetActiveTrue_Icon1();
  void SetActiveTrue_Icon2();
  void SetActiveTrue_Icon3();
  void SetActiveFalse_Icon1();
  void SetActiveFalse_Icon2();
  void SetActiveFalse_Icon3();
  void SetActiveFalse_Icon4();
  void SetActiveFalse_Icon5();
  void SetActiveTrue_Step2();
  void EnableDrag_Item1();
  void EnableDrag_Item2();
  void EnableDrag_Item3();
  void EnableDrag_Item6();
  void ZoomOut_Character();
  void ZoomOut_CharacterFinal();
  void PlayFinalParticlesAndSound();
  void PlayVoiceSoundRadomly();
  void ContinueButtonClciked();

  // Tool 1: opening the pimples.
  void Item_1_Dragged_Pimple1();
  void Item_1_Dragged_Pimple2();
  void Item_1_Dragged_Pimple3();
  void SetEnableTrue_PimpleDamage1();
  void SetEnableTrue_PimpleDamage2();
  void SetEnableTrue_PimpleDamage3();
  // Runs after a spot is treated and decides between finishing the tool and another drag; tools 2,
  // 3 and 6 have their own.
  void CheckAll_Pimple_DragItem1();
  // Tool 2: extraction.
  void Item2_Dragged_PimpleExtract1();
  void Item2_Dragged_PimpleExtract2();
  void Item2_Dragged_PimpleExtract3();
  void SetActiveTrue_PimpleExtract1();
  void SetActiveTrue_PimpleExtract2();
  void SetActiveTrue_PimpleExtract3();
  void Animate_PimpleExtract1();
  void Animate_PimpleExtract2();
  void Animate_PimpleExtract3();
  void CheckAll_PimpleExtract_DragItem2();
  // Tool 3: cream.
  void Item3_Dragged_CreamTool1();
  void Item3_Dragged_CreamTool2();
  void Item3_Dragged_CreamTool3();
  void SetActiveTrue_CreamOnPimple1();
  void SetActiveTrue_CreamOnPimple2();
  void SetActiveTrue_CreamOnPimple3();
  void SetEnabledFalse_CreamToolAnimator();
  void CreamCap_AnimationCompleted();
  void CheckAll_CreamItems_DragItem3();
  // Tools 4 and 5: soap and foam.
  void SetActive_Item4();
  void PlayAnimation_HandOnFace();
  void StopAnimation_HandOnFace();
  void SetActiveTrue_SoapImages();
  void SoapAnimationsCompleted();
  void MoveOut_Item5();
  // Tool 6: foundation.
  void Item6_Dragged_FoundationBase1();
  void Item6_Dragged_FoundationBase2();
  void Item6_Dragged_FoundationBase3();
  void SetActiveTrue_FoundationBase1();
  void SetActiveTrue_FoundationBase2();
  void SetActiveTrue_FoundationBase3();
  void SetEnabledFalse_FoundationToolAnimator();
  void FoundationCap_AnimationCompleted();
  void CheckAll_FoundationBaseItems_DragItem6();

  static void Describe(eng::TypeBuilder<ASMR>& t);

 private:
  // Static because it works only on the list it is given.
  static void Show(const Objects& list, int i, bool on);
  void ShowIcon(int n);
  void TickIcon(const Objects& ticks, const Objects& icons, int i, const char* preset);
  void EnableDrag(int tool);
  void PimpleHit(int spot);
  void PimpleDamage(int spot);
  // The spot picks both the circle to hide and the placement; the state is the animation to play
  // from its start.
  void AnimatedToolHit(int tool, const spa::Spots& places, int spot, int drawingOrder, const char* state);
  void PimpleExtract(int spot);
  void DisableAnimator(int tool);
  void CreamOnPimple(int spot);
  void FoundationBase(int spot);
  void PlaceTool(int tool, spa::Place at, int drawingOrder);
  void Vibrate();
  void Restart(eng::GameObject* o, const char* id);
  void SendOff(int tool, const char* preset);
};

// Being inline, this definition can stand in a header that several source files include and still
// be one object.
inline ASMR::Statics ASMR::statics;

}  // namespace game
