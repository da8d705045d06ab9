#include "host/sdl/font_library.h"

#include <gtest/gtest.h>

#include <string>

#include "base/log.h"

namespace {

using host::sdl::FontLibrary;
using host::sdl::kFaceCjk;
using host::sdl::kFaceLatin;

std::string fileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The pixels a character covers at 48 px in the Han face as it stands.
std::string glyphBitmap(FontLibrary& fonts, const char* utf8) {
  TTF_Font* f = fonts.font(kFaceCjk, 48, false);
  if (!f) return {};
  SDL_Surface* s = TTF_RenderUTF8_Shaded(f, utf8, {255, 255, 255, 255}, {0, 0, 0, 255});
  if (!s) return {};
  std::string bits;
  for (int y = 0; y < s->h; ++y)
    bits.append(static_cast<const char*>(s->pixels) + y * s->pitch, static_cast<size_t>(s->w));
  SDL_FreeSurface(s);
  return bits;
}

TEST(FontLibrary, FacesComeFromFontconfigByFamily) {
  const host::sdl::FontFile latin = host::sdl::fontconfigFace("Noto Sans", "en", false);
  ASSERT_FALSE(latin.path.empty()) << "tools/setup.sh installs fonts-noto-core";
  EXPECT_EQ(fileName(latin.path), "NotoSans-Regular.ttf");
  EXPECT_EQ(fileName(host::sdl::fontconfigFace("Noto Sans", "en", true).path), "NotoSans-Bold.ttf");
  // A family that is not installed is not stood in for by another one.
  EXPECT_TRUE(host::sdl::fontconfigFace("No Such Family Olvarin", "en", false).path.empty());
  // Noto Sans has no Japanese: it is not the face for it.
  EXPECT_TRUE(host::sdl::fontconfigFace("Noto Sans", "ja", false).path.empty());
  const host::sdl::FontFiles files = host::sdl::lookUpFontFiles({});
  EXPECT_EQ(fileName(files.regular[kFaceLatin]), "NotoSans-Regular.ttf");
  EXPECT_EQ(fileName(files.regular[kFaceCjk]), "DroidSansFallbackFull.ttf");
}

TEST(FontLibrary, JapaneseTextsTakeAJapaneseFaceForHanCharacters) {
  base::logToStderr(false);
  const host::sdl::FontFile japanese =
      host::sdl::fontconfigFaceForLanguage("ja", {"Droid Sans Fallback"});
  if (japanese.path.empty()) GTEST_SKIP() << "no Japanese font (tools/setup.sh installs one)";
  FontLibrary fonts;
  const std::string chinese = fonts.files().regular[kFaceCjk];
  // 直 and 骨 are drawn differently in Japan and in China.
  const std::string cnForm = glyphBitmap(fonts, "直骨");
  EXPECT_FALSE(fonts.setLanguage("zh-cn")) << "the chain's own face is already the Chinese one";
  EXPECT_TRUE(fonts.setLanguage("ja"));
  EXPECT_EQ(fonts.files().regular[kFaceCjk], japanese.path);
  EXPECT_TRUE(fonts.provides(kFaceCjk, U'直'));
  EXPECT_NE(glyphBitmap(fonts, "直骨"), cnForm);
  EXPECT_FALSE(fonts.setLanguage("ja"));
  EXPECT_TRUE(fonts.setLanguage("en"));
  EXPECT_EQ(fonts.files().regular[kFaceCjk], chinese);
  EXPECT_EQ(glyphBitmap(fonts, "直骨"), cnForm);
  base::logToStderr(true);
}

}  // namespace
