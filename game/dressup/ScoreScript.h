#pragma once
#include "engine/run/Behaviour.h"

namespace eng {
class Text;
}

namespace game {

// A contestant's score counting up on screen, one number about every two
// frames, to a target drawn each time its object is switched on.
class ScoreScript : public eng::Behaviour {
 public:
  static inline eng::Ref<ScoreScript> Instance;

  eng::Ref<eng::Text> Text;
  int price = 0;
  int i = 0;
  bool CheckScore = false;
  int Target = 0;
  int Score_Min = 0;
  int ScoreMax = 0;

  void Awake() override { Instance = this; }
  void OnEnable() override;
  void CountScore();

  static void Describe(eng::TypeBuilder<ScoreScript>& t);

 private:
  eng::Routine Count();
};

}  // namespace game
