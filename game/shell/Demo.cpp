/*
 * Copies the text of the name field to Mytext as it changes and when editing ends, and logs the
 * return key and the keyboard's state and height. The keyboard listener is held from Start to
 * OnDestroy.
 */
#include "game/shell/Demo.h"

#include "engine/io/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace game {

void Demo::Describe(eng::TypeBuilder<Demo>& t) {
  t.Field("InputText", &Demo::InputText)
      .Field("Mytext", &Demo::Mytext)
      .Handler("OnEdit", &Demo::OnEdit)
      .Handler("OnEndEdit", &Demo::OnEndEdit)
      .Handler("OnReturn", &Demo::OnReturn)
      .Handler("SetTextData", &Demo::SetTextData)
      .Statics(&Demo::Instance);
}

void Demo::Start() {
  keyboardListener_ = eng::TextField::AddKeyboardListener([this](bool shown, int height) { OnShowKeyboard(shown, height); });
}

// The listener must not outlive the screen it reports to.
void Demo::OnDestroy() {
  // Still -1 if Start never ran, and then there is nothing to remove.
  if (keyboardListener_ >= 0) eng::TextField::RemoveKeyboardListener(keyboardListener_);
}

void Demo::OnEdit(std::string text) {
  if (Mytext) Mytext->text = text;
}

void Demo::OnEndEdit(std::string text) {
  if (Mytext) Mytext->text = text;
}

void Demo::OnReturn() { eng::Log::Info("OnReturn action"); }

// Goes the other way, from the mirrored text back into the field.
void Demo::SetTextData() {
  if (InputText && Mytext) InputText->SetText(Mytext->text);
}

void Demo::OnShowKeyboard(bool isShow, int height) {
  eng::Log::Info(std::string("Keyboad action, show = ") + (isShow ? "True" : "False") +
                 ", height = " + std::to_string(height));
}

}  // namespace game
