// The grid layout: rows of cells from the top left; cells going away or hidden
// leave no hole; the graphic grows downwards to hold them and no smaller than it
// was. With rows set, a strip: columns from the left, the graphic growing rightwards.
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

TEST_F(GridLayoutTest, AStripFillsColumnsCentredWhileShortAndGrowsRightwards) {
  eng::GameObject* strip = world.CreateObject("Strip");
  auto* area = strip->AddComponent<eng::UIImage>();
  area->size = {500, 300};
  auto* layout = strip->AddComponent<eng::GridLayout>();
  layout->cellSize = {100, 200};
  layout->spacing = {20, 0};
  layout->rows = 1;
  std::vector<eng::GameObject*> cells;
  for (int i = 0; i < 2; ++i) cells.push_back(world.CreateObject("Cell", strip));
  layout->Arrange();
  // Two cells, 220 wide, centred in the 500 of the scene; the strip keeps its size.
  EXPECT_EQ(area->size.x, 500);
  EXPECT_EQ(cells[0]->transform().localPosition.x, -60);
  EXPECT_EQ(cells[1]->transform().localPosition.x, 60);
  EXPECT_EQ(cells[1]->transform().localPosition.y, 0) << "one row, centred down";
  for (int i = 0; i < 4; ++i) cells.push_back(world.CreateObject("Cell", strip));
  layout->Arrange();
  // Six cells need 700: the strip grows by 200 with its left edge (-250) kept.
  EXPECT_EQ(area->size.x, 700);
  EXPECT_EQ(strip->transform().localPosition.x, 100);
  EXPECT_EQ(cells[0]->transform().localPosition.x, -300);
  EXPECT_EQ(cells[5]->transform().localPosition.x, 300);
  for (int i = 2; i < 6; ++i) world.Destroy(cells[size_t(i)]);
  layout->Arrange();
  EXPECT_EQ(area->size.x, 500) << "never narrower than the scene made it";
  EXPECT_EQ(strip->transform().localPosition.x, 0);
  layout->rows = 2;
  EXPECT_EQ(layout->BlockSize(3).x, 220) << "two rows: three cells take two columns";
  EXPECT_EQ(layout->BlockSize(3).y, 400);
}

}  // namespace
