#pragma once
// Text for the SDL renderer: lays a string out over the font chain (runs per font, alignment,
// wrapping, outline, bold), renders each distinct label once into a texture and keeps the
// textures in an LRU cache, so static labels cost one copy per frame.
#include <SDL.h>

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render.h"
#include "host/sdl/font_library.h"

namespace host::sdl {

struct TextRun {
  int face = 0;
  std::string text;
  float x = 0;  // from the line's left edge
  float width = 0;
};

struct TextLine {
  std::string text;
  float width = 0;
  std::vector<TextRun> runs;
};

struct TextLayout {
  std::vector<TextLine> lines;
  float width = 0;   // widest line
  float height = 0;  // lines x lineHeight
  float lineHeight = 0;
  float ascent = 0;  // baseline below the top of a line
};

class TextRenderer {
 public:
  TextRenderer(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t maxEntries = 2048,
               std::size_t maxBytes = 128u << 20);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // maxWidth <= 0: breaks only at '\n'.
  TextLayout layout(std::string_view utf8, const eng::TextStyle& style, float maxWidth);
  eng::Vec2 measure(const std::string& utf8, const eng::TextStyle& style, float maxWidth);
  // Wraps to box.w when style.wrap is set, then aligns the block inside box.
  // Returns the label's texture and where it went (nullptr when nothing was drawn).
  SDL_Texture* draw(const std::string& utf8, const eng::TextStyle& style, eng::RectF box,
                    SDL_Rect* drawnAt = nullptr);
  // Where draw() would put visible pixels (a faint anti-aliased fringe aside); empty when none.
  eng::RectF ink(const std::string& utf8, const eng::TextStyle& style, eng::RectF box);

  std::size_t cachedLabels() const { return lru_.size(); }
  void clear();

 private:
  struct Entry {
    std::string key;
    TextLayout layout;
    SDL_Texture* texture = nullptr;
    bool rendered = false;  // texture made (or found empty: whitespace only)
    int originX = 0, originY = 0, texW = 0, texH = 0;  // texture rect from the block's top-left
    SDL_Rect ink{};  // the visible pixels, from the block's top-left
  };
  Entry& entry(const std::string& utf8, const eng::TextStyle& style, float maxWidth);
  void render(Entry& e, const eng::TextStyle& style);
  // The block's top-left in the box, as draw() places it.
  static SDL_Point placed(const Entry& e, const eng::TextStyle& style, eng::RectF box);
  float runWidth(int face, const std::string& text, int px, bool bold);
  float measureString(std::string_view s, int px, bool bold);
  void evict();

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  std::size_t maxEntries_, maxBytes_;
  std::size_t bytes_ = 0;
  std::list<Entry> lru_;  // front: most recently used
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

// Blends src over dst (both ARGB8888, straight alpha) at (x, y), src alpha scaled by alpha255.
void compositeOver(SDL_Surface* dst, SDL_Surface* src, int x, int y, int alpha255 = 255);
// An area-averaged copy of src (ARGB8888) at w x h: emoji bitmaps shrink without jagged edges.
SDL_Surface* scaleSurface(SDL_Surface* src, int w, int h);

}  // namespace host::sdl
