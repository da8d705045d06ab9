#pragma once
// The warehouse's one capacity shared by the four inventories, as every rule that brings goods
// in or takes them out applies it. Used space (PlayerInfo.succhua) is a counter of its own: each
// rule changes it by the amount of goods it moves, so it stays equal to the goods stored.
namespace olv {

class PlayerInfo;

// Whether `amount` more units fit: a warehouse filled exactly to its capacity is allowed.
bool warehouseFits(const PlayerInfo& p, int amount);
// Free units (capacity minus used space; may be negative on a damaged document).
int warehouseFree(const PlayerInfo& p);
// Changes the used space by `delta` (held within the int range).
void addToWarehouse(PlayerInfo& p, int delta);

}  // namespace olv
