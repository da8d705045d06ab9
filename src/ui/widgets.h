#pragma once
// The game's UI kit: finding scene objects, reaching the label, sprite or button of a view,
// wiring buttons, writing plain and translated texts, and building templates into the scene.
// Every dialog and map object uses these, so each lookup rule lives in one place.
#include <functional>
#include <string>
#include <string_view>

#include "engine/components.h"
#include "engine/geometry.h"
#include "engine/node.h"

namespace olv::ui {

// A scene object by path or name (the loaded scene first, then the long-lived services).
eng::Node* find(std::string_view path);

// The named object under root, and its label, sprite or button (nullptr when absent).
inline eng::Node* child(eng::Node* root, const char* name) {
  return root ? root->find(name) : nullptr;
}
inline eng::Label* label(eng::Node* root, const char* name) {
  eng::Node* n = child(root, name);
  return n ? n->getInChildren<eng::Label>() : nullptr;
}
inline eng::Sprite* sprite(eng::Node* root, const char* name) {
  eng::Node* n = child(root, name);
  return n ? n->sprite() : nullptr;
}
inline eng::Button* button(eng::Node* root, const char* name) {
  eng::Node* n = child(root, name);
  return n ? n->button() : nullptr;
}
// Connects the named button to fn (nothing when the view has no such button).
inline void onClick(eng::Node* root, const char* name, std::function<void()> fn) {
  if (eng::Button* b = button(root, name)) b->addListener(std::move(fn));
}
inline void setText(eng::Label* l, const std::string& text) {
  if (l) l->setText(text);
}
inline void show(eng::Node* n, bool on) {
  if (n) n->setActive(on);
}

// Writes the Label of n, or of its first Label descendant. Does nothing without one.
void setLabelText(eng::Node* n, const std::string& text);
// The same with the translation of key, in the player's language (font and shaping follow it).
void setTranslatedText(eng::Node* n, const std::string& key);
// The translation of key in the player's language.
std::string tr(const std::string& key);

// Builds a template under parent (at the end of its children). nullptr when it cannot be built.
eng::Node* instantiateUnder(eng::Node* parent, const std::string& templateId);

// Frame time of the engine (seconds since it started).
double frameTime();
// Where a map point shows on the screen, in canvas units from the canvas centre (y up).
eng::Vec2 mapToCanvas(eng::Vec2 world);

}  // namespace olv::ui
