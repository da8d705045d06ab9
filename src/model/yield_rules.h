#pragma once
// The arithmetic of orchards and animal pens: what a harvest or a collection brings in and how
// much free room it asks for, kept apart from the scene objects so it can be read and tested on
// its own. Growth stages, the dialogs' bar and the skip price are the crop plot's rules
// (model/crop_rules.h): the three producers share them.
#include "content/catalog.h"

namespace olv {

inline constexpr int kFeedPerMeal = 5;
inline constexpr int kFertiliserSeconds = 20;  // orchard fertiliser ends the cycle this much sooner

struct OrchardHarvest {
  int fruit = 0, leaves = 0;
  // Units stored, and so the units the warehouse must hold: exactly fruit + leaves, so used
  // space stays equal to the goods stored (fertiliser's extra fruit counts in both).
  int amount() const { return fruit + leaves; }
};
// Each level adds one of each; fertiliser adds two fruit over the unfertilised yield.
inline OrchardHarvest orchardHarvest(int sanluong, int slLaKho, int mLv, bool isPhanbon) {
  return {sanluong + mLv + (isPhanbon ? 1 : -1), slLaKho + mLv - 1};
}

struct PenCollection {
  int product = 0, manure = 0;
  int amount() const { return product + manure; }
  // The free room a collection asks for: the manure's base yield more than it stores.
  int room(int sanluongphan) const { return amount() + sanluongphan; }
};
inline PenCollection penCollection(int sanluong, int sanluongphan, int mLv) {
  return {sanluong + mLv - 1, sanluongphan + mLv - 1};
}

inline int feedOf(int animal) { return animal + cat::kFeedBase; }

}  // namespace olv
