#pragma once
#include <span>
#include <vector>

#include "engine/run/Behaviour.h"
#include "engine/ui/ScrollView.h"

namespace game {

// Which item slot the grid on each category panel dresses in the step object
// of that name; slot kBackground stands for the scene's backdrop.
struct StepBinding {
  static constexpr int kBackground = -1;
  struct Pair {
    int panel, slot;
  };
  const char* stepName;
  std::vector<Pair> pairs;
};

// One dress-up step's categories: the icon row, one panel of items per
// category in a scroll view, next and previous. The five step classes share
// this code and differ in their binding table, their highest category, and
// whether next plays the particle burst; each keeps its own class-wide index.
class CategoryStepController : public eng::Behaviour {
 public:
  using Objects = std::vector<eng::ObjectRef>;

  Objects IconzMainCategory;
  Objects ContentsSubCategory;
  eng::Ref<eng::ScrollView> ScrollView;
  eng::ObjectRef NextButton;
  eng::ObjectRef PreviousButton;

  void OnEnable() override { StartGamePlay(); }
  void Start() override { StartGamePlay(); }

  void StartGamePlay();
  void SetCurrent_MainCategory(int index);
  void SetCurrentContent(int index);
  void Load_DefaultItems();
  void EnableNextButton();
  void NextButtonClicked();
  void PreviousButtonClicked();
  // A tapped category icon opens its category when the player has been there
  // already in this scene; an icon further on shakes.
  void CategoryIconClicked(int index);
  void ZoomIn_Head_Obj() {}
  void ZoomOut_Head_Obj() {}

  // The fields and handlers every step class registers under its own name.
  template <class T>
  static void DescribeShared(eng::TypeBuilder<T>& t) {
    using B = CategoryStepController;
    t.template Field<Objects>("IconzMainCategory", &B::IconzMainCategory);
    t.template Field<Objects>("ContentsSubCategory", &B::ContentsSubCategory);
    t.template Field<eng::Ref<eng::ScrollView>>("ScrollView", &B::ScrollView);
    t.template Field<eng::ObjectRef>("NextButton", &B::NextButton);
    t.template Field<eng::ObjectRef>("PreviousButton", &B::PreviousButton);
    t.Handler("StartGamePlay", &B::StartGamePlay);
    t.template Handler<int>("SetCurrent_MainCategory", &B::SetCurrent_MainCategory);
    t.template Handler<int>("SetCurrentContent", &B::SetCurrentContent);
    t.Handler("Load_DefaultItems", &B::Load_DefaultItems);
    t.Handler("EnableNextButton", &B::EnableNextButton);
    t.Handler("NextButtonClicked", &B::NextButtonClicked);
    t.Handler("PreviousButtonClicked", &B::PreviousButtonClicked);
    t.template Handler<int>("CategoryIconClicked", &B::CategoryIconClicked);
    t.Handler("ZoomIn_Head_Obj", &B::ZoomIn_Head_Obj);
    t.Handler("ZoomOut_Head_Obj", &B::ZoomOut_Head_Obj);
  }

 protected:
  virtual int& MainCategoryIndex() = 0;
  virtual std::span<const StepBinding> Bindings() const = 0;
  virtual int HighestIndex() const = 0;
  virtual bool BurstOnNext() const = 0;

 private:
  void ShowCategory(int index);
  void ShowWayOnIfChosen(int index);
  void SetPreviousButton(bool on, float alpha);
  void HideStepForward();
  int furthest_ = 0;  // the furthest category opened in this scene
};

// A step class with its own `instance` and class-wide `MainCategory_index`.
template <class Self>
class StepControllerOf : public CategoryStepController {
 public:
  // The class-level values with their start values, reset as one.
  struct Statics {
    eng::Ref<Self> instance;
    int MainCategory_index = 0;
  };
  static Statics statics;
  static inline eng::Ref<Self>& instance = statics.instance;
  static inline int& MainCategory_index = statics.MainCategory_index;

  void Awake() override { instance = static_cast<Self*>(this); }
  static void Describe(eng::TypeBuilder<Self>& t) {
    DescribeShared(t);
    t.Statics(&StepControllerOf::statics);
  }

 protected:
  int& MainCategoryIndex() override { return MainCategory_index; }
};

template <class Self>
inline typename StepControllerOf<Self>::Statics StepControllerOf<Self>::statics;

}  // namespace game
