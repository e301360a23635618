/*
 * Turns a tap into a picture: the thumbnail's place in the strip gives a path from the grid's
 * listing, and that path's place in the viewer's listing is what gets shown.
 */
#include "game/photo/AlbumThumbnail.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/photo/AlbumStrip.h"

namespace game {

void AlbumThumbnail::Describe(eng::TypeBuilder<AlbumThumbnail>& t) {
  t.Field("Viewer", &AlbumThumbnail::Viewer).Field("Grid", &AlbumThumbnail::Grid).Handler("ShowIt", &AlbumThumbnail::ShowIt);
}

void AlbumThumbnail::ShowIt() {
  if (!Viewer || !Grid) return;
  std::vector<eng::Transform*> strip = AlbumStrip::Thumbnails(Grid->Parent.get());
  auto self = std::find(strip.begin(), strip.end(), transform());
  size_t index = static_cast<size_t>(self - strip.begin());
  // A thumbnail that is about to go, or has no file at its place, ignores the tap.
  if (self == strip.end() || index >= Grid->files.size()) return;
  // The viewer's own listing decides where the picture stands among the others.
  const std::vector<std::string>& shown = Viewer->files;
  auto at = std::find(shown.begin(), shown.end(), Grid->files[index]);
  if (at == shown.end()) return;
  // The viewer's index is stored as well as shown, so Next and previous step on from this picture.
  Viewer->a = static_cast<int>(at - shown.begin());
  Viewer->GetPictureAndShowItOnebyOne(Viewer->a);
}

}  // namespace game
