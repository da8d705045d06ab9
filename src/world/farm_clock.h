#pragma once
// The farm's timers brought to the clock for the live player (model::advance): the farm
// controller runs it when the farm loads, when the app comes back and every second, so the
// views only show the state the model keeps.
namespace olv {

// Does nothing before the player document and the content are loaded.
void advanceFarm();

}  // namespace olv
