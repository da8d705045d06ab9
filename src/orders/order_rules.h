#pragma once
// The order board's fixed rules: how many slots a level opens and which orders a fresh board
// starts with. The content validator checks the authored order table against them.

namespace olv {

// Order slots open at a player level (1 at level 1, 2 at 2-3, ... 8 from 12).
int orderSlots(int level);

// The first orders put on the eight slots of a fresh board, slot by slot.
inline constexpr int kFirstOrders[8] = {0, 2, 15, 22, 28, 29, 36, 39};

}  // namespace olv
