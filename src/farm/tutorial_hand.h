#pragma once
// Small tutorial helpers the farm's buildings share.
#include "engine/routine.h"

namespace olv {

// Hides the tutorial hand shown now for a while (a tap completed the building it points at),
// then shows it again if it still exists. Start it on the tapped building.
eng::Routine hideTutorialHandFor(double seconds);

}  // namespace olv
