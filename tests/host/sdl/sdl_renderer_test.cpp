/*
 * Draws small scenes into a 64 x 64 off-screen renderer and compares single pixels with colours
 * worked out by hand. Each drawing test follows the same path: beginFrame() clears to a known
 * colour, sprites or quads are drawn, endFrame() finishes the frame, and pixel() reads the
 * surface. Other tests ask about textures directly, covering lookup order, sizes, texel colours
 * and missing names. Comparisons mostly go through near(), which leaves room for rounding in the
 * blend.
 */
#include "host/sdl/sdl_renderer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/log.h"
#include "sdl_test_util.h"

namespace {

using eng::Color;
using eng::Vec2;
using host::sdl::SdlRenderer;
using sdltest::near;
using sdltest::pixel;
using sdltest::str;

const Color kBlack{0, 0, 0, 255};
const Color kRed{255, 0, 0, 255};
const Color kGreen{0, 255, 0, 255};
const Color kBlue{0, 0, 255, 255};
// White at about half opacity over black: 255 * 0.5 is about 128. Alpha is 255 because the
// background it is blended onto is opaque.
const Color kHalfWhiteOnBlack{128, 128, 128, 255};

struct Probe {
  int x, y;
  Color want;
};

// quad lists where the texture's top-left, top-right, bottom-right and bottom-left corners go, in
// that order, so reordering the points mirrors or turns the picture. An empty src means the whole
// texture.
struct SpriteCase {
  const char* name;
  Vec2 quad[4];
  eng::RectF src;
  Color tint;
  std::vector<Probe> probes;
};

// GoogleTest builds a new fixture object for each test, so textures and reports from one test
// don't carry into another. The renderer is a member and therefore exists before SetUp() silences
// the log.
class SdlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override { base::logToStderr(false); }
  void TearDown() override { base::logToStderr(true); }
  SdlRenderer r{64, 64, sdltest::config()};
};

// The fixture texture is 8 x 8: red | green over blue | half-transparent white.
TEST_F(SdlRendererTest, SpritesLandWhereTheirCornersSay) {
  // The 32-pixel quads show 8 texels, 4 pixels each, so probe (12, 12) is texel 1 and (36, 12) is
  // texel 7 across. In "mirrored" the first corner is at (40, 8), which moves red to the right.
  // Tints multiply: red 255 * 128 / 255 = 128. With the alpha tint, the half-transparent white is
  // halved twice, 255 * 0.5 * 0.5, or about 64. The source region's probes near the edges check
  // that neighbouring quarters don't bleed in.
  const std::vector<SpriteCase> cases = {
      {"upright",
       {{8, 8}, {40, 8}, {40, 40}, {8, 40}},
       {},
       {255, 255, 255, 255},
       {{12, 12, kRed},
        {36, 12, kGreen},
        {12, 36, kBlue},
        {36, 36, kHalfWhiteOnBlack},
        {4, 4, kBlack},
        {44, 44, kBlack}}},
      {"mirrored",
       {{40, 8}, {8, 8}, {8, 40}, {40, 40}},
       {},
       {255, 255, 255, 255},
       {{12, 12, kGreen}, {36, 12, kRed}, {12, 36, kHalfWhiteOnBlack}, {36, 36, kBlue}}},
      {"turned a quarter clockwise",
       {{40, 8}, {40, 40}, {8, 40}, {8, 8}},
       {},
       {255, 255, 255, 255},
       {{36, 12, kRed}, {36, 36, kGreen}, {12, 12, kBlue}, {12, 36, kHalfWhiteOnBlack}}},
      {"source region",
       {{8, 8}, {40, 8}, {40, 40}, {8, 40}},
       {4, 0, 4, 4},
       {255, 255, 255, 255},
       {{10, 10, kGreen}, {38, 38, kGreen}, {24, 24, kGreen}}},
      {"colour tint",
       {{8, 8}, {40, 8}, {40, 40}, {8, 40}},
       {},
       {128, 255, 64, 255},
       {{12, 12, {128, 0, 0, 255}}, {36, 12, {0, 255, 0, 255}}, {12, 36, {0, 0, 64, 255}}}},
      {"alpha tint",
       {{8, 8}, {40, 8}, {40, 40}, {8, 40}},
       {},
       {255, 255, 255, 128},
       {{12, 12, {128, 0, 0, 255}}, {36, 12, {0, 128, 0, 255}}, {36, 36, {64, 64, 64, 255}}}},
      {"diamond",
       {{24, 4}, {44, 24}, {24, 44}, {4, 24}},
       {},
       {255, 255, 255, 255},
       {{24, 10, kRed}, {38, 24, kGreen}, {10, 24, kBlue}, {6, 6, kBlack}, {42, 42, kBlack}}},
  };
  for (const SpriteCase& c : cases) {
    // The cases share one renderer, so this clear is what removes the previous case's sprite.
    r.beginFrame(kBlack);
    r.drawSprite("test/quad", c.src, c.quad, c.tint);
    r.endFrame();
    for (const Probe& p : c.probes) {
      const Color got = pixel(r.surface(), p.x, p.y);
      EXPECT_TRUE(near(got, p.want, 8))
          << c.name << " at " << p.x << "," << p.y << ": " << str(got) << " want " << str(p.want);
    }
  }
}

TEST_F(SdlRendererTest, FlatQuadsBlendOverWhatIsThere) {
  r.beginFrame({255, 255, 255, 255});
  const auto q = sdltest::rect(0, 0, 32, 64);
  // Blue at alpha 128 over white leaves 255 * (1 - 128 / 255) = 127 of red and green, while blue
  // adds up to 128 + 127 = 255.
  r.drawQuad(q.p, {0, 0, 255, 128});
  r.endFrame();
  EXPECT_TRUE(near(pixel(r.surface(), 10, 10), {127, 127, 255, 255}))
      << str(pixel(r.surface(), 10, 10));
  EXPECT_TRUE(near(pixel(r.surface(), 50, 10), {255, 255, 255, 255}));
}

TEST_F(SdlRendererTest, ClipKeepsDrawingInsideItsRectUntilCleared) {
  r.beginFrame(kBlack);
  // The right edge cuts pixel 20 in half, which tests that a fractional clip is widened to whole
  // pixels and not cut down.
  const eng::RectF clip{0, 0, 20.5f, 64};
  r.setClip(&clip);
  const auto q = sdltest::rect(0, 0, 64, 32);
  r.drawQuad(q.p, kRed);
  r.setClip(nullptr);
  // Spans the full width on purpose: the probe at x = 40 lies beyond the old clip and turns green
  // only if clearing it worked.
  const auto q2 = sdltest::rect(0, 40, 64, 24);
  r.drawQuad(q2.p, kGreen);
  r.endFrame();
  EXPECT_TRUE(near(pixel(r.surface(), 10, 10), kRed));
  EXPECT_TRUE(near(pixel(r.surface(), 20, 10), kRed));  // the partly covered pixel is kept
  EXPECT_TRUE(near(pixel(r.surface(), 40, 10), kBlack));
  EXPECT_TRUE(near(pixel(r.surface(), 40, 50), kGreen));
}

TEST_F(SdlRendererTest, MissingSpriteDrawsNothingAndIsReportedOnce) {
  // Three separate calls below meet the missing name: hasTexture(), textureSize() and
  // drawSprite(). Together they may log it just once.
  int reports = 0;
  const int id = base::logListen([&](std::string_view line, base::LogLevel) {
    if (line.find("no/such_sprite") != std::string_view::npos) ++reports;
  });
  EXPECT_FALSE(r.hasTexture("no/such_sprite"));
  EXPECT_EQ(r.textureSize("no/such_sprite"), (Vec2{0, 0}));
  r.beginFrame(kBlack);
  const auto q = sdltest::rect(0, 0, 64, 64);
  r.drawSprite("no/such_sprite", {}, q.p, {255, 255, 255, 255});
  r.endFrame();
  // The listener holds a reference to the local counter, so it has to be removed before this
  // function returns.
  base::logUnlisten(id);
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(near(pixel(r.surface(), 32, 32), kBlack));
}

TEST_F(SdlRendererTest, SpritesAreLookedUpByRootOrderPngBeforeSvg) {
  struct Case {
    std::vector<std::string> roots;
    const char* id;
    Vec2 size;
    Color colour;  // at the centre of the drawn texture
  };
  const std::string a = sdltest::fixtures() + "/first", b = sdltest::fixtures() + "/second";
  const std::vector<Case> cases = {
      {{a, b}, "test/quad", {8, 8}, kRed},                // first root wins
      {{b, a}, "test/quad", {8, 8}, {255, 255, 0, 255}},  // order is the caller's
      {{a, b}, "test/only_second", {4, 2}, {0, 255, 255, 255}},
      {{a, b}, "test/pick", {2, 2}, {10, 20, 30, 255}},      // PNG before the SVG beside it
      {{a, b}, "test/shape", {20, 12}, {255, 128, 0, 255}},  // SVG at twice its authored size
  };
  for (const Case& c : cases) {
    // Roots are part of the renderer's configuration, so each search order needs a renderer of its
    // own.
    SdlRenderer rr(16, 16, sdltest::config(c.roots));
    EXPECT_TRUE(rr.hasTexture(c.id)) << c.id;
    EXPECT_EQ(rr.textureSize(c.id), c.size) << c.id;
    rr.beginFrame(kBlack);
    const auto q = sdltest::rect(0, 0, 4, 4);
    // Stretches the single top-left texel over 4 x 4 pixels, so the probe at (2, 2) sits inside
    // one flat colour whatever the texture's size.
    rr.drawSprite(c.id, {0, 0, 1, 1}, q.p, {255, 255, 255, 255});
    rr.endFrame();
    EXPECT_TRUE(near(pixel(rr.surface(), 2, 2), c.colour, 3))
        << c.id << ": " << str(pixel(rr.surface(), 2, 2));
  }
}

// Texel colours as the file draws them, for tools that look at a picture (the layout check
// finding a frame's inner border): straight colour and alpha, nothing outside the texture.
// Opaque art at full alpha is copied, not blended; the same art faded or a see-through picture
// still blends over what is there.
TEST_F(SdlRendererTest, OpaqueArtIsCopiedUnlessFaded) {
  // The expected colours below are built from this texel, and the copied case makes sense only if
  // it is fully opaque, hence the assertion.
  const Color opaque = r.texturePixel("test/pick", 0, 0);
  ASSERT_EQ(opaque.a, 255);
  struct Case {
    const char* texture;
    Color tint;
    bool blended;
  };
  const Case cases[] = {{"test/pick", {255, 255, 255, 255}, false},
                        {"test/pick", {255, 255, 255, 128}, true},
                        {"test/quad", {255, 255, 255, 255}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.texture) + " at alpha " + std::to_string(c.tint.a));
    std::vector<host::sdl::Blit> log;
    // The renderer keeps a pointer to this loop-local vector, so it must be detached with nullptr
    // before the iteration ends.
    r.setBlitLog(&log);
    r.beginFrame(kBlack);
    const auto q = sdltest::rect(0, 0, 64, 64);
    r.drawSprite(c.texture, {}, q.p, c.tint);
    r.endFrame();
    r.setBlitLog(nullptr);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].blended, c.blended);
    // The expected colour derives from test/pick, so the pixel is compared for that texture alone;
    // for test/quad the log entry is the whole check. At alpha 128 over black about half of each
    // channel remains, so 30 becomes 15.
    if (std::string(c.texture) == "test/pick") {
      const Color want = c.tint.a == 255 ? Color{opaque.r, opaque.g, opaque.b, 255}
                                         : Color{static_cast<uint8_t>(opaque.r / 2),
                                                 static_cast<uint8_t>(opaque.g / 2),
                                                 static_cast<uint8_t>(opaque.b / 2), 255};
      EXPECT_TRUE(near(pixel(r.surface(), 5, 5), want)) << str(pixel(r.surface(), 5, 5));
    }
  }
}

TEST_F(SdlRendererTest, TexturePixelsAreTheTexturesOwn) {
  EXPECT_EQ(r.texturePixel("test/quad", 1, 1), kRed);
  EXPECT_EQ(r.texturePixel("test/quad", 6, 1), kGreen);
  EXPECT_EQ(r.texturePixel("test/quad", 1, 6), kBlue);
  const Color halfWhite = r.texturePixel("test/quad", 6, 6);
  // Alpha is replaced by 255 to compare colour alone. Straight white must read 255 in each
  // channel; colour premultiplied by the half alpha would read about 128.
  EXPECT_TRUE(near({halfWhite.r, halfWhite.g, halfWhite.b, 255}, {255, 255, 255, 255}, 2));
  // A tolerance of 0 demands that texturePixel() and textureAlpha() agree exactly, while the next
  // line allows for rounding of the half alpha itself.
  EXPECT_NEAR(halfWhite.a, r.textureAlpha("test/quad", 6, 6), 0);
  EXPECT_NEAR(halfWhite.a, 128, 2);
  // Columns run from 0 to 7, so 8 is the first one outside. Positions off the texture and unknown
  // names both answer with alpha 0.
  EXPECT_EQ(r.texturePixel("test/quad", 8, 0).a, 0);
  EXPECT_EQ(r.texturePixel("test/quad", -1, 3).a, 0);
  EXPECT_EQ(r.texturePixel("test/none", 0, 0).a, 0);
}

TEST_F(SdlRendererTest, ScreenshotWritesTheFinishedFrame) {
  const std::string path = ::testing::TempDir() + "olv_sdl_shot.png";
  // Clears away a file left by an earlier run, so the image loaded below can only come from this
  // one.
  std::remove(path.c_str());
  r.beginFrame({10, 200, 30, 255});
  const auto q = sdltest::rect(0, 0, 16, 16);
  r.drawQuad(q.p, kBlue);
  EXPECT_FALSE(r.saveScreenshot(path));  // half a frame is no frame
  r.endFrame();
  ASSERT_TRUE(r.saveScreenshot(path));
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr);
  SDL_Surface* img = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(png);
  ASSERT_NE(img, nullptr);
  // The picture has the renderer's own size, so the probes use the same coordinates as the
  // surface: (8, 8) inside the blue quad and (40, 40) on the background.
  EXPECT_EQ(img->w, 64);
  EXPECT_EQ(img->h, 64);
  EXPECT_TRUE(near(pixel(img, 8, 8), kBlue));
  EXPECT_TRUE(near(pixel(img, 40, 40), {10, 200, 30, 255}));
  SDL_FreeSurface(img);
  // The frame is finished at this point, so the false comes from the path that can't be written.
  EXPECT_FALSE(r.saveScreenshot("/nonexistent-dir/shot.png"));
}

}  // namespace
