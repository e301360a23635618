#include "engine/ui/TextField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/PictureChanges.h"
#include "engine/run/Runtime.h"
#include "engine/input/PointerRouter.h"
#include "engine/platform/IDevice.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

constexpr float kBlinkPeriod = 1.06f;  // seconds for one on-off cycle of the caret
constexpr float kCharWidth = 0.5f;     // estimated advance per character, in font sizes
constexpr float kCaretWidth = 0.3f;    // in font sizes

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Bytes of the UTF-8 character that starts with `lead`; 0 for a byte no character starts with.
size_t CharLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

int CountChars(const std::string& s) {
  int n = 0;
  for (unsigned char c : s) n += IsContinuation(c) ? 0 : 1;
  return n;
}

// The whole characters of `s`, malformed bytes and control characters left out.
std::vector<std::string> SplitChars(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    auto lead = static_cast<unsigned char>(s[i]);
    size_t len = CharLength(lead);
    bool whole = len > 0 && i + len <= s.size();
    for (size_t k = 1; whole && k < len; ++k) whole = IsContinuation(static_cast<unsigned char>(s[i + k]));
    if (!whole) {
      ++i;
      continue;
    }
    if (!(len == 1 && (lead < 0x20 || lead == 0x7F))) out.push_back(s.substr(i, len));
    i += len;
  }
  return out;
}

std::string Truncate(const std::string& s, int limit) {
  if (limit <= 0) return s;
  std::string out;
  int n = 0;
  for (auto& ch : SplitChars(s)) {
    if (n++ == limit) break;
    out += ch;
  }
  return out;
}

float TextWidth(IRenderer& out, const Text& d, const std::string& s) {
  TextDraw probe;
  probe.text = s;
  probe.font = FontName(d.font);
  probe.sizePx = d.fontSize;
  float measured = out.MeasureTextWidth(probe);
  return measured >= 0 ? measured : kCharWidth * d.fontSize * static_cast<float>(CountChars(s));
}

}  // namespace

void TextField::Describe(TypeBuilder<TextField>& t) {
  t.Field("text", &TextField::text_)
      .Field("textComponent", &TextField::textComponent)
      .Field("placeholder", &TextField::placeholder)
      .Field("characterLimit", &TextField::characterLimit)
      .Field("focusWhenShown", &TextField::focusWhenShown)
      .Field("onValueChanged", &TextField::onValueChanged)
      .Field("onEndEdit", &TextField::onEndEdit)
      .Field("onReturn", &TextField::onReturn)
      .StaticReset(&TextField::ResetStatics);
}

int TextField::AddKeyboardListener(std::function<void(bool, int)> f) {
  int id = keyboard_.nextId++;
  keyboard_.listeners.emplace_back(id, std::move(f));
  return id;
}

void TextField::RemoveKeyboardListener(int id) {
  std::erase_if(keyboard_.listeners, [id](auto& l) { return l.first == id; });
}

void TextField::ResetStatics() {
  keyboard_ = {};
  if (KeyboardFocus::current()) KeyboardFocus::Clear(KeyboardFocus::current());
}

void TextField::NotifyKeyboard(bool shown, int height) {
  auto now = keyboard_.listeners;
  for (auto& [id, f] : now) f(shown, height);
}

Text* TextField::Display() const {
  if (textComponent) return textComponent.get();
  std::vector<Transform*> open(gameObject()->transform().children());
  // Breadth-first: the nearest Text that is not the placeholder.
  for (size_t i = 0; i < open.size(); ++i) {
    for (Text* t : open[i]->gameObject->GetComponents<Text>())
      if (t != placeholder.get()) return t;
    for (Transform* ch : open[i]->children()) open.push_back(ch);
  }
  return nullptr;
}

void TextField::Refresh() {
  if (Text* d = Display()) d->text = text_;
  if (placeholder) placeholder->SetEnabled(text_.empty());
}

void TextField::SetText(std::string t) {
  text_ = Truncate(t, characterLimit);
  Refresh();
}

void TextField::OnUIRelease(Vec2, bool inside) {
  if (inside) Focus();
}

void TextField::Focus() {
  if (s_->focused || !isActiveAndEnabled()) return;
  KeyboardFocus::Set(this);
  s_->focused = true;
  s_->blink = 0;
  // A press already held when the field takes the keyboard is not a press elsewhere.
  s_->pointerWasDown = Runtime::Of(*this).pointer().isDown();
  if (ITextInput* in = Runtime::Of(*this).textInput) in->Begin();
  NotifyKeyboard(true, kKeyboardHeight);
}

void TextField::Finish() {
  if (!s_->focused) return;
  s_->focused = false;
  if (ITextInput* in = Runtime::Of(*this).textInput) in->End();
  NotifyKeyboard(false, 0);
  onEndEdit.Invoke(text_);
}

void TextField::EndEdit() {
  if (!s_->focused) return;
  KeyboardFocus::Clear(this);
  Finish();
}

void TextField::OnEnable() {
  if (focusWhenShown) Focus();
}

void TextField::OnDisable() {
  // Hidden or going away: let go of the keyboard without calling out, as the
  // objects our events reach may be going away with us.
  if (!s_->focused) return;
  s_->focused = false;
  KeyboardFocus::Clear(this);
  if (ITextInput* in = Runtime::Of(*this).textInput) in->End();
}

void TextField::OnTextTyped(const std::string& utf8) {
  if (!s_->focused) return;
  for (auto& ch : SplitChars(utf8)) {
    if (characterLimit > 0 && CountChars(text_) >= characterLimit) break;
    text_ += ch;
    Refresh();
    s_->blink = 0;
    onValueChanged.Invoke(text_);
  }
}

void TextField::OnKey(Key key) {
  if (!s_->focused) return;
  switch (key) {
    case Key::Backspace:
      if (text_.empty()) return;
      while (!text_.empty() && IsContinuation(static_cast<unsigned char>(text_.back()))) text_.pop_back();
      if (!text_.empty()) text_.pop_back();
      Refresh();
      s_->blink = 0;
      onValueChanged.Invoke(text_);
      return;
    case Key::Return:
      onReturn.Invoke();
      EndEdit();
      return;
    case Key::Escape:
      EndEdit();
      return;
    case Key::Down:
      return;
  }
}

void TextField::Animate(float dt) {
  State& s = *s_;
  bool caretShown = CaretShown();
  s.blink = std::fmod(s.blink + dt, kBlinkPeriod);
  if (CaretShown() != caretShown) PictureChanges::Mark();
  PointerRouter& pointer = Runtime::Of(*this).pointer();
  bool down = pointer.isDown();
  // A press anywhere else ends editing, as tapping away from a phone's field does.
  if (s.focused && down && !s.pointerWasDown && !HitTest(pointer.position())) EndEdit();
  s.pointerWasDown = down;
}

const std::string& TextField::Fitted(IRenderer& out, const Text& d) {
  State& s = *s_;
  if (s.fittedFrom == text_ && s.fittedFocused == s.focused && s.fittedBox == d.size) return s.fitted;
  s.fittedFrom = text_;
  s.fittedFocused = s.focused;
  s.fittedBox = d.size;
  s.fitted = text_;
  s.fittedWidth = TextWidth(out, d, text_);
  // While editing, the caret needs its own room at the end.
  float room = d.size.x - (s.focused ? kCaretWidth * d.fontSize : 0.f);
  if (s.fittedWidth <= room) return s.fitted;
  static const std::string kEllipsis = "\u2026";
  std::vector<std::string> chars = SplitChars(text_);
  // Drop characters from the end away from the caret until the rest and the ellipsis fit.
  for (size_t keep = chars.size(); keep-- > 0;) {
    std::string part;
    size_t from = s.focused ? chars.size() - keep : 0;
    for (size_t i = from; i < from + keep; ++i) part += chars[i];
    s.fitted = s.focused ? kEllipsis + part : part + kEllipsis;
    s.fittedWidth = TextWidth(out, d, s.fitted);
    if (s.fittedWidth <= room) break;
  }
  return s.fitted;
}

bool TextField::CaretShown() const { return s_->focused && s_->blink < kBlinkPeriod * 0.5f; }

void TextField::Draw(IRenderer& out, const Affine& spaceToScreen) {
  Text* d = Display();
  // Drawn before the display, so the display shows the fitted text this frame.
  if (d) d->text = Fitted(out, *d);
  if (!CaretShown()) return;
  const Graphic& box = d ? static_cast<const Graphic&>(*d) : *this;
  float fontSize = d ? d->fontSize : 48;
  TextAlign align = d ? d->alignment : TextAlign::Left;
  Color c = d ? d->DrawColor() : DrawColor();
  // The caret goes just after the text's end: measured when the renderer can, else estimated.
  float width = std::min(box.size.x, d ? s_->fittedWidth : kCharWidth * fontSize * static_cast<float>(CountChars(text_)));
  float x = align == TextAlign::Left ? -box.size.x * 0.5f + width
            : align == TextAlign::Right ? box.size.x * 0.5f
                                        : width * 0.5f;
  TextDraw caret;
  caret.text = "|";
  caret.sizePx = fontSize;
  caret.color = c;
  caret.box = {kCaretWidth * fontSize, box.size.y};
  caret.toScreen = spaceToScreen * box.transform()->WorldMatrix() *
                   Affine{1, 0, 0, -1, align == TextAlign::Right ? x - caret.box.x : x, box.size.y * 0.5f};
  out.DrawText(caret);
}

}  // namespace eng
