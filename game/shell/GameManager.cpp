/*
 * Creates the shared GameManager on first request, in the world passed then; later calls return it
 * while the reference holds.
 */
#include "game/shell/GameManager.h"

#include "engine/core/GameObject.h"

namespace game {

GameManager* GameManager::Instance(eng::Runtime& world) {
  if (!instance) instance = world.CreateObject("GameManager")->AddComponent<GameManager>();
  return instance.get();
}

void GameManager::Describe(eng::TypeBuilder<GameManager>& t) { t.Statics(&GameManager::statics); }

}  // namespace game
