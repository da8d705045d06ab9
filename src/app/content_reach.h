#pragma once
// What a player can actually reach, level by level, walking the tables as the shop, the fields,
// the pens and the factories would let them: the level-up list announces only what can be
// bought or is given at that level, every good has a way to be made and a use, every recipe's
// inputs can be had when the recipe can be made, every shop offer has its picture and its name
// in all languages. One of the content validator's checks (checkCatalog).
#include <string>
#include <vector>

#include "app/content_check.h"
#include "content/catalog.h"

namespace olv {

// The first level at which a player can have each thing; kUnreachable when never.
struct Reach {
  static constexpr int kUnreachable = 1 << 30;
  std::vector<int> crop, fruit, animal, good;  // goods by category
};
Reach computeReach(const Catalog& c);

// The level from which the build shop sells that catalog row (its unlock level when a shop row
// offers it); kUnreachable when no row does.
int offerLevel(const Catalog& c, cat::LoaiBuild loai, int id);

// Adds "file: row N: field: problem" lines for every rule above that the content breaks.
void checkReach(const Catalog& c, const ContentRefs& refs, std::vector<std::string>& problems);

}  // namespace olv
