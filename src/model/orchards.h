#pragma once
// Orchards: a tree's fruit cycle started, its fruit and silo leaves harvested into the
// warehouse with its experience (the next cycle starting in the same action), and the orchard
// fertiliser that adds fruit and ends the cycle sooner.
#include "model/experience.h"
#include "model/outcome.h"

namespace olv {
struct BuildingID;
struct Catalog;
class PlayerInfo;
}  // namespace olv

namespace olv::model {

// No orchard fertiliser in the warehouse; the tree has one already.
inline constexpr const char* kNoticeNoOrchardFertiliser = "notenoughfertilizer";
inline constexpr const char* kNoticeOrchardFertilisedAlready = "usedfertilizer";

struct OrchardCycleStarted {
  double ripeAt = 0;  // game time
};

// Starts `orchard`'s fruit cycle at game time `now` (free): unfertilised, ripe after its row's
// time (the record's own when the catalog lacks the row), held for the next save (model/growth.h).
OrchardCycleStarted startOrchardCycle(BuildingID& orchard, const Catalog& c, double now);

struct OrchardHarvested {
  int tree = 0;  // the orchard's catalog id, also the fruit stored
  int fruit = 0, leaves = 0;
  bool fertilised = false;
  ExperienceGain experience;
  double nextRipeAt = 0;
};

// Harvests a ripe, complete orchard: fruit and leaves into the warehouse, the tree's
// experience, and the next cycle started, saved once at the end. Refused, changing nothing,
// when the catalog lacks the tree or it is not ripe or not complete (""), or when fruit and
// leaves do not fit.
Outcome<OrchardHarvested> harvestOrchard(PlayerInfo& p, BuildingID& orchard, const Catalog& c,
                                         double now);

struct OrchardFertilised {
  double ripeAt = 0;  // the cycle's new end
};

// Takes one orchard fertiliser for a growing, complete, unfertilised tree: one more fruit at the
// harvest and the cycle ends sooner, held for the next save. Refused, changing nothing, when none
// is held, the tree is not growing or not complete (""), or it has one already.
Outcome<OrchardFertilised> fertiliseOrchard(PlayerInfo& p, BuildingID& orchard, double now);

}  // namespace olv::model
