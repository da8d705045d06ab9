#include "host/sdl/sdl_key_bindings.h"

#include "engine/host_event.h"

namespace host::sdl {

namespace {

// The default key of each bindable meaning: letters by what the layout prints, the panning
// keys by their place (W A S D under the left hand on any layout).
struct Default {
  const char* meaning;
  SDL_Keycode printed;  // SDLK_UNKNOWN: by place
  SDL_Scancode place;
};
const Default kDefaults[] = {
    {eng::keys::kShop, SDLK_b, SDL_SCANCODE_UNKNOWN},
    {eng::keys::kWarehouse, SDLK_i, SDL_SCANCODE_UNKNOWN},
    {eng::keys::kOrders, SDLK_o, SDL_SCANCODE_UNKNOWN},
    {eng::keys::kMissions, SDLK_m, SDL_SCANCODE_UNKNOWN},
    {eng::keys::kHome, SDLK_h, SDL_SCANCODE_UNKNOWN},
    {eng::keys::kZoomIn, SDLK_PLUS, SDL_SCANCODE_UNKNOWN},
    {eng::keys::kZoomOut, SDLK_MINUS, SDL_SCANCODE_UNKNOWN},
    {eng::keys::kPanLeft, SDLK_UNKNOWN, SDL_SCANCODE_A},
    {eng::keys::kPanRight, SDLK_UNKNOWN, SDL_SCANCODE_D},
    {eng::keys::kPanUp, SDLK_UNKNOWN, SDL_SCANCODE_W},
    {eng::keys::kPanDown, SDLK_UNKNOWN, SDL_SCANCODE_S},
};

const Default* defaultOf(const std::string& meaning) {
  for (const Default& d : kDefaults)
    if (meaning == d.meaning) return &d;
  return nullptr;
}

// Where a default key sits: the layout's place of its letter (a US keyboard's, without a
// keyboard map).
SDL_Scancode defaultPlace(const Default& d) {
  if (d.printed == SDLK_UNKNOWN) return d.place;
  const SDL_Scancode sc = SDL_GetScancodeFromKey(d.printed);
  if (sc != SDL_SCANCODE_UNKNOWN) return sc;
  if (d.printed >= SDLK_a && d.printed <= SDLK_z)
    return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (d.printed - SDLK_a));
  return d.printed == SDLK_PLUS ? SDL_SCANCODE_EQUALS : SDL_SCANCODE_MINUS;
}

}  // namespace

bool reservedKey(SDL_Scancode sc) {
  switch (sc) {
    case SDL_SCANCODE_UNKNOWN:
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
    case SDL_SCANCODE_F11:
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
    case SDL_SCANCODE_LGUI:
    case SDL_SCANCODE_RGUI:
      return true;
    default:
      return sc >= SDL_NUM_SCANCODES;
  }
}

std::vector<std::string> SdlKeyBindings::meanings() const {
  std::vector<std::string> out;
  for (const Default& d : kDefaults) out.push_back(d.meaning);
  return out;
}

std::string SdlKeyBindings::keyLabel(const std::string& meaning) const {
  SDL_Keycode kc = SDLK_UNKNOWN;
  if (auto it = chosen_.find(meaning); it != chosen_.end()) {
    kc = SDL_GetKeyFromScancode(it->second);
  } else if (const Default* d = defaultOf(meaning)) {
    // Its default key was taken for another shortcut: it has none now (the arrows still pan).
    if (chosenMeaning(defaultPlace(*d))) return "";
    kc = d->printed != SDLK_UNKNOWN ? d->printed : SDL_GetKeyFromScancode(d->place);
  }
  std::string name = SDL_GetKeyName(kc);
  // Without a keyboard map (no display) a key is named by its place.
  if (name.empty())
    if (const Default* d = defaultOf(meaning); d && usesDefault(meaning))
      name =
          d->printed != SDLK_UNKNOWN ? SDL_GetKeyName(d->printed) : SDL_GetScancodeName(d->place);
  if (name.empty())
    if (auto it = chosen_.find(meaning); it != chosen_.end())
      name = SDL_GetScancodeName(it->second);
  return name;
}

std::string SdlKeyBindings::boundName(const std::string& meaning) const {
  auto it = chosen_.find(meaning);
  return it == chosen_.end() ? std::string() : SDL_GetScancodeName(it->second);
}

bool SdlKeyBindings::bind(const std::string& meaning, const std::string& keyName) {
  if (!defaultOf(meaning)) return false;
  if (!isKeyName(keyName)) return false;
  const SDL_Scancode sc = SDL_GetScancodeFromName(keyName.c_str());
  // One key, one meaning: whoever had it goes back to its default.
  for (auto it = chosen_.begin(); it != chosen_.end();)
    it = it->second == sc && it->first != meaning ? chosen_.erase(it) : std::next(it);
  chosen_[meaning] = sc;
  return true;
}

bool SdlKeyBindings::isKeyName(const std::string& keyName) const {
  return !reservedKey(SDL_GetScancodeFromName(keyName.c_str()));
}

void SdlKeyBindings::resetAll() {
  chosen_.clear();
  capturing_.clear();
}

const char* SdlKeyBindings::chosenMeaning(SDL_Scancode sc) const {
  for (const auto& [meaning, key] : chosen_)
    if (key == sc)
      if (const Default* d = defaultOf(meaning)) return d->meaning;
  return nullptr;
}

SdlKeyBindings& sdlKeyBindings() {
  static SdlKeyBindings bindings;
  return bindings;
}

}  // namespace host::sdl
