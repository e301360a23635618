/*
 * Registers the spa controller's fields, handlers and static values with the engine's type builder
 * under text names. Fields are listed first, then the handlers in the order of the treatment, then
 * the statics as one block. The names are the link between scene data and code, so each has to
 * match the text used by scenes, animation events and tweens. Private helpers and methods with
 * parameters are left out.
 */
#include "game/spa/ASMR.h"

namespace game {

// The scene-editable fields and the handlers that scenes, animation events
// and tween completions call by name.
void ASMR::Describe(eng::TypeBuilder<ASMR>& t) {
  // A name is plain text that the compiler does not compare with the member beside it, so renaming
  // a member does not rename its entry.
  t.Field("GamePlay", &ASMR::GamePlay);
  t.Field("CharacterObj", &ASMR::CharacterObj);
  t.Field("Characters", &ASMR::Characters);
  // Items and DragItems are parallel lists in tool order, and the code reaches both with tool - 1.
  t.Field("Items", &ASMR::Items);
  t.Field("DragItems", &ASMR::DragItems);
  t.Field("DragItems_Name", &ASMR::DragItems_Name);
  t.Field("DragItem_TargetOjects", &ASMR::DragItem_TargetOjects);
  t.Field("CurrentDragItem_Pivot", &ASMR::CurrentDragItem_Pivot);
  t.Field("DragItems_Indications", &ASMR::DragItems_Indications);
  t.Field("CreamCap", &ASMR::CreamCap);
  t.Field("FoundationCap", &ASMR::FoundationCap);
  t.Field("Steps", &ASMR::Steps);
  // Each icon list is followed by its tick list; the two must be filled in the same order, as one
  // index serves both.
  t.Field("Step1_icons", &ASMR::Step1_icons);
  t.Field("Step1_iconsTicks", &ASMR::Step1_iconsTicks);
  t.Field("Step2_icons", &ASMR::Step2_icons);
  t.Field("Step2_iconsTicks", &ASMR::Step2_iconsTicks);
  t.Field("DustImages_Obj", &ASMR::DustImages_Obj);
  t.Field("CreamImages_Obj", &ASMR::CreamImages_Obj);
  t.Field("HandsOnFace_Obj", &ASMR::HandsOnFace_Obj);
  t.Field("SoapImages_Obj", &ASMR::SoapImages_Obj);
  // The spot lists from here on need three entries in the same spot order, except SoapImages_Objs,
  // which is walked over its full length.
  t.Field("Pimples_Objs", &ASMR::Pimples_Objs);
  t.Field("PimplesFull_Objs", &ASMR::PimplesFull_Objs);
  t.Field("PimplesDamage_Objs", &ASMR::PimplesDamage_Objs);
  t.Field("PimplesExtract_Objs", &ASMR::PimplesExtract_Objs);
  t.Field("CreamOnFace_Objs", &ASMR::CreamOnFace_Objs);
  t.Field("SoapImages_Objs", &ASMR::SoapImages_Objs);
  t.Field("FoundationBase_Objs", &ASMR::FoundationBase_Objs);
  // A fixed array of three, unlike the lists above, so its size comes from the type and not from
  // the scene.
  t.Field("PimpleCirlces", &ASMR::PimpleCirlces);
  t.Field("Face_CircleIndication", &ASMR::Face_CircleIndication);
  // Also a fixed array, with the single slot that PlayFinalParticlesAndSound plays.
  t.Field("TaskParticles", &ASMR::TaskParticles);
  t.Field("LoadingObj", &ASMR::LoadingObj);
  // Start calls these three directly as well, so calling them by name repeats part of the set-up.
  t.Handler("SetCurrentcharacter_AfterDressup", &ASMR::SetCurrentcharacter_AfterDressup);
  t.Handler("SetCurrent_Character", &ASMR::SetCurrent_Character);
  t.Handler("StartGamePlay", &ASMR::StartGamePlay);
  // Only icons 1 to 3 have a handler that shows them, while all five have one that ticks them off.
  t.Handler("SetActiveTrue_Icon1", &ASMR::SetActiveTrue_Icon1);
  t.Handler("SetActiveTrue_Icon2", &ASMR::SetActiveTrue_Icon2);
  t.Handler("SetActiveTrue_Icon3", &ASMR::SetActiveTrue_Icon3);
  t.Handler("SetActiveFalse_Icon1", &ASMR::SetActiveFalse_Icon1);
  t.Handler("SetActiveFalse_Icon2", &ASMR::SetActiveFalse_Icon2);
  t.Handler("SetActiveFalse_Icon3", &ASMR::SetActiveFalse_Icon3);
  t.Handler("SetActiveFalse_Icon4", &ASMR::SetActiveFalse_Icon4);
  t.Handler("SetActiveFalse_Icon5", &ASMR::SetActiveFalse_Icon5);
  t.Handler("SetActiveTrue_Step2", &ASMR::SetActiveTrue_Step2);
  // Tools 4 and 5 have no entry here because this class does not make them draggable.
  t.Handler("EnableDrag_Item1", &ASMR::EnableDrag_Item1);
  t.Handler("EnableDrag_Item2", &ASMR::EnableDrag_Item2);
  t.Handler("EnableDrag_Item3", &ASMR::EnableDrag_Item3);
  t.Handler("EnableDrag_Item6", &ASMR::EnableDrag_Item6);
  // Also called directly when tool 6 is finished.
  t.Handler("ZoomOut_Character", &ASMR::ZoomOut_Character);
  t.Handler("ZoomOut_CharacterFinal", &ASMR::ZoomOut_CharacterFinal);
  t.Handler("PlayFinalParticlesAndSound", &ASMR::PlayFinalParticlesAndSound);
  t.Handler("PlayVoiceSoundRadomly", &ASMR::PlayVoiceSoundRadomly);
  t.Handler("ContinueButtonClciked", &ASMR::ContinueButtonClciked);
  // Tool 1's handlers follow its sequence: hit, damage, then the check for remaining spots.
  t.Handler("Item_1_Dragged_Pimple1", &ASMR::Item_1_Dragged_Pimple1);
  t.Handler("Item_1_Dragged_Pimple2", &ASMR::Item_1_Dragged_Pimple2);
  t.Handler("Item_1_Dragged_Pimple3", &ASMR::Item_1_Dragged_Pimple3);
  // PimpleHit builds these three names by adding the spot number to a fixed text, so a changed
  // spelling here would break the step from hit to damage.
  t.Handler("SetEnableTrue_PimpleDamage1", &ASMR::SetEnableTrue_PimpleDamage1);
  t.Handler("SetEnableTrue_PimpleDamage2", &ASMR::SetEnableTrue_PimpleDamage2);
  t.Handler("SetEnableTrue_PimpleDamage3", &ASMR::SetEnableTrue_PimpleDamage3);
  t.Handler("CheckAll_Pimple_DragItem1", &ASMR::CheckAll_Pimple_DragItem1);
  // For tool 2 the hit starts an animation, and the later handlers are reached from it through
  // CurrentAnimationCompleted.
  t.Handler("Item2_Dragged_PimpleExtract1", &ASMR::Item2_Dragged_PimpleExtract1);
  t.Handler("Item2_Dragged_PimpleExtract2", &ASMR::Item2_Dragged_PimpleExtract2);
  t.Handler("Item2_Dragged_PimpleExtract3", &ASMR::Item2_Dragged_PimpleExtract3);
  t.Handler("SetActiveTrue_PimpleExtract1", &ASMR::SetActiveTrue_PimpleExtract1);
  t.Handler("SetActiveTrue_PimpleExtract2", &ASMR::SetActiveTrue_PimpleExtract2);
  t.Handler("SetActiveTrue_PimpleExtract3", &ASMR::SetActiveTrue_PimpleExtract3);
  // All three names lead to the same action, but each is registered because each clip can call its
  // own.
  t.Handler("Animate_PimpleExtract1", &ASMR::Animate_PimpleExtract1);
  t.Handler("Animate_PimpleExtract2", &ASMR::Animate_PimpleExtract2);
  t.Handler("Animate_PimpleExtract3", &ASMR::Animate_PimpleExtract3);
  t.Handler("CheckAll_PimpleExtract_DragItem2", &ASMR::CheckAll_PimpleExtract_DragItem2);
  t.Handler("Item3_Dragged_CreamTool1", &ASMR::Item3_Dragged_CreamTool1);
  t.Handler("Item3_Dragged_CreamTool2", &ASMR::Item3_Dragged_CreamTool2);
  t.Handler("Item3_Dragged_CreamTool3", &ASMR::Item3_Dragged_CreamTool3);
  t.Handler("SetActiveTrue_CreamOnPimple1", &ASMR::SetActiveTrue_CreamOnPimple1);
  t.Handler("SetActiveTrue_CreamOnPimple2", &ASMR::SetActiveTrue_CreamOnPimple2);
  t.Handler("SetActiveTrue_CreamOnPimple3", &ASMR::SetActiveTrue_CreamOnPimple3);
  // One name is enough here, since the three cream clips share a single animator.
  t.Handler("SetEnabledFalse_CreamToolAnimator", &ASMR::SetEnabledFalse_CreamToolAnimator);
  t.Handler("CreamCap_AnimationCompleted", &ASMR::CreamCap_AnimationCompleted);
  t.Handler("CheckAll_CreamItems_DragItem3", &ASMR::CheckAll_CreamItems_DragItem3);
  // The soap stage: show tool 4, start or stop the hands, then swap to tool 5 when the soap is
  // complete.
  t.Handler("SetActive_Item4", &ASMR::SetActive_Item4);
  t.Handler("PlayAnimation_HandOnFace", &ASMR::PlayAnimation_HandOnFace);
  t.Handler("StopAnimation_HandOnFace", &ASMR::StopAnimation_HandOnFace);
  t.Handler("SetActiveTrue_SoapImages", &ASMR::SetActiveTrue_SoapImages);
  t.Handler("SoapAnimationsCompleted", &ASMR::SoapAnimationsCompleted);
  // Ends the foam stage and clears away its pictures.
  t.Handler("MoveOut_Item5", &ASMR::MoveOut_Item5);
  // Tool 6 follows the same pattern as tools 2 and 3: hit, picture change, animator off, check.
  t.Handler("Item6_Dragged_FoundationBase1", &ASMR::Item6_Dragged_FoundationBase1);
  t.Handler("Item6_Dragged_FoundationBase2", &ASMR::Item6_Dragged_FoundationBase2);
  t.Handler("Item6_Dragged_FoundationBase3", &ASMR::Item6_Dragged_FoundationBase3);
  t.Handler("SetActiveTrue_FoundationBase1", &ASMR::SetActiveTrue_FoundationBase1);
  t.Handler("SetActiveTrue_FoundationBase2", &ASMR::SetActiveTrue_FoundationBase2);
  t.Handler("SetActiveTrue_FoundationBase3", &ASMR::SetActiveTrue_FoundationBase3);
  t.Handler("SetEnabledFalse_FoundationToolAnimator", &ASMR::SetEnabledFalse_FoundationToolAnimator);
  t.Handler("FoundationCap_AnimationCompleted", &ASMR::FoundationCap_AnimationCompleted);
  t.Handler("CheckAll_FoundationBaseItems_DragItem6", &ASMR::CheckAll_FoundationBaseItems_DragItem6);
  // Passes the whole struct, so instance and PlayRubSound are handled together and a value added
  // to it needs no further line here.
  t.Statics(&ASMR::statics);
}

}  // namespace game
