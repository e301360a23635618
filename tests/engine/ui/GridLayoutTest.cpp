// The grid layout: rows of cells from the top left; cells going away or hidden
// leave no hole; the graphic grows downwards to hold them and no smaller than it was.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/UIImage.h"
#include "tests/support/TestWorld.h"

namespace {

class GridLayoutTest : public test::WorldTest {};

TEST_F(GridLayoutTest, CellsFillRowsFromTheTopLeftWithoutHoles) {
  eng::GameObject* grid = world.CreateObject("Grid");
  auto* area = grid->AddComponent<eng::UIImage>();
  area->size = {500, 300};
  auto* layout = grid->AddComponent<eng::GridLayout>();
  layout->cellSize = {100, 200};
  layout->spacing = {10, 20};
  layout->columns = 3;
  std::vector<eng::GameObject*> cells;
  for (int i = 0; i < 6; ++i) cells.push_back(world.CreateObject("Cell", grid));
  cells[1]->SetActive(false);
  world.Destroy(cells[2]);
  layout->Arrange();
  // Four cells take part: a full row of three and one below, at the left; the
  // area grows from 300 to 420 with its top edge (150) kept.
  EXPECT_EQ(area->size.y, 420);
  EXPECT_EQ(grid->transform().localPosition.y, -60);
  struct Want {
    int cell;
    float x, y;
  };
  for (Want w : {Want{0, -110, 110}, Want{3, 0, 110}, Want{4, 110, 110}, Want{5, -110, -110}}) {
    SCOPED_TRACE(w.cell);
    EXPECT_EQ(cells[size_t(w.cell)]->transform().localPosition.x, w.x);
    EXPECT_EQ(cells[size_t(w.cell)]->transform().localPosition.y, w.y);
  }
  for (int i : {3, 4, 5}) world.Destroy(cells[size_t(i)]);
  layout->Arrange();
  EXPECT_EQ(area->size.y, 300) << "never below the scene's height";
  EXPECT_EQ(grid->transform().localPosition.y, 0);
  EXPECT_EQ(cells[0]->transform().localPosition.y, 50) << "the first row hangs from the top edge";
  EXPECT_EQ(layout->BlockSize(0).x, 0);
  EXPECT_EQ(layout->BlockSize(2).x, 210) << "a single short row is only as wide as its cells";
}

}  // namespace
