#pragma once
// The farm's named animations: "imgExp" (a counter bumps when a reward arrives) and "tap" (the
// tutorial hand nudging at its target).

namespace olv::ui {

// Safe to call more than once.
void registerFarmAnimations();

}  // namespace olv::ui
