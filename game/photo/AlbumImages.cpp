#include "game/photo/AlbumImages.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/platform/IGallery.h"
#include "game/GameNames.h"
#include "game/photo/GallerySaving.h"
#include "game/photo/PictureSprite.h"

namespace game {

void AlbumImages::Describe(eng::TypeBuilder<AlbumImages>& t) {
  t.Field("files", &AlbumImages::files)
      .Field("isOneByOne", &AlbumImages::isOneByOne)
      .Field("ScreenImg", &AlbumImages::ScreenImg)
      .Field("ImgCreateTemplate", &AlbumImages::ImgCreateTemplate)
      .Field("Parent", &AlbumImages::Parent)
      .Field("a", &AlbumImages::a)
      .Handler("GetPictureAndShowItOnebyOne", &AlbumImages::GetPictureAndShowItOnebyOne)
      .Handler("GetPictureAndShowIt", &AlbumImages::GetPictureAndShowIt)
      .Handler("Next", &AlbumImages::Next)
      .Handler("previous", &AlbumImages::previous);
}

std::string AlbumImages::AlbumFolder(const std::string& savedPath, const std::string& prefix) {
  size_t at = savedPath.find(prefix);
  return at == std::string::npos ? "" : savedPath.substr(0, at);
}

void AlbumImages::OnEnable() {
  if (isOneByOne)
    GetPictureAndShowItOnebyOne(a);
  else
    GetPictureAndShowIt();
}

// A closed panel needs none of the pictures still being decoded for it.
void AlbumImages::OnDisable() { request_.reset(); }

void AlbumImages::ListAlbum(const std::string& savedPath) {
  std::string prefix = world().settings().GetString(key::kImageName);
  size_t at = savedPath.find(prefix);
  eng::Log::Info("Saved path: " + savedPath + "  prefix at: " + (at == std::string::npos ? "-1" : std::to_string(at)));
  std::string folder = AlbumFolder(savedPath, prefix);
  files = folder.empty() || !world().gallery ? std::vector<std::string>{} : world().gallery->ListFiles(folder, "*.png");
  if (files.empty()) eng::Log::Info("Length is 0");
}

unsigned AlbumImages::NewShowing() {
  request_.reset();
  return ++showing_;
}

void AlbumImages::GetPictureAndShowItOnebyOne(int index) {
  ListAlbum(world().settings().GetString(key::kOldPath));
  for (size_t i = 0; i < files.size(); ++i) eng::Log::Info(std::to_string(i) + "   " + files[i]);
  unsigned showing = NewShowing();
  if (index < 0 || index >= static_cast<int>(files.size()) || !ScreenImg) return;
  std::string path = files[static_cast<size_t>(index)];
  // The picture at the size of the view, never larger: a huge file costs no more than a screenful.
  request_ = world().gallery->LoadImagesLater(
      {path}, LongerSide(ScreenImg.get()),
      eng::WhileAlive(this, [this, showing, path](size_t, const eng::ImageRef& texture) {
        ShowOneByOne(showing, path, texture);
      }));
}

void AlbumImages::ShowOneByOne(unsigned showing, const std::string& path, const eng::ImageRef& texture) {
  if (showing != showing_) return;  // an answer to an earlier step never replaces a later one
  if (!texture) {
    eng::Log::Info("Couldn't load texture from " + path);
    return;
  }
  eng::Log::Info("Loaded texture from " + path);
  if (ScreenImg) ScreenImg->sprite = SpriteOver(texture);
}

int AlbumImages::LongerSide(const eng::UIImage* image) {
  return image ? std::max(1, static_cast<int>(std::ceil(std::max(image->size.x, image->size.y)))) : 1;
}

void AlbumImages::GetPictureAndShowIt() {
  eng::Log::Info("CapturePath: " + GallerySaving::CapturePath);
  ListAlbum(GallerySaving::CapturePath);
  if (files.empty() || !Parent || !ImgCreateTemplate) return;
  std::vector<eng::Transform*> old = Parent->transform().children();
  for (eng::Transform* child : old) world().Destroy(child->gameObject);
  // Every cell at once, in list order; each picture lands in its cell as it is decoded.
  std::vector<eng::Ref<eng::UIImage>> cells;
  for (size_t i = 0; i < files.size(); ++i) {
    eng::GameObject* cell = world().Instantiate(*ImgCreateTemplate, Parent.get(), true);
    cell->transform().localScale = {1, 1, 1};
    cells.emplace_back(cell->GetComponent<eng::UIImage>());
  }
  unsigned showing = NewShowing();
  // A cell shows its picture no larger than the cell itself, so a full album
  // costs a few small textures instead of a full screen per picture.
  int side = LongerSide(ImgCreateTemplate->GetComponent<eng::UIImage>());
  request_ = world().gallery->LoadImagesLater(
      files, side, eng::WhileAlive(this, [this, showing, cells](size_t i, const eng::ImageRef& texture) {
        if (showing != showing_ || !texture) return;  // a file that cannot be read leaves its cell as it is
        if (eng::UIImage* image = cells[i].get()) image->sprite = SpriteOver(texture);
      }));
}

void AlbumImages::Next() {
  a += 1;
  if (a >= static_cast<int>(files.size())) a = 0;
  GetPictureAndShowItOnebyOne(a);
}

void AlbumImages::previous() {
  a -= 1;
  eng::Log::Info(std::to_string(a));
  if (a < 0) a = static_cast<int>(files.size()) - 1;
  eng::Log::Info(std::to_string(a));
  GetPictureAndShowItOnebyOne(a);
}

}  // namespace game
