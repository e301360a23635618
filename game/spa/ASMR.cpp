/*
 * Runs the spa scene through small handlers called by name instead of an update loop. Start clears
 * the shared progress flags on GameManager, shows the character and opens the first step. For
 * tools 1, 2, 3 and 6 a hit places the tool on a spot, a tween or animation plays, a follow-up
 * handler changes the face pictures, and a CheckAll method either sends the tool away or lets it
 * be dragged again. Tools 4 and 5 work through the hands, soap and foam objects instead. Tools and
 * spots count from 1, the object lists from 0.
 */
#include "game/spa/ASMR.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/platform/IDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/run/Random.h"
#include "game/GameNames.h"
#include "game/ads/AdLoadingManager.h"
#include "game/ObjectList.h"
#include "game/audio/SoundEntries.h"
#include "game/shell/GameManager.h"
#include "game/spa/SpaDrag.h"
#include "game/spa/SpaPlacements.h"

namespace game {

using GM = GameManager;

// --- helpers -------------------------------------------------------------

void ASMR::Show(const Objects& list, int i, bool on) {
  // An entry that EntryAt does not find is skipped, so a scene may leave list slots unfilled.
  if (eng::GameObject* o = EntryAt(list, i)) o->SetActive(on);
}

void ASMR::Restart(eng::GameObject* o, const char* id) {
  if (o) world().tweens().Restart(o, id);
}

void ASMR::Vibrate() {
  if (world().device)
    world().device->Vibrate();
  else
    eng::Log::Info("Vibrate");
}

void ASMR::PlaceTool(int tool, spa::Place at, int drawingOrder) {
  // Tool numbers are one above the list index: tool 6 is DragItems[5].
  eng::GameObject* o = EntryAt(DragItems, tool - 1);
  if (!o) return;
  // The position is local to the tool's parent, and z is forced to 0; depth among sprites comes
  // from the drawing order below.
  o->transform().localPosition = {at.x, at.y, 0};
  if (auto* sr = o->GetComponent<eng::SpriteRenderer>()) sr->sortingOrder = drawingOrder;
}

// --- set-up, steps and icons -----------------------------------------------

void ASMR::Start() {
  // This must run before SetCurrent_Character, because it may change Doll_Selected, which that
  // method reads to choose the character to show.
  SetCurrentcharacter_AfterDressup();
  SetCurrent_Character();
  // These flags belong to the class and not to an object, so values from an earlier round would
  // otherwise survive and let the CheckAll methods finish a tool before its spots are treated.
  for (bool* f : {&GM::Item_1_Dragged, &GM::Item_2_Dragged, &GM::Item_3_Dragged, &GM::Item_4_Dragged,
                  &GM::Item_5_Dragged, &GM::Item_6_Dragged, &GM::Item_7_Dragged, &GM::Item_8_Dragged,
                  &GM::Item_9_Dragged, &GM::Item_10_Dragged, &GM::Pimple_1, &GM::Pimple_2, &GM::Pimple_3,
                  &GM::PimpleExtract_1, &GM::PimpleExtract_2, &GM::PimpleExtract_3, &GM::CreamTool_1,
                  &GM::CreamTool_2, &GM::CreamTool_3, &GM::FoamTool, &GM::FoundationBase_1, &GM::FoundationBase_2,
                  &GM::FoundationBase_3})
    *f = false;
  PlayRubSound = false;
  StartGamePlay();
}

// After a finished dress-up the next character comes: the one after the character
// chosen in character selection, not after the one just played.
void ASMR::SetCurrentcharacter_AfterDressup() {
  if (!GM::GameplayCompleted) return;
  int stored = world().settings().GetInt(key::kDollSelected);
  // The choice wraps round the three characters: stored 0 gives 1, and stored 2 gives (2 + 1) % 3
  // = 0. A stored value outside 0 to 2 leaves Doll_Selected unchanged.
  if (stored >= 0 && stored <= 2) GM::Doll_Selected = (stored + 1) % 3;
  // Cleared even when the stored value was out of range, so one finished dress-up moves the
  // character on at most once.
  GM::GameplayCompleted = false;
}

void ASMR::SetCurrent_Character() { Show(Characters, GM::Doll_Selected, true); }

void ASMR::StartGamePlay() { Show(Steps, 0, true); }

void ASMR::SetActive_CurrentIcon(eng::GameObject* icon, bool value) {
  if (!icon) return;
  icon->SetActive(value);
  // The tint goes back to opaque white whether the icon is being shown or hidden, which undoes any
  // earlier fade or colouring.
  if (auto* sr = icon->GetComponent<eng::SpriteRenderer>()) sr->color = {1, 1, 1, 1};
}

void ASMR::ShowIcon(int n) {
  SetActive_CurrentIcon(EntryAt(Step1_icons, n - 1), true);
  // The tween id carries the icon's own number, not its list index: n = 2 uses entry 1 and
  // "ScaleOn_Icon2". The presets on the icons have to follow this pattern.
  std::string id = "ScaleOn_Icon" + std::to_string(n);
  Restart(EntryAt(Step1_icons, n - 1), id.c_str());
}

void ASMR::SetActiveTrue_Icon1() { ShowIcon(1); }
void ASMR::SetActiveTrue_Icon2() { ShowIcon(2); }
void ASMR::SetActiveTrue_Icon3() { ShowIcon(3); }

void ASMR::TickIcon(const Objects& ticks, const Objects& icons, int i, const char* preset) {
  // The icon itself stays active; only its tick is switched on and its preset tween restarted.
  Show(ticks, i, true);
  Restart(EntryAt(icons, i), preset);
}

void ASMR::SetActiveFalse_Icon1() { TickIcon(Step1_iconsTicks, Step1_icons, 0, "ScaleOff_Icon1"); }
void ASMR::SetActiveFalse_Icon2() { TickIcon(Step1_iconsTicks, Step1_icons, 1, "ScaleOff_Icon2"); }
void ASMR::SetActiveFalse_Icon3() { TickIcon(Step1_iconsTicks, Step1_icons, 2, "ScaleOff_Icon3"); }
void ASMR::SetActiveFalse_Icon4() { TickIcon(Step1_iconsTicks, Step1_icons, 3, "ScaleOff_Icon4"); }
// Icon numbers run on across the steps, so icon 5 is entry 0 of the second step's lists.
void ASMR::SetActiveFalse_Icon5() { TickIcon(Step2_iconsTicks, Step2_icons, 0, "ScaleOff_Icon5"); }

void ASMR::SetActiveTrue_Step2() {
  // Only entries 0 and 1 are touched; the step objects carry what belongs to each stage.
  Show(Steps, 0, false);
  Show(Steps, 1, true);
}

void ASMR::EnableDrag(int tool) {
  // Dragging is given by adding a component, not by setting a flag. The CheckAll methods come back
  // here after each treated spot while others remain.
  if (eng::GameObject* o = EntryAt(DragItems, tool - 1)) o->AddComponent<SpaDrag>();
}

void ASMR::EnableDrag_Item1() { EnableDrag(1); }
void ASMR::EnableDrag_Item2() { EnableDrag(2); }
void ASMR::EnableDrag_Item3() { EnableDrag(3); }
void ASMR::EnableDrag_Item6() { EnableDrag(6); }

void ASMR::ZoomOut_Character() {
  // Both presets sit on the same object and are restarted together, so the move and the scaling
  // run side by side.
  Restart(GamePlay.get(), "MoveOut_Character");
  Restart(GamePlay.get(), "ScaleOff_Character");
}

void ASMR::ZoomOut_CharacterFinal() {
  Restart(CharacterObj.get(), "MoveOut_FinalCharacter");
  Restart(CharacterObj.get(), "ScaleOut_FinalCharacter");
}

void ASMR::PlayFinalParticlesAndSound() {
  PlayVoiceSoundRadomly();
  sound::Play(sound::kTaskSounds10_SpaFinished);
  if (TaskParticles[0])
    if (auto* p = TaskParticles[0]->GetComponent<eng::ParticleSystem>()) p->Play();
}

// Sixteen praise lines; entries 0, 7 and 13 belong to the dress-up scene only.
void ASMR::PlayVoiceSoundRadomly() {
  // The draw below starts at 1, so slot 0 only fills the table. From slot 7 on the values skip the
  // dress-up entries: r = 6 gives 6, r = 7 gives 8 and r = 12 gives 14.
  static constexpr int kEntry[17] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18};
  int r = world().random().Range(1, 17);
  SoundController::Play(&SoundController::VoiceSounds, kEntry[r]);
}

void ASMR::ContinueButtonClciked() {
  // A missing ad manager skips the ad but does not stop the loading overlay from opening.
  if (AdLoadingManager::instance) AdLoadingManager::instance->ShowInterstitial_AD();
  if (LoadingObj) LoadingObj->SetActive(true);
}

// --- tool 1: opening the pimples -------------------------------------------

void ASMR::PimpleHit(int spot) {
  // The spot has to be 1 to 3, as it indexes a fixed array of three circles.
  if (PimpleCirlces[static_cast<size_t>(spot - 1)]) PimpleCirlces[static_cast<size_t>(spot - 1)]->SetActive(false);
  PlaceTool(1, spa::kTool1Placements[spot - 1], 100);
  if (eng::GameObject* tool = EntryAt(DragItems, 0)) {
    // Starting from a copy of the placed position keeps its z, while x and y are replaced by the
    // target for this spot.
    eng::Vec3 to = tool->transform().localPosition;
    to.x = spa::kTool1Targets[spot - 1].x;
    to.y = spa::kTool1Targets[spot - 1].y;
    // After a 0.1 s delay and a 0.3 s move the tween calls the damage handler by its text name,
    // about 0.4 s after the hit. For spot 2 that is "SetEnableTrue_PimpleDamage2", so renaming a
    // handler also means changing this string and its registration.
    world()
        .tweens()
        .MoveLocal(tool, to, 0.3f)
        .OnlyXY()
        .SetDelay(0.1f)
        .SetEase(eng::Ease::OutBack)
        .OnComplete(gameObject(), "SetEnableTrue_PimpleDamage" + std::to_string(spot));
  }
  sound::Play(sound::kButtons2_PimpleHit);
}

void ASMR::Item_1_Dragged_Pimple1() { PimpleHit(1); }
void ASMR::Item_1_Dragged_Pimple2() { PimpleHit(2); }
void ASMR::Item_1_Dragged_Pimple3() { PimpleHit(3); }

void ASMR::PimpleDamage(int spot) {
  // The picture appears only now, when the tool has reached the spot, and stays until
  // PimpleExtract hides it.
  Show(PimplesDamage_Objs, spot - 1, true);
  Restart(CharacterObj.get(), "VibrateCharacter");
  sound::Play(sound::kGameSounds4_PimpleDamaged);
  if (spot != 3) Vibrate();
}

void ASMR::SetEnableTrue_PimpleDamage1() { PimpleDamage(1); }
void ASMR::SetEnableTrue_PimpleDamage2() { PimpleDamage(2); }
void ASMR::SetEnableTrue_PimpleDamage3() { PimpleDamage(3); }

void ASMR::SendOff(int tool, const char* preset) { Restart(EntryAt(Items, tool - 1), preset); }

void ASMR::CheckAll_Pimple_DragItem1() {
  // Tool 1 counts as done only once all three spots are flagged; until then it is made draggable
  // for the next one.
  if (GM::Pimple_1 && GM::Pimple_2 && GM::Pimple_3) {
    SendOff(1, "MoveOuside_DragItem1");
    GM::Item_1_Dragged = true;
  } else {
    EnableDrag_Item1();
  }
}

// --- tools 2, 3 and 6: animated tools -------------------------------------

void ASMR::AnimatedToolHit(int tool, const spa::Spots& places, int spot, int drawingOrder, const char* state) {
  // Tools 2, 3 and 6 share this path, with spots 1 to 3 as for tool 1, but an animation state
  // replaces the tween.
  if (PimpleCirlces[static_cast<size_t>(spot - 1)]) PimpleCirlces[static_cast<size_t>(spot - 1)]->SetActive(false);
  PlaceTool(tool, places[spot - 1], drawingOrder);
  if (eng::GameObject* o = EntryAt(DragItems, tool - 1))
    if (auto* anim = o->GetComponent<eng::Animator>()) {
      // DisableAnimator leaves the animator off after a spot, so it has to be enabled again before
      // the next state is played.
      anim->SetEnabled(true);
      anim->Play(state, -1, 0);
    }
}

void ASMR::DisableAnimator(int tool) {
  if (eng::GameObject* o = EntryAt(DragItems, tool - 1))
    if (auto* anim = o->GetComponent<eng::Animator>()) anim->SetEnabled(false);
}

// Tool 2 is drawn at order 8 while it works, where the other tools use 100.
void ASMR::Item2_Dragged_PimpleExtract1() { AnimatedToolHit(2, spa::kTool2Placements, 1, 8, "PimpleExtract_Anim1"); }
void ASMR::Item2_Dragged_PimpleExtract2() { AnimatedToolHit(2, spa::kTool2Placements, 2, 8, "PimpleExtract_Anim2"); }
void ASMR::Item2_Dragged_PimpleExtract3() { AnimatedToolHit(2, spa::kTool2Placements, 3, 8, "PimpleExtract_Anim3"); }

void ASMR::PimpleExtract(int spot) {
  // The three pictures of one spot change together: the extracted one replaces both the full one
  // and the damage shown by tool 1.
  Show(PimplesExtract_Objs, spot - 1, true);
  Show(PimplesFull_Objs, spot - 1, false);
  Show(PimplesDamage_Objs, spot - 1, false);
  Restart(CharacterObj.get(), "VibrateCharacter");
  sound::Play(sound::kOtherzSounds9_ExtractionPop);
  Vibrate();
}

void ASMR::SetActiveTrue_PimpleExtract1() { PimpleExtract(1); }
void ASMR::SetActiveTrue_PimpleExtract2() { PimpleExtract(2); }
void ASMR::SetActiveTrue_PimpleExtract3() { PimpleExtract(3); }
// The three handlers do the same work because one animator on tool 2 serves all its spots.
void ASMR::Animate_PimpleExtract1() { DisableAnimator(2); }
void ASMR::Animate_PimpleExtract2() { DisableAnimator(2); }
void ASMR::Animate_PimpleExtract3() { DisableAnimator(2); }

void ASMR::CheckAll_PimpleExtract_DragItem2() {
  if (GM::PimpleExtract_1 && GM::PimpleExtract_2 && GM::PimpleExtract_3) {
    SendOff(2, "MoveOuside_DragItem2");
    // Raises the tool from its working order of 8 to 100 for the way out.
    if (eng::GameObject* o = EntryAt(DragItems, 1))
      if (auto* sr = o->GetComponent<eng::SpriteRenderer>()) sr->sortingOrder = 100;
    GM::Item_2_Dragged = true;
  } else {
    EnableDrag_Item2();
  }
}

void ASMR::Item3_Dragged_CreamTool1() { AnimatedToolHit(3, spa::kTool3Placements, 1, 100, "CreamToolAnimation_1"); }
void ASMR::Item3_Dragged_CreamTool2() { AnimatedToolHit(3, spa::kTool3Placements, 2, 100, "CreamToolAnimation_2"); }
void ASMR::Item3_Dragged_CreamTool3() { AnimatedToolHit(3, spa::kTool3Placements, 3, 100, "CreamToolAnimation_3"); }

void ASMR::CreamOnPimple(int spot) {
  Show(CreamOnFace_Objs, spot - 1, true);
  sound::Play(sound::kOtherzSounds42_CreamSqueeze);
}

void ASMR::SetActiveTrue_CreamOnPimple1() { CreamOnPimple(1); }
void ASMR::SetActiveTrue_CreamOnPimple2() { CreamOnPimple(2); }
void ASMR::SetActiveTrue_CreamOnPimple3() { CreamOnPimple(3); }
void ASMR::SetEnabledFalse_CreamToolAnimator() { DisableAnimator(3); }
void ASMR::CreamCap_AnimationCompleted() {
  if (CreamCap) CreamCap->SetActive(false);
}

void ASMR::CheckAll_CreamItems_DragItem3() {
  if (GM::CreamTool_1 && GM::CreamTool_2 && GM::CreamTool_3) {
    SendOff(3, "MoveOuside_DragItem3");
    GM::Item_3_Dragged = true;
  } else {
    EnableDrag_Item3();
  }
}

// --- tools 4 and 5: soap and foam ------------------------------------------

void ASMR::SetActive_Item4() {
  Show(Items, 3, true);
  if (HandsOnFace_Obj) HandsOnFace_Obj->SetActive(true);
}

void ASMR::PlayAnimation_HandOnFace() {
  if (HandsOnFace_Obj)
    if (auto* anim = HandsOnFace_Obj->GetComponent<eng::Animator>()) anim->SetEnabled(true);
  // Index 3 is the hint for tool 4; it is hidden while the hands move and shown again by
  // StopAnimation_HandOnFace.
  Show(DragItems_Indications, 3, false);
  SetActiveTrue_SoapImages();
}

void ASMR::StopAnimation_HandOnFace() {
  if (HandsOnFace_Obj)
    if (auto* anim = HandsOnFace_Obj->GetComponent<eng::Animator>()) anim->SetEnabled(false);
  Show(DragItems_Indications, 3, true);
}

void ASMR::SetActiveTrue_SoapImages() {
  // Goes by the list's own length, so soap pictures can be added in the scene without a change
  // here.
  for (size_t i = 0; i < SoapImages_Objs.size(); ++i) Show(SoapImages_Objs, static_cast<int>(i), true);
}

void ASMR::SoapAnimationsCompleted() {
  // Hands over from tool 4 to tool 5 by swapping entries 3 and 4, then shows the circle that
  // guides the next stage.
  Show(Items, 3, false);
  Show(Items, 4, true);
  if (HandsOnFace_Obj) HandsOnFace_Obj->SetActive(false);
  if (Face_CircleIndication) Face_CircleIndication->SetActive(true);
  SetActiveFalse_Icon3();
  // Stays on until something clears it; in this class only Start does.
  PlayRubSound = true;
}

void ASMR::MoveOut_Item5() {
  SetActiveFalse_Icon4();
  SendOff(5, "MoveOuside_DragItem5");
  // Hides the parent objects of the earlier stages in one go, and a reference that is not set is
  // passed over.
  for (const eng::ObjectRef& o : {DustImages_Obj, SoapImages_Obj, CreamImages_Obj, Face_CircleIndication})
    if (o) o->SetActive(false);
}

// --- tool 6: foundation ----------------------------------------------------

void ASMR::Item6_Dragged_FoundationBase1() { AnimatedToolHit(6, spa::kTool6Placements, 1, 100, "FoundationBase1_Animation"); }
void ASMR::Item6_Dragged_FoundationBase2() { AnimatedToolHit(6, spa::kTool6Placements, 2, 100, "FoundationBase2_Animation"); }
void ASMR::Item6_Dragged_FoundationBase3() { AnimatedToolHit(6, spa::kTool6Placements, 3, 100, "FoundationBase3_Animation"); }

void ASMR::FoundationBase(int spot) {
  Show(FoundationBase_Objs, spot - 1, true);
  // The pimple object goes as the foundation covers the same spot, so both lists need the same
  // spot order.
  Show(Pimples_Objs, spot - 1, false);
  sound::Play(sound::kOtherzSounds41_FoundationPat);
}

void ASMR::SetActiveTrue_FoundationBase1() { FoundationBase(1); }
void ASMR::SetActiveTrue_FoundationBase2() { FoundationBase(2); }
void ASMR::SetActiveTrue_FoundationBase3() { FoundationBase(3); }
void ASMR::SetEnabledFalse_FoundationToolAnimator() { DisableAnimator(6); }
void ASMR::FoundationCap_AnimationCompleted() {
  if (FoundationCap) FoundationCap->SetActive(false);
}

void ASMR::CheckAll_FoundationBaseItems_DragItem6() {
  if (GM::FoundationBase_1 && GM::FoundationBase_2 && GM::FoundationBase_3) {
    SendOff(6, "MoveOuside_DragItem6");
    GM::Item_6_Dragged = true;
    // Unlike the checks for tools 1 to 3, finishing this tool also moves the view back out.
    ZoomOut_Character();
  } else {
    EnableDrag_Item6();
  }
}

}  // namespace game
