/*
 * Plans a grid of equal cards and then positions nodes by that plan. The cards passed to
 * placeCards should be as many as planCards was given, since the row count centres the grid
 * vertically.
 */
#include "ui/card_grid.h"

#include <algorithm>
#include <cmath>

namespace olv::ui {

CardGrid planCards(size_t count, eng::Vec2 cell, eng::Vec2 area, bool fixedHeight) {
  CardGrid g;
  // An empty plan still has one column, so placeCards never divides by zero.
  if (count == 0 || cell.x <= 0 || cell.y <= 0 || area.x <= 0) return g;
  const int n = static_cast<int>(count);
  if (!fixedHeight) {
    // A scrolled list: full-size cards, as many a row as the width takes.
    g.columns = std::clamp(static_cast<int>(area.x / cell.x), 1, n);
    g.rows = (n + g.columns - 1) / g.columns;
    g.scale = std::min(1.0f, area.x / (static_cast<float>(g.columns) * cell.x));
  } else {
    g.scale = -1;
    // Five 100 by 100 cards in 300 by 200: one row gives scale 0.6, two rows of three give 1, so
    // two rows win.
    for (int rows = 1; rows <= n; ++rows) {
      const int cols = (n + rows - 1) / rows;
      const float s = std::min({1.0f, area.x / (static_cast<float>(cols) * cell.x),
                                area.y > 0 ? area.y / (static_cast<float>(rows) * cell.y) : 1.0f});
      // The small margin makes ties keep fewer rows.
      if (s > g.scale + 1e-4f) {
        g.scale = s;
        g.columns = cols;
        g.rows = rows;
      }
      if (s >= 1) break;  // the fewest rows at full size
    }
  }
  g.step = {cell.x * g.scale, cell.y * g.scale};
  return g;
}

void placeCards(const std::vector<eng::Node*>& cards, const CardGrid& g, eng::Vec2 centre) {
  const int n = static_cast<int>(cards.size());
  for (int i = 0; i < n; ++i) {
    eng::Node* c = cards[static_cast<size_t>(i)];
    if (!c) continue;
    // With 5 cards in 3 columns, the last card is column 1 of a row of 2, half a step right of
    // centre.
    const int r = i / g.columns, col = i % g.columns;
    const int inRow = std::min(g.columns, n - r * g.columns);  // the last row is centred too
    c->setPosition(
        centre.x + (static_cast<float>(col) - (static_cast<float>(inRow) - 1) / 2) * g.step.x,
        centre.y + ((static_cast<float>(g.rows) - 1) / 2 - static_cast<float>(r)) * g.step.y);
    c->setScale(g.scale);
  }
}

}  // namespace olv::ui
