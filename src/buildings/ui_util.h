#pragma once
// Lookups the dialogs use on their own views: a named label, sprite or button under a node,
// and wiring a button to a handler.
#include <functional>
#include <string>

#include "engine/components.h"
#include "engine/node.h"

namespace olv::ui {

inline eng::Node* child(eng::Node* root, const char* name) { return root ? root->find(name) : nullptr; }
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

}  // namespace olv::ui
