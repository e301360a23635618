/*
 * Ties two AlbumImages together: the path of the viewer's current file is looked up in the grid's
 * listing, and the index found there picks the thumbnail. This relies on the thumbnails standing
 * in the same order as the grid's files. Update looks for a change every frame, but Mark switches
 * marks and scrolls only when there is one.
 */
#include "game/photo/AlbumStrip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/GridLayout.h"

namespace game {

namespace {
constexpr const char* kMark = "Selected";
}

void AlbumStrip::Describe(eng::TypeBuilder<AlbumStrip>& t) {
  t.Field("Viewer", &AlbumStrip::Viewer)
      .Field("Grid", &AlbumStrip::Grid)
      .Field("View", &AlbumStrip::View)
      .Field("Hint", &AlbumStrip::Hint);
}

std::vector<eng::Transform*> AlbumStrip::Thumbnails(const eng::GameObject* parent) {
  std::vector<eng::Transform*> out;
  if (!parent) return out;
  // Cells of the previous listing may still be among the children after Destroy; counting them
  // would shift the indices away from the grid's files.
  for (eng::Transform* child : parent->transform().children())
    if (child->gameObject->activeSelf() && !child->gameObject->destroyed()) out.push_back(child);
  return out;
}

int AlbumStrip::CurrentIn(const AlbumImages& viewer, const AlbumImages& grid) {
  if (viewer.a < 0 || viewer.a >= static_cast<int>(viewer.files.size())) return -1;
  const std::string& shown = viewer.files[static_cast<size_t>(viewer.a)];
  auto at = std::find(grid.files.begin(), grid.files.end(), shown);
  return at == grid.files.end() ? -1 : static_cast<int>(at - grid.files.begin());
}

// A panel opened again starts with a fresh strip: mark and scroll anew.
void AlbumStrip::OnEnable() {
  // These values describe an empty strip, so the first Update that finds thumbnails sees a
  // difference and marks again.
  marked_ = -1;
  count_ = 0;
  path_.clear();
}

void AlbumStrip::Update() {
  if (!Viewer || !Grid) return;
  std::vector<eng::Transform*> thumbnails = Thumbnails(Grid->Parent.get());
  if (Hint) Hint->SetActive(thumbnails.empty());
  int current = CurrentIn(*Viewer, *Grid);
  // The grid can list more files than it has thumbnails, and Mark indexes the thumbnails with this
  // number.
  if (current >= static_cast<int>(thumbnails.size())) current = -1;
  std::string path = current >= 0 ? Grid->files[static_cast<size_t>(current)] : "";
  // The path is compared too, because a new listing of the same length can put another picture at
  // the same index.
  if (current == marked_ && thumbnails.size() == count_ && path == path_) return;
  marked_ = current;
  count_ = thumbnails.size();
  path_ = path;
  Mark(thumbnails, current);
}

void AlbumStrip::Mark(const std::vector<eng::Transform*>& thumbnails, int current) {
  for (size_t i = 0; i < thumbnails.size(); ++i)
    if (eng::GameObject* mark = thumbnails[i]->gameObject->FindChild(kMark)) mark->SetActive(static_cast<int>(i) == current);
  // With no current picture the marks are all off by now, and the scroll position stays as it was.
  if (current < 0 || !View) return;
  // The cells of a new listing have not been laid out yet this frame.
  if (auto* layout = Grid->Parent->GetComponent<eng::GridLayout>()) layout->Arrange();
  const eng::Vec3& at = thumbnails[static_cast<size_t>(current)]->localPosition;
  View->Reveal({at.x, at.y});
}

}  // namespace game
