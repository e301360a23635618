#pragma once
#include <string>
#include <vector>

#include "engine/run/Behaviour.h"
#include "engine/ui/ScrollView.h"
#include "game/photo/AlbumImages.h"

namespace eng {
class Transform;
}

namespace game {

// The album's strip of thumbnails under the big picture: the thumbnail of the
// picture the one-by-one view shows wears its mark (its child "Selected") and
// is scrolled into sight; `Hint` shows while the strip has no thumbnails.
class AlbumStrip : public eng::Behaviour {
 public:
  eng::Ref<AlbumImages> Viewer;
  eng::Ref<AlbumImages> Grid;
  eng::Ref<eng::ScrollView> View;
  eng::ObjectRef Hint;

  void OnEnable() override;
  void Update() override;

  // The thumbnails in the order of the grid's pictures (those about to go left out).
  static std::vector<eng::Transform*> Thumbnails(const eng::GameObject* parent);
  // Index in the grid of the picture the viewer shows; -1 when it has none there.
  static int CurrentIn(const AlbumImages& viewer, const AlbumImages& grid);
  static void Describe(eng::TypeBuilder<AlbumStrip>& t);

 private:
  void Mark(const std::vector<eng::Transform*>& thumbnails, int current);

  // What was marked last: the strip changes only when one of them does.
  int marked_ = -1;
  size_t count_ = 0;
  std::string path_;
};

}  // namespace game
