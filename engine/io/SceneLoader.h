#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"

namespace eng {

class World;
class GameObject;

// Builds scenes from content/scenes/NAME.json. Every error names the file,
// the object path and the field; a scene with an error is not loaded at all.
class SceneLoader {
 public:
  SceneLoader(World& world, std::string contentDir) : world_(world), contentDir_(std::move(contentDir)) {}

  // Creates the scene's objects detached (no hooks run yet); false with a console error.
  bool Build(const std::string& sceneName, std::vector<GameObject*>& roots);
  // The same from a JSON text; `fileLabel` names it in errors.
  bool BuildFromText(const std::string& text, const std::string& fileLabel, std::vector<GameObject*>& roots);

  // Shared picture and sound descriptions; paths are relative to the content folder.
  SpriteRef LoadSprite(const std::string& path, float pixelsPerUnit, Vec2 pivot, std::string& error);
  ClipRef LoadClip(const std::string& path, std::string& error);
  std::string ScenePath(const std::string& sceneName) const;

 private:
  World& world_;
  std::string contentDir_;
  std::map<std::string, SpriteRef> sprites_;
  std::map<std::string, ClipRef> clips_;
};

}  // namespace eng
