/*
 * Answers whether one object shows a given text or picture or stands near a point. Each check
 * first finds what the object really has, then compares it. On a mismatch `failure` gets a phrase
 * about the object, such as "it shows ...", while on success it is left untouched.
 */
#include "engine/drive/ScreenChecks.h"

#include <cmath>
#include <functional>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/drive/PlayScript.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace eng {

namespace {
std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// An inactive parent hides the component too, so the whole hierarchy counts.
bool Shown(const Component& c) { return c.enabled() && c.gameObject()->activeInHierarchy(); }

// The texts under `o`, itself first.
void CollectTexts(const GameObject& o, std::vector<const Text*>& out) {
  if (const Text* t = o.GetComponent<Text>()) out.push_back(t);
  for (const Transform* child : o.transform().children()) CollectTexts(*child->gameObject, out);
}

const Text* LabelOf(const GameObject& o, std::string& failure) {
  if (const Text* own = o.GetComponent<Text>()) return own;
  std::vector<const Text*> texts;
  CollectTexts(o, texts);
  // Hidden texts were collected as well, so a button with one visible and one hidden Text is
  // ambiguous and the script has to name the label itself.
  if (texts.size() == 1) return texts[0];
  failure = texts.empty() ? "it has no text" : "it has " + std::to_string(texts.size()) + " texts; name the label";
  return nullptr;
}

// The picture the object's drawing shows; empty with `failure` set when it shows none.
std::string PictureOf(const GameObject& o, bool& shown, std::string& failure) {
  SpriteRef sprite;
  ImageRef texture;
  const Component* drawing = nullptr;
  // The first kind found decides, in the order UIImage, SpriteRenderer, RawImage, even if that one
  // is disabled or empty and another would show something.
  if (auto* image = o.GetComponent<UIImage>()) drawing = image, sprite = image->sprite;
  else if (auto* renderer = o.GetComponent<SpriteRenderer>()) drawing = renderer, sprite = renderer->sprite;
  else if (auto* raw = o.GetComponent<RawImage>()) drawing = raw, texture = raw->texture;
  if (!drawing) {
    failure = "it has no image, sprite or raw image";
    return {};
  }
  shown = Shown(*drawing);
  std::string name = sprite ? sprite->name() : texture ? texture->name() : "";
  if (!sprite && !texture) failure = "it shows no picture";
  else if (name.empty()) failure = "it shows a picture without a name (a capture)";
  return name;
}

bool NameMatches(const std::string& name, const std::string& want) {
  // Only a '*' at the end is special: "lip*" matches "lipstick_2", and "*" alone matches any named
  // picture. Searching backwards from position 0 tests the start of the name only.
  if (!want.empty() && want.back() == '*') return name.rfind(want.substr(0, want.size() - 1), 0) == 0;
  return name == want;
}
}  // namespace

bool ShowsText(const GameObject& o, const std::string& text, std::string& failure) {
  const Text* label = LabelOf(o, failure);
  if (!label) return false;
  if (!Shown(*label)) {
    failure = "its label is not shown (it holds " + Quoted(label->text) + ")";
    return false;
  }
  if (label->text == text) return true;
  failure = "it shows " + Quoted(label->text);
  return false;
}

bool ShowsPicture(const GameObject& o, const std::string& name, std::string& failure) {
  bool shown = false;
  std::string have = PictureOf(o, shown, failure);
  // PictureOf has already set `failure` here, so a missing picture is reported before a hidden
  // one.
  if (have.empty()) return false;
  if (!shown) {
    failure = "its picture is not shown (it holds " + Quoted(have) + ")";
    return false;
  }
  if (NameMatches(have, name)) return true;
  failure = "it shows " + Quoted(have);
  return false;
}

bool IsNear(const GameObject& o, Vec2 at, float tolerance, std::string& failure) {
  Vec2 p;
  if (!PlayScript::ScreenCenter(o, p)) {
    failure = "no camera to place it on the screen";
    return false;
  }
  float away = std::hypot(p.x - at.x, p.y - at.y);
  // A distance equal to the tolerance still passes. An object at 540 960 checked against 543 964
  // is 5.0 px away, so a tolerance of 5 holds and 4 does not.
  if (away <= tolerance) return true;
  std::ostringstream s;
  s.precision(1);
  s << std::fixed << "it is at " << p.x << " " << p.y << ", " << away << " px away";
  failure = s.str();
  return false;
}

}  // namespace eng
