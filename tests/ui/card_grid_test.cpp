// Rows of cards fill their area's width: full size while they fit, then the grid that loses the
// least size; a scrolled list keeps full-size cards and grows downwards.
#include "ui/card_grid.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(CardGrid, CardsFitTheirArea) {
  struct Case {
    size_t count;
    eng::Vec2 cell, area;
    bool fixedHeight;
    int columns, rows;
    float scale;
  };
  const Case cases[] = {
      {5, {112, 140}, {700, 140}, true, 5, 1, 1.0f},          // one row at full size
      {7, {112, 140}, {700, 140}, true, 7, 1, 700.0f / 784},  // seven unlocks shrink on one row
      {12, {44, 44}, {360, 90}, true, 6, 2, 1.0f},            // product icons on two rows
      {30, {150, 160}, {640, 470}, false, 4, 8, 1.0f},        // the warehouse scrolls
  };
  for (const Case& c : cases) {
    const olv::ui::CardGrid g = olv::ui::planCards(c.count, c.cell, c.area, c.fixedHeight);
    EXPECT_EQ(g.columns, c.columns) << c.count;
    EXPECT_EQ(g.rows, c.rows) << c.count;
    EXPECT_FLOAT_EQ(g.scale, c.scale) << c.count;
    if (c.fixedHeight) {
      EXPECT_LE(g.columns * g.step.x, c.area.x + 0.01f) << c.count;
    }
  }
}

TEST(CardGrid, RowsAreCentredOnTheArea) {
  std::vector<std::unique_ptr<eng::Node>> owned;
  std::vector<eng::Node*> cards;
  for (int i = 0; i < 3; ++i) {
    owned.push_back(std::make_unique<eng::Node>());
    cards.push_back(owned.back().get());
  }
  const olv::ui::CardGrid g = olv::ui::planCards(3, {100, 100}, {200, 200}, true);  // 2 + 1
  olv::ui::placeCards(cards, g, {10, -20});
  EXPECT_FLOAT_EQ(cards[0]->position().x, -40);
  EXPECT_FLOAT_EQ(cards[1]->position().x, 60);
  EXPECT_FLOAT_EQ(cards[2]->position().x, 10);  // the last row is centred too
  EXPECT_FLOAT_EQ(cards[0]->position().y, 30);
  EXPECT_FLOAT_EQ(cards[2]->position().y, -70);
}

}  // namespace
