#include "engine/io/SceneLoader.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/AssetInfo.h"
#include "engine/io/Log.h"

namespace eng {

namespace {

constexpr int kMaxTemplateDepth = 16;

struct SceneError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Replaces "${name}" in every text of a template copy by the instance's parameter.
json Substitute(const json& j, const json& params) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if (s.size() > 3 && s[0] == '$' && s[1] == '{' && s.back() == '}' && s.find('}') == s.size() - 1) {
      std::string key = s.substr(2, s.size() - 3);
      if (params.contains(key)) return params[key];
    }
    for (auto& [key, value] : params.items()) {
      std::string token = "${" + key + "}";
      std::string text = value.is_string() ? value.get<std::string>() : value.dump();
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
    for (auto& [k, v] : j.items()) out[k] = Substitute(v, params);
    return out;
  }
  return j;
}

class Builder : public LoadContext {
 public:
  Builder(World& world, SceneLoader& loader, std::string file, const json& doc)
      : world_(world), loader_(loader), file_(std::move(file)), doc_(doc) {
    if (doc.contains("pixelsPerUnit")) ppu_ = doc["pixelsPerUnit"].get<float>();
  }

  void Run(std::vector<GameObject*>& roots) {
    if (!doc_.is_object()) throw SceneError(file_ + ": the scene must be a JSON object");
    const json& objects = doc_.value("objects", json::array());
    if (!objects.is_array()) throw SceneError(file_ + ": \"objects\" must be a list");
    for (auto& o : objects) roots.push_back(Create(Expand(o, 0), nullptr));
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
    if (ppu <= 0) throw FieldError("pixels per unit must be above 0");
    std::string error;
    SpriteRef s = loader_.LoadSprite(path, ppu, pivot, error);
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
  struct Pending {
    Component* component;
    json fields;
    std::string objectPath;
  };

  json Expand(const json& o, int depth) {
    if (!o.is_object()) throw SceneError(file_ + ": every object must be a JSON object");
    if (!o.contains("template")) return o;
    std::string name = o["template"].is_string() ? o["template"].get<std::string>() : "";
    const json& templates = doc_.value("templates", json::object());
    if (!templates.contains(name))
      throw SceneError(file_ + ": " + o.value("name", std::string("?")) + ": template: no template \"" + name + "\"");
    if (depth >= kMaxTemplateDepth) throw SceneError(file_ + ": template \"" + name + "\" nests too deep");
    json base = Expand(Substitute(templates[name], o.value("params", json::object())), depth + 1);
    for (auto& [k, v] : o.items()) {
      if (k == "template" || k == "params") continue;
      if (k == "components") MergeComponents(base, v);
      else if (k == "children") {
        if (!base.contains("children")) base["children"] = json::array();
        for (auto& c : v) base["children"].push_back(c);
      } else {
        base[k] = v;
      }
    }
    return base;
  }

  static void MergeComponents(json& base, const json& extra) {
    if (!base.contains("components")) base["components"] = json::array();
    for (auto& c : extra) {
      bool merged = false;
      for (auto& b : base["components"])
        if (b.value("type", "") == c.value("type", "")) {
          for (auto& [k, v] : c.items()) b[k] = v;
          merged = true;
          break;
        }
      if (!merged) base["components"].push_back(c);
    }
  }

  static Vec3 ReadVec(const json& j, Vec3 fallback, bool scalarIsUniform) {
    if (j.is_number()) {
      float v = j.get<float>();
      return scalarIsUniform ? Vec3{v, v, v} : Vec3{0, 0, v};
    }
    if (!j.is_array() || j.size() < 2 || j.size() > 3) throw FieldError("expected [x, y] or [x, y, z]");
    return {ReadNumber(j[0]), ReadNumber(j[1]), j.size() == 3 ? ReadNumber(j[2]) : fallback.z};
  }

  GameObject* Create(const json& o, GameObject* parent) {
    std::string name = o.value("name", std::string("Object"));
    std::string path = parent ? parent->Path() + "/" + name : name;
    GameObject* g = world_.CreateDetached(name, parent);
    auto fail = [&](const std::string& field, const std::string& what) {
      throw SceneError(file_ + ": " + path + ": " + field + ": " + what);
    };
    try {
      if (o.contains("tag")) g->tag = o["tag"].get<std::string>();
      if (o.contains("active")) g->SetActive(o["active"].get<bool>());
      if (o.contains("position")) g->transform().localPosition = ReadVec(o["position"], {}, false);
      if (o.contains("rotation")) g->transform().localEulerAngles = ReadVec(o["rotation"], {}, false);
      if (o.contains("scale")) g->transform().localScale = ReadVec(o["scale"], {1, 1, 1}, true);
    } catch (const std::exception& e) {
      fail("transform", e.what());
    }
    if (o.contains("id")) {
      std::string id = o["id"].get<std::string>();
      if (ids_.count(id)) fail("id", "id \"" + id + "\" is used twice");
      ids_[id] = g;
      g->sceneId = id;
    }
    paths_.emplace_back(path, g);
    for (auto& c : o.value("components", json::array())) {
      std::string type = c.value("type", std::string());
      const TypeInfo* info = TypeRegistry::Instance().Find(type);
      if (!info || !info->create) fail("components", "unknown component type \"" + type + "\"");
      Component* comp = g->AddComponent(info->create(), info);
      if (c.contains("enabled")) {
        if (!c["enabled"].is_boolean()) fail(type + ".enabled", "expected true or false");
        comp->SetEnabled(c["enabled"].get<bool>());
      }
      pending_.push_back({comp, c, path});
    }
    for (auto& ch : o.value("children", json::array())) Create(Expand(ch, 0), g);
    return g;
  }

  void ReadFields(const Pending& p) {
    const TypeInfo* info = p.component->type();
    for (auto& [key, value] : p.fields.items()) {
      if (key == "type" || key == "enabled") continue;
      const FieldInfo* f = info->FindField(key);
      std::string where = file_ + ": " + p.objectPath + ": " + info->name + "." + key + ": ";
      if (!f) throw SceneError(where + "no such field");
      try {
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
  float ppu_ = 100;
  std::map<std::string, GameObject*> ids_;
  std::vector<std::pair<std::string, GameObject*>> paths_;
  std::vector<Pending> pending_;
};

}  // namespace

std::string SceneLoader::ScenePath(const std::string& sceneName) const {
  return world_.contentDir() + "/scenes/" + sceneName + ".json";
}

bool SceneLoader::Build(const std::string& sceneName, std::vector<GameObject*>& roots) {
  std::string path = ScenePath(sceneName);
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("scene \"" + sceneName + "\": cannot open " + path);
    return false;
  }
  std::stringstream buf;
  buf << in.rdbuf();
  return BuildFromText(buf.str(), "scenes/" + sceneName + ".json", roots);
}

bool SceneLoader::BuildFromText(const std::string& text, const std::string& fileLabel,
                                std::vector<GameObject*>& roots) {
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    Log::Error(fileLabel + ": not valid JSON");
    return false;
  }
  size_t before = world_.roots().size();
  try {
    Builder b(world_, *this, fileLabel, doc);
    b.Run(roots);
    return true;
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
  // Nothing of a broken scene stays: its objects were never started.
  std::vector<GameObject*> made(world_.roots().begin() + static_cast<long>(before), world_.roots().end());
  for (GameObject* g : made) world_.DiscardDetached(g);
  roots.clear();
  return false;
}

SpriteRef SceneLoader::LoadSprite(const std::string& path, float ppu, Vec2 pivot, std::string& error) {
  std::string key = path + "|" + std::to_string(ppu) + "|" + std::to_string(pivot.x) + "," + std::to_string(pivot.y);
  auto it = sprites_.find(key);
  if (it != sprites_.end()) return it->second;
  if (path.find("..") != std::string::npos || (!path.empty() && path[0] == '/')) {
    error = "picture paths stay inside the content folder: " + path;
    return nullptr;
  }
  auto s = std::make_shared<Sprite>();
  s->path = path;
  s->pixelsPerUnit = ppu;
  s->pivot = pivot;
  if (!ReadPictureSize(world_.contentDir() + "/" + path, s->sizePx, error)) return nullptr;
  sprites_[key] = s;
  return s;
}

ClipRef SceneLoader::LoadClip(const std::string& path, std::string& error) {
  auto it = clips_.find(path);
  if (it != clips_.end()) return it->second;
  if (path.find("..") != std::string::npos || (!path.empty() && path[0] == '/')) {
    error = "sound paths stay inside the content folder: " + path;
    return nullptr;
  }
  auto c = std::make_shared<AudioClip>();
  c->path = path;
  if (!ReadWavLength(world_.contentDir() + "/" + path, c->length, error)) return nullptr;
  clips_[path] = c;
  return c;
}

}  // namespace eng
