#include "game/photo/AlbumImages.h"

#include <cmath>

#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/platform/IGallery.h"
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

void AlbumImages::ListAlbum(const std::string& savedPath) {
  std::string prefix = world().settings().GetString("ImageName");
  size_t at = savedPath.find(prefix);
  eng::Log::Info("Saved path: " + savedPath + "  prefix at: " + (at == std::string::npos ? "-1" : std::to_string(at)));
  std::string folder = AlbumFolder(savedPath, prefix);
  files = folder.empty() || !world().gallery ? std::vector<std::string>{} : world().gallery->ListFiles(folder, "*.png");
  if (files.empty()) eng::Log::Info("Length is 0");
}

void AlbumImages::GetPictureAndShowItOnebyOne(int index) {
  ListAlbum(world().settings().GetString("OldPath"));
  for (size_t i = 0; i < files.size(); ++i) eng::Log::Info(std::to_string(i) + "   " + files[i]);
  if (index < 0 || index >= static_cast<int>(files.size())) return;
  const std::string& path = files[static_cast<size_t>(index)];
  eng::ImageRef texture = world().gallery->LoadImage(path, 0);
  if (!texture) {
    eng::Log::Info("Couldn't load texture from " + path);
    return;
  }
  eng::Log::Info("Loaded texture from " + path);
  if (ScreenImg) ScreenImg->sprite = SpriteOver(texture);
}

// A cell shows its picture no larger than the cell itself, so a full album
// costs a few small textures instead of a full screen per picture.
int AlbumImages::CellSide() const {
  auto* image = ImgCreateTemplate ? ImgCreateTemplate->GetComponent<eng::UIImage>() : nullptr;
  return image ? static_cast<int>(std::ceil(std::max(image->size.x, image->size.y))) : 0;
}

void AlbumImages::GetPictureAndShowIt() {
  eng::Log::Info("CapturePath: " + GallerySaving::CapturePath);
  ListAlbum(GallerySaving::CapturePath);
  if (files.empty() || !Parent || !ImgCreateTemplate) return;
  std::vector<eng::Transform*> old = Parent->transform().children();
  for (eng::Transform* child : old) world().Destroy(child->gameObject);
  // Decoded side by side while the frame waits, then placed in list order.
  std::vector<eng::ImageRef> textures = world().gallery->LoadImages(files, CellSide());
  for (const eng::ImageRef& texture : textures) {
    eng::GameObject* cell = world().Instantiate(*ImgCreateTemplate, Parent, true);
    cell->transform().localScale = {1, 1, 1};
    auto* image = cell->GetComponent<eng::UIImage>();
    if (image && texture) image->sprite = SpriteOver(texture);
  }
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
