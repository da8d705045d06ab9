/*
 * Finds the font files of each face on disk and hands out opened SDL_ttf fonts. The constructor
 * starts SDL_ttf and opens one coverage font per face, which provides uses for glyph lookups; font
 * opens the sizes and styles asked for and caches them. The library owns the fonts it returns, so
 * they must not be used after it is destroyed.
 */
#include "host/sdl/font_library.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/log.h"

namespace host::sdl {

namespace fs = std::filesystem;

std::vector<std::string> defaultFontDirs() {
  return {"/usr/share/fonts", "/usr/local/share/fonts"};
}

// The first match for a face is kept, so earlier directories take priority. Errors go to ec
// instead of throwing: a missing directory is skipped, and a failed step ends the walk of that
// directory alone.
FontFiles findFontFiles(const std::vector<std::string>& dirs) {
  static const std::array<const char*, kFaceCount> kRegular = {
      "NotoSans-Regular.ttf", "NotoSansDevanagari-Regular.ttf", "DroidSansFallbackFull.ttf",
      "NotoColorEmoji.ttf"};
  static const std::array<const char*, kFaceCount> kBold = {
      "NotoSans-Bold.ttf", "NotoSansDevanagari-Bold.ttf", nullptr, nullptr};
  FontFiles out;
  for (const std::string& dir : dirs) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) continue;
    for (fs::recursive_directory_iterator
             it(dir, fs::directory_options::skip_permission_denied, ec),
         end;
         !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      const std::string name = it->path().filename().string();
      for (int f = 0; f < kFaceCount; ++f) {
        if (out.regular[f].empty() && name == kRegular[f]) out.regular[f] = it->path().string();
        if (kBold[f] && out.bold[f].empty() && name == kBold[f]) out.bold[f] = it->path().string();
      }
    }
  }
  return out;
}

FontLibrary::FontLibrary(const std::vector<std::string>& searchDirs)
    : FontLibrary(findFontFiles(searchDirs)) {}

FontLibrary::FontLibrary(FontFiles files) : files_(std::move(files)) {
  if (TTF_Init() != 0) {
    base::logWarning(std::string("SdlText cannot start SDL_ttf: ") + TTF_GetError());
    // With no file names left, hasFace is false and font returns nullptr before it reaches
    // SDL_ttf.
    files_ = {};
    return;
  }
  ttfReady_ = true;
  static const std::array<const char*, kFaceCount> kNames = {
      "NotoSans", "NotoSansDevanagari", "DroidSansFallbackFull", "NotoColorEmoji"};
  for (int f = 0; f < kFaceCount; ++f) {
    if (files_.regular[f].empty()) {
      base::logWarning(std::string("SdlText font not found: ") + kNames[f]);
      continue;
    }
    // Whether a glyph exists does not depend on the size, so a small one serves; the emoji bitmaps
    // need their native size.
    coverage_[f] = open(f, f == kFaceEmoji ? kEmojiNativePx : 16, false, 0);
    // A file that will not open counts as missing from here on.
    if (!coverage_[f]) files_.regular[f].clear();
  }
}

// Fonts have to be closed before TTF_Quit shuts the library down.
FontLibrary::~FontLibrary() {
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  for (TTF_Font* f : coverage_)
    if (f) TTF_CloseFont(f);
  if (ttfReady_) TTF_Quit();
}

bool FontLibrary::provides(int face, char32_t cp) {
  if (face < 0 || face >= kFaceCount || !coverage_[face]) return false;
  return TTF_GlyphIsProvided32(coverage_[face], static_cast<Uint32>(cp)) != 0;
}

TTF_Font* FontLibrary::open(int face, int px, bool bold, int outlinePx) {
  const bool boldFile = bold && !files_.bold[face].empty();
  const std::string& path = boldFile ? files_.bold[face] : files_.regular[face];
  TTF_Font* font = TTF_OpenFont(path.c_str(), px);
  if (!font) {
    base::logWarning("SdlText cannot open " + path + ": " + TTF_GetError());
    return nullptr;
  }
  // Bold is synthesised just when no bold file was found, or a real bold face would be thickened
  // twice.
  if (bold && !boldFile && face != kFaceEmoji) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  if (outlinePx > 0) TTF_SetFontOutline(font, outlinePx);
  // Conjuncts and vowel signs only form when HarfBuzz knows the script.
  if (face == kFaceDevanagari) TTF_SetFontScriptName(font, "Deva");
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  return font;
}

TTF_Font* FontLibrary::font(int face, int px, bool bold, int outlinePx) {
  if (face < 0 || face >= kFaceCount || !hasFace(face)) return nullptr;
  // Fixed values give all emoji requests the same cache key, so one font serves them.
  if (face == kFaceEmoji) {
    px = kEmojiNativePx;
    bold = false;
    outlinePx = 0;
  }
  px = std::max(px, 1);
  const auto key = std::make_tuple(face, px, bold, outlinePx);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  // A font that fails to open is remembered as missing, so it is reported once.
  TTF_Font* f = open(face, px, bold, outlinePx);
  fonts_.emplace(key, f);
  return f;
}

}  // namespace host::sdl
