#pragma once
// The game's language codes beside the ISO 639 languages they are: the game names its languages
// as regions ("vn", "jp", "in"), the desktop (locales, fontconfig) by language ("vi", "ja", "hi").
#include <array>
#include <string>
#include <utility>

namespace host {

inline constexpr std::array<std::pair<const char*, const char*>, 12> kGameLanguages = {{
    {"en", "en"},
    {"vn", "vi"},
    {"id", "id"},
    {"in", "hi"},
    {"es", "es"},
    {"it", "it"},
    {"tr", "tr"},
    {"ru", "ru"},
    {"fr", "fr"},
    {"de", "de"},
    {"jp", "ja"},
    {"cn", "zh-cn"},
}};

// "jp" -> "ja"; empty for a code the game does not have.
inline std::string isoOfGameLanguage(const std::string& code) {
  for (const auto& [game, iso] : kGameLanguages)
    if (code == game) return iso;
  return {};
}

// "ja" (or "zh", "zh-tw") -> the game's code; empty for a language the game does not speak.
inline std::string gameLanguageOfIso(const std::string& iso) {
  const std::string lang = iso.substr(0, iso.find('-'));
  for (const auto& [game, isoCode] : kGameLanguages)
    if (lang == std::string(isoCode).substr(0, 2)) return game;
  return {};
}

}  // namespace host
