#pragma once
// Animal pens: a hungry pen fed from the warehouse (its feed and used space) starts a production
// cycle; the cycle's produce and manure collected into the warehouse with the animals'
// experience.
#include "model/experience.h"
#include "model/outcome.h"

namespace olv {
struct BuildingID;
struct Catalog;
class PlayerInfo;
}  // namespace olv

namespace olv::model {

// Less than a meal of the animals' feed in the warehouse.
inline constexpr const char* kNoticeNotEnoughFeed = "notenoughfood";

struct PenFed {
  int feed = 0;  // the factory good eaten
  int units = 0;
  double readyAt = 0;  // game time
  int seconds = 0;     // the cycle's length
};

// Feeds a hungry, complete pen at game time `now`: one meal of its feed is taken and the
// production cycle runs, held for the next save (model/growth.h). Refused, changing nothing, when
// the catalog lacks the animal or the pen is fed or not complete (""), or a meal of feed is short.
Outcome<PenFed> feedPen(PlayerInfo& p, BuildingID& pen, const Catalog& c, double now);

struct PenCollected {
  int animal = 0;  // the pen's catalog id, also the product stored
  int product = 0, manure = 0;
  ExperienceGain experience;
};

// Collects a ready, complete pen: its product and manure into the warehouse and the animals'
// experience, the pen hungry again, saved once at the end. Refused, changing nothing, when the
// catalog lacks the animal or nothing is ready or the pen is not complete (""), or when the
// collection's room is not free.
Outcome<PenCollected> collectPen(PlayerInfo& p, BuildingID& pen, const Catalog& c, double now);

}  // namespace olv::model
