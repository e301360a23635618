#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

namespace eng {

void GridLayout::Describe(TypeBuilder<GridLayout>& t) {
  t.Field("cellSize", &GridLayout::cellSize).Field("spacing", &GridLayout::spacing).Field("columns", &GridLayout::columns);
}

Vec2 GridLayout::BlockSize(int count) const {
  if (count <= 0) return {0, 0};
  int cols = std::min(std::max(columns, 1), count);
  int rows = (count + std::max(columns, 1) - 1) / std::max(columns, 1);
  return {cols * cellSize.x + (cols - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
}

void GridLayout::Awake() {
  if (auto* g = gameObject()->GetComponent<Graphic>()) leastHeight_ = g->size.y;
}

void GridLayout::Arrange() {
  std::vector<Transform*> cells;
  for (Transform* child : transform()->children())
    if (child->gameObject->activeSelf() && !child->gameObject->destroyed()) cells.push_back(child);
  int cols = std::max(columns, 1);
  Vec2 block = BlockSize(static_cast<int>(cells.size()));
  float top = block.y / 2;
  if (auto* g = gameObject()->GetComponent<Graphic>()) {
    // Grows and shrinks downwards: the top edge stays where it was.
    float height = std::max(block.y, leastHeight_);
    transform()->localPosition.y += (g->size.y - height) / 2;
    g->size.y = height;
    top = height / 2;
  }
  // Full rows span the block; the last row starts at the left like the others.
  float left = -block.x / 2 + cellSize.x / 2;
  for (size_t i = 0; i < cells.size(); ++i) {
    int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
    Vec3& p = cells[i]->localPosition;
    p.x = left + col * (cellSize.x + spacing.x);
    p.y = top - cellSize.y / 2 - row * (cellSize.y + spacing.y);
  }
}

}  // namespace eng
