#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

// Arranges the object's active children in rows of `columns` cells, left to
// right and top to bottom, the rows centred across. Children that are inactive
// or about to be destroyed take no cell. With a graphic on the same object the
// rows start at its top edge and the graphic grows downwards to hold them (never
// below the height the scene gave it), so a scroll view around it knows how far
// it goes; without one the block is centred on the object.
//
// With `rows` set the cells run down columns of that many instead, columns left
// to right, and the graphic grows to the right (its left edge kept, never
// narrower than the scene made it): a strip that scrolls sideways. A block
// narrower than the graphic is centred in it.
class GridLayout : public Component {
 public:
  Vec2 cellSize{200, 200};
  Vec2 spacing{0, 0};
  int columns = 3;
  int rows = 0;  // 0: as many rows as the columns need

  // The block's size for `count` cells.
  Vec2 BlockSize(int count) const;
  // Places the children now (also run every frame before drawing).
  void Arrange();
  void Awake() override;
  void Animate(float) override { Arrange(); }
  bool MarksOwnChanges() const override { return true; }

  static void Describe(TypeBuilder<GridLayout>& t);

 private:
  // Row and column of the cell at `index`.
  void Place(int index, int& row, int& col) const;
  // Grows or shrinks the graphic to hold `block`; returns the top-left of the block in local space.
  Vec2 Fit(Vec2 block);

  Vec2 least_;  // the graphic's size in the scene
};

}  // namespace eng
