// The label fitting rule, on a renderer whose text is 0.5 x size wide per byte and one size
// tall per line (wrapping at spaces).
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/components.h"

namespace {

// Measures text by plain arithmetic, so the expected sizes can be worked out by hand. drawText
// keeps its last call in drawn, and the other drawing calls do nothing.
class WrappingRenderer final : public eng::RenderBackend {
 public:
  eng::Vec2 outputSize() const override { return {1280, 720}; }
  void beginFrame(eng::Color) override {}
  void drawSprite(const std::string&, eng::RectF, const eng::Vec2*, eng::Color) override {}
  void drawQuad(const eng::Vec2*, eng::Color) override {}
  void drawText(const std::string& s, const eng::TextStyle& st, eng::RectF box) override {
    drawn = {s, st.sizePx, box};
  }
  eng::Vec2 measureText(const std::string& s, const eng::TextStyle& st, float maxWidth) override {
    const float w = st.sizePx * 0.5f;
    std::vector<std::string> words;
    std::istringstream in(s);
    for (std::string x; in >> x;) words.push_back(x);
    float widest = 0, line = 0;
    int lines = words.empty() ? 0 : 1;
    for (const auto& word : words) {
      const float add = (line > 0 ? w : 0) + word.size() * w;
      // A word wider than maxWidth is not broken: it gets a line to itself and widest exceeds
      // maxWidth, which shows that the size is too large. A maxWidth of 0 turns wrapping off.
      if (maxWidth > 0 && line > 0 && line + add > maxWidth) {
        ++lines;
        line = word.size() * w;
      } else {
        line += add;
      }
      widest = std::max(widest, line);
    }
    return {widest, lines * st.sizePx};
  }
  eng::Vec2 textureSize(const std::string&) override { return {64, 64}; }
  bool hasTexture(const std::string&) override { return true; }
  void endFrame() override {}
  bool saveScreenshot(const std::string&) override { return false; }
  struct Drawn {
    std::string text;
    float sizePx = 0;
    eng::RectF box{};
  } drawn;
};

TEST(TextFit, TheLargestSizeThatKeepsTheTextInItsBox) {
  struct Case {
    const char* text;
    bool wrap;
    eng::Vec2 box;
    // minPx doesn't stop the shrinking. A text that needs 10 px with a minimum of 12 still gets
    // 10, but readable is false.
    float minPx, sizePx;
    bool readable;
  };
  // At 20 px a byte is 10 wide, so 10 letters fill the 100 exactly, and 20 letters need half the
  // size. The six short words wrap after "ef" into two lines, 40 high, which fits 50 but not 30;
  // at 15 px they take two lines of 15, exactly 30.
  const Case cases[] = {
      {"abcd", false, {100, 30}, 10, 20, true},                   // fits as it is
      {"abcdefghij", false, {100, 30}, 10, 20, true},             // exactly the box
      {"abcdefghijklmnopqrst", false, {100, 30}, 8, 10, true},    // one line, halved
      {"abcdefghijklmnopqrst", false, {100, 30}, 12, 10, false},  // below the readable size
      {"ab cd ef gh ij kl", true, {100, 50}, 10, 20, true},       // wrapped on two lines
      {"ab cd ef gh ij kl", true, {100, 30}, 10, 15, true},       // wrapped, then shrunk
      {"abcdefghijklmnopqrst", true, {100, 50}, 8, 10, true},     // one word wider than the box
  };
  WrappingRenderer r;
  for (const Case& c : cases) {
    eng::TextStyle st;
    st.sizePx = 20;
    st.wrap = c.wrap;
    const eng::TextFit f = eng::fitText(r, c.text, st, c.box, c.minPx);
    EXPECT_EQ(f.sizePx, c.sizePx) << c.text;
    EXPECT_EQ(f.readable, c.readable) << c.text;
    // The size has to match exactly, while the extent is allowed half a pixel over the box.
    EXPECT_LE(f.extent.x, c.box.x + 0.5f) << c.text;
    EXPECT_LE(f.extent.y, c.box.y + 0.5f) << c.text;
  }
}

TEST(TextFit, ALabelDrawsAtItsFittedSize) {
  WrappingRenderer r;
  eng::Node n("txt");
  // The label takes its box from the node's rect size, so this must be set before drawing.
  n.setRectSize({100, 30});
  auto* l = n.add<eng::Label>("abcdefghijklmnopqrst", 20);
  eng::DrawContext ctx{r, eng::Affine{}};
  l->draw(ctx);
  EXPECT_EQ(r.drawn.sizePx, 10);
  l->setText("abcd");
  // Fitting has to begin again from the label's own 20 px, not from the 10 just drawn; "abcd" then
  // needs only 40 of the 100.
  l->draw(ctx);
  EXPECT_EQ(r.drawn.sizePx, 20);  // a new text fits afresh
}

}  // namespace
