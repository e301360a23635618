#include "game/dressup/ScoreScript.h"

#include <string>

#include "engine/run/Random.h"
#include "engine/ui/Text.h"

namespace game {

void ScoreScript::Describe(eng::TypeBuilder<ScoreScript>& t) {
  using S = ScoreScript;
  t.Field("Text", &S::Text);
  t.Field("price", &S::price);
  t.Field("i", &S::i);
  t.Field("CheckScore", &S::CheckScore);
  t.Field("Target", &S::Target);
  t.Field("Score_Min", &S::Score_Min);
  t.Field("ScoreMax", &S::ScoreMax);
  t.Handler("CountScore", &S::CountScore);
  t.Statics(&S::Instance);
}

// The first wait begins before the target is drawn; it ends in a later frame anyway.
void ScoreScript::OnEnable() {
  CountScore();
  Target = world().random().Range(Score_Min, ScoreMax);
  CheckScore = true;
}

void ScoreScript::CountScore() { StartCoroutine(Count()); }

// Two waits per number. Reaching the target stops the counting routines,
// this one included: it still steps `i`, then never returns from its wait.
eng::Routine ScoreScript::Count() {
  co_await eng::WaitForSeconds{0.002f};
  if (CheckScore) {
    price = i;
    if (Text) Text->text = std::to_string(price);
    if (i >= Target) {
      StopAllCoroutines();
      CheckScore = false;
    }
  }
  ++i;
  co_await eng::WaitForSeconds{0.005f};
  CountScore();
}

}  // namespace game
