#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/run/Behaviour.h"

namespace game {

// Up to three stars shown one after another, `delay` seconds apart; the
// down-arrow key starts them over.
class starFxController : public eng::Behaviour {
 public:
  static inline eng::Ref<starFxController> myStarFxController;  // the one that woke last

  std::vector<eng::ObjectRef> starFX;  // entries 0 to 2 are the stars
  int ea = 3;          // how many stars to show
  int currentEa = 0;   // shown so far
  float delay = 0.5f;  // seconds between stars
  float currentDelay = 0;
  bool isEnd = false;
  int idStar = 0;  // kept for scene files that set it

  void Awake() override { myStarFxController = this; }
  void Start() override { Reset(); }
  void Update() override;
  void Reset();

  static void Describe(eng::TypeBuilder<starFxController>& t);

 private:
  void HideStars();
  void Show(int star);
};

}  // namespace game
