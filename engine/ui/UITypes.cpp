/*
 * Registers the UI component types with the shared TypeRegistry, each under the name scene files
 * use and, where given, with its base type.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/ui/BackButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/CarouselScrollView.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/UIImage.h"

namespace eng {

// Renderer and Canvas are registered by the engine before this runs.
void RegisterUITypes() {
  auto& r = TypeRegistry::Instance();
  // Bases come before the types that name them: Graphic precedes Image and Text, and ScrollView
  // precedes CarouselScrollView.
  r.Register<Graphic, Renderer>("Graphic");
  r.Register<UIImage, Graphic>("Image");
  r.Register<Text, Graphic>("Text");
  r.Register<RawImage, Graphic>("RawImage");
  r.Register<Button>("Button");
  r.Register<BackButton>("BackButton");
  r.Register<ScrollView, Graphic>("ScrollView");
  r.Register<CarouselScrollView, ScrollView>("CarouselScrollView");
  r.Register<TextField, Graphic>("TextField");
  r.Register<GridLayout>("GridLayout");
}

}  // namespace eng
