/*
 * Keeps the game objects and drives their components from Awake through Start and Update to
 * OnDestroy. A new object sits idle until Begin marks its subtree live and PropagateActive wakes
 * it; EnableComponent then queues components for RunStarts, and RunUpdates serves only started
 * ones. Destroy and RemoveComponent just flag and queue, so pointers and indices hold while hooks
 * run, and FlushRemovals does the freeing. DestroyNow frees a whole subtree and strips it from the
 * component lists.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/PictureChanges.h"

namespace eng {

void World::DestroyAll() {
  // Works on a copy because DestroyNow erases each root from roots_.
  for (GameObject* r : std::vector<GameObject*>(roots_)) DestroyNow(r);
}

void World::Register(GameObject* o, GameObject* parent) {
  PictureChanges::Mark();
  if (parent)
    o->transform_.SetParent(&parent->transform_, false);
  else
    roots_.push_back(o);
}

GameObject* World::CreateDetached(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject* o = objects_.back().get();
  Register(o, parent);
  return o;
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  GameObject* o = CreateDetached(std::move(name), parent);
  Begin({o});
  return o;
}

// The whole subtree turns live before the first hook runs, because PropagateActive passes over
// children that are not live.
void World::Begin(const std::vector<GameObject*>& roots) {
  PictureChanges::Mark();
  for (GameObject* r : roots) {
    std::vector<GameObject*> all;
    CollectSubtree(r, all);
    for (GameObject* o : all) o->live_ = true;
    Transform* p = r->transform_.parent();
    bool parentActive = !p || p->gameObject->activeInHierarchy_;
    if (r->activeSelf_ && parentActive) PropagateActive(r, true);
  }
}

void World::CollectSubtree(GameObject* o, std::vector<GameObject*>& out) const {
  out.push_back(o);
  for (Transform* ch : o->transform_.children()) CollectSubtree(ch->gameObject, out);
}

void World::RunAwakeAndEnable(GameObject* o) {
  // The count is taken first, since AfterAdd itself wakes a component added by one of these hooks.
  // Access is by index because an add can move the vector's storage.
  size_t n = o->components_.size();
  for (size_t i = 0; i < n && o->activeInHierarchy_; ++i) {
    Component* c = o->components_[i].get();
    if (c->removed_) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
    if (c->enabled_ && o->activeInHierarchy_ && !c->enableNotified_) EnableComponent(c);
  }
}

void World::EnableComponent(Component* c) {
  PictureChanges::Mark();
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
  }
  // Awake may have enabled or removed this component already, so both flags are read after it.
  if (c->enableNotified_ || c->removed_) return;
  c->enableNotified_ = true;
  c->OnEnable();
  if (!c->started_) pendingStart_.push_back(c);
}

// OnDisable runs only to match an earlier OnEnable, but the stop notice goes out in either case.
void World::DisableComponent(Component* c) {
  PictureChanges::Mark();
  if (c->enableNotified_) {
    c->enableNotified_ = false;
    c->OnDisable();
  }
  stopNotice_.Notify(c);
}

void World::PropagateActive(GameObject* o, bool nowActive) {
  if (o->activeInHierarchy_ == nowActive) return;
  PictureChanges::Mark();
  o->activeInHierarchy_ = nowActive;
  if (nowActive) {
    RunAwakeAndEnable(o);
  } else {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (!c->removed_) DisableComponent(c);
    }
  }
  // A hook above may have changed this object's state again; children follow what it is now.
  for (Transform* ch : std::vector<Transform*>(o->transform_.children())) {
    GameObject* child = ch->gameObject;
    // A child with activeSelf_ false stays off under an active parent; one not yet live waits for
    // Begin.
    bool childActive = child->activeSelf_ && o->activeInHierarchy_;
    if (child->live_) PropagateActive(child, childActive);
  }
}

// On a live, active object the hooks run at once. Otherwise the component is only listed, and
// RunAwakeAndEnable wakes it later.
void World::AfterAdd(Component* c) {
  PictureChanges::Mark();
  components_.push_back(c);
  GameObject* o = c->owner_;
  if (o->live_ && o->activeInHierarchy_) {
    c->awoken_ = true;
    c->Awake();
    if (c->enabled_ && o->activeInHierarchy_ && !c->removed_) EnableComponent(c);
  }
}

void World::SetActive(GameObject* o, bool active) { o->SetActive(active); }

void World::Destroy(GameObject* o) {
  // The flag prevents a second entry in the queue and hides the object from tag searches at once.
  if (!o || o->destroyed_) return;
  o->destroyed_ = true;
  pendingDestroy_.push_back(o);
  PictureChanges::Mark();
}

void World::RemoveComponent(Component* c) {
  // A second entry in the queue would make FlushRemovals touch a freed component.
  if (!c || c->removed_) return;
  c->removed_ = true;
  pendingRemove_.push_back(c);
  PictureChanges::Mark();
}

// Marks the topmost ancestor, since SwapScene looks at survives_ on roots only.
void World::DontDestroyOnLoad(GameObject* o) {
  while (o->transform_.parent()) o = o->transform_.parent()->gameObject;
  o->survives_ = true;
}

void World::DestroyNow(GameObject* o) {
  PictureChanges::Mark();
  std::vector<GameObject*> all;
  CollectSubtree(o, all);
  // The subtree stays allocated while its hooks run, parents first. OnDestroy goes only to
  // components that had their Awake.
  for (GameObject* g : all) {
    for (auto& c : g->components_) {
      if (c->enableNotified_) {
        c->enableNotified_ = false;
        c->OnDisable();
      }
      if (c->awoken_) c->OnDestroy();
      destroyNotice_.Notify({g, c.get()});
    }
    destroyNotice_.Notify({g, nullptr});
    g->activeInHierarchy_ = false;
    g->destroyed_ = true;
  }
  o->transform_.DetachFromParent();
  roots_.erase(std::remove(roots_.begin(), roots_.end(), o), roots_.end());
  auto gone = [&](GameObject* g) { return std::find(all.begin(), all.end(), g) != all.end(); };
  // These lists are cleaned before objects_, because gone reads owner_ from components that die
  // with their objects.
  std::erase_if(components_, [&](Component* c) { return gone(c->owner_); });
  std::erase_if(pendingStart_, [&](Component* c) { return gone(c->owner_); });
  std::erase_if(pendingRemove_, [&](Component* c) { return gone(c->owner_); });
  std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& g) { return gone(g.get()); });
}

void World::FlushRemovals() {
  auto removals = std::move(pendingRemove_);
  pendingRemove_.clear();
  for (Component* c : removals) {
    GameObject* o = c->owner_;
    if (c->enableNotified_) {
      c->enableNotified_ = false;
      c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    destroyNotice_.Notify({o, c});
    std::erase(components_, c);
    std::erase(pendingStart_, c);
    std::erase_if(o->components_, [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
  }
  // Taken after the removals, so an object destroyed by one of their hooks goes in this same
  // flush.
  auto destroys = std::move(pendingDestroy_);
  pendingDestroy_.clear();
  for (GameObject* o : destroys) {
    // If a parent and its child were both queued, the child is freed already, so its pointer is
    // only compared, not followed.
    bool stillThere = std::any_of(objects_.begin(), objects_.end(), [&](auto& g) { return g.get() == o; });
    if (stillThere) DestroyNow(o);
  }
}

void World::RunStarts() {
  auto due = std::move(pendingStart_);
  pendingStart_.clear();
  for (Component* c : due) {
    // A component switched on, off and on again is queued twice, and started_ stops the second
    // entry. One that is off now drops out until EnableComponent queues it again.
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    PictureChanges::Mark();
    c->started_ = true;
    c->Start();
  }
}

void World::RunUpdates() {
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (!c->hooks_.update || !c->started_ || !c->isActiveAndEnabled()) continue;
    c->Update();
    // The flag is read again because it may have been cleared during Update, and then no change is
    // marked.
    if (c->hooks_.update && !c->MarksOwnChanges()) PictureChanges::Mark();
  }
}

void World::RunAnimate(float dt) {
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (!c->hooks_.animate || !c->isActiveAndEnabled()) continue;
    c->Animate(dt);
    if (c->hooks_.animate && !c->MarksOwnChanges()) PictureChanges::Mark();
  }
}

GameObject* World::FindWithTag(const std::string& tag) const {
  for (auto& o : objects_)
    if (o->tag == tag && o->activeInHierarchy_ && !o->destroyed_) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (o->tag == tag && o->activeInHierarchy_ && !o->destroyed_) out.push_back(o.get());
  return out;
}

GameObject* World::Find(const std::string& pathOrName) const {
  size_t slash = pathOrName.find('/');
  // With "A/B/C" the root must be named A and FindChild gets "B/C". Roots may share a name, so the
  // search goes on when one lacks the child.
  if (slash != std::string::npos) {
    std::string first = pathOrName.substr(0, slash);
    for (GameObject* r : roots_)
      if (r->name == first && !r->destroyed_)
        if (GameObject* g = r->FindChild(pathOrName.substr(slash + 1))) return g;
    return nullptr;
  }
  for (GameObject* r : roots_)
    if (r->name == pathOrName && !r->destroyed_) return r;
  for (auto& o : objects_)
    if (o->name == pathOrName && !o->destroyed_) return o.get();
  return nullptr;
}

GameObject* World::Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays) {
  CloneMap map;
  std::vector<std::pair<const Component*, Component*>> pairs;
  std::function<GameObject*(const GameObject&, GameObject*)> copy = [&](const GameObject& src, GameObject* p) {
    GameObject* o = CreateDetached(src.name, p);
    o->tag = src.tag;
    o->activeSelf_ = src.activeSelf_;
    o->transform_.localPosition = src.transform_.localPosition;
    o->transform_.localEulerAngles = src.transform_.localEulerAngles;
    o->transform_.localScale = src.transform_.localScale;
    map.objects[&src] = o;
    for (auto& c : src.components_) {
      if (c->removed_ || !c->type_ || !c->type_->clone) continue;
      std::unique_ptr<Component> dup = c->type_->clone(*c);
      dup->owner_ = o;
      dup->type_ = c->type_;
      pairs.emplace_back(c.get(), dup.get());
      map.components[c.get()] = dup.get();
      o->components_.push_back(std::move(dup));
      components_.push_back(o->components_.back().get());
    }
    for (Transform* ch : src.transform_.children()) copy(*ch->gameObject, o);
    return o;
  };
  GameObject* root = copy(original, parent);
  if (!parent || worldPositionStays) {
    // An original at local x 1 under an unturned, unscaled parent at x 5 gives a parentless copy
    // at x 6. Rotation and scale keep their local values.
    Vec3 world = original.transform_.position();
    if (parent) root->transform_.SetPosition(world);
    else root->transform_.localPosition = world;
  }
  // Remapping waits until the whole subtree is copied, so the map is complete. Walking the base
  // types covers inherited fields as well.
  for (auto& [src, dup] : pairs)
    for (const TypeInfo* t = dup->type_; t; t = t->base)
      for (auto& f : t->fields) f.remap(*dup, map);
  Begin({root});
  return root;
}

void World::LoadScene(const std::string& name) {
  pendingScene_ = name;
  scenePending_ = true;
}

bool World::TakeSceneLoad(std::string& name) {
  if (!scenePending_) return false;
  scenePending_ = false;
  name = std::move(pendingScene_);
  return true;
}

void World::SwapScene(const std::string& name, const std::vector<GameObject*>& built) {
  for (GameObject* r : std::vector<GameObject*>(roots_))
    if (!r->survives_ && std::find(built.begin(), built.end(), r) == built.end()) DestroyNow(r);
  // Set between the two steps, so OnDestroy hooks still see the old scene's name and Awake the new
  // one.
  sceneName_ = name;
  Begin(built);
}

}  // namespace eng
