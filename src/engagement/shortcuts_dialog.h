#pragma once
// The keys and controller dialog, opened from the settings: every keyboard shortcut with the
// key it answers to (a tap on the key waits for the new one; Escape gives up), the defaults
// back with one button, and what the controller's sticks and buttons do. The player's keys are
// kept in the store ("keybind" + meaning) and applied at every start; a stored key that names
// no key leaves the default in force and stays as it was.
#include <string>
#include <vector>

#include "engine/behaviour.h"

namespace olv {

class DialogShortcuts : public eng::Behaviour {
 public:
  static DialogShortcuts* instance;
  std::string typeName() const override { return "DialogShortcuts"; }
  void awake() override;
  void start() override;
  void onDestroy() override;
  void onKey(const std::string& key) override;

  void Open();
  void close();
  bool isOpen() const;

 private:
  void showKeys();
  // Writes the player's keys to the store (the defaults as absent keys).
  void keep();
  eng::Node* dialog_ = nullptr;
  eng::Node* dim_ = nullptr;
};

// Applies the keys kept in the store to the desktop's bindings (start-up and tests).
void applyStoredKeyBindings();

}  // namespace olv
