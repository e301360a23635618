/*
 * Turns the viewer's index and file count into the counter's words, the pill's visibility and the
 * arrows' state each frame, writing text and pill only when they differ.
 */
#include "game/photo/AlbumCounter.h"

#include <algorithm>

namespace game {

void AlbumCounter::Describe(eng::TypeBuilder<AlbumCounter>& t) {
  t.Field("Viewer", &AlbumCounter::Viewer)
      .Field("Label", &AlbumCounter::Label)
      .Field("Pill", &AlbumCounter::Pill)
      .Field("Previous", &AlbumCounter::Previous)
      .Field("Next", &AlbumCounter::Next);
}

// Index 1 of 5 gives "2 / 5", index 7 of 5 gives "5 / 5", and a negative index counts as 0. An
// empty album is answered first, since count - 1 would wrap around.
std::string AlbumCounter::Caption(int index, size_t count) {
  if (count == 0) return "No photos yet";
  // A listing shorter than the index leaves the last picture showing.
  size_t shown = std::min(static_cast<size_t>(std::max(index, 0)), count - 1) + 1;
  return std::to_string(shown) + " / " + std::to_string(count);
}

void AlbumCounter::Update() {
  if (!Viewer) return;
  size_t count = Viewer->files.size();
  if (Label) {
    std::string words = Caption(Viewer->a, count);
    if (Label->text != words) Label->text = words;
  }
  if (Pill && Pill->enabled() != (count > 0)) Pill->SetEnabled(count > 0);
  for (eng::Button* arrow : {Previous.get(), Next.get()})
    if (arrow) arrow->interactable = count > 1;
}

}  // namespace game
