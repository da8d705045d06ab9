/*
 * Finds the font files for a fixed chain of four faces and opens them with SDL_ttf on demand. The
 * lookup asks fontconfig first and walks the font folders by file name only when something is
 * still missing; the paths and face indices it yields feed FontLibrary. The library holds one
 * coverage font per face to answer whether a glyph exists, while font() opens and caches the
 * sized, bold and outlined variants. A language change can swap the Han face and close its fonts,
 * so pointers to them must not be kept across setLanguage().
 */
#include "host/sdl/font_library.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/log.h"

namespace host::sdl {

namespace fs = std::filesystem;

std::vector<std::string> defaultFontDirs() {
  return {"/usr/share/fonts", "/usr/local/share/fonts"};
}

namespace {

// This table and the three after it are indexed by FontFace, so their order must follow the enum.
const std::array<const char*, kFaceCount> kRegular = {
    "NotoSans-Regular.ttf", "NotoSansDevanagari-Regular.ttf", "DroidSansFallbackFull.ttf",
    "NotoColorEmoji.ttf"};
// nullptr means no bold file is looked for, neither through fontconfig nor by name.
const std::array<const char*, kFaceCount> kBold = {"NotoSans-Bold.ttf",
                                                   "NotoSansDevanagari-Bold.ttf", nullptr, nullptr};
// Each face's family and the language it is there for.
const std::array<const char*, kFaceCount> kFamilies = {"Noto Sans", "Noto Sans Devanagari",
                                                       "Droid Sans Fallback", "Noto Color Emoji"};
// The empty entry makes covers() accept any language, so the emoji face is judged by family alone.
const std::array<const char*, kFaceCount> kLanguages = {"en", "hi", "zh-cn", ""};

// A configuration of its own for a run of queries, freed after them (fontconfig's global one
// is never freed, which the sanitizer build reports).
class FontconfigSession {
 public:
  // A failed load leaves config_ null, which fontconfigMatch turns into an empty FontFile.
  FontconfigSession() : config_(FcInitLoadConfigAndFonts()) {}
  ~FontconfigSession() {
    if (config_) FcConfigDestroy(config_);
  }
  // A copy would hold the same config_ and destroy it a second time.
  FontconfigSession(const FontconfigSession&) = delete;
  FontconfigSession& operator=(const FontconfigSession&) = delete;
  FcConfig* config() const { return config_; }

 private:
  FcConfig* config_;
};

// One fontconfig query; the match is taken when accept(pattern) says so.
template <typename Accept>
FontFile fontconfigMatch(const FontconfigSession& fc, const std::string& family,
                         const std::string& lang, bool bold, Accept accept) {
  FontFile out;
  if (!fc.config()) return out;
  FcPattern* want = FcPatternCreate();
  if (!want) return out;
  if (!family.empty())
    FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  if (!lang.empty()) {
    // The pattern takes its own copy of the language set, so this one is destroyed right after it
    // is added.
    FcLangSet* ls = FcLangSetCreate();
    FcLangSetAdd(ls, reinterpret_cast<const FcChar8*>(lang.c_str()));
    FcPatternAddLangSet(want, FC_LANG, ls);
    FcLangSetDestroy(ls);
  }
  FcPatternAddInteger(want, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(want, FC_SLANT, FC_SLANT_ROMAN);
  // fontconfig expects both substitutions before FcFontMatch: the first applies the
  // configuration's rules and aliases, the second fills in what the pattern still leaves open.
  FcConfigSubstitute(fc.config(), want, FcMatchPattern);
  FcDefaultSubstitute(want);
  FcResult result = FcResultNoMatch;
  FcPattern* got = FcFontMatch(fc.config(), want, &result);
  FcPatternDestroy(want);
  if (!got) return out;
  FcChar8* file = nullptr;
  int index = 0;
  // FcFontMatch offers its nearest font even when the wanted one is not installed, so accept() has
  // the last word. file points into got, so the path must be copied out before got is destroyed.
  if (FcPatternGetString(got, FC_FILE, 0, &file) == FcResultMatch && file && accept(got)) {
    FcPatternGetInteger(got, FC_INDEX, 0, &index);
    out.path = reinterpret_cast<const char*>(file);
    out.index = index;
  }
  FcPatternDestroy(got);
  return out;
}

// Reads the pattern's first family name only; without one the result is empty, which equals no
// entry of kFamilies.
std::string familyOf(FcPattern* p) {
  FcChar8* f = nullptr;
  return FcPatternGetString(p, FC_FAMILY, 0, &f) == FcResultMatch && f
             ? reinterpret_cast<const char*>(f)
             : std::string();
}

// Only FcLangDifferentLang rejects, so a font that lists the same language for another territory
// still passes. The language set belongs to the pattern and is not freed here.
bool covers(FcPattern* p, const std::string& lang) {
  if (lang.empty()) return true;
  FcLangSet* ls = nullptr;
  return FcPatternGetLangSet(p, FC_LANG, 0, &ls) == FcResultMatch && ls &&
         FcLangSetHasLang(ls, reinterpret_cast<const FcChar8*>(lang.c_str())) !=
             FcLangDifferentLang;
}

// A pattern without an integer weight counts as not bold.
bool isBold(FcPattern* p) {
  int w = 0;
  return FcPatternGetInteger(p, FC_WEIGHT, 0, &w) == FcResultMatch && w >= FC_WEIGHT_BOLD;
}

// Turns fontconfig's nearest match into an exact one: if a query for "Noto Sans" comes back as
// "Noto Sans Devanagari", the path stays empty.
FontFile faceOfFamily(const FontconfigSession& fc, const std::string& family,
                      const std::string& lang, bool bold) {
  return fontconfigMatch(fc, family, lang, bold, [&](FcPattern* p) {
    // A synthesised bold is better than another family's regular face passed off as bold.
    return familyOf(p) == family && covers(p, lang) && (!bold || isBold(p));
  });
}

}  // namespace

FontFile fontconfigFace(const std::string& family, const std::string& lang, bool bold) {
  const FontconfigSession fc;
  return faceOfFamily(fc, family, lang, bold);
}

FontFile fontconfigFaceForLanguage(const std::string& lang,
                                   const std::vector<std::string>& notFamilies) {
  const FontconfigSession fc;
  // "sans-serif" is a generic name, so the configuration's preferences and the language pick the
  // family. Only the one match offered is tested against notFamilies.
  return fontconfigMatch(fc, "sans-serif", lang, false, [&](FcPattern* p) {
    const std::string fam = familyOf(p);
    return covers(p, lang) &&
           std::find(notFamilies.begin(), notFamilies.end(), fam) == notFamilies.end();
  });
}

// One session serves all queries, so the configuration is loaded once. A face with a kBold entry
// counts as missing when either of its files is; if only one bold file is lacking, the folder walk
// runs but fills just that gap.
FontFiles lookUpFontFiles(const std::vector<std::string>& dirs) {
  FontFiles out;
  bool missing = false;
  const FontconfigSession fc;
  for (int f = 0; f < kFaceCount; ++f) {
    const FontFile regular = faceOfFamily(fc, kFamilies[f], kLanguages[f], false);
    out.regular[f] = regular.path;
    out.regularIndex[f] = regular.index;
    if (kBold[f]) {
      const FontFile bold = faceOfFamily(fc, kFamilies[f], kLanguages[f], true);
      out.bold[f] = bold.path;
      out.boldIndex[f] = bold.index;
    }
    missing = missing || out.regular[f].empty() || (kBold[f] && out.bold[f].empty());
  }
  if (!missing) return out;
  // The shipped choice by file name, for what fontconfig did not give.
  const FontFiles found = findFontFiles(dirs);
  for (int f = 0; f < kFaceCount; ++f) {
    // Path and index are replaced together: an index from fontconfig belongs to its own file, and
    // files found by name are opened at face 0.
    if (out.regular[f].empty()) out.regular[f] = found.regular[f], out.regularIndex[f] = 0;
    if (out.bold[f].empty()) out.bold[f] = found.bold[f], out.boldIndex[f] = 0;
  }
  return out;
}

// The first hit for each name wins, so earlier directories take precedence over later ones.
FontFiles findFontFiles(const std::vector<std::string>& dirs) {
  FontFiles out;
  for (const std::string& dir : dirs) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) continue;
    // The error_code forms keep file system errors from throwing; an error while advancing ends
    // the walk of this directory and the next one is tried.
    for (fs::recursive_directory_iterator
             it(dir, fs::directory_options::skip_permission_denied, ec),
         end;
         !ec && it != end; it.increment(ec)) {
      if (!it->is_regular_file(ec)) continue;
      const std::string name = it->path().filename().string();
      for (int f = 0; f < kFaceCount; ++f) {
        // The null test on kBold must come first, since a std::string cannot be compared with a
        // null pointer.
        if (out.regular[f].empty() && name == kRegular[f]) out.regular[f] = it->path().string();
        if (kBold[f] && out.bold[f].empty() && name == kBold[f]) out.bold[f] = it->path().string();
      }
    }
  }
  return out;
}

FontLibrary::FontLibrary(const std::vector<std::string>& searchDirs)
    : FontLibrary(lookUpFontFiles(searchDirs)) {}

FontLibrary::FontLibrary(FontFiles files) : files_(std::move(files)) {
  defaultCjk_ = {files_.regular[kFaceCjk], files_.regularIndex[kFaceCjk]};
  if (TTF_Init() != 0) {
    base::logWarning(std::string("SdlText cannot start SDL_ttf: ") + TTF_GetError());
    // With no paths left hasFace() is false for every face, so font() returns nullptr, and
    // ttfReady_ staying false keeps the destructor from calling TTF_Quit().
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
    // A file that will not open has its path cleared, so hasFace() and provides() agree that the
    // face is absent.
    coverage_[f] = open(f, f == kFaceEmoji ? kEmojiNativePx : 16, false, 0);
    if (!coverage_[f]) files_.regular[f].clear();
  }
}

// Drops the cached nullptr entries too, so sizes that failed with the old file are tried again
// with the new one.
void FontLibrary::closeFace(int face) {
  for (auto it = fonts_.begin(); it != fonts_.end();) {
    if (std::get<0>(it->first) == face) {
      if (it->second) TTF_CloseFont(it->second);
      it = fonts_.erase(it);
    } else {
      ++it;
    }
  }
  if (coverage_[face]) TTF_CloseFont(coverage_[face]);
  coverage_[face] = nullptr;
}

// Going from "en" to "hi" wants the same Han file and returns false; going from "ja" back to "en"
// restores defaultCjk_ and returns true if a Japanese face was in use.
bool FontLibrary::setLanguage(const std::string& iso) {
  if (!ttfReady_) return false;
  FontFile want = defaultCjk_;
  if (iso == "ja") {
    if (!japaneseLooked_) {
      // Set before the query so that an empty result is remembered too and fontconfig is asked
      // only once.
      japaneseLooked_ = true;
      // Any face that is there for Japanese, but not the chain's own (Chinese forms).
      japaneseCjk_ = fontconfigFaceForLanguage("ja", {kFamilies[kFaceCjk]});
      if (japaneseCjk_.path.empty())
        base::logLine("SdlText: no Japanese font; Han characters keep their Chinese forms");
      else
        base::logDebug("SdlText: Japanese texts in " + japaneseCjk_.path);
    }
    if (!japaneseCjk_.path.empty()) want = japaneseCjk_;
  }
  // The index is compared as well, because two faces of one collection share a path.
  if (want.path == files_.regular[kFaceCjk] && want.index == files_.regularIndex[kFaceCjk])
    return false;
  // Must run before coverage_ is overwritten below, or the old font would never be closed.
  closeFace(kFaceCjk);
  files_.regular[kFaceCjk] = want.path;
  files_.regularIndex[kFaceCjk] = want.index;
  if (!want.path.empty()) {
    coverage_[kFaceCjk] = open(kFaceCjk, 16, false, 0);
    if (!coverage_[kFaceCjk]) files_.regular[kFaceCjk].clear();
  }
  return true;
}

// Every font has to be closed before TTF_Quit() shuts the library down.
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

// Opens a new font on each call and leaves ownership to the caller, which stores it in coverage_
// or fonts_. Path and index are chosen as a pair, from the bold file if there is one, else from
// the regular file.
TTF_Font* FontLibrary::open(int face, int px, bool bold, int outlinePx) {
  const bool boldFile = bold && !files_.bold[face].empty();
  const std::string& path = boldFile ? files_.bold[face] : files_.regular[face];
  const int index = boldFile ? files_.boldIndex[face] : files_.regularIndex[face];
  TTF_Font* font = TTF_OpenFontIndex(path.c_str(), px, index);
  if (!font) {
    base::logWarning("SdlText cannot open " + path + ": " + TTF_GetError());
    return nullptr;
  }
  // Synthesises bold only when the regular file stands in for it; a real bold file would otherwise
  // be thickened twice.
  if (bold && !boldFile && face != kFaceEmoji) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  if (outlinePx > 0) TTF_SetFontOutline(font, outlinePx);
  // Conjuncts and vowel signs only form when HarfBuzz knows the script.
  if (face == kFaceDevanagari) TTF_SetFontScriptName(font, "Deva");
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  return font;
}

// The library owns the returned font, so callers must not close it. The range test precedes
// hasFace(), which indexes its array unchecked.
TTF_Font* FontLibrary::font(int face, int px, bool bold, int outlinePx) {
  if (face < 0 || face >= kFaceCount || !hasFace(face)) return nullptr;
  // Folding all emoji requests into one key means sizes 12 and 40, bold or not, share a single
  // open font.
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
