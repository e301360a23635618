/*
 * Turns a text script into commands and plays them against a running game. Parse checks each line
 * against its command's word limits and lets the command read its arguments; header lines take
 * effect there and then, the rest are kept. Run carries the kept commands out in order and stops
 * at the first failure. ScreenCenter and FindObject lead from an object's name to a point on the
 * screen.
 */
#include "engine/drive/PlayScript.h"

#include <cctype>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/drive/ScriptCommands.h"
#include "engine/io/Log.h"
#include "engine/io/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/run/Runtime.h"

namespace eng {

namespace {

bool IsUnderCanvas(const GameObject& o) {
  for (const Transform* t = &o.transform(); t; t = t->parent())
    if (t->gameObject->GetComponent<Canvas>()) return true;
  return false;
}

}  // namespace

bool PlayScript::Parse(const std::string& text, const std::string& label, std::string& error) {
  label_ = label;
  commands_.clear();
  start_ = {};
  ScriptReading reading{label_, start_};
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    Command c;
    c.line = n;
    c.text = line;
    std::string why;
    // Returns false so that a failed check can report and leave in one statement. Blank lines are
    // counted in n too, so it matches the line in the text.
    auto fail = [&](const std::string& what) {
      error = label + ":" + std::to_string(n) + ": " + what;
      return false;
    };
    if (!ScriptWordsOf(line, c.args, why)) return fail(why);
    if (c.args.empty()) continue;
    c.command = FindScriptCommand(c.args[0]);
    if (!c.command) return fail("unknown command \"" + c.args[0] + "\"");
    // The first word is the command itself and does not count.
    int words = static_cast<int>(c.args.size()) - 1;
    if (words < c.command->minWords || words > c.command->maxWords)
      return fail("wrong number of arguments for " + c.args[0]);
    // A command without a run step is a header one: it acts through read alone and must precede
    // every command that runs.
    bool header = !c.command->run;
    if (header && !commands_.empty()) return fail(c.args[0] + " belongs in the header, before the first command");
    if (c.command->read && !c.command->read(c.args, reading, why)) return fail(why);
    if (!header) commands_.push_back(std::move(c));
  }
  return true;
}

void PlayScript::Start::StoreSettings(Settings& store) const {
  for (const auto& [key, value] : settings) {
    if (const int* n = std::get_if<int>(&value)) store.SetInt(key, *n);
    else store.SetString(key, std::get<std::string>(value));
  }
}

bool PlayScript::ScreenCenter(const GameObject& o, Vec2& out) {
  Vec3 p = o.transform().position();
  if (IsUnderCanvas(o)) {
    out = Runtime::Of(o).rendering().CanvasToScreen().Apply({p.x, p.y});
    return true;
  }
  Camera* cam = Camera::main(Runtime::Of(o));
  if (!cam) return false;
  // A sprite may be drawn off its object's position, so the middle of its bounds is used instead.
  if (auto* sr = o.GetComponent<SpriteRenderer>(); sr && sr->sprite) {
    Vec2 c = sr->bounds().center();
    p = {c.x, c.y, p.z};
  }
  out = cam->WorldToScreenPoint(p);
  return true;
}

GameObject* PlayScript::FindObject(Runtime& world, const std::string& name, std::string& error) {
  if (name.find('/') != std::string::npos) {
    GameObject* g = world.Find(name);
    if (!g) error = "no object at path \"" + name + "\"";
    return g;
  }
  GameObject* found = nullptr;
  int count = 0;
  // Counts every match instead of stopping at the first, so a doubled name becomes an error where
  // World::Find would return one of them. A destroyed object hides its whole subtree.
  std::function<void(GameObject*)> walk = [&](GameObject* o) {
    if (o->destroyed()) return;
    if (o->name == name) {
      if (!found) found = o;
      ++count;
    }
    for (Transform* c : o->transform().children()) walk(c->gameObject);
  };
  for (GameObject* r : world.roots()) walk(r);
  if (count == 0) error = "no object named \"" + name + "\"";
  if (count > 1) {
    error = "object name \"" + name + "\" is not unique (" + std::to_string(count) + " objects); use a path";
    return nullptr;
  }
  return found;
}

int PlayScript::Run(Runtime& world, ScriptHost& host) {
  ScriptRun run{world, host, label_, pointer_};
  for (const Command& c : commands_) {
    std::string failure;
    if (!c.command->run(run, c.args, failure)) {
      Log::Error(label_ + ":" + std::to_string(c.line) + ": " + c.text);
      Log::Error("  " + failure);
      return 1;
    }
    // A quit ends the script early but still as a success.
    if (run.quit) break;
  }
  return 0;
}

}  // namespace eng
