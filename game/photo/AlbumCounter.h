#pragma once
#include <string>

#include "engine/run/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/photo/AlbumImages.h"

namespace game {

// Where the one-by-one view stands among the album's pictures ("2 / 5"), and
// its arrows faded and deaf while there is no other picture to step to.
class AlbumCounter : public eng::Behaviour {
 public:
  eng::Ref<AlbumImages> Viewer;
  eng::Ref<eng::Text> Label;
  eng::Ref<eng::Button> Previous;
  eng::Ref<eng::Button> Next;

  void Update() override;

  // The counter's words for picture `index` of `count`.
  static std::string Caption(int index, size_t count);
  static void Describe(eng::TypeBuilder<AlbumCounter>& t);
};

}  // namespace game
