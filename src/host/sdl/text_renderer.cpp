/*
 * Turns a styled UTF-8 string into a cached texture and copies it into a box. The layout splits
 * the text into lines and per-font runs, rendering composites outline and fill glyph surfaces on a
 * canvas in memory, and the result is uploaded once. Layout and texture share a cache entry keyed
 * by the text and the style values that shape them, so measuring a label first and drawing it
 * later reuses the layout. Placement in the box happens outside the cache, so moving a label costs
 * no new render. Eviction runs after an entry is added and again after it is rendered, because
 * only rendering adds texture bytes.
 */
#include "host/sdl/text_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "base/log.h"
#include "host/sdl/text_runs.h"

namespace host::sdl {

namespace {

int pixelSize(const eng::TextStyle& style) {
  return std::max(1, static_cast<int>(std::lround(style.sizePx)));
}

// 0 means no outline. A visible outline never rounds away: a width of 0.3 rounds to 0 and is
// raised to 1 pixel.
int outlineSize(const eng::TextStyle& style) {
  return style.outline.a > 0 && style.outlinePx > 0
             ? std::max(1, static_cast<int>(std::lround(style.outlinePx)))
             : 0;
}

// The rectangle of a canvas's visible pixels: alpha from 64, as a faint anti-aliased fringe is
// not what the eye reads as the text.
SDL_Rect inkOf(SDL_Surface* canvas) {
  // The box starts inside out, so the first visible pixel sets all four edges; x1 still at -1
  // afterwards means none was found and the rectangle is empty.
  int x0 = canvas->w, y0 = canvas->h, x1 = -1, y1 = -1;
  SDL_LockSurface(canvas);
  for (int y = 0; y < canvas->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(canvas->pixels) +
                                                      y * canvas->pitch);
    for (int x = 0; x < canvas->w; ++x)
      if ((row[x] >> 24) >= 64) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  }
  SDL_UnlockSurface(canvas);
  return x1 < 0 ? SDL_Rect{} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// The share of the spare space that goes before the content: none, half or all of it.
float alignFactor(eng::HAlign a) {
  return a == eng::HAlign::Left ? 0.f : a == eng::HAlign::Center ? 0.5f : 1.f;
}

float alignFactor(eng::VAlign a) {
  return a == eng::VAlign::Top ? 0.f : a == eng::VAlign::Middle ? 0.5f : 1.f;
}

bool blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Takes ownership of s: it is either returned as it is or freed after conversion, so callers must
// go on with the result only. Null passes through.
SDL_Surface* toArgb(SDL_Surface* s) {
  if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return c;
}

uint32_t* row(SDL_Surface* s, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
}

}  // namespace

void compositeOver(SDL_Surface* dst, SDL_Surface* src, int x, int y, int alpha255) {
  // Only the overlap of both surfaces is visited, so x and y may be negative: with y = -3 the
  // first row read from src is row 3. Without overlap the loops do not run.
  const int x0 = std::max(0, x), y0 = std::max(0, y);
  const int x1 = std::min(dst->w, x + src->w), y1 = std::min(dst->h, y + src->h);
  SDL_LockSurface(dst);
  SDL_LockSurface(src);
  for (int py = y0; py < y1; ++py) {
    uint32_t* d = row(dst, py);
    const uint32_t* s = row(src, py - y);
    for (int px = x0; px < x1; ++px) {
      const uint32_t sp = s[px - x];
      // The source alpha scaled by alpha255 with rounding: 128 at alpha255 128 gives (16384 + 127)
      // / 255 = 64.
      const uint32_t sa = ((sp >> 24) * static_cast<uint32_t>(alpha255) + 127) / 255;
      if (sa == 0) continue;
      const uint32_t dp = d[px];
      const uint32_t da = dp >> 24;
      // Weights stay multiplied by 255 until the final division to keep precision. With sa 64 over
      // an opaque pixel, keep is 255 * 191 = 48705 and outA255 is 65025, which gives alpha 255
      // again.
      const uint32_t keep = da * (255 - sa);  // dst weight x 255
      const uint32_t outA255 = sa * 255 + keep;
      if (outA255 == 0) continue;
      uint32_t out = ((outA255 + 127) / 255) << 24;
      for (int sh = 0; sh <= 16; sh += 8) {
        const uint32_t sc = (sp >> sh) & 0xFF, dc = (dp >> sh) & 0xFF;
        // Straight alpha needs the weighted colour divided by the resulting alpha. The sum stays
        // near 255 * 65025, well inside 32 bits.
        const uint32_t c = (sc * sa * 255 + dc * keep + outA255 / 2) / outA255;
        out |= std::min<uint32_t>(c, 255) << sh;
      }
      d[px] = out;
    }
  }
  SDL_UnlockSurface(src);
  SDL_UnlockSurface(dst);
}

// The caller owns the returned surface, and src is left alone. Sizes below 1 are raised to 1, so a
// tiny label still yields a pixel.
SDL_Surface* scaleSurface(SDL_Surface* src, int w, int h) {
  w = std::max(1, w);
  h = std::max(1, h);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!dst) return nullptr;
  SDL_LockSurface(src);
  const double sx = static_cast<double>(src->w) / w, sy = static_cast<double>(src->h) / h;
  for (int y = 0; y < h; ++y) {
    const int ya = static_cast<int>(y * sy);
    const int yb = std::max(ya + 1, std::min(src->h, static_cast<int>(std::ceil((y + 1) * sy))));
    uint32_t* d = row(dst, y);
    for (int x = 0; x < w; ++x) {
      // The source columns that x touches, partly covered ones counted in full: shrinking 5 to 2
      // gives columns 0-2 and 2-4. At least one column and row are taken, so n is never zero.
      const int xa = static_cast<int>(x * sx);
      const int xb = std::max(xa + 1, std::min(src->w, static_cast<int>(std::ceil((x + 1) * sx))));
      // Averaged with premultiplied colour, so transparent pixels do not darken the edges.
      uint64_t a = 0, r = 0, g = 0, b = 0, n = 0;
      for (int yy = ya; yy < yb; ++yy) {
        const uint32_t* s = row(src, yy);
        for (int xx = xa; xx < xb; ++xx) {
          const uint32_t p = s[xx], pa = p >> 24;
          a += pa;
          r += ((p >> 16) & 0xFF) * pa;
          g += ((p >> 8) & 0xFF) * pa;
          b += (p & 0xFF) * pa;
          ++n;
        }
      }
      // Alpha is averaged over all the pixels, colour only by alpha weight: one opaque red pixel
      // among three transparent ones gives alpha 63 and still full red.
      d[x] =
          a == 0
              ? 0
              : static_cast<uint32_t>(((a / n) << 24) | ((r / a) << 16) | ((g / a) << 8) | (b / a));
    }
  }
  SDL_UnlockSurface(src);
  return dst;
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t maxEntries,
                           std::size_t maxBytes)
    : renderer_(renderer), fonts_(fonts), maxEntries_(maxEntries), maxBytes_(maxBytes) {}

// SDL_DestroyRenderer frees its textures itself, so this object has to go before the renderer
// does.
TextRenderer::~TextRenderer() { clear(); }

void TextRenderer::clear() {
  for (Entry& e : lru_)
    if (e.texture) SDL_DestroyTexture(e.texture);
  lru_.clear();
  index_.clear();
  bytes_ = 0;
}

// Emoji are measured at their native bitmap size and scaled to px, matching the shrink in
// render(). A missing font, empty text or a failed measurement counts as width 0.
float TextRenderer::runWidth(int face, const std::string& text, int px, bool bold) {
  TTF_Font* font = fonts_.font(face, px, bold);
  int w = 0, h = 0;
  if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  if (face == kFaceEmoji) return static_cast<float>(w) * px / FontLibrary::kEmojiNativePx;
  return static_cast<float>(w);
}

// Splits by font just as layout() does, so the widths that decide the wrapping come from the same
// fonts as the widths of the finished runs.
float TextRenderer::measureString(std::string_view s, int px, bool bold) {
  float w = 0;
  const auto provides = [this](int f, char32_t cp) { return fonts_.provides(f, cp); };
  for (const FontRun& r : splitFontRuns(s, kFaceCount, provides, kFaceEmoji))
    w += runWidth(r.font, std::string(s.substr(r.begin, r.end - r.begin)), px, bold);
  return w;
}

TextLayout TextRenderer::layout(std::string_view utf8, const eng::TextStyle& style,
                                float maxWidth) {
  const int px = pixelSize(style);
  TextLayout out;
  // The first face present sets line height and ascent for the whole block, so lines stay evenly
  // spaced whichever fonts their runs fall back to.
  int base = kFaceLatin;
  while (base < kFaceCount && !fonts_.hasFace(base)) ++base;
  if (TTF_Font* f = fonts_.font(base, px, style.bold)) {
    out.lineHeight = static_cast<float>(TTF_FontLineSkip(f));
    out.ascent = static_cast<float>(TTF_FontAscent(f));
    if (base == kFaceEmoji) {
      out.lineHeight = out.lineHeight * px / FontLibrary::kEmojiNativePx;
      out.ascent = out.ascent * px / FontLibrary::kEmojiNativePx;
    }
  } else {
    out.lineHeight = static_cast<float>(px);
    out.ascent = static_cast<float>(px);
  }
  const auto measure = [&](std::string_view s) { return measureString(s, px, style.bold); };
  const auto provides = [this](int f, char32_t cp) { return fonts_.provides(f, cp); };
  for (const LineSpan& span : wrapLines(utf8, maxWidth, measure)) {
    TextLine line;
    line.text = std::string(utf8.substr(span.begin, span.end - span.begin));
    for (const FontRun& r : splitFontRuns(line.text, kFaceCount, provides, kFaceEmoji)) {
      TextRun run;
      run.face = r.font;
      run.text = line.text.substr(r.begin, r.end - r.begin);
      run.x = line.width;
      run.width = runWidth(run.face, run.text, px, style.bold);
      line.width += run.width;
      line.runs.push_back(std::move(run));
    }
    out.width = std::max(out.width, line.width);
    out.lines.push_back(std::move(line));
  }
  out.height = out.lineHeight * static_cast<float>(out.lines.size());
  return out;
}

TextRenderer::Entry& TextRenderer::entry(const std::string& utf8, const eng::TextStyle& style,
                                         float maxWidth) {
  char buf[160];
  // The wrap width is keyed in quarter pixels (120.3 becomes 481), and 0 stands for no wrapping.
  const int maxW = maxWidth > 0 ? static_cast<int>(std::lround(maxWidth * 4)) : 0;
  // Whatever changes the layout or the pixels has to be in the key, or labels would share a wrong
  // texture. The horizontal alignment is there because line offsets are baked into the texture;
  // the vertical one only matters in placed().
  std::snprintf(buf, sizeof buf, "|%d|%02x%02x%02x%02x|%d|%02x%02x%02x%02x|%d|%d|%d",
                pixelSize(style), style.color.r, style.color.g, style.color.b, style.color.a,
                style.bold ? 1 : 0, style.outline.r, style.outline.g, style.outline.b,
                style.outline.a, outlineSize(style), maxW, static_cast<int>(style.halign));
  std::string key = utf8;
  key += '\0';
  key += buf;
  if (auto it = index_.find(key); it != index_.end()) {
    // Splicing moves the list node without invalidating iterators, so index_ needs no update.
    lru_.splice(lru_.begin(), lru_, it->second);
    return *it->second;
  }
  lru_.push_front(Entry{});
  Entry& e = lru_.front();
  e.key = std::move(key);
  e.layout = layout(utf8, style, maxWidth);
  index_.emplace(e.key, lru_.begin());
  evict();
  return lru_.front();
}

void TextRenderer::evict() {
  // The front entry always stays, even when it alone exceeds maxBytes_, because entry(), draw()
  // and ink() still hold a reference to it.
  while (lru_.size() > 1 && (lru_.size() > maxEntries_ || bytes_ > maxBytes_)) {
    Entry& old = lru_.back();
    if (old.texture) SDL_DestroyTexture(old.texture);
    // Must mirror the amount render() added. An entry without a texture has zero sizes and
    // subtracts nothing.
    bytes_ -= static_cast<std::size_t>(old.texW) * old.texH * 4;
    // The index goes first, as the key it is looked up by lives in the list node.
    index_.erase(old.key);
    lru_.pop_back();
  }
}

// Creates the cache entry but no texture; the pixels wait for the first draw() or ink().
eng::Vec2 TextRenderer::measure(const std::string& utf8, const eng::TextStyle& style,
                                float maxWidth) {
  const Entry& e = entry(utf8, style, maxWidth);
  return {e.layout.width, e.layout.height};
}

void TextRenderer::render(Entry& e, const eng::TextStyle& style) {
  // Set before the early return below, so a label of blanks is not rendered again on each draw.
  e.rendered = true;
  const int px = pixelSize(style);
  const int outline = outlineSize(style);
  const float hf = alignFactor(style.halign);
  struct Piece {
    SDL_Surface* surface;
    int x, y, alpha;
  };
  std::vector<Piece> outlines, fills;
  // Glyphs are rendered opaque; the style's alpha is applied once, when the pieces are composited.
  const SDL_Color fill{style.color.r, style.color.g, style.color.b, 255};
  const SDL_Color edge{style.outline.r, style.outline.g, style.outline.b, 255};
  const TextLayout& L = e.layout;
  for (std::size_t i = 0; i < L.lines.size(); ++i) {
    const TextLine& line = L.lines[i];
    // Lines are aligned against the widest line, on whole pixels: a 61 pixel line centred in 100
    // starts at 20.
    const float lineX = std::round((L.width - line.width) * hf);
    const float lineTop = L.lineHeight * static_cast<float>(i);
    for (const TextRun& run : line.runs) {
      if (run.text.empty() || blank(run.text)) continue;
      TTF_Font* font = fonts_.font(run.face, px, style.bold);
      if (!font) continue;
      const int x = static_cast<int>(std::lround(lineX + run.x));
      if (run.face == kFaceEmoji) {
        SDL_Surface* big = toArgb(TTF_RenderUTF8_Blended(font, run.text.c_str(), fill));
        if (!big) continue;
        const float s = static_cast<float>(px) / FontLibrary::kEmojiNativePx;
        SDL_Surface* small = scaleSurface(big, static_cast<int>(std::lround(big->w * s)),
                                          static_cast<int>(std::lround(big->h * s)));
        const int y = static_cast<int>(std::lround(lineTop + L.ascent - TTF_FontAscent(font) * s));
        SDL_FreeSurface(big);
        if (small) fills.push_back({small, x, y, style.color.a});
        // Emoji get no outline.
        continue;
      }
      // Lines the run up on the shared baseline: with a block ascent of 20 and a font ascent of 17
      // it starts 3 pixels lower.
      const int y = static_cast<int>(std::lround(lineTop + L.ascent - TTF_FontAscent(font)));
      if (SDL_Surface* s = toArgb(TTF_RenderUTF8_Blended(font, run.text.c_str(), fill)))
        fills.push_back({s, x, y, style.color.a});
      if (outline > 0) {
        // Outlined glyphs grow by the outline on each side, hence the shift up and left. Their
        // alpha is scaled by the text's, so both fade together: 200 with text alpha 128 gives 100.
        TTF_Font* of = fonts_.font(run.face, px, style.bold, outline);
        if (SDL_Surface* s =
                of ? toArgb(TTF_RenderUTF8_Blended(of, run.text.c_str(), edge)) : nullptr)
          outlines.push_back({s, x - outline, y - outline, style.outline.a * style.color.a / 255});
      }
    }
  }
  if (fills.empty() && outlines.empty()) return;
  // The bounds of all pieces relative to the block's top-left. They can start below zero: a 2
  // pixel outline on a run at x 0 gives minX -2, which originX hands on to draw().
  int minX = INT32_MAX, minY = INT32_MAX, maxX = INT32_MIN, maxY = INT32_MIN;
  for (const auto* list : {&outlines, &fills})
    for (const Piece& p : *list) {
      minX = std::min(minX, p.x);
      minY = std::min(minY, p.y);
      maxX = std::max(maxX, p.x + p.surface->w);
      maxY = std::max(maxY, p.y + p.surface->h);
    }
  SDL_Surface* canvas =
      SDL_CreateRGBSurfaceWithFormat(0, maxX - minX, maxY - minY, 32, SDL_PIXELFORMAT_ARGB8888);
  if (canvas) {
    SDL_FillRect(canvas, nullptr, 0);
    // All outlines go down before any fill, so one run's outline cannot cover a neighbouring run's
    // letters.
    for (const auto* list : {&outlines, &fills})
      for (const Piece& p : *list)
        compositeOver(canvas, p.surface, p.x - minX, p.y - minY, p.alpha);
    e.ink = inkOf(canvas);
    // From canvas coordinates to the block's, which placed() positions.
    e.ink.x += minX;
    e.ink.y += minY;
    e.texture = SDL_CreateTextureFromSurface(renderer_, canvas);
    if (e.texture) {
      SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
      e.originX = minX;
      e.originY = minY;
      e.texW = canvas->w;
      e.texH = canvas->h;
      bytes_ += static_cast<std::size_t>(e.texW) * e.texH * 4;
    }
    SDL_FreeSurface(canvas);
  }
  // The pieces are owned here and freed even when no canvas could be made.
  for (const auto* list : {&outlines, &fills})
    for (const Piece& p : *list) SDL_FreeSurface(p.surface);
}

// The returned texture stays owned by the cache, so it can be gone after a later call that evicts
// it or after clear(). Text alpha 0 hides the outline too, so nothing is rendered for it.
SDL_Texture* TextRenderer::draw(const std::string& utf8, const eng::TextStyle& style,
                                eng::RectF box, SDL_Rect* drawnAt) {
  if (utf8.empty() || style.color.a == 0) return nullptr;
  Entry& e = entry(utf8, style, style.wrap ? box.w : 0);
  if (!e.rendered) {
    render(e, style);
    evict();
  }
  if (!e.texture) return nullptr;
  const SDL_Point at = placed(e, style, box);
  const SDL_Rect dst{at.x + e.originX, at.y + e.originY, e.texW, e.texH};
  SDL_RenderCopy(renderer_, e.texture, nullptr, &dst);
  if (drawnAt) *drawnAt = dst;
  return e.texture;
}

// Shared by draw() and ink() so that both agree to the pixel. A block larger than the box gives a
// negative offset: 100 wide centred in 60 starts 20 to the left.
SDL_Point TextRenderer::placed(const Entry& e, const eng::TextStyle& style, eng::RectF box) {
  const float bx = box.x + (box.w - e.layout.width) * alignFactor(style.halign);
  const float by = box.y + (box.h - e.layout.height) * alignFactor(style.valign);
  return {static_cast<int>(std::lround(bx)), static_cast<int>(std::lround(by))};
}

// Needs the rendered pixels, so it renders a label not drawn yet; a later draw() with the same
// style and wrap width finds the texture ready while it stays cached.
eng::RectF TextRenderer::ink(const std::string& utf8, const eng::TextStyle& style, eng::RectF box) {
  if (utf8.empty()) return {};
  Entry& e = entry(utf8, style, style.wrap ? box.w : 0);
  if (!e.rendered) {
    render(e, style);
    evict();
  }
  if (e.ink.w <= 0 || e.ink.h <= 0) return {};
  const SDL_Point at = placed(e, style, box);
  return {static_cast<float>(at.x + e.ink.x), static_cast<float>(at.y + e.ink.y),
          static_cast<float>(e.ink.w), static_cast<float>(e.ink.h)};
}

}  // namespace host::sdl
