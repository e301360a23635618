#pragma once
#include <string>

#include "engine/run/Behaviour.h"
#include "engine/ui/RawImage.h"

namespace game {

struct Links;

// One promotion panel: hidden until its entry's picture is in, then a tap
// opens the entry's link.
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
  void ShowPicture(const Links& entry);
};

}  // namespace game
