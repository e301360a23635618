/*
 * Turns a scene's JSON text into detached objects in the world and describes the pictures and
 * sounds it names. Build checks the name and reads the file; BuildFromText bounds the nesting,
 * parses, and hands the document to a Builder that lives for that one build. The Builder creates
 * the whole object tree first and reads component fields afterwards. Field readers call back into
 * the Builder, which passes picture and sound requests on to the loader's caches. Inside the
 * Builder errors are exceptions; BuildFromText turns them into a console line and false, and
 * discards the objects made so far.
 */
#include "engine/io/SceneLoader.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/AssetInfo.h"
#include "engine/io/Log.h"

namespace eng {

namespace {

// Bounds a chain of templates built on templates: depths 0 to 15 expand, 16 is refused. It also
// ends a loop whose template name comes from a parameter, which CheckTemplateCycles cannot see.
constexpr int kMaxTemplateDepth = 16;
// Real scenes nest objects a few levels and JSON under twenty; these refuse
// hostile files long before the work or the stack grows with them.
constexpr int kMaxObjectDepth = 64;
constexpr int kMaxJsonDepth = 256;

// Carries a finished message with file and object path. A FieldError holds just the reason, and
// whoever catches it adds the place.
struct SceneError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Replaces "${name}" in every text of a template copy by the instance's parameter.
json Substitute(const json& j, const json& params) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    // A text that is exactly one token takes the parameter itself, type included: with hp = 5,
    // "${hp}" becomes the number 5. The last test rules out texts such as "${a}-${b}", which go
    // through the loop below.
    if (s.size() > 3 && s[0] == '$' && s[1] == '{' && s.back() == '}' && s.find('}') == s.size() - 1) {
      std::string key = s.substr(2, s.size() - 3);
      if (params.contains(key)) return params[key];
    }
    // Inside a longer text the value is written out: "hp ${hp}" becomes "hp 5". A token without a
    // parameter stays as it is.
    for (auto& [key, value] : params.items()) {
      std::string token = "${" + key + "}";
      std::string text = value.is_string() ? value.get<std::string>() : value.dump();
      // The search goes on behind the inserted text, so a value that contains its own token cannot
      // be replaced for ever.
      for (size_t at = s.find(token); at != std::string::npos; at = s.find(token, at + text.size()))
        s.replace(at, token.size(), text);
    }
    return s;
  }
  if (j.is_array()) {
    json out = json::array();
    for (auto& v : j) out.push_back(Substitute(v, params));
    return out;
  }
  if (j.is_object()) {
    json out = json::object();
    // Keys are kept and values substituted, so a nested "params" object can hand a parameter on to
    // another template.
    for (auto& [k, v] : j.items()) out[k] = Substitute(v, params);
    return out;
  }
  return j;
}

// Holds the state of one build: Create fills ids_, paths_ and pending_, and the field pass reads
// them. It keeps a reference to the document, which must outlive it.
class Builder : public LoadContext {
 public:
  Builder(World& world, SceneLoader& loader, std::string file, const json& doc)
      : world_(world), loader_(loader), file_(std::move(file)), doc_(doc) {
    // contains() is false for a document that is not an object, so that case falls through to the
    // check in Run.
    if (!doc.contains("pixelsPerUnit")) return;
    if (!doc["pixelsPerUnit"].is_number()) throw SceneError(file_ + ": pixelsPerUnit: expected a number");
    ppu_ = doc["pixelsPerUnit"].get<float>();
  }

  void Run(std::vector<GameObject*>& roots) {
    if (!doc_.is_object()) throw SceneError(file_ + ": the scene must be a JSON object");
    static const json kNone = json::array();
    const json* found = Find(doc_, "objects");
    const json& objects = found ? *found : kNone;
    if (!objects.is_array()) throw SceneError(file_ + ": \"objects\" must be a list");
    // Must come before the first Expand, which follows template names recursively.
    CheckTemplateCycles();
    for (size_t i = 0; i < objects.size(); ++i) {
      // Expand returns a reference either into the document or into this variable, so it has to
      // live until Create is done.
      json expanded;
      const json& o = Expand(objects[i], "objects[" + std::to_string(i) + "]", expanded);
      roots.push_back(Create(o, nullptr, "objects[" + std::to_string(i) + "]", 1));
    }
    // Starts once every object exists, so a reference may name an object that stands later in the
    // file.
    for (auto& p : pending_) ReadFields(p);
  }

  GameObject* ResolveObject(const json& ref) override {
    if (!ref.is_string()) throw FieldError("expected an object reference (\"#id\" or a path)");
    std::string r = ref.get<std::string>();
    if (!r.empty() && r[0] == '#') {
      auto it = ids_.find(r.substr(1));
      if (it == ids_.end()) throw FieldError("no object with id \"" + r.substr(1) + "\"");
      return it->second;
    }
    GameObject* found = nullptr;
    int count = 0;
    for (auto& [path, o] : paths_) {
      bool nameMatch = r.find('/') == std::string::npos && o->name == r;
      // An exact path wins over name matches. A root's path is its name, so with "Door" and
      // "Hall/Door" the text "Door" means the root; with "Hall/Door" and "Shed/Door" it is
      // ambiguous and refused.
      if (path == r) return o;
      if (nameMatch) {
        found = o;
        ++count;
      }
    }
    if (count == 1) return found;
    if (count > 1) throw FieldError("object name \"" + r + "\" is not unique; use a path or an id");
    throw FieldError("no object \"" + r + "\"");
  }

  SpriteRef LoadSprite(const json& ref) override {
    std::string path;
    float ppu = ppu_;
    Vec2 pivot{0.5f, 0.5f};
    if (ref.is_string()) {
      path = ref.get<std::string>();
    } else if (ref.is_object() && ref.contains("file") && ref["file"].is_string()) {
      path = ref["file"].get<std::string>();
      if (ref.contains("ppu")) ppu = ReadNumber(ref["ppu"]);
      if (ref.contains("pivot")) {
        if (!ref["pivot"].is_array() || ref["pivot"].size() != 2) throw FieldError("pivot must be [x, y]");
        pivot = {ReadNumber(ref["pivot"][0]), ReadNumber(ref["pivot"][1])};
      }
    } else {
      throw FieldError("expected a picture file name or {\"file\": ...}");
    }
    // Checked here because it covers both the scene-wide value, which the constructor tests only
    // for being a number, and the one given with the picture.
    if (ppu <= 0) throw FieldError("pixels per unit must be above 0");
    std::string error;
    SpriteRef s = loader_.LoadSprite(path, ppu, pivot, error);
    // The loader reports through a text; as a FieldError it reaches ReadFields, which adds the
    // object, component and field.
    if (!s) throw FieldError(error);
    return s;
  }

  ClipRef LoadClip(const json& ref) override {
    if (!ref.is_string()) throw FieldError("expected a sound file name");
    std::string error;
    ClipRef c = loader_.LoadClip(ref.get<std::string>(), error);
    if (!c) throw FieldError(error);
    return c;
  }

 private:
  // The fields are a copy, because an expanded template they came from is gone before the field
  // pass runs.
  struct Pending {
    Component* component;
    json fields;
    std::string objectPath;
  };

  // The object itself when it uses no template (nothing copied), else its expansion in `storage`.
  const json& Expand(const json& o, const std::string& where, json& storage) {
    if (!o.is_object()) throw SceneError(file_ + ": " + where + ": expected an object {...}");
    if (!o.contains("template")) return o;
    storage = ExpandTemplate(o, where, 0);
    return storage;
  }

  // Expands the template's body first, then lays the object's own keys over it: components merge
  // by type, children are appended, and any other key replaces the template's.
  json ExpandTemplate(const json& o, const std::string& where, int depth) {
    if (!o.contains("template")) return o;
    std::string name = o["template"].is_string() ? o["template"].get<std::string>() : "";
    const json& templates = Templates();
    if (!templates.contains(name)) throw SceneError(file_ + ": " + where + ": template: no template \"" + name + "\"");
    if (depth >= kMaxTemplateDepth) throw SceneError(file_ + ": template \"" + name + "\" nests too deep");
    const json& params = o.value("params", json::object());
    if (!params.is_object()) throw SceneError(file_ + ": " + where + ": params: expected an object {...}");
    // Substitution comes before the recursion, so the body's own "template" and "params" may
    // contain tokens too.
    json base = ExpandTemplate(Substitute(templates[name], params), where, depth + 1);
    if (!base.is_object()) throw SceneError(file_ + ": templates: " + name + ": expected an object {...}");
    for (auto& [k, v] : o.items()) {
      if (k == "template" || k == "params") continue;
      if ((k == "components" || k == "children") && !v.is_array())
        throw SceneError(file_ + ": " + where + ": " + k + ": expected a list");
      if (k == "components") MergeComponents(base, v, file_ + ": " + where + ": components");
      else if (k == "children") {
        if (!base.contains("children")) base["children"] = json::array();
        // Children are added unexpanded; Create expands each one when it gets there, counting
        // template depth from 0 again.
        for (auto& c : v) base["children"].push_back(c);
      } else {
        base[k] = v;
      }
    }
    return base;
  }

  const json& Templates() const {
    static const json kNone = json::object();
    const json* t = Find(doc_, "templates");
    return t ? *t : kNone;
  }

  // A template reached again from its own body would expand for ever: refused with the chain.
  void CheckTemplateCycles() {
    const json& templates = Templates();
    if (!templates.is_object()) throw SceneError(file_ + ": templates: expected an object {...}");
    std::vector<std::string> chain;
    std::set<std::string> done;
    for (auto& [name, body] : templates.items()) VisitTemplate(name, templates, chain, done);
  }

  void VisitTemplate(const std::string& name, const json& templates, std::vector<std::string>& chain,
                     std::set<std::string>& done) {
    // Unknown names are passed over, so a template nobody uses may name a missing one;
    // ExpandTemplate reports it on use.
    if (done.count(name) || !templates.contains(name)) return;
    if (std::find(chain.begin(), chain.end(), name) != chain.end()) {
      std::string text;
      // Starts at the first occurrence of the name, leaving out what led to the loop: a chain X,
      // A, B that reaches A again prints "A -> B -> A".
      for (auto it = std::find(chain.begin(), chain.end(), name); it != chain.end(); ++it) text += *it + " -> ";
      throw SceneError(file_ + ": templates: " + name + ": template \"" + name + "\" includes itself (" + text +
                       name + ")");
    }
    chain.push_back(name);
    std::vector<std::string> used;
    UsedTemplates(templates[name], used);
    for (auto& u : used) VisitTemplate(u, templates, chain, done);
    chain.pop_back();
    // Marked only after its whole body was visited. Marked earlier, a loop would end at the first
    // test of this method and go unreported.
    done.insert(name);
  }

  // The templates an object body names for itself or, at any depth, for its children.
  static void UsedTemplates(const json& body, std::vector<std::string>& out) {
    if (!body.is_object()) return;
    if (auto t = body.find("template"); t != body.end() && t->is_string()) out.push_back(t->get<std::string>());
    if (auto c = body.find("children"); c != body.end() && c->is_array())
      for (auto& child : *c) UsedTemplates(child, out);
  }

  static void MergeComponents(json& base, const json& extra, const std::string& where) {
    if (!base.contains("components")) base["components"] = json::array();
    for (auto& c : extra) {
      if (!c.is_object() || !c.value("type", json()).is_string())
        throw SceneError(where + ": expected {\"type\": ...} entries");
      bool merged = false;
      // Overwrites just the keys the entry names: {"type": "Mover", "speed": 5} changes the speed
      // of the template's Mover and keeps its other fields. Entries added by this loop count as
      // well, so two of one type in `extra` end up as one component.
      for (auto& b : base["components"])
        if (b.is_object() && b.value("type", json()) == c["type"]) {
          for (auto& [k, v] : c.items()) b[k] = v;
          merged = true;
          break;
        }
      if (!merged) base["components"].push_back(c);
    }
  }

  // A lone number is z, as in rotation 90, or all three axes when `scalarIsUniform`. With a list
  // of two, z comes from `fallback`: scale [2, 3] gives (2, 3, 1).
  static Vec3 ReadVec(const json& j, Vec3 fallback, bool scalarIsUniform) {
    if (j.is_number()) {
      float v = j.get<float>();
      return scalarIsUniform ? Vec3{v, v, v} : Vec3{0, 0, v};
    }
    if (!j.is_array() || j.size() < 2 || j.size() > 3) throw FieldError("expected [x, y] or [x, y, z]");
    return {ReadNumber(j[0]), ReadNumber(j[1]), j.size() == 3 ? ReadNumber(j[2]) : fallback.z};
  }

  // `where` names the object in errors until its own name is known.
  GameObject* Create(const json& o, GameObject* parent, const std::string& where, int depth) {
    const json* nameValue = Find(o, "name");
    if (nameValue && !nameValue->is_string()) throw SceneError(file_ + ": " + where + ": name: expected a text");
    std::string name = nameValue ? nameValue->get<std::string>() : "Object";
    std::string path = parent ? parent->Path() + "/" + name : name;
    // Always throws, so the code after a failed check may rely on what was checked, such as a
    // pointer not being null.
    auto fail = [&](const std::string& field, const std::string& what) {
      throw SceneError(file_ + ": " + path + ": " + field + ": " + what);
    };
    // Roots are depth 1, so 64 levels pass and the 65th is refused before its object is created.
    if (depth > kMaxObjectDepth) fail("children", "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    GameObject* g = world_.CreateDetached(name, parent);
    ReadObjectKeys(o, *g, fail);
    paths_.emplace_back(path, g);
    const json* components = Find(o, "components");
    if (components && !components->is_array()) fail("components", "expected a list");
    for (size_t i = 0; components && i < components->size(); ++i) AddComponent(*g, (*components)[i], i, path, fail);
    const json* children = Find(o, "children");
    if (children && !children->is_array()) fail("children", "expected a list");
    for (size_t i = 0; children && i < children->size(); ++i) {
      std::string childWhere = path + "/children[" + std::to_string(i) + "]";
      json expanded;
      Create(Expand((*children)[i], childWhere, expanded), g, childWhere, depth + 1);
    }
    return g;
  }

  // Null when the key is absent; operator[] on a const json requires the key to exist.
  static const json* Find(const json& o, const char* key) {
    auto it = o.find(key);
    return it == o.end() ? nullptr : &*it;
  }

  template <typename Fail>
  void ReadObjectKeys(const json& o, GameObject& g, const Fail& fail) {
    // An absent key leaves the object's default alone. Whatever `apply` throws is rethrown with
    // the key and object path.
    auto read = [&](const char* key, const auto& apply) {
      const json* v = Find(o, key);
      if (!v) return;
      try {
        apply(*v);
      } catch (const std::exception& e) {
        fail(key, e.what());
      }
    };
    read("tag", [&](const json& v) { g.tag = Text(v); });
    read("active", [&](const json& v) {
      if (!v.is_boolean()) throw FieldError("expected true or false");
      g.SetActive(v.get<bool>());
    });
    read("position", [&](const json& v) { g.transform().localPosition = ReadVec(v, {}, false); });
    read("rotation", [&](const json& v) { g.transform().localEulerAngles = ReadVec(v, {}, false); });
    read("scale", [&](const json& v) { g.transform().localScale = ReadVec(v, {1, 1, 1}, true); });
    read("id", [&](const json& v) {
      std::string id = Text(v);
      // Keeps "#id" unambiguous. A template used more than once therefore needs its id from a
      // parameter.
      if (ids_.count(id)) throw FieldError("id \"" + id + "\" is used twice");
      ids_[id] = &g;
      g.sceneId = id;
    });
  }

  static std::string Text(const json& v) {
    if (!v.is_string()) throw FieldError("expected a text");
    return v.get<std::string>();
  }

  // Creates the component and settles its enabled state now; its other fields wait for ReadFields.
  template <typename Fail>
  void AddComponent(GameObject& g, const json& c, size_t index, const std::string& path, const Fail& fail) {
    std::string entry = "components[" + std::to_string(index) + "]";
    if (!c.is_object()) fail(entry, "expected {\"type\": ...}");
    const json* typeValue = Find(c, "type");
    if (!typeValue || !typeValue->is_string()) fail(entry + ".type", "expected a component type name");
    std::string type = typeValue->get<std::string>();
    const TypeInfo* info = TypeRegistry::Instance().Find(type);
    // A registered type without a create function is refused just like an unknown one.
    if (!info || !info->create) fail("components", "unknown component type \"" + type + "\"");
    Component* comp = g.AddComponent(info->create(), info);
    if (const json* enabled = Find(c, "enabled")) {
      if (!enabled->is_boolean()) fail(type + ".enabled", "expected true or false");
      comp->SetEnabled(enabled->get<bool>());
    }
    pending_.push_back({comp, c, path});
  }

  void ReadFields(const Pending& p) {
    const TypeInfo* info = p.component->type();
    for (auto& [key, value] : p.fields.items()) {
      // AddComponent has already used these two; without the skip they would fail as unknown
      // fields.
      if (key == "type" || key == "enabled") continue;
      const FieldInfo* f = info->FindField(key);
      std::string where = file_ + ": " + p.objectPath + ": " + info->name + "." + key + ": ";
      if (!f) throw SceneError(where + "no such field");
      try {
        // The Builder passes itself as the LoadContext, through which a reader resolves objects,
        // pictures and sounds.
        f->read(*p.component, value, *this);
      } catch (const FieldError& e) {
        throw SceneError(where + e.what());
      } catch (const json::exception& e) {
        throw SceneError(where + e.what());
      }
    }
  }

  World& world_;
  SceneLoader& loader_;
  std::string file_;
  const json& doc_;
  // Pixels per unit for pictures that give none of their own, when the scene sets no
  // "pixelsPerUnit".
  float ppu_ = 100;
  std::map<std::string, GameObject*> ids_;
  // A list in creation order, since siblings may share a name and so a path; ResolveObject returns
  // the first.
  std::vector<std::pair<std::string, GameObject*>> paths_;
  std::vector<Pending> pending_;
};

}  // namespace

// Scene names come from scene files too: a plain name never leaves the scenes folder.
static bool IsPlainSceneName(const std::string& name) {
  if (name.empty() || name.size() > 128) return false;
  // The cast matters: isalnum is undefined for a negative char. Dots and slashes fail the test.
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  return true;
}

// The deepest nesting of lists and objects, counted without parsing (so without recursion).
static int JsonDepth(const std::string& text) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // Brackets inside texts are not counted: [{"a": "[["}] has depth 2.
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

std::string SceneLoader::ScenePath(const std::string& sceneName) const {
  return contentDir_ + "/scenes/" + sceneName + ".json";
}

bool SceneLoader::Build(const std::string& sceneName, std::vector<GameObject*>& roots) {
  if (!IsPlainSceneName(sceneName)) {
    Log::Error("scene \"" + sceneName + "\": a scene name is a plain name of letters, digits, _ and -");
    return false;
  }
  std::string path = ScenePath(sceneName);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("scene \"" + sceneName + "\": cannot open " + path);
    return false;
  }
  std::stringstream buf;
  buf << in.rdbuf();
  // Errors carry the path relative to the content folder.
  return BuildFromText(buf.str(), "scenes/" + sceneName + ".json", roots);
}

bool SceneLoader::BuildFromText(const std::string& text, const std::string& fileLabel,
                                std::vector<GameObject*>& roots) {
  if (JsonDepth(text) > kMaxJsonDepth) {
    Log::Error(fileLabel + ": nests deeper than " + std::to_string(kMaxJsonDepth) + " levels");
    return false;
  }
  // With exceptions off, bad JSON comes back as a discarded value.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    Log::Error(fileLabel + ": not valid JSON");
    return false;
  }
  // New roots are appended, so those from this index on belong to this build.
  size_t before = world_.roots().size();
  try {
    // Inside the try because the constructor throws too.
    Builder b(world_, *this, fileLabel, doc);
    b.Run(roots);
    return true;
  } catch (const SceneError& e) {
    Log::Error(e.what());
  } catch (const std::exception& e) {
    // These messages did not come from SceneError, so the file name is added here.
    Log::Error(fileLabel + ": " + e.what());
  }
  // Nothing of a broken scene stays: its objects were never started.
  std::vector<GameObject*> made(world_.roots().begin() + static_cast<long>(before), world_.roots().end());
  // Walks a copy, as discarding may change the world's own list.
  for (GameObject* g : made) world_.DiscardDetached(g);
  // Empties the caller's whole list, including entries from before the call; the early returns
  // above leave it untouched.
  roots.clear();
  return false;
}

SpriteRef SceneLoader::LoadSprite(const std::string& path, float ppu, Vec2 pivot, std::string& error) {
  // One picture with another scale or pivot is a separate sprite. A key looks like
  // "hero.png|100.000000|0.500000,0.500000".
  std::string key = path + "|" + std::to_string(ppu) + "|" + std::to_string(pivot.x) + "," + std::to_string(pivot.y);
  auto it = sprites_.find(key);
  if (it != sprites_.end()) return it->second;
  // Refuses ".." anywhere in the text, even within a file name such as "a..b.png".
  if (path.find("..") != std::string::npos || (!path.empty() && path[0] == '/')) {
    error = "picture paths stay inside the content folder: " + path;
    return nullptr;
  }
  auto s = std::make_shared<Sprite>();
  s->path = path;
  s->pixelsPerUnit = ppu;
  s->pivot = pivot;
  // Reads the size, not the pixels. A failure is not cached, so the next request tries the file
  // again.
  if (!ReadPictureSize(contentDir_ + "/" + path, s->sizePx, error)) return nullptr;
  sprites_[key] = s;
  return s;
}

ClipRef SceneLoader::LoadClip(const std::string& path, std::string& error) {
  // The path alone is the key, since a clip has no settings that differ per use.
  auto it = clips_.find(path);
  if (it != clips_.end()) return it->second;
  if (path.find("..") != std::string::npos || (!path.empty() && path[0] == '/')) {
    error = "sound paths stay inside the content folder: " + path;
    return nullptr;
  }
  auto c = std::make_shared<AudioClip>();
  c->path = path;
  if (!ReadWavLength(contentDir_ + "/" + path, c->length, error)) return nullptr;
  clips_[path] = c;
  return c;
}

}  // namespace eng
