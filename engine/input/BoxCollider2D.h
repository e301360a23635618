#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

// A box that takes the pointer for its object; size and offset in local units.
// A zero size takes the size of the object's sprite.
class BoxCollider2D : public Component {
 public:
  Vec2 size{0, 0};
  Vec2 offset{0, 0};

  bool ContainsWorldPoint(Vec2 world) const;
  // The box's centre in world units (its object's position when it has no size and no sprite).
  Vec2 WorldCenter() const;
  static void Describe(TypeBuilder<BoxCollider2D>& t);

 private:
  bool LocalBox(Vec2& center, Vec2& half) const;
};

}  // namespace eng
