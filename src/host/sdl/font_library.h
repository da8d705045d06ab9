#pragma once
// The font chain of the text renderer, opened with SDL_ttf: NotoSans (Latin with Vietnamese,
// Cyrillic), NotoSansDevanagari (Hindi, shaped with the Devanagari script), DroidSansFallbackFull
// (Japanese, Chinese) and NotoColorEmoji (a colour bitmap font of one native size).
#include <SDL_ttf.h>

#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace host::sdl {

enum FontFace : int { kFaceLatin = 0, kFaceDevanagari, kFaceCjk, kFaceEmoji, kFaceCount };

struct FontFiles {
  std::array<std::string, kFaceCount> regular;  // empty: not found
  std::array<std::string, kFaceCount> bold;     // empty: bold is synthesised from regular
};

// Where the system keeps fonts on the desktops we ship for.
std::vector<std::string> defaultFontDirs();
// Searches the directories (recursively) for the known file names of each face.
FontFiles findFontFiles(const std::vector<std::string>& dirs);

class FontLibrary {
 public:
  // The emoji font's bitmaps are made for this pixel size; other sizes scale its images.
  static constexpr int kEmojiNativePx = 109;

  explicit FontLibrary(const std::vector<std::string>& searchDirs = defaultFontDirs());
  explicit FontLibrary(FontFiles files);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  bool hasFace(int face) const { return !files_.regular[face].empty(); }
  const FontFiles& files() const { return files_; }
  // Whether the face has a glyph for cp (false for a face that is not installed).
  bool provides(int face, char32_t cp);
  // An open font: px is the size in pixels (ignored for the emoji face, which opens at its
  // native size); outlinePx > 0 gives the outline pass. nullptr when the face is missing.
  TTF_Font* font(int face, int px, bool bold, int outlinePx = 0);

 private:
  TTF_Font* open(int face, int px, bool bold, int outlinePx);

  FontFiles files_;
  bool ttfReady_ = false;
  std::array<TTF_Font*, kFaceCount> coverage_{};
  std::map<std::tuple<int, int, bool, int>, TTF_Font*> fonts_;
};

}  // namespace host::sdl
