/*
 * Writes the popup's title and body from a save's outcome, keeping the scene's own wording so that
 * it can return after a failure.
 */
#include "game/photo/SaveResultText.h"

#include <utility>

#include "engine/ui/Text.h"

namespace game {

void SaveResultText::Describe(eng::TypeBuilder<SaveResultText>& t) {
  t.Field("Title", &SaveResultText::Title)
      .Field("Body", &SaveResultText::Body)
      .Field("FailedTitle", &SaveResultText::FailedTitle)
      .Field("FailedBody", &SaveResultText::FailedBody);
}

void SaveResultText::Show(const eng::SaveOutcome& outcome) {
  // Read only once: after a failed save the labels hold the failure words, which a second reading
  // would keep as the saved ones.
  if (!std::exchange(remembered_, true)) {
    if (Title) savedTitle_ = Title->text;
    if (Body) savedBody_ = Body->text;
  }
  if (Title) Title->text = outcome.saved() ? savedTitle_ : FailedTitle;
  if (Body) Body->text = outcome.saved() ? savedBody_ : FailedBody + outcome.failure;
}

}  // namespace game
