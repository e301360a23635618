#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

// Position, rotation (degrees about x, y, z) and scale relative to the parent,
// plus the ordered children. Rotation about x and y foreshortens the 2D drawing.
class Transform {
 public:
  explicit Transform(GameObject* owner) : gameObject(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* const gameObject;
  Vec3 localPosition;
  Vec3 localEulerAngles;
  Vec3 localScale{1, 1, 1};

  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const;
  int SiblingIndex() const;

  // Reparents; with worldPositionStays the world position is kept.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  bool IsDescendantOf(const Transform* ancestor) const;

  Affine LocalMatrix() const;
  Affine WorldMatrix() const;
  Vec3 position() const;
  void SetPosition(Vec3 world);
  Vec3 lossyScale() const;

 private:
  friend class GameObject;
  friend class World;
  void DetachFromParent();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace eng
