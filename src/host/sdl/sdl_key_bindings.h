#pragma once
// The desktop's keyboard shortcuts: the default keys of every meaning and the ones a player
// chose instead (by the key's place, SDL scancode names in the store). One instance for the
// process, read by the event translator.
#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "host/key_bindings.h"

namespace host::sdl {

class SdlKeyBindings final : public KeyBindings {
 public:
  std::vector<std::string> meanings() const override;
  std::string keyLabel(const std::string& meaning) const override;
  std::string boundName(const std::string& meaning) const override;
  bool bind(const std::string& meaning, const std::string& keyName) override;
  bool isKeyName(const std::string& keyName) const override;
  void resetAll() override;
  void capture(const std::string& meaning) override { capturing_ = meaning; }
  void cancelCapture() override { capturing_.clear(); }
  std::string capturing() const override { return capturing_; }

  // The meaning the player's own choice gives this key, nullptr for none.
  const char* chosenMeaning(SDL_Scancode sc) const;
  // Whether meaning still answers to its default key (no key of the player's own).
  bool usesDefault(const std::string& meaning) const { return !chosen_.count(meaning); }

 private:
  std::map<std::string, SDL_Scancode> chosen_;
  std::string capturing_;
};

SdlKeyBindings& sdlKeyBindings();

// Keys a player cannot take for a shortcut: Escape (back), F11 and Enter (fullscreen), the
// modifiers and the keys with no place of their own.
bool reservedKey(SDL_Scancode sc);

}  // namespace host::sdl
