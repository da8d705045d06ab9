#pragma once
// The short names shown under the mouse for buttons that show no name of their own (the HUD's
// icons, the move bar, close and info buttons, the language flags).
#include <string>
#include <vector>

#include "engine/node.h"

namespace olv {

// The translation key of the button's tooltip, or empty for a button without one.
std::string tooltipKey(const eng::Node& button);
// The tooltip's text in the player's language, empty for none. The language flags are named in
// their own language, whatever the player's is.
std::string tooltipText(const eng::Node& button);
// Every tooltip key (the layout check shows each one).
const std::vector<std::string>& tooltipKeys();

}  // namespace olv
