#pragma once
// The engine's renderer on SDL2: on a window (accelerated with vsync where available, software
// otherwise) or headless on a software surface that needs no video driver. Sprites are textured
// quads (SDL_RenderGeometry), text goes through the font chain of TextRenderer.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render.h"
#include "host/sdl/font_library.h"
#include "host/sdl/text_renderer.h"

namespace host::sdl {

// One draw of a frame as a plain SDL blit would do it: the texture, its region, the destination
// rectangle (before any turn), whether it is mirrored and how far it is turned about its
// middle. What the frame benchmark replays as its floor.
struct Blit {
  SDL_Texture* texture = nullptr;
  SDL_Rect src{};  // w == 0: the whole texture
  SDL_FRect dst{};
  bool mirrored = false;
  SDL_Color tint{255, 255, 255, 255};
  bool blended = true;  // false: its pixels replace what was there (the backdrop, opaque art)
  double angle = 0;     // degrees, clockwise on screen
};

struct RendererConfig {
  // Searched in order for <root>/sprites/<id>.png, then <root>/sprites/<id>.svg (the game
  // passes the build's asset folder first, then the source assets).
  std::vector<std::string> assetRoots;
  std::vector<std::string> fontDirs = defaultFontDirs();
  // SVGs found at run time are drawn at this multiple of their authored size, as the build's
  // rasterizer does, so a sprite has the same pixel size either way.
  float svgScale = 2.0f;
};

class SdlRenderer final : public eng::RenderBackend {
 public:
  // Headless: a software renderer over a width x height surface.
  SdlRenderer(int width, int height, RendererConfig config);
  // On a window. Throws std::runtime_error when no renderer at all can be made.
  SdlRenderer(SDL_Window* window, RendererConfig config, bool vsync = true);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  eng::Vec2 outputSize() const override;
  void beginFrame(eng::Color clear) override;
  bool beginPartialFrame() override;
  void beginArea(const eng::RectF& px) override;
  void commitArea(const eng::RectF& px) override;
  bool beginBackdrop(eng::Color clear) override;
  void endBackdrop() override;
  void drawBackdrop(const eng::RectF& px) override;
  void fillRect(const eng::RectF& px, eng::Color c) override;
  void setAdditive(bool on) override;
  void drawSprite(const std::string& textureId, eng::RectF src, const eng::Vec2 quad[4],
                  eng::Color tint) override;
  void drawQuad(const eng::Vec2 quad[4], eng::Color color) override;
  void drawText(const std::string& utf8, const eng::TextStyle& style, eng::RectF box) override;
  eng::Vec2 measureText(const std::string& utf8, const eng::TextStyle& style,
                        float maxWidth) override;
  eng::RectF textInk(const std::string& utf8, const eng::TextStyle& style, eng::RectF box) override;
  eng::Vec2 textureSize(const std::string& textureId) override;
  bool hasTexture(const std::string& textureId) override;
  int textureAlpha(const std::string& textureId, int x, int y) override;
  eng::Color texturePixel(const std::string& textureId, int x, int y) override;
  void setClip(const eng::RectF* clipPx) override;
  void setTextLanguage(const std::string& iso) override;
  void endFrame() override;
  // Between frames only: during a frame the last finished one is gone, so this refuses.
  bool saveScreenshot(const std::string& path) override;

  SDL_Renderer* sdlRenderer() const { return renderer_; }
  bool isSoftware() const { return software_; }
  bool hasVsync() const { return vsync_; }
  TextRenderer& text() { return *text_; }
  FontLibrary& fonts() { return *fonts_; }
  // While set, every sprite and label drawn is also listed here as a plain blit.
  void setBlitLog(std::vector<Blit>* log) { blitLog_ = log; }
  // The headless surface (nullptr on a window).
  SDL_Surface* surface() const { return surface_; }

 private:
  struct Texture {
    SDL_Texture* texture = nullptr;   // nullptr: the id has no usable asset
    SDL_Texture* mirrored = nullptr;  // software only: a flipped copy, made on first need
    int w = 0, h = 0;
    // Every texel opaque: drawn untinted, its pixels replace what was there, unblended.
    bool opaque = false;
    // Alpha of every texel, read from the file on the first hit test that needs it.
    std::vector<uint8_t> alpha;
    bool alphaRead = false;
    // Every texel as ARGB, read only when a tool asks for colours (not kept for hit tests).
    std::vector<uint32_t> argb;
    bool argbRead = false;
  };
  Texture& texture(const std::string& id);
  SDL_Texture* mirroredTexture(const std::string& id, Texture& t);
  SDL_Surface* loadSprite(const std::string& id);
  // The texture's file as ARGB texels, or empty when it cannot be read at the texture's size.
  std::vector<uint32_t> readTexels(const std::string& id, const Texture& t);
  void init(RendererConfig config);
  void ensureTarget();
  // The size of the frame being drawn: the frame texture's on a window, else the surface's.
  SDL_Point frameSize() const;
  // A render-target texture of the given size in *slot (made again at a new size), copied
  // without blending or filtering; false when none can be made.
  bool ensureCopyTexture(SDL_Texture*& slot, int& w, int& h, SDL_Point size);
  // blend false: an opaque texture drawn at full alpha, copied over what is there.
  void queueQuad(SDL_Texture* tex, const SDL_Vertex v[4], bool blend = true);
  void flush();  // hands the queued quads to SDL

  RendererConfig config_;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // headless target
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;  // window: the frame is drawn here, then presented
  int targetW_ = 0, targetH_ = 0;
  bool software_ = false, vsync_ = false;
  bool inFrame_ = false, hasFrame_ = false;
  uint64_t lastPresent_ = 0;
  int refreshHz_ = 60;
  // Partial frames are drawn here and their areas copied into the frame (target_, or the
  // surface of a headless renderer).
  SDL_Texture* scratch_ = nullptr;
  int scratchW_ = 0, scratchH_ = 0;
  bool partial_ = false;  // the display's rate: presents never come faster
  // A GPU clips exactly: its partial frames are drawn straight into the kept frame, each area
  // clipped to itself (a software renderer samples a clipped scaled sprite differently, so it
  // draws them on the scratch frame).
  bool direct_ = false;
  bool areaOn_ = false;
  SDL_Rect area_{};
  // The backdrop (the static ground) and, while it is drawn, the target to go back to.
  SDL_Texture* backdrop_ = nullptr;
  int backdropW_ = 0, backdropH_ = 0;
  SDL_Texture* backdropReturn_ = nullptr;
  bool inBackdrop_ = false;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<TextRenderer> text_;
  std::unordered_map<std::string, Texture> textures_;
  std::vector<Blit>* blitLog_ = nullptr;
  bool additive_ = false;
  SDL_Texture* batchTex_ = nullptr;  // the texture of the queued quads (nullptr: flat colour)
  bool batchBlend_ = true;
  std::vector<SDL_Vertex> batchV_;
  std::vector<int> batchI_;
};

}  // namespace host::sdl
