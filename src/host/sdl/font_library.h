#pragma once
// The font chain of the text renderer, opened with SDL_ttf: NotoSans (Latin with Vietnamese,
// Cyrillic), NotoSansDevanagari (Hindi, shaped with the Devanagari script), DroidSansFallbackFull
// (Chinese, and the Han characters of other texts) and NotoColorEmoji (a colour bitmap font of
// one native size). Each face is looked up through fontconfig by its family and language; the
// files of those names found under the font folders are the fallback. Japanese texts take a
// face made for Japanese (fontconfig's best for "ja": IPAGothic, Noto Sans CJK JP), so the Han
// characters Japanese shares with Chinese show their Japanese forms.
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
  std::array<int, kFaceCount> regularIndex{};   // the face's index in a collection (.ttc)
  std::array<int, kFaceCount> boldIndex{};
};

// A font file and the index of the face in it.
struct FontFile {
  std::string path;
  int index = 0;
};
// fontconfig's match for a family in a language (lang "" for any); only a face of that very
// family that covers the language is taken (another family would change the texts' metrics).
// Empty path when there is none.
FontFile fontconfigFace(const std::string& family, const std::string& lang, bool bold);
// fontconfig's best face for a language, of any family, that is not one of `not` (families).
FontFile fontconfigFaceForLanguage(const std::string& lang,
                                   const std::vector<std::string>& notFamilies);

// Where the system keeps fonts on the desktops we ship for.
std::vector<std::string> defaultFontDirs();
// Searches the directories (recursively) for the known file names of each face.
FontFiles findFontFiles(const std::vector<std::string>& dirs);
// Each face through fontconfig, else by its file name in the directories.
FontFiles lookUpFontFiles(const std::vector<std::string>& dirs);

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
  // The language of the texts ("ja", "zh-cn", ...): Japanese takes a Japanese face for the Han
  // characters where one is installed, every other language the chain's own. True when the
  // face changed (texts drawn before are stale).
  bool setLanguage(const std::string& iso);
  const FontFiles& files() const { return files_; }
  // Whether the face has a glyph for cp (false for a face that is not installed).
  bool provides(int face, char32_t cp);
  // An open font: px is the size in pixels (ignored for the emoji face, which opens at its
  // native size); outlinePx > 0 gives the outline pass. nullptr when the face is missing.
  TTF_Font* font(int face, int px, bool bold, int outlinePx = 0);

 private:
  TTF_Font* open(int face, int px, bool bold, int outlinePx);

  void closeFace(int face);

  FontFiles files_;
  FontFile defaultCjk_;   // the chain's own Han face
  FontFile japaneseCjk_;  // looked up on the first Japanese text; empty path: none
  bool japaneseLooked_ = false;
  bool ttfReady_ = false;
  std::array<TTF_Font*, kFaceCount> coverage_{};
  std::map<std::tuple<int, int, bool, int>, TTF_Font*> fonts_;
};

}  // namespace host::sdl
