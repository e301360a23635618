#pragma once
#include <string>

#include "engine/run/Behaviour.h"

namespace eng {
class Text;
class TextField;
}  // namespace eng

namespace game {

// Connects the name field to the on-screen text that mirrors it.
class Demo : public eng::Behaviour {
 public:
  static inline eng::Ref<Demo> Instance;
  eng::Ref<eng::TextField> InputText;
  eng::Ref<eng::Text> Mytext;

  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override;
  void OnEdit(std::string text);
  void OnEndEdit(std::string text);
  void OnReturn();
  void SetTextData();
  void OnShowKeyboard(bool isShow, int height);

  static void Describe(eng::TypeBuilder<Demo>& t);

 private:
  int keyboardListener_ = -1;
};

}  // namespace game
