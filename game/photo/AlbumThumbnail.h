#pragma once
#include "engine/run/Behaviour.h"
#include "game/photo/AlbumImages.h"

namespace game {

// One thumbnail of the album's strip: a tap shows its picture in the one-by-one view.
class AlbumThumbnail : public eng::Behaviour {
 public:
  eng::Ref<AlbumImages> Viewer;
  eng::Ref<AlbumImages> Grid;

  void ShowIt();
  static void Describe(eng::TypeBuilder<AlbumThumbnail>& t);
};

}  // namespace game
