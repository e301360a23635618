/*
 * Enters the engine's component types in the shared registry, its own first and then the animation
 * and UI groups.
 */
#include "engine/EngineTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectActions.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

void RegisterAnimTypes();
void RegisterUITypes();

void RegisterEngineTypes() {
  auto& r = TypeRegistry::Instance();
  // Comes first because SpriteRenderer and, through RegisterAnimTypes, ParticleSystem name
  // Renderer as their base.
  r.Register<Renderer>("Renderer");
  r.Register<SpriteRenderer, Renderer>("SpriteRenderer");
  r.Register<Camera>("Camera");
  r.Register<Canvas>("Canvas");
  r.Register<BoxCollider2D>("BoxCollider2D");
  r.Register<AudioSource>("AudioSource");
  r.Register<ObjectActions>("ObjectActions");
  RegisterAnimTypes();
  RegisterUITypes();
}

}  // namespace eng
