#pragma once
#include <string>

#include "engine/run/Behaviour.h"
#include "engine/ui/RawImage.h"

namespace game {

// One promotion panel: shows its entry's picture (the one shipped with the
// game until a download replaces it; hidden while there is neither), and a
// tap opens the entry's link.
class LoadCp : public eng::Behaviour {
 public:
  int CpID = 0;
  // The picture; its object carries the button, and its child 0 is shown with the picture.
  eng::Ref<eng::RawImage> YourRawImage;
  std::string link;  // the entry's link as it was when the panel started

  void Start() override;
  void OpenLink();

  eng::Routine GetTextureOnline();
  eng::Routine GetTextOnline();

  static void Describe(eng::TypeBuilder<LoadCp>& t);

 private:
  void ShowPicture(const eng::ImageRef& picture);
};

}  // namespace game
