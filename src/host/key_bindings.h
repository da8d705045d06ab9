#pragma once
// The keyboard's changeable shortcuts, as the game sees them: each meaning (eng::keys) has one
// key the player may choose, beside the fixed ones (the arrows, Home, the keypad's + and -,
// Escape). Keys are named by their place on the keyboard in the store ("B", "Left"), and
// shown by what the player's layout prints on them. The desktop fills it in; without one
// (headless tools, tests of other parts) nothing can be changed.
#include <string>
#include <vector>

namespace host {

// The key event (eng::HostEvent::Key) the desktop sends once the key of a shortcut was chosen
// (or the wait for it given up); its text names the shortcut's meaning.
inline constexpr const char* kKeyBound = "key-bound";

class KeyBindings {
 public:
  virtual ~KeyBindings() = default;
  // The meanings a player may bind, in the order the settings list them.
  virtual std::vector<std::string> meanings() const = 0;
  // What the key bound to meaning prints ("B", "Z" on AZERTY for the pan-up default).
  virtual std::string keyLabel(const std::string& meaning) const = 0;
  // The stored name of the key the player chose; empty while the default holds.
  virtual std::string boundName(const std::string& meaning) const = 0;
  // Binds the key named (a stored name); false, with nothing changed, for a name that is no
  // key or a key the game keeps for itself (Escape, F11, Enter, modifiers). A key bound to
  // another meaning moves here, and that meaning takes its default again.
  virtual bool bind(const std::string& meaning, const std::string& keyName) = 0;
  // Whether bind() would take the key named (for any meaning).
  virtual bool isKeyName(const std::string& keyName) const = 0;
  virtual void resetAll() = 0;
  // The next key pressed binds meaning instead of doing anything (Escape cancels); the
  // translator reports it as a kKeyBound key event.
  virtual void capture(const std::string& meaning) = 0;
  virtual void cancelCapture() = 0;
  virtual std::string capturing() const = 0;
};

KeyBindings* keyBindings();
void setKeyBindings(KeyBindings* bindings);

}  // namespace host
