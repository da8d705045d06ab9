#pragma once
// The desktop's keyboard on the farm: shortcuts are taps on the control they name (so a
// covered, hidden or disabled control, or one the tutorial refuses, does nothing, exactly as a
// tap would), and Escape closes what is on top before the exit panel.
#include <string>

namespace olv {

// The control a shortcut key (eng::keys) taps: a HUD button, or a map object for the order
// board; empty for other keys.
std::string shortcutTarget(const std::string& key);
// Taps the shortcut's control when the player could tap it now; false when it did nothing.
bool runShortcut(const std::string& key);
// Taps the dismissing button (close, no, OK, later, cancel, or the move bar's cancel) that is on
// top and free to tap; false when none is.
bool closeTopDialog();
// A popup, notice or dialog is up: a backdrop covers the farm.
bool modalShown();

}  // namespace olv
