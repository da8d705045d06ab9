/*
 * Draws sprites, plain quads and text through SDL's 2D renderer, either to a window or to a memory
 * surface. A window's frame is composed in a texture that outlives the present, so a later partial
 * frame can redraw a few areas of it and a screenshot can read it back. Drawing happens between
 * beginFrame or beginPartialFrame and endFrame. Quads gather in a batch, which has to be flushed
 * before the target, clip or blending changes or something is drawn outside the batch, or the
 * order on screen would be wrong. Sprites are loaded by id on first use and cached for the
 * renderer's lifetime.
 */
#include "host/sdl/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "base/log.h"

namespace host::sdl {

namespace {

// The file is opened twice because the first pass has read the stream to learn the natural size.
// Sizes round to the nearest pixel: 33 at a scale of 1.5 is 49.5 and becomes 50. The caller frees
// the surface; nullptr means one of the passes failed.
SDL_Surface* loadSvg(const std::string& path, float scale) {
  // The authored size first, then the same file at the chosen multiple of it.
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  SDL_Surface* natural = rw ? IMG_LoadSVG_RW(rw) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!natural) return nullptr;
  const int w = static_cast<int>(natural->w * scale + 0.5f);
  const int h = static_cast<int>(natural->h * scale + 0.5f);
  SDL_FreeSurface(natural);
  rw = SDL_RWFromFile(path.c_str(), "rb");
  SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  return s;
}

SDL_Vertex vertex(eng::Vec2 p, SDL_Color c, float u, float v) {
  return SDL_Vertex{SDL_FPoint{p.x, p.y}, c, SDL_FPoint{u, v}};
}

// Two triangles sharing the diagonal from corner 0 to corner 2. Corners therefore have to go round
// the quad, not across it.
constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// Whether every pixel of the picture is fully opaque (no alpha channel, or alpha 255 everywhere).
bool isOpaque(SDL_Surface* s) {
  // A palette picture can be transparent without an alpha mask, so it goes on to the pixel scan.
  if (!s->format->Amask && !s->format->palette) return true;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  // When in doubt the picture counts as transparent: blending an opaque one still looks right,
  // while drawing a transparent one unblended would not.
  if (!c) return false;
  bool opaque = true;
  SDL_LockSurface(c);
  for (int y = 0; opaque && y < c->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(c->pixels) + y * c->pitch);
    for (int x = 0; opaque && x < c->w; ++x) opaque = (row[x] >> 24) == 0xff;
  }
  SDL_UnlockSurface(c);
  SDL_FreeSurface(c);
  return opaque;
}

}  // namespace

// Draws into a surface it owns, which is itself the frame. window_ stays null, and that sends
// beginFrame, commitArea and endFrame down their windowless branches.
SdlRenderer::SdlRenderer(int width, int height, RendererConfig config) {
  if (width <= 0 || height <= 0) throw std::runtime_error("SdlRenderer: bad surface size");
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) throw std::runtime_error(std::string("SdlRenderer: ") + SDL_GetError());
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    SDL_FreeSurface(surface_);
    throw std::runtime_error(std::string("SdlRenderer: ") + SDL_GetError());
  }
  software_ = true;
  init(std::move(config));
}

SdlRenderer::SdlRenderer(SDL_Window* window, RendererConfig config, bool vsync) : window_(window) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  const Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                       (vsync ? Uint32{SDL_RENDERER_PRESENTVSYNC} : Uint32{0});
  renderer_ = SDL_CreateRenderer(window, -1, flags);
  if (!renderer_) {
    base::logLine(std::string("SdlRenderer no accelerated renderer, using software: ") +
                  SDL_GetError());
    // The fallback does not ask for vsync; the delay in endFrame holds the frame rate instead.
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (!renderer_) throw std::runtime_error(std::string("SdlRenderer: ") + SDL_GetError());
  // What SDL granted can differ from what was asked, so both flags are read back. software_ later
  // decides how partial frames and mirrored sprites are drawn.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  SDL_DisplayMode mode{};
  // A rate of 0 means SDL does not know it. It must not be stored, because endFrame divides by
  // refreshHz_.
  if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0)
    refreshHz_ = mode.refresh_rate;
  base::logDebug(std::string("SdlRenderer ") + (info.name ? info.name : "?") +
                 (vsync_ ? " with vsync" : " without vsync") + ", at most " +
                 std::to_string(refreshHz_) + " frames a second");
  init(std::move(config));
}

// The shared end of both constructors, called once renderer_ exists. The font library comes before
// the text renderer, which is built on it.
void SdlRenderer::init(RendererConfig config) {
  config_ = std::move(config);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  fonts_ = std::make_unique<FontLibrary>(config_.fontDirs);
  text_ = std::make_unique<TextRenderer>(renderer_, *fonts_);
}

// Textures go before the renderer that made them, and the surface goes after the renderer that
// draws into it.
SdlRenderer::~SdlRenderer() {
  text_.reset();  // its textures belong to the renderer
  for (auto& [id, t] : textures_) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    if (t.mirrored) SDL_DestroyTexture(t.mirrored);
  }
  if (target_) SDL_DestroyTexture(target_);
  if (scratch_) SDL_DestroyTexture(scratch_);
  if (backdrop_) SDL_DestroyTexture(backdrop_);
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

eng::Vec2 SdlRenderer::outputSize() const {
  if (surface_) return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

// Keeps the frame texture at the output's pixel size. A new texture holds no picture yet, so
// hasFrame_ is dropped and beginPartialFrame refuses until a full frame has been finished.
void SdlRenderer::ensureTarget() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (target_ && w == targetW_ && h == targetH_) return;
  if (target_) SDL_DestroyTexture(target_);
  target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                              std::max(w, 1), std::max(h, 1));
  // The size as reported, not the one raised to 1: for a 0x0 output the texture is 1x1, and
  // comparing with 0 next time keeps it from being made again every frame.
  targetW_ = w;
  targetH_ = h;
  hasFrame_ = false;
  if (!target_)
    base::logWarning(std::string("SdlRenderer cannot make the frame texture: ") + SDL_GetError());
}

void SdlRenderer::beginFrame(eng::Color clear) {
  if (window_) {
    ensureTarget();
    SDL_SetRenderTarget(renderer_, target_);  // nullptr (no target texture): straight to screen
  }
  // Quads queued since the last flush outside a frame are dropped, not drawn into this one.
  batchV_.clear();
  batchI_.clear();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer_);
  inFrame_ = true;
}

// For a window this is the size of the frame texture, not the live output, so the scratch and
// backdrop copies match the frame pixel for pixel even if the window has just been resized.
SDL_Point SdlRenderer::frameSize() const {
  if (window_) return {targetW_, targetH_};
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

// Serves both the scratch and the backdrop texture, whose slot and size are passed by reference.
// After a failure the slot is null, so the next call tries again.
bool SdlRenderer::ensureCopyTexture(SDL_Texture*& slot, int& w, int& h, SDL_Point size) {
  if (slot && w == size.x && h == size.y) return true;
  if (slot) SDL_DestroyTexture(slot);
  slot = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                           std::max(size.x, 1), std::max(size.y, 1));
  w = size.x;
  h = size.y;
  if (!slot) return false;
  // Copied 1:1 into the frame: its pixels replace the frame's, texel for pixel.
  SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(slot, SDL_ScaleModeNearest);
  return true;
}

// Starts a frame that keeps the last one's pixels and redraws only chosen areas. False means there
// is no finished frame to build on, as at the start or after a resize, and a full frame is needed.
bool SdlRenderer::beginPartialFrame() {
  if (window_) {
    ensureTarget();  // a new size makes a new, empty frame texture
    if (!target_) return false;
  }
  if (!hasFrame_) return false;
  // An accelerated window is drawn straight into the frame texture, with beginArea's clip guarding
  // the rest. Otherwise drawing goes to the scratch texture and commitArea copies over just the
  // finished area.
  direct_ = window_ && !software_;
  if (!direct_ && !ensureCopyTexture(scratch_, scratchW_, scratchH_, frameSize())) return false;
  SDL_SetRenderTarget(renderer_, direct_ ? target_ : scratch_);
  batchV_.clear();
  batchI_.clear();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  inFrame_ = partial_ = true;
  return true;
}

// Does nothing on the scratch path, where what spills outside the area is simply not copied by
// commitArea.
void SdlRenderer::beginArea(const eng::RectF& px) {
  if (!partial_ || !direct_) return;
  flush();
  const int x0 = static_cast<int>(std::floor(px.x)), y0 = static_cast<int>(std::floor(px.y));
  // Edges round outwards so partly covered pixels are included: x = 10.4 with w = 5.2 ends at
  // 15.6, giving pixels 10 up to 16.
  const int x1 = static_cast<int>(std::ceil(px.x + px.w));
  const int y1 = static_cast<int>(std::ceil(px.y + px.h));
  // Kept in a field because setClip and endBackdrop return to this clip when theirs ends.
  area_ = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  areaOn_ = true;
  SDL_RenderSetClipRect(renderer_, &area_);
}

void SdlRenderer::commitArea(const eng::RectF& px) {
  if (!partial_) return;
  // Must come before the clip or target changes below: the queued quads still belong to this area.
  flush();
  if (direct_) {
    areaOn_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_SetRenderTarget(renderer_, window_ ? target_ : nullptr);
  // A clip left over from drawing would cut the copy short.
  SDL_RenderSetClipRect(renderer_, nullptr);
  const SDL_Rect r{static_cast<int>(std::floor(px.x)), static_cast<int>(std::floor(px.y)),
                   static_cast<int>(std::ceil(px.w)), static_cast<int>(std::ceil(px.h))};
  SDL_RenderCopy(renderer_, scratch_, &r, &r);
  // Back to the scratch texture, ready for the next area of the same partial frame.
  SDL_SetRenderTarget(renderer_, scratch_);
}

// Sends the drawing that follows into a separate texture, from which drawBackdrop later copies
// pieces. It works only inside a frame and does not nest. On false the target is unchanged, so
// drawing goes on into the frame.
bool SdlRenderer::beginBackdrop(eng::Color clear) {
  if (!inFrame_ || inBackdrop_) return false;
  flush();
  if (!ensureCopyTexture(backdrop_, backdropW_, backdropH_, frameSize())) return false;
  // This may be the frame texture, the scratch texture or null, depending on the kind of frame, so
  // it is remembered for endBackdrop.
  backdropReturn_ = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, backdrop_);
  // The clip belongs to the frame's area; the backdrop is painted whole.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(renderer_);
  inBackdrop_ = true;
  return true;
}

void SdlRenderer::endBackdrop() {
  if (!inBackdrop_) return;
  // The last quads have to land in the backdrop before the target switches back.
  flush();
  inBackdrop_ = false;
  SDL_SetRenderTarget(renderer_, backdropReturn_);
  // Only the partial frame's area is put back. A clip set with setClip before beginBackdrop has to
  // be set again.
  SDL_RenderSetClipRect(renderer_, areaOn_ ? &area_ : nullptr);
}

void SdlRenderer::drawBackdrop(const eng::RectF& px) {
  // A texture cannot be copied from while it is the render target, hence the second test.
  if (!backdrop_ || inBackdrop_) return;
  flush();
  const SDL_Rect r{static_cast<int>(std::floor(px.x)), static_cast<int>(std::floor(px.y)),
                   static_cast<int>(std::ceil(px.w)), static_cast<int>(std::ceil(px.h))};
  SDL_RenderCopy(renderer_, backdrop_, &r, &r);
  if (blitLog_) {
    const SDL_FRect d{float(r.x), float(r.y), float(r.w), float(r.h)};
    blitLog_->push_back({backdrop_, r, d, false, {255, 255, 255, 255}, false});
  }
}

// Replaces the pixels, alpha included, instead of blending: a colour with alpha 0 empties the
// rect, where drawQuad would draw nothing. Blending is switched back on afterwards for the drawing
// that relies on it.
void SdlRenderer::fillRect(const eng::RectF& px, eng::Color c) {
  flush();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  const SDL_FRect r{px.x, px.y, px.w, px.h};
  SDL_RenderFillRectF(renderer_, &r);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The corners follow the picture: top left, top right, bottom right, bottom left, so swapping left
// and right mirrors it. A src without width or height means the whole sprite. A sprite that failed
// to load draws nothing.
void SdlRenderer::drawSprite(const std::string& textureId, eng::RectF src, const eng::Vec2 quad[4],
                             eng::Color tint) {
  Texture& t = texture(textureId);
  if (!t.texture || tint.a == 0) return;
  if (src.w <= 0 || src.h <= 0) src = {0, 0, static_cast<float>(t.w), static_cast<float>(t.h)};
  // The blit log records the part as it was asked for, even when the flipped copy is drawn.
  const eng::RectF asked = src;
  SDL_Texture* tex = t.texture;
  const eng::Vec2* corners = quad;
  eng::Vec2 unflipped[4];
  // SDL's software renderer draws an upright quad as a plain blit but a mirrored one through
  // its much slower flip path, so there a mirrored sprite is an upright quad of a flipped copy.
  if (software_ && quad[0].x > quad[1].x && quad[0].y == quad[1].y && quad[1].x == quad[2].x &&
      quad[2].y == quad[3].y && quad[3].x == quad[0].x) {
    // If no flipped copy can be made, the quad is drawn mirrored the ordinary way.
    if (SDL_Texture* m = mirroredTexture(textureId, t)) {
      tex = m;
      // The same part counted from the other edge: in a sprite 100 wide, x = 10 with w = 30
      // becomes x = 60.
      src.x = static_cast<float>(t.w) - src.x - src.w;
      // Left and right corners trade places, so the quad is no longer mirrored and the flipped
      // pixels supply the mirroring.
      unflipped[0] = quad[1];
      unflipped[1] = quad[0];
      unflipped[2] = quad[3];
      unflipped[3] = quad[2];
      corners = unflipped;
    }
  }
  // Geometry takes texture coordinates as fractions of the full size: pixel 64 of 256 is 0.25.
  const float u0 = src.x / t.w, v0 = src.y / t.h;
  const float u1 = (src.x + src.w) / t.w, v1 = (src.y + src.h) / t.h;
  const SDL_Color c{tint.r, tint.g, tint.b, tint.a};
  const SDL_Vertex v[4] = {vertex(corners[0], c, u0, v0), vertex(corners[1], c, u1, v0),
                           vertex(corners[2], c, u1, v1), vertex(corners[3], c, u0, v1)};
  const bool blend = !t.opaque || tint.a < 255;
  queueQuad(tex, v, blend);
  if (blitLog_) {
    // The quad as a rect of its own width and height turned about its middle: a top edge
    // running right to left and down the left side is a mirrored one.
    const float ex = quad[1].x - quad[0].x, ey = quad[1].y - quad[0].y;
    const float sx = quad[3].x - quad[0].x, sy = quad[3].y - quad[0].y;
    // The sign of the cross product of the top and left edges gives the orientation. An upright
    // 10x20 quad gives 10 * 20 = 200; mirrored, its top edge is -10 and the result is -200.
    const bool mirrored = ex * sy - ey * sx < 0;
    const float w = std::sqrt(ex * ex + ey * ey), h = std::sqrt(sx * sx + sy * sy);
    const float cx = (quad[0].x + quad[2].x) / 2, cy = (quad[0].y + quad[2].y) / 2;
    double angle = std::atan2(ey, ex) * 180.0 / M_PI;
    // The mirrored top edge runs backwards, so it is turned round before measuring: an edge of
    // (-10, 0) gives 0 degrees instead of 180.
    if (mirrored) angle = std::atan2(-ey, -ex) * 180.0 / M_PI;
    // Rounding noise and negative zero both become a plain 0.
    if (std::fabs(angle) < 1e-3) angle = 0;
    const SDL_Rect s{static_cast<int>(asked.x), static_cast<int>(asked.y),
                     static_cast<int>(asked.w), static_cast<int>(asked.h)};
    blitLog_->push_back({t.texture, s, {cx - w / 2, cy - h / 2, w, h}, mirrored, c, blend, angle});
  }
}

void SdlRenderer::drawQuad(const eng::Vec2 quad[4], eng::Color color) {
  if (color.a == 0) return;
  const SDL_Color c{color.r, color.g, color.b, color.a};
  const SDL_Vertex v[4] = {vertex(quad[0], c, 0, 0), vertex(quad[1], c, 0, 0),
                           vertex(quad[2], c, 0, 0), vertex(quad[3], c, 0, 0)};
  queueQuad(nullptr, v);
}

void SdlRenderer::setAdditive(bool on) {
  if (on == additive_) return;
  // The mode is read when the batch is drawn, not when a quad is queued, so waiting quads must go
  // out under the old one.
  flush();
  additive_ = on;
}

void SdlRenderer::queueQuad(SDL_Texture* tex, const SDL_Vertex v[4], bool blend) {
  // Quads of one texture in a row go to SDL as one geometry call: draw order is kept, and the
  // per-call cost (validation, the GPU backends' state changes) is paid once per run.
  if (!batchV_.empty() && (tex != batchTex_ || blend != batchBlend_)) flush();
  batchTex_ = tex;
  batchBlend_ = blend;
  // Indices count from the start of the batch: the third quad has base 8 and adds 8, 9, 10, 8, 10,
  // 11.
  const int base = static_cast<int>(batchV_.size());
  batchV_.insert(batchV_.end(), v, v + 4);
  for (int i : kQuadIndices) batchI_.push_back(base + i);
}

void SdlRenderer::flush() {
  if (batchV_.empty()) return;
  // Only opaque textures are ever drawn unblended, and the lit copy of what is hovered added;
  // each goes back to blending after.
  const SDL_BlendMode mode = additive_     ? SDL_BLENDMODE_ADD
                             : batchBlend_ ? SDL_BLENDMODE_BLEND
                                           : SDL_BLENDMODE_NONE;
  // The mode is set on the texture. Quads without one go by the renderer's draw blend mode, which
  // beginFrame sets to blending.
  if (batchTex_ && mode != SDL_BLENDMODE_BLEND) SDL_SetTextureBlendMode(batchTex_, mode);
  SDL_RenderGeometry(renderer_, batchTex_, batchV_.data(), static_cast<int>(batchV_.size()),
                     batchI_.data(), static_cast<int>(batchI_.size()));
  if (batchTex_ && mode != SDL_BLENDMODE_BLEND)
    SDL_SetTextureBlendMode(batchTex_, SDL_BLENDMODE_BLEND);
  batchV_.clear();
  batchI_.clear();
}

void SdlRenderer::drawText(const std::string& utf8, const eng::TextStyle& style, eng::RectF box) {
  // Text is drawn at once, outside the batch, so quads queued earlier must go first to stay
  // beneath it.
  flush();
  SDL_Rect at{};
  SDL_Texture* t = text_->draw(utf8, style, box, blitLog_ ? &at : nullptr);
  if (blitLog_ && t)
    blitLog_->push_back({t, {}, SDL_FRect{float(at.x), float(at.y), float(at.w), float(at.h)}});
}

eng::Vec2 SdlRenderer::measureText(const std::string& utf8, const eng::TextStyle& style,
                                   float maxWidth) {
  return text_->measure(utf8, style, maxWidth);
}

eng::RectF SdlRenderer::textInk(const std::string& utf8, const eng::TextStyle& style,
                                eng::RectF box) {
  return text_->ink(utf8, style, box);
}

eng::Vec2 SdlRenderer::textureSize(const std::string& textureId) {
  const Texture& t = texture(textureId);
  return {static_cast<float>(t.w), static_cast<float>(t.h)};
}

// The first question about an id loads the sprite, and logs the warning if there is none.
bool SdlRenderer::hasTexture(const std::string& textureId) {
  return texture(textureId).texture != nullptr;
}

// Decodes the sprite's file again instead of reading the texture back. The result is empty if that
// fails or the size differs from the texture's, so a filled one can be indexed with t.w and t.h.
std::vector<uint32_t> SdlRenderer::readTexels(const std::string& id, const Texture& t) {
  std::vector<uint32_t> out;
  SDL_Surface* loaded = loadSprite(id);
  SDL_Surface* s = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  if (s && s->w == t.w && s->h == t.h) {
    SDL_LockSurface(s);
    out.resize(static_cast<size_t>(s->w) * s->h);
    // Row by row, because the pitch may include padding after the last pixel.
    for (int row = 0; row < s->h; ++row) {
      const auto* px =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + row * s->pitch);
      std::copy(px, px + s->w, out.begin() + static_cast<std::ptrdiff_t>(row) * s->w);
    }
    SDL_UnlockSurface(s);
  }
  if (s) SDL_FreeSurface(s);
  return out;
}

// The first call reads the alpha of the whole sprite, later ones only look it up. If the pixels
// cannot be read, a loaded sprite counts as solid everywhere and a missing one as empty. Points
// outside the sprite give 0.
int SdlRenderer::textureAlpha(const std::string& textureId, int x, int y) {
  Texture& t = texture(textureId);
  if (!t.alphaRead) {
    // Set before reading, so a failed read is not repeated on every call.
    t.alphaRead = true;
    const std::vector<uint32_t> texels = readTexels(textureId, t);
    t.alpha.resize(texels.size());
    for (size_t i = 0; i < texels.size(); ++i) t.alpha[i] = static_cast<uint8_t>(texels[i] >> 24);
  }
  if (t.alpha.empty()) return t.texture ? 255 : 0;
  if (x < 0 || y < 0 || x >= t.w || y >= t.h) return 0;
  return t.alpha[static_cast<size_t>(y) * t.w + x];
}

void SdlRenderer::setTextLanguage(const std::string& iso) {
  // Labels drawn in the other forms are dropped from the cache.
  if (fonts_->setLanguage(iso)) text_->clear();
}

// Works like textureAlpha but keeps full colours in a cache of their own. Unreadable pixels come
// back white, opaque if the sprite has a texture.
eng::Color SdlRenderer::texturePixel(const std::string& textureId, int x, int y) {
  Texture& t = texture(textureId);
  if (!t.argbRead) {
    t.argbRead = true;
    t.argb = readTexels(textureId, t);
  }
  if (t.argb.empty()) return {255, 255, 255, static_cast<uint8_t>(t.texture ? 255 : 0)};
  if (x < 0 || y < 0 || x >= t.w || y >= t.h) return {0, 0, 0, 0};
  const uint32_t p = t.argb[static_cast<size_t>(y) * t.w + x];
  // The texel is packed as ARGB: 0xff102030 gives red 0x10, green 0x20, blue 0x30 and alpha 0xff.
  return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
          static_cast<uint8_t>(p >> 24)};
}

void SdlRenderer::setClip(const eng::RectF* clipPx) {
  // Quads already queued were meant for the old clip.
  flush();
  if (!clipPx) {
    // During a direct partial frame, no clip still means the current area, or drawing would spill
    // over the pixels being kept.
    SDL_RenderSetClipRect(renderer_, areaOn_ ? &area_ : nullptr);
    return;
  }
  // Whole pixels covering the rect, so a scroll list never loses its last row of pixels.
  const int x0 = static_cast<int>(std::floor(clipPx->x));
  const int y0 = static_cast<int>(std::floor(clipPx->y));
  const int x1 = static_cast<int>(std::ceil(clipPx->x + clipPx->w));
  const int y1 = static_cast<int>(std::ceil(clipPx->y + clipPx->h));
  SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  // Inside the area being drawn, if any.
  if (areaOn_ && !SDL_IntersectRect(&r, &area_, &r)) r = {area_.x, area_.y, 0, 0};
  // A clip that misses the area arrives here with no size and is still passed on: null would
  // switch clipping off and let everything through.
  SDL_RenderSetClipRect(renderer_, &r);
}

// Closes a full or partial frame. A window's frame texture is copied to the screen and kept as the
// base for the next partial frame; without a window the surface already holds the picture.
void SdlRenderer::endFrame() {
  if (!inFrame_) return;
  flush();
  inFrame_ = false;
  if (partial_) {
    partial_ = direct_ = areaOn_ = false;
    SDL_SetRenderTarget(renderer_, window_ ? target_ : nullptr);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (!window_) {
    // Makes SDL carry out its queued commands, so the surface's pixels are complete for a reader.
    SDL_RenderFlush(renderer_);
    hasFrame_ = true;
    return;
  }
  // Without a frame texture the drawing went straight to the screen; hasFrame_ stays false and the
  // next frame has to be a full one.
  if (target_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
    hasFrame_ = true;
  }
  // Presents keep to the display's rate even where vsync is reported but the swap does not
  // wait (an offscreen or composited window): a moving walker must not spin a core.
  const uint64_t freq = SDL_GetPerformanceFrequency();
  // Counter ticks per frame. At 10,000,000 ticks a second and 60 Hz that is 166,666; if 66,666
  // have passed, the remaining 100,000 make a delay of 10 ms. The division rounds up so the wait
  // does not fall short.
  const uint64_t frame = freq / static_cast<uint64_t>(refreshHz_);
  const uint64_t now = SDL_GetPerformanceCounter();
  if (lastPresent_ && now - lastPresent_ < frame)
    SDL_Delay(static_cast<Uint32>(((frame - (now - lastPresent_)) * 1000 + freq - 1) / freq));
  SDL_RenderPresent(renderer_);
  // Read after presenting, so a wait for vsync inside the call does not count towards the next
  // frame's time.
  lastPresent_ = SDL_GetPerformanceCounter();
}

bool SdlRenderer::saveScreenshot(const std::string& path) {
  // The target would have to change under the drawing, and the picture would be half done.
  if (inFrame_) {
    base::logWarning("SdlRenderer screenshot refused while a frame is drawn: " + path);
    return false;
  }
  SDL_Surface* shot = nullptr;
  if (surface_) {
    SDL_RenderFlush(renderer_);
    shot = surface_;
  } else {
    if (!target_ || !hasFrame_) {
      base::logWarning("SdlRenderer screenshot: no finished frame yet: " + path);
      return false;
    }
    shot = SDL_CreateRGBSurfaceWithFormat(0, targetW_, targetH_, 32, SDL_PIXELFORMAT_ARGB8888);
    // SDL reads pixels from the current target, so the frame texture is made the target for the
    // read and the screen is put back afterwards.
    SDL_SetRenderTarget(renderer_, target_);
    const bool ok = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                 shot->pixels, shot->pitch) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    if (!ok) {
      base::logWarning("SdlRenderer screenshot failed: " + path + ": " + SDL_GetError());
      if (shot) SDL_FreeSurface(shot);
      return false;
    }
  }
  const bool saved = IMG_SavePNG(shot, path.c_str()) == 0;
  if (!saved) base::logWarning("SdlRenderer screenshot failed: " + path + ": " + IMG_GetError());
  // In surface mode shot is the renderer's own surface, which has to live on.
  if (shot != surface_) SDL_FreeSurface(shot);
  return saved;
}

// Roots are searched in order, and within a root a PNG wins over an SVG. A file that cannot be
// read is logged and the search goes on. The caller frees the surface.
SDL_Surface* SdlRenderer::loadSprite(const std::string& id) {
  namespace fs = std::filesystem;
  for (const std::string& root : config_.assetRoots) {
    const std::string base = root + "/sprites/" + id;
    // With an error code, is_regular_file reports a failure as false instead of throwing.
    std::error_code ec;
    if (fs::is_regular_file(base + ".png", ec)) {
      if (SDL_Surface* s = IMG_Load((base + ".png").c_str())) return s;
      base::logWarning("SdlRenderer cannot read " + base + ".png: " + IMG_GetError());
    }
    if (fs::is_regular_file(base + ".svg", ec)) {
      if (SDL_Surface* s = loadSvg(base + ".svg", config_.svgScale)) return s;
      base::logWarning("SdlRenderer cannot read " + base + ".svg: " + IMG_GetError());
    }
  }
  return nullptr;
}

// Builds the flipped copy from the sprite's file on first need and keeps it in the cache entry,
// where the destructor finds it. On nullptr drawSprite uses the plain texture.
SDL_Texture* SdlRenderer::mirroredTexture(const std::string& id, Texture& t) {
  if (t.mirrored) return t.mirrored;
  SDL_Surface* loaded = loadSprite(id);
  SDL_Surface* s = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  if (!s) return nullptr;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    // Reverses the w pixels of the row and leaves any padding after them alone.
    std::reverse(row, row + s->w);
  }
  SDL_UnlockSurface(s);
  t.mirrored = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (t.mirrored) {
    SDL_SetTextureBlendMode(t.mirrored, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.mirrored, SDL_ScaleModeLinear);
  }
  return t.mirrored;
}

// A failed load is cached as well, with a null texture, so the search and its warning happen once
// for an id. Callers have to check texture before drawing.
SdlRenderer::Texture& SdlRenderer::texture(const std::string& id) {
  if (auto it = textures_.find(id); it != textures_.end()) return it->second;
  Texture t;
  if (SDL_Surface* s = loadSprite(id)) {
    t.texture = SDL_CreateTextureFromSurface(renderer_, s);
    if (t.texture) {
      t.w = s->w;
      t.h = s->h;
      t.opaque = isOpaque(s);
      // The resting state flush counts on: it changes the mode only for unblended or additive runs
      // and then returns to blending.
      SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    } else {
      base::logWarning("SdlRenderer cannot make a texture of " + id + ": " + SDL_GetError());
    }
    SDL_FreeSurface(s);
  } else {
    base::logWarning("SdlRenderer sprite not found: " + id);
  }
  return textures_.emplace(id, t).first->second;
}

}  // namespace host::sdl
