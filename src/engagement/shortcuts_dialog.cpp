/*
 * Runs the dialog that rebinds keyboard shortcuts and keeps the bindings and the store in step. A
 * tap on a key starts a capture in the host's key bindings; the finished capture comes back as a
 * key event, on which the chosen keys are written and the labels redrawn. At start the stored
 * names are fed back into the bindings. The bindings hold what is in force, and the store holds
 * just the player's departures from the defaults.
 */
#include "engagement/shortcuts_dialog.h"

#include "base/log.h"
#include "engagement/settings.h"
#include "host/key_bindings.h"
#include "host/services.h"
#include "state/store_keys.h"
#include "ui/widgets.h"

namespace olv {

DialogShortcuts* DialogShortcuts::instance = nullptr;

namespace {

std::string storeKey(const std::string& meaning) {
  return keys::withName(keys::kKeyBindPrefix, meaning);
}

eng::Node* rowOf(eng::Node* dialog, const std::string& meaning) {
  return ui::child(dialog, ("row_" + meaning).c_str());
}

}  // namespace

void applyStoredKeyBindings() {
  host::KeyBindings* b = host::keyBindings();
  // Without bindings or without a store there is nothing to apply, and the defaults stay in force.
  if (!b || !host::services().store) return;
  host::KeyValueStore& s = host::store();
  for (const std::string& m : b->meanings()) {
    const auto name = keys::readStringKey(s, storeKey(m));
    // An empty name means nothing was kept for this shortcut. A name that bind refuses is logged
    // but left in the store.
    if (name.empty() || b->bind(m, name)) continue;
    base::logLine("Store key " + storeKey(m) + " holds '" + name +
                  "', which is no key a shortcut can take; its default key is used and the " +
                  "value kept");
  }
}

void DialogShortcuts::awake() {
  instance = this;
  dim_ = ui::child(node(), "dim");
  dialog_ = ui::child(node(), "dialog");
  if (host::KeyBindings* b = host::keyBindings()) {
    for (const std::string& m : b->meanings()) {
      eng::Node* row = rowOf(dialog_, m);
      // The meaning is captured by value because the loop's reference does not outlive awake, and
      // the bindings are fetched again at the tap.
      onClickWithSound(row, "btnKey", [this, m] {
        host::KeyBindings* kb = host::keyBindings();
        if (!kb) return;
        kb->capture(m);
        // Redraws at once so that the tapped row shows its prompt while it waits.
        showKeys();
      });
    }
  }
  onClickWithSound(dialog_, "btnDefaults", [this] {
    host::KeyBindings* b = host::keyBindings();
    if (!b || !host::services().store) return;
    // The player asks for the defaults: every kept key goes, readable or not.
    b->resetAll();
    keys::GameStoreBatch batch;
    for (const std::string& m : b->meanings()) host::store().deleteKey(storeKey(m));
    host::store().flush();
    showKeys();
  });
  onClickWithSound(dialog_, "btnClose", [this] { close(); });
}

void DialogShortcuts::start() { applyStoredKeyBindings(); }

void DialogShortcuts::onDestroy() {
  if (instance == this) instance = nullptr;
}

void DialogShortcuts::onKey(const std::string& key) {
  // Other key meanings arrive here too; just the one reporting a finished binding leads to a save.
  if (key != host::kKeyBound) return;
  keep();
  showKeys();
}

void DialogShortcuts::Open() {
  showKeys();
  ui::show(dim_, true);
  ui::show(dialog_, true);
}

void DialogShortcuts::close() {
  // A capture still waiting is dropped first, or the next key pressed after closing would be taken
  // as the new shortcut.
  if (host::KeyBindings* b = host::keyBindings()) b->cancelCapture();
  ui::show(dialog_, false);
  ui::show(dim_, false);
}

bool DialogShortcuts::isOpen() const { return dialog_ && dialog_->activeSelf(); }

void DialogShortcuts::showKeys() {
  host::KeyBindings* b = host::keyBindings();
  if (!b) return;
  const std::string waiting = b->capturing();
  for (const std::string& m : b->meanings()) {
    eng::Node* key = ui::child(rowOf(dialog_, m), "btnKey");
    // At most one row matches, as the bindings report a single waiting meaning; the rest show
    // their current key, or a dash for none.
    if (m == waiting) {
      ui::setTranslatedText(key, "keypress");
    } else {
      const std::string label = b->keyLabel(m);
      ui::setLabelText(key, label.empty() ? "\u2014" : label);  // none
    }
  }
}

void DialogShortcuts::keep() {
  host::KeyBindings* b = host::keyBindings();
  if (!b || !host::services().store) return;
  host::KeyValueStore& s = host::store();
  keys::GameStoreBatch batch;
  for (const std::string& m : b->meanings()) {
    const std::string key = storeKey(m);
    const std::string name = b->boundName(m);
    if (!name.empty()) {
      s.setString(key, name);
      continue;
    }
    // Back on its default: a key the player had chosen goes; one the game could not read
    // stays as it was.
    const auto stored = keys::readStringKey(s, key);
    // A stored name that is a valid key must be an earlier choice, so it is deleted; an unreadable
    // one fails isKeyName and survives.
    if (!stored.empty() && b->isKeyName(stored)) s.deleteKey(key);
  }
  s.flush();
}

}  // namespace olv
