/*
 * Sets the active children out in a grid and resizes the graphic on the same object to hold them.
 * Each Arrange counts the cells, sizes the block, fits the graphic and then places the children
 * from the block's top-left corner. Running it again with nothing changed moves nothing.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PictureChanges.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

namespace eng {

void GridLayout::Describe(TypeBuilder<GridLayout>& t) {
  t.Field("cellSize", &GridLayout::cellSize)
      .Field("spacing", &GridLayout::spacing)
      .Field("columns", &GridLayout::columns)
      .Field("rows", &GridLayout::rows);
}

Vec2 GridLayout::BlockSize(int count) const {
  // Without this, no cells would give a negative size from the (n - 1) gaps.
  if (count <= 0) return {0, 0};
  int cols, rowCount;
  if (rows > 0) {
    rowCount = std::min(rows, count);
    cols = (count + rows - 1) / rows;
  } else {
    cols = std::min(std::max(columns, 1), count);
    // Rounds up: 7 cells in 3 columns make (7 + 2) / 3 = 3 rows.
    rowCount = (count + std::max(columns, 1) - 1) / std::max(columns, 1);
  }
  return {cols * cellSize.x + (cols - 1) * spacing.x, rowCount * cellSize.y + (rowCount - 1) * spacing.y};
}

void GridLayout::Awake() {
  // Must be read before the first Arrange resizes the graphic, or the grown size would become the
  // minimum.
  if (auto* g = gameObject()->GetComponent<Graphic>()) least_ = g->size;
}

void GridLayout::Place(int index, int& row, int& col) const {
  // Index 4 falls on row 1, column 1 with three columns, but on row 0, column 2 with `rows` at 2.
  if (rows > 0) {
    row = index % rows;
    col = index / rows;
  } else {
    row = index / std::max(columns, 1);
    col = index % std::max(columns, 1);
  }
}

Vec2 GridLayout::Fit(Vec2 block) {
  auto* g = gameObject()->GetComponent<Graphic>();
  if (!g) return {-block.x / 2, block.y / 2};
  Vec3& at = transform()->localPosition;
  if (rows > 0) {
    // Grows and shrinks to the right: the left edge stays where it was.
    float width = std::max(block.x, least_.x);
    // The graphic is centred on its object, so growing from 300 to 500 needs the object moved 100
    // right to hold the left edge.
    at.x += (width - g->size.x) / 2;
    g->size.x = width;
    return {-block.x / 2, block.y / 2};
  }
  // Grows and shrinks downwards: the top edge stays where it was.
  float height = std::max(block.y, least_.y);
  at.y += (g->size.y - height) / 2;
  g->size.y = height;
  return {-block.x / 2, height / 2};
}

void GridLayout::Arrange() {
  std::vector<Transform*> cells;
  for (Transform* child : transform()->children())
    if (child->gameObject->activeSelf() && !child->gameObject->destroyed()) cells.push_back(child);
  Vec2 topLeft = Fit(BlockSize(static_cast<int>(cells.size())));
  // Full rows span the block; the last row starts at the left like the others.
  for (size_t i = 0; i < cells.size(); ++i) {
    int row = 0, col = 0;
    Place(static_cast<int>(i), row, col);
    Vec3& p = cells[i]->localPosition;
    // Half a cell is added because a child's position is its centre: three 200 px columns stand at
    // -200, 0 and 200.
    ChangeField(p.x, topLeft.x + cellSize.x / 2 + col * (cellSize.x + spacing.x));
    ChangeField(p.y, topLeft.y - cellSize.y / 2 - row * (cellSize.y + spacing.y));
  }
}

}  // namespace eng
