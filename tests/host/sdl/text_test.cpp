#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/log.h"
#include "engine/geometry.h"
#include "host/sdl/sdl_renderer.h"
#include "host/sdl/text_runs.h"
#include "sdl_test_util.h"

namespace {

using host::sdl::FontRun;
using host::sdl::LineSpan;
using host::sdl::splitFontRuns;
using host::sdl::wrapLines;

// Writes each run as its font index, a colon and its bytes. The end offset is exclusive, and a gap
// or overlap between runs shows up as missing or doubled text.
std::vector<std::string> pieces(std::string_view s, const std::vector<FontRun>& runs) {
  std::vector<std::string> out;
  for (const FontRun& r : runs)
    out.push_back(std::to_string(r.font) + ":" + std::string(s.substr(r.begin, r.end - r.begin)));
  return out;
}

// Lines need not cover the whole text: spaces at a break and the newline bytes fall between two
// spans.
std::vector<std::string> lineTexts(std::string_view s, const std::vector<LineSpan>& lines) {
  std::vector<std::string> out;
  for (const LineSpan& l : lines) out.push_back(std::string(s.substr(l.begin, l.end - l.begin)));
  return out;
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
  // Holds sequences of one, two, three and four bytes, then a byte that can start none and a lead
  // byte cut off by the end of the string. The last two give one U+FFFD each.
  const std::string s = "a\xC3\xA0\xE2\x82\xAC\xF0\x9F\x8C\xBE\xFF\xC3";
  std::vector<char32_t> cps;
  // decodeUtf8 moves i itself, so the loop ends only because it also steps forward over malformed
  // bytes.
  for (std::size_t i = 0; i < s.size();) cps.push_back(host::sdl::decodeUtf8(s, i));
  EXPECT_EQ(cps, (std::vector<char32_t>{U'a', U'à', U'€', 0x1F33E, 0xFFFD, 0xFFFD}));
}

// A chain of three made-up fonts: 0 has ASCII, 1 has Han, 2 (emoji) has the wheat emoji, the
// digits and U+263A; everyone has the space.
bool fakeProvides(int font, char32_t cp) {
  if (cp == ' ') return true;
  switch (font) {
    case 0:
      // U+263A and the digits are in both font 0 and font 2, so coverage alone cannot pick the
      // font and the splitter must look at the context.
      return cp < 0x80 || cp == 0x263A;
    case 1:
      return cp >= 0x4E00 && cp <= 0x9FFF;
    case 2:
      return cp == 0x1F33E || (cp >= '0' && cp <= '9') || cp == 0x263A;
  }
  return false;
}

TEST(FontRuns, SplitByCoverageWithNeutralsStayingPut) {
  struct Case {
    std::string text;
    std::vector<std::string> want;
  };
  // The literal with the uncovered U+1234 is broken before its b because a hex escape swallows all
  // hex digits that follow it, and b is one.
  const std::vector<Case> cases = {
      {"", {}},
      {"farm", {"0:farm"}},
      {"farm 农场 farm", {"0:farm ", "1:农场 ", "0:farm"}},
      // Digits are text, not emoji, even right after an emoji.
      {"🌾 5", {"2:🌾 ", "0:5"}},
      // U+FE0F asks for the emoji form of a character the text font also has.
      {"☺ ☺\xEF\xB8\x8F", {"0:☺ ", "2:☺\xEF\xB8\x8F"}},
      // Joiners and skin tones stay inside the emoji sequence.
      {"🌾\xE2\x80\x8D🌾", {"2:🌾\xE2\x80\x8D🌾"}},
      // Nobody has it: it stays with the run it is in.
      {"a\xE1\x88\xB4"
       "b",
       {"0:a\xE1\x88\xB4"
        "b"}},
      {"农\xE1\x88\xB4", {"1:农\xE1\x88\xB4"}},
  };
  // The 3 is the length of the font chain and the 2 is the index of its emoji font.
  for (const Case& c : cases)
    EXPECT_EQ(pieces(c.text, splitFontRuns(c.text, 3, fakeProvides, 2)), c.want) << c.text;
}

// Combining marks cost 10 like any other code point, so a width of 30 holds three code points of
// any kind.
float tenPerCodePoint(std::string_view s) {
  float w = 0;
  for (std::size_t i = 0; i < s.size();) {
    host::sdl::decodeUtf8(s, i);
    w += 10;
  }
  return w;
}

TEST(WrapLines, BreaksAtSpacesCjkAndNewlines) {
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> want;
  };
  // Width 0 sets no limit, but newlines still break. At 75, "aaa bbb" takes 70 and the next word
  // no longer fits. At 30, three characters of "农场农。场" would fit, but the full stop would then
  // open the second line, so the character before it moves down too. The Devanagari cluster
  // measures 30 in a box of 25 and still stays whole: keeping a cluster together comes before the
  // width.
  const std::vector<Case> cases = {
      {"aaa bbb ccc", 0, {"aaa bbb ccc"}},
      {"aaa bbb ccc", 75, {"aaa bbb", "ccc"}},
      {"aaa   bbb", 50, {"aaa", "bbb"}},  // spaces at a break vanish
      {"a\n\nb", 0, {"a", "", "b"}},
      {"one\r\ntwo", 200, {"one", "two"}},
      {"农场农场农场农", 30, {"农场农", "场农场", "农"}},
      // No line begins with a closing mark nor ends with an opening one.
      {"农场农。场", 30, {"农场", "农。场"}},
      {"农「场」农", 30, {"农", "「场」", "农"}},
      {"buy 农场 now", 50, {"buy 农", "场 now"}},
      // A word wider than the box is cut, never dropped.
      {"abcdefghij", 35, {"abc", "def", "ghi", "j"}},
      {"ab abcdefg", 35, {"ab", "abc", "def", "g"}},
      // Vowel signs and viramas stay on their consonant.
      {"कि\xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\xA4",
       25,
       {"कि", "\xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\xA4"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(lineTexts(c.text, wrapLines(c.text, c.width, tenPerCodePoint)), c.want)
        << c.text << " in " << c.width;
}

class SdlTextTest : public ::testing::Test {
 protected:
  void SetUp() override { base::logToStderr(false); }
  void TearDown() override { base::logToStderr(true); }
  // The surface must be tall enough for the lowest box drawn below, which ends at y 335 + 60 =
  // 395.
  host::sdl::SdlRenderer r{640, 400, sdltest::config()};
};

TEST_F(SdlTextTest, RealFontsSplitMixedScripts) {
  using namespace host::sdl;
  FontLibrary& f = r.fonts();
  // Without a face its characters would fall to other runs, so the test stops here instead of
  // reporting puzzling splits.
  for (int face = 0; face < kFaceCount; ++face) ASSERT_TRUE(f.hasFace(face)) << face;
  const auto provides = [&](int face, char32_t cp) { return f.provides(face, cp); };
  struct Case {
    std::string text;
    std::vector<std::string> want;
  };
  // Spaces stay with the run before them, as in "2:レベル ", but the digit after it goes back to face
  // 0.
  const std::vector<Case> cases = {
      {"Xin chào nông trại, thu hoạch được rồi!", {"0:Xin chào nông trại, thu hoạch được rồi!"}},
      {"Ферма: урожай", {"0:Ферма: урожай"}},
      {"किसान मेला", {"1:किसान मेला"}},
      {"Farm 农场🌾!", {"0:Farm ", "2:农场", "3:🌾", "0:!"}},
      {"レベル 5", {"2:レベル ", "0:5"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pieces(c.text, splitFontRuns(c.text, kFaceCount, provides, kFaceEmoji)), c.want);
}

TEST_F(SdlTextTest, MeasureAgreesWithTheWrappedLayout) {
  eng::TextStyle st;
  st.sizePx = 24;
  const std::string text = "Thu hoạch lúa mì ở ruộng phía bắc 北の畑で小麦を収穫する";
  // A maximum width of 0 turns wrapping off, which gives the full width that the wrapped results
  // are compared with.
  const eng::Vec2 one = r.measureText(text, st, 0);
  const host::sdl::TextLayout single = r.text().layout(text, st, 0);
  ASSERT_EQ(single.lines.size(), 1u);
  EXPECT_FLOAT_EQ(one.y, single.lineHeight);
  for (float maxW : {400.f, 250.f, 120.f}) {
    const eng::Vec2 m = r.measureText(text, st, maxW);
    const host::sdl::TextLayout lay = r.text().layout(text, st, maxW);
    // More than one line proves that the width really forced a break; otherwise the checks below
    // would say nothing about wrapping.
    ASSERT_GT(lay.lines.size(), 1u) << maxW;
    EXPECT_LE(m.x, maxW) << maxW;
    EXPECT_LT(m.x, one.x);
    EXPECT_FLOAT_EQ(m.y, lay.lineHeight * static_cast<float>(lay.lines.size()));
    for (const auto& line : lay.lines) EXPECT_LE(line.width, maxW) << line.text;
  }
}

// Bounds of the pixels that differ from the background by more than tolerance in a channel.
SDL_Rect ink(SDL_Surface* s, eng::Color bg, int tolerance = 40) {
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      if (!sdltest::near(sdltest::pixel(s, x, y), bg, tolerance)) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

TEST_F(SdlTextTest, DrawnTextSitsWhereItsAlignmentSays) {
  const eng::Color bg{0, 0, 0, 255};
  const eng::RectF box{100, 50, 400, 200};
  struct Case {
    eng::HAlign h;
    eng::VAlign v;
  };
  for (const Case c :
       {Case{eng::HAlign::Left, eng::VAlign::Top}, Case{eng::HAlign::Center, eng::VAlign::Middle},
        Case{eng::HAlign::Right, eng::VAlign::Bottom}}) {
    eng::TextStyle st;
    st.sizePx = 32;
    st.halign = c.h;
    st.valign = c.v;
    const std::string text = "Nông trại HH";
    const eng::Vec2 m = r.measureText(text, st, 0);
    r.beginFrame(bg);
    r.drawText(text, st, box);
    r.endFrame();
    const SDL_Rect got = ink(r.surface(), bg);
    // The share of the free space that goes before the text. A block 200 wide, aligned right in
    // the 400 wide box, starts at 100 + (400 - 200) * 1 = 300.
    const float hf = c.h == eng::HAlign::Left ? 0 : c.h == eng::HAlign::Center ? 0.5f : 1;
    const float vf = c.v == eng::VAlign::Top ? 0 : c.v == eng::VAlign::Middle ? 0.5f : 1;
    const float left = box.x + (box.w - m.x) * hf, top = box.y + (box.h - m.y) * vf;
    // Ink lies inside the measured block, give or take side bearings.
    EXPECT_NEAR(got.x, left, 4);
    EXPECT_NEAR(got.x + got.w, left + m.x, 4);
    // Vertically the ink only has to stay within the block, since the letters need not fill the
    // line height.
    EXPECT_GE(got.y, top - 1);
    EXPECT_LE(got.y + got.h, top + m.y + 1);
  }
}

// What the layout check measures: textInk answers the rectangle of the pixels drawText shows
// (from a quarter of full opacity), wrapped, aligned and outlined alike.
TEST_F(SdlTextTest, TextInkIsWhereTheDrawnTextShows) {
  const eng::Color bg{0, 0, 0, 255};
  const eng::RectF box{100, 50, 300, 200};
  struct Case {
    std::string text;
    eng::HAlign h;
    eng::VAlign v;
    bool wrap;
    float outlinePx;
  };
  const std::vector<Case> cases = {
      {"Order from Clara", eng::HAlign::Left, eng::VAlign::Top, false, 0},
      {"Nourriture pour poules ( 10/200 )", eng::HAlign::Center, eng::VAlign::Middle, true, 0},
      {"gjpq Ắ", eng::HAlign::Right, eng::VAlign::Bottom, false, 3},
  };
  for (const Case& c : cases) {
    eng::TextStyle st;
    st.sizePx = 32;
    st.color = {255, 255, 255, 255};
    st.halign = c.h;
    st.valign = c.v;
    st.wrap = c.wrap;
    st.outline = {255, 255, 255, 255};
    st.outlinePx = c.outlinePx;
    r.beginFrame(bg);
    r.drawText(c.text, st, box);
    r.endFrame();
    // White on black: a pixel's value is the text's opacity there.
    const SDL_Rect seen = ink(r.surface(), bg, 63);
    const eng::RectF got = r.textInk(c.text, st, box);
    EXPECT_NEAR(got.x, seen.x, 1) << c.text;
    EXPECT_NEAR(got.y, seen.y, 1) << c.text;
    EXPECT_NEAR(got.x + got.w, seen.x + seen.w, 1) << c.text;
    EXPECT_NEAR(got.y + got.h, seen.y + seen.h, 1) << c.text;
  }
  EXPECT_TRUE(eng::isEmpty(r.textInk("   ", {}, box)));
}

TEST_F(SdlTextTest, OutlineAndCachedLabels) {
  eng::TextStyle st;
  st.sizePx = 40;
  st.color = {255, 255, 255, 255};
  st.outline = {255, 0, 0, 255};
  st.outlinePx = 3;
  const eng::RectF box{0, 0, 640, 360};
  // Counted relative to the start, so the test does not depend on what the cache already holds.
  const std::size_t before = r.text().cachedLabels();
  for (int frame = 0; frame < 3; ++frame) {
    r.beginFrame({0, 0, 0, 255});
    r.drawText("OUTLINE", st, box);
    r.endFrame();
  }
  // Three frames with the same text, style and box may add one entry between them.
  EXPECT_EQ(r.text().cachedLabels(), before + 1);
  int red = 0, white = 0;
  SDL_Surface* s = r.surface();
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      const eng::Color p = sdltest::pixel(s, x, y);
      // Each comparison adds 0 or 1. Blended edge pixels may count as neither colour, so the
      // totals are only checked against a minimum.
      red += p.r > 200 && p.g < 60;
      white += p.r > 200 && p.g > 200 && p.b > 200;
    }
  EXPECT_GT(red, 200);
  EXPECT_GT(white, 200);
}

// A sample of every script the game ships, written where a person can look at it.
TEST_F(SdlTextTest, SampleOfEveryScriptRenders) {
  eng::TextStyle st;
  st.sizePx = 40;
  st.color = {30, 30, 30, 255};
  r.beginFrame({250, 245, 230, 255});
  const char* lines[] = {"Xin chào nông trại", "किसान  क्षेत्र  श्री", "农场 ファーム", "ферма 🌾🐄🍎"};
  // The boxes are 70 high and 80 apart, so the fourth, with the emoji, spans y 250 to 320.
  for (int i = 0; i < 4; ++i) r.drawText(lines[i], st, {0, 10.f + 80 * i, 640, 70});
  eng::TextStyle small = st;
  small.sizePx = 20;
  small.wrap = true;
  small.bold = true;
  small.halign = eng::HAlign::Left;
  small.valign = eng::VAlign::Top;
  small.outline = {255, 255, 255, 255};
  small.outlinePx = 2;
  r.drawText("Thu hoạch xong! 收获完成，请把小麦放进仓库。 Урожай собран.", small,
             {20, 335, 600, 60});
  r.endFrame();
  const std::string path = ::testing::TempDir() + "olv_text_sample.png";
  ASSERT_TRUE(r.saveScreenshot(path));
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr);
  SDL_FreeSurface(png);
  // The emoji are in colour, not outlines in the text colour.
  int coloured = 0;
  SDL_Surface* s = r.surface();
  // These rows begin inside the emoji line's box and stop before the small text's box at 335.
  for (int y = 260; y < 330; ++y)
    for (int x = 0; x < 640; ++x) {
      const eng::Color p = sdltest::pixel(s, x, y);
      // The background's neighbouring channels differ by at most 245 - 230 = 15 and the text
      // colour is grey, so no blend of the two passes 60; only coloured glyphs can.
      coloured += std::abs(p.r - p.g) > 60 || std::abs(p.g - p.b) > 60;
    }
  EXPECT_GT(coloured, 300);
}

}  // namespace
