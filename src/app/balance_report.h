#pragma once
// `olvarin --balance-report`: what the content makes of a player's time, in plain text. Per
// crop, orchard, pen and factory recipe the money and experience per minute at its unlock level;
// the minutes of active play from each level to the next with what a player can own by then; and
// what buying goods in the produce shop and shipping them in orders yields.
#include <string>

#include "content/catalog.h"

namespace olv {

std::string balanceReport(const Catalog& c);

}  // namespace olv
