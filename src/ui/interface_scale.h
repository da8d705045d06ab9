#pragma once
// The interface scale of the settings: the HUD and the dialogs drawn from 80 % to 150 % of their
// fitted size, in steps, kept in the store (keys::kUiScale). The map keeps its own zoom. The HUD
// takes the size in full; a dialog the window cannot hold at it shows at the largest size it
// holds (eng::Engine::fitDialogs).
#include <span>

namespace olv::ui {

inline constexpr int kScaleSteps[] = {80, 90, 100, 110, 125, 150};
// The step chosen (absent or unreadable: 100; a value between steps: the nearest step).
int interfaceScale();
// The next step below (dir < 0) or above `percent`, held at the ends.
int nextInterfaceScale(int percent, int dir);
// Keeps `percent` (as a step) and applies it at once.
void setInterfaceScale(int percent);
// Applies the kept step to the running engine (at start and after a restore).
void applyInterfaceScale();
// The step in force: the HUD's size, as the engine has it.
int interfaceScaleInForce();

}  // namespace olv::ui
