#pragma once
// Small pieces the farm's features share: writing labels, building templates into the scene,
// one-shot sounds, and the HUD buttons' actions (features register what their button opens; a
// button nobody serves yet answers "comingsoon").
#include <functional>
#include <string>
#include <string_view>

#include "engine/node.h"

namespace olv {

// A scene object by path or name (the loaded scene first, then the long-lived services).
eng::Node* findInScene(std::string_view path);
// Writes the Label of n, or of its first Label descendant. Does nothing without one.
void setLabelText(eng::Node* n, const std::string& text);
// The same with the translation of key, in the player's language (font and shaping follow it).
void setTranslatedText(eng::Node* n, const std::string& key);
// Builds a template under parent (at the end of its children). nullptr when it cannot be built.
eng::Node* instantiateUnder(eng::Node* parent, const std::string& templateId);

// Plays "sfx/<name>" once on the effects channel, unless the player turned sounds off.
void playSfx(const std::string& name);

// The farm's named animations: "imgExp" (a counter bumps when a reward arrives) and "tap" (the
// tutorial hand nudging at its target). Safe to call more than once.
void registerFarmAnimations();

// HUD buttons by node name ("btnShop", "btnMisssion", "btnKho", "btnDaily", "btnOnline",
// "btnSetting"): the feature that opens from the button registers its action here.
void setHudAction(const std::string& button, std::function<void()> action);
void clearHudAction(const std::string& button);
// Runs the button's action; false when none is registered.
bool runHudAction(const std::string& button);

}  // namespace olv
