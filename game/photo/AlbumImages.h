#pragma once
#include <string>
#include <vector>

#include "engine/platform/IGallery.h"
#include "engine/run/Behaviour.h"
#include "engine/ui/UIImage.h"

namespace game {

// The album panel: the saved pictures of the album folder, one at a time or as
// a grid. Pictures are decoded off the frame at the size they are shown and
// arrive a frame or more later; only the latest showing's may land.
class AlbumImages : public eng::Behaviour {
 public:
  std::vector<std::string> files;
  bool isOneByOne = false;
  eng::Ref<eng::UIImage> ScreenImg;
  eng::ObjectRef ImgCreateTemplate;
  eng::ObjectRef Parent;
  int a = 0;

  void OnEnable() override;
  void OnDisable() override;
  void GetPictureAndShowItOnebyOne(int index);
  void GetPictureAndShowIt();
  void Next();
  void previous();

  // The album folder: the saved path up to the first occurrence of the prefix; "" when it has none.
  static std::string AlbumFolder(const std::string& savedPath, const std::string& prefix);
  static void Describe(eng::TypeBuilder<AlbumImages>& t);

 private:
  void ListAlbum(const std::string& savedPath);
  // Starts a new showing: what earlier ones asked for is given up.
  unsigned NewShowing();
  void ShowOneByOne(unsigned showing, const std::string& path, const eng::ImageRef& texture);
  static int LongerSide(const eng::UIImage* image);

  eng::IGallery::LoadRequest request_;
  unsigned showing_ = 0;
};

}  // namespace game
