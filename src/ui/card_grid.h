#pragma once
// Rows of cards (level-up unlocks, warehouse goods, product icons) laid out to the width of the
// area that holds them, instead of at fixed offsets.
#include <vector>

#include "engine/node.h"

namespace olv::ui {

struct CardGrid {
  int columns = 1, rows = 0;
  float scale = 1;   // applied to every card
  eng::Vec2 step{};  // distance between card centres (scaled)
};

// Cards of size `cell` (with their spacing) in an area of `area` units: as many columns as fit
// (all of them on one row when `oneRow` and they fit at scale 1). When the cards do not fit at
// full size the grid takes the rows and columns that lose the least size; they shrink uniformly.
// With `fixedHeight` false (a scrolled list) the rows may run past the area's height instead.
CardGrid planCards(size_t count, eng::Vec2 cell, eng::Vec2 area, bool fixedHeight);

// Places the cards centred on `centre` (a point in their parent) by the plan, top row first.
void placeCards(const std::vector<eng::Node*>& cards, const CardGrid& grid, eng::Vec2 centre);

}  // namespace olv::ui
