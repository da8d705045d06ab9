#pragma once
// The HUD buttons' actions: the feature that opens from a button registers what it does; a
// button nobody serves yet answers "comingsoon".
#include <functional>
#include <string>

namespace olv {

// HUD buttons by node name ("btnShop", "btnMisssion", "btnKho", "btnDaily", "btnOnline",
// "btnSetting").
void setHudAction(const std::string& button, std::function<void()> action);
void clearHudAction(const std::string& button);
// Runs the button's action; false when none is registered.
bool runHudAction(const std::string& button);

}  // namespace olv
