/*
 * Derives world position, scale and matrices from the local fields by walking up parent_ on each
 * call. Nothing is cached, so a write to a local field shows in the next query. SetParent and
 * DetachFromParent keep both sides of the link in step: parent_ and the parent's ordered
 * children_.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PictureChanges.h"

namespace eng {

Transform* Transform::GetChild(int i) const {
  if (i < 0 || i >= childCount()) return nullptr;
  return children_[static_cast<size_t>(i)];
}

int Transform::SiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  PictureChanges::Mark();
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  parent_ = nullptr;
}

bool Transform::IsDescendantOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  // A node counts as its own descendant, so this also refuses self-parenting; a cycle would make
  // the upward walks endless.
  if (newParent == parent_ || (newParent && newParent->IsDescendantOf(this))) return;
  PictureChanges::Mark();
  // Read before detaching, since both follow the old parent chain.
  Vec3 world = position();
  Vec3 worldScale = lossyScale();
  DetachFromParent();
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(world);
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    // World scale 6 under a parent scale of 2 becomes local 3; under a zero parent scale the world
    // value is kept undivided.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
}

Affine Transform::LocalMatrix() const {
  float rz = localEulerAngles.z * kDegToRad;
  // A turn about y narrows the width: 60 degrees halves it, and past 90 the negative cosine
  // mirrors it.
  float sx = localScale.x * std::cos(localEulerAngles.y * kDegToRad);
  float sy = localScale.y * std::cos(localEulerAngles.x * kDegToRad);
  float c = std::cos(rz), s = std::sin(rz);
  return {c * sx, s * sx, -s * sy, c * sy, localPosition.x, localPosition.y};
}

Affine Transform::WorldMatrix() const {
  Affine m = LocalMatrix();
  for (const Transform* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
  return m;
}

Vec3 Transform::position() const {
  Vec2 p = parent_ ? parent_->WorldMatrix().Apply({localPosition.x, localPosition.y})
                   : Vec2{localPosition.x, localPosition.y};
  float z = localPosition.z;
  // z is summed along the chain, untouched by the parents' scale or rotation; SetPosition
  // subtracts the parent's sum to match.
  for (const Transform* q = parent_; q; q = q->parent_) z += q->localPosition.z;
  return {p.x, p.y, z};
}

void Transform::SetPosition(Vec3 world) {
  PictureChanges::Mark();
  if (!parent_) {
    localPosition = world;
    return;
  }
  Vec2 local = parent_->WorldMatrix().Inverse().Apply({world.x, world.y});
  float parentZ = parent_->position().z;
  localPosition = {local.x, local.y, world.z - parentZ};
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale;
  for (const Transform* p = parent_; p; p = p->parent_)
    s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
  return s;
}

}  // namespace eng
