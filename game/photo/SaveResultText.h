#pragma once
#include <string>

#include "engine/platform/IGallery.h"
#include "engine/run/Behaviour.h"

namespace eng {
class Text;
}  // namespace eng

namespace game {

// The saved-picture popup's words: what the scene gives `Title` and `Body`
// when the picture is in the album, `FailedTitle` and `FailedBody` followed by
// the reason when it is not, so the popup never says saved for a lost picture.
class SaveResultText : public eng::Behaviour {
 public:
  eng::Ref<eng::Text> Title;
  eng::Ref<eng::Text> Body;
  std::string FailedTitle;
  std::string FailedBody;

  void Show(const eng::SaveOutcome& outcome);

  static void Describe(eng::TypeBuilder<SaveResultText>& t);

 private:
  bool remembered_ = false;  // the scene's own words, kept at the first showing
  std::string savedTitle_, savedBody_;
};

}  // namespace game
