#pragma once
#include <string>

#include "engine/run/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/photo/AlbumImages.h"

namespace game {

// Where the one-by-one view stands among the album's pictures ("2 / 5") on its
// pill, the words alone while there is none (they are longer than the pill),
// and its arrows faded and deaf while there is no other picture to step to.
class AlbumCounter : public eng::Behaviour {
 public:
  eng::Ref<AlbumImages> Viewer;
  eng::Ref<eng::Text> Label;
  eng::Ref<eng::UIImage> Pill;
  eng::Ref<eng::Button> Previous;
  eng::Ref<eng::Button> Next;

  void Update() override;

  // The counter's words for picture `index` of `count`.
  static std::string Caption(int index, size_t count);
  static void Describe(eng::TypeBuilder<AlbumCounter>& t);
};

}  // namespace game
