#pragma once
// What the engine asks of a renderer. The scene graph walks its sprites and labels in draw
// order (layer, then order) and hands each one over in screen pixels; the backend (SDL window,
// headless software surface) draws it. Textures are named by sprite id: the path under
// assets/sprites without extension ("ui/btn_green", "goods/nongsan_0").
#include <cstdint>
#include <string>

namespace eng {

struct Color {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Color&) const = default;
};

struct Vec2 {
  float x = 0, y = 0;
  bool operator==(const Vec2&) const = default;
};

struct RectF {
  float x = 0, y = 0, w = 0, h = 0;
  bool operator==(const RectF&) const = default;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
  float sizePx = 24;  // font size in output pixels
  Color color{};
  HAlign halign = HAlign::Center;
  VAlign valign = VAlign::Middle;
  bool wrap = false;  // wrap at word (or CJK character) boundaries to the box width
  bool bold = false;
  Color outline{0, 0, 0, 0};  // alpha 0: no outline
  float outlinePx = 0;
  std::string language;  // language code of the text ("jp", "in"...), picks fonts and shaping
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Size of the drawing surface in pixels (high-DPI: the renderer's output size).
  virtual Vec2 outputSize() const = 0;
  virtual void beginFrame(Color clear) = 0;
  // Starts a frame that keeps the last frame's pixels, so that only some areas of it are drawn
  // again: each is painted over (fillRect or drawBackdrop) and drawn with every draw that
  // reaches it, so its pixels are those of a whole frame. False when the backend keeps no finished
  // frame (none yet, a new size): the caller draws a whole frame instead.
  virtual bool beginPartialFrame() { return false; }
  // Starts an area of a partial frame (whole output pixels): what follows until commitArea
  // belongs to it. A backend that clips exactly may draw straight into the kept frame, clipped
  // to the area, instead of on a scratch frame.
  virtual void beginArea(const RectF& px) { (void)px; }
  virtual void commitArea(const RectF& px) { (void)px; }
  // The backdrop: a picture of what lies under everything (the farm's ground), kept between
  // frames so that it is drawn once, not in every frame. Between beginBackdrop and endBackdrop
  // (both inside a frame) draws go into it, cleared to `clear` first, at the frame's pixels;
  // drawBackdrop copies its area px into the frame, replacing what was there (no blending).
  // beginBackdrop answers false when the backend keeps none: the caller draws the ground in
  // every frame, as before.
  virtual bool beginBackdrop(Color clear) {
    (void)clear;
    return false;
  }
  virtual void endBackdrop() {}
  virtual void drawBackdrop(const RectF& px) { (void)px; }
  // Paints a rect (output pixels) with an opaque colour, replacing what was there.
  virtual void fillRect(const RectF& px, Color c) {
    const Vec2 q[4] = {
        {px.x, px.y}, {px.x + px.w, px.y}, {px.x + px.w, px.y + px.h}, {px.x, px.y + px.h}};
    drawQuad(q, c);
  }
  // Draws the region src of a texture (src.w == 0: the whole texture) into the quad whose
  // corners are given clockwise from top-left, in output pixels. Mirroring and rotation come
  // from the corner order; tint multiplies colour and alpha.
  virtual void drawSprite(const std::string& textureId, RectF src, const Vec2 quad[4],
                          Color tint) = 0;
  // Later sprites add their colour to what is under them (a lit look: the hovered object) instead
  // of covering it. Backends without blending modes may ignore it.
  virtual void setAdditive(bool on) { (void)on; }
  // A flat-coloured quad (grid overlay, dimming behind dialogs, bars without art).
  virtual void drawQuad(const Vec2 quad[4], Color color) = 0;
  // Text laid out inside box (output pixels). The backend splits it into runs per font.
  virtual void drawText(const std::string& utf8, const TextStyle& style, RectF box) = 0;
  // Size of the laid-out text; maxWidth <= 0 means one line per explicit line break.
  virtual Vec2 measureText(const std::string& utf8, const TextStyle& style, float maxWidth) = 0;
  // Where drawText(utf8, style, box) puts visible pixels, in output pixels (empty when none).
  // Backends that draw no pixels answer the laid-out block aligned in the box.
  virtual RectF textInk(const std::string& utf8, const TextStyle& style, RectF box) {
    const Vec2 m = measureText(utf8, style, style.wrap ? box.w : 0);
    const float hf = style.halign == HAlign::Left ? 0 : style.halign == HAlign::Center ? 0.5f : 1;
    const float vf = style.valign == VAlign::Top ? 0 : style.valign == VAlign::Middle ? 0.5f : 1;
    return {box.x + (box.w - m.x) * hf, box.y + (box.h - m.y) * vf, m.x, m.y};
  }
  // Pixel size of a texture; (0, 0) when the id has no asset.
  virtual Vec2 textureSize(const std::string& textureId) = 0;
  virtual bool hasTexture(const std::string& textureId) = 0;
  // Opacity 0..255 of the texel (x, y) of a texture, for hit tests by what is drawn. Backends
  // that keep no pixels report every texel opaque.
  virtual int textureAlpha(const std::string& textureId, int x, int y) {
    (void)textureId, (void)x, (void)y;
    return 255;
  }
  // Colour and opacity of the texel (x, y), straight (not premultiplied); for tools that look
  // at what a picture draws, such as the layout check finding a frame's inner border. Backends
  // that keep no pixels report opaque white.
  virtual Color texturePixel(const std::string& textureId, int x, int y) {
    return {255, 255, 255, static_cast<uint8_t>(textureAlpha(textureId, x, y))};
  }
  // Limits later draws to a rectangle in output pixels (scroll views, letterboxing); nullptr
  // lifts the limit. Backends without clipping may ignore it.
  virtual void setClip(const RectF* clipPx) { (void)clipPx; }
  // The language later texts are written in, as an ISO 639 code ("ja", "zh-cn"): characters
  // shared between scripts take that language's forms. Backends with one font may ignore it.
  virtual void setTextLanguage(const std::string& iso) { (void)iso; }
  virtual void endFrame() = 0;
  // Writes the last finished frame as a PNG.
  virtual bool saveScreenshot(const std::string& path) = 0;
};

// The label fitting rule: the largest font size, from style.sizePx down, at which the text laid
// out for box (wrapped to box.x when style.wrap) stays inside box. Below minPx the search goes on
// (the text is never drawn outside its box) but `readable` turns false, which the layout check
// reports. Sizes are whole pixels, as the backends render them.
struct TextFit {
  float sizePx = 0;
  Vec2 extent{};         // the laid-out text at sizePx
  bool readable = true;  // sizePx >= minPx
};
TextFit fitText(RenderBackend& r, const std::string& utf8, TextStyle style, Vec2 box, float minPx);

// A renderer that draws nothing and knows every texture as 64 x 64: unit tests of scene logic.
class NullRenderer final : public RenderBackend {
 public:
  Vec2 outputSize() const override { return size; }
  void beginFrame(Color) override {}
  void drawSprite(const std::string&, RectF, const Vec2*, Color) override { ++sprites; }
  void drawQuad(const Vec2*, Color) override { ++quads; }
  void drawText(const std::string&, const TextStyle&, RectF) override { ++texts; }
  Vec2 measureText(const std::string& s, const TextStyle& st, float) override {
    return {static_cast<float>(s.size()) * st.sizePx * 0.5f, st.sizePx};
  }
  Vec2 textureSize(const std::string&) override { return {64, 64}; }
  bool hasTexture(const std::string&) override { return true; }
  void endFrame() override {}
  bool saveScreenshot(const std::string&) override { return false; }
  Vec2 size{1280, 720};
  int sprites = 0, quads = 0, texts = 0;
};

}  // namespace eng
