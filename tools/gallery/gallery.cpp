// Contact sheet of the game's sprites: every id of assets/sprite-ids.txt as a captioned tile,
// drawn on a software surface (no window) and saved as one PNG. Ids with no PNG under any of the
// asset roots show as a red "MISSING" tile, so gaps are plain to see.
//
//   olv_gallery OUT.png [--ids FILE] [--prefix P] [--cell PX] [ASSET_ROOT...]
//
// An asset root is a folder holding sprites/<id>.png (like build/assets) or <id>.png directly.
// Without roots, the build's asset folder is used.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/assets.h"

namespace fs = std::filesystem;

namespace {

// The trailing slash matters, because main appends the font file names to this string directly.
constexpr const char* kFontDir = "/usr/share/fonts/truetype/noto/";

// The two OLV_GALLERY_ macros used as defaults are not defined here, so the build has to supply
// them. roots starts empty on purpose: parseArgs adds the default root only if none was named, so
// a named root replaces it.
struct Options {
  std::string out;
  std::string idsFile = OLV_GALLERY_IDS;
  std::string prefix;
  int cell = 144;
  std::vector<fs::path> roots;
};

// An unreadable list becomes an empty vector, so main gives the same "no sprite ids" message for a
// failed read, an empty list and a prefix that matches nothing. An empty prefix keeps every id.
std::vector<std::string> readIds(const std::string& file, const std::string& prefix) {
  std::vector<std::string> ids;
  for (const auto& id : olv::readIdList(file).value_or(std::vector<std::string>{}))
    if (id.rfind(prefix, 0) == 0) ids.push_back(id);
  return ids;
}

// Order decides: an earlier root hides a later one, and within a root sprites/ is tried before the
// root itself. An empty path means not found.
fs::path findSprite(const std::vector<fs::path>& roots, const std::string& id) {
  for (const auto& r : roots) {
    for (const fs::path& p : {r / "sprites" / (id + ".png"), r / (id + ".png")}) {
      // The error_code overload turns an absent or unreadable path into false instead of an
      // exception.
      std::error_code ec;
      if (fs::is_regular_file(p, ec)) return p;
    }
  }
  return {};
}

void fill(SDL_Surface* s, int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
  SDL_Rect rc{x, y, w, h};
  SDL_FillRect(s, &rc, SDL_MapRGBA(s->format, r, g, b, 255));
}

// Light checkerboard, so transparent edges and white sprites stay visible.
void checker(SDL_Surface* s, int x, int y, int w, int h) {
  const int q = 8;
  for (int yy = 0; yy < h; yy += q)
    for (int xx = 0; xx < w; xx += q) {
      const bool dark = ((xx / q) + (yy / q)) % 2;
      const Uint8 v = dark ? 214 : 236;
      // The squares at the right and bottom edges are cut to fit, so the pattern stays off the gap
      // and the caption. With a 100 px cell the last square starts at 96 and is 4 px wide.
      fill(s, x + xx, y + yy, std::min(q, w - xx), std::min(q, h - yy), v, v, v);
    }
}

// Blits src scaled (bilinear) into the box, keeping its aspect ratio, centred; never enlarges
// by more than 2x so small icons keep their real proportions relative to each other.
void blitFit(SDL_Surface* src, SDL_Surface* dst, int bx, int by, int bw, int bh) {
  // SDL_SoftStretchLinear needs both surfaces in the same 32-bit format, hence the conversion
  // before scaling.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return;
  // In a 140 px box a 256x128 sprite gets 0.547 and becomes 140x70, while a 32x32 icon stops at
  // the 2.0 limit and becomes 64x64.
  const double k =
      std::min({static_cast<double>(bw) / rgba->w, static_cast<double>(bh) / rgba->h, 2.0});
  // Very thin pictures could round down to zero pixels, so each side is kept at 1 or more.
  const int w = std::max(1, static_cast<int>(rgba->w * k)),
            h = std::max(1, static_cast<int>(rgba->h * k));
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (scaled) {
    // Blending is off while scaling so that the fallback blit copies colour and alpha unchanged.
    // Blended onto the empty surface, soft edges would darken. It is switched on again below for
    // the blit onto the sheet.
    SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_NONE);
    if (SDL_SoftStretchLinear(rgba, nullptr, scaled, nullptr) != 0)
      SDL_BlitScaled(rgba, nullptr, scaled, nullptr);
    SDL_SetSurfaceBlendMode(scaled, SDL_BLENDMODE_BLEND);
    SDL_Rect to{bx + (bw - w) / 2, by + (bh - h) / 2, w, h};
    SDL_BlitSurface(scaled, nullptr, dst, &to);
    SDL_FreeSurface(scaled);
  }
  SDL_FreeSurface(rgba);
}

// Text centred in a box, shrunk to fit its width.
void caption(TTF_Font* font, SDL_Surface* dst, const std::string& text, SDL_Color color, int bx,
             int by, int bw) {
  // A missing font only costs the captions; the sheet is still drawn.
  if (!font) return;
  SDL_Surface* t = TTF_RenderUTF8_Blended(font, text.c_str(), color);
  if (!t) return;
  const double k = std::min(1.0, static_cast<double>(bw) / t->w);
  SDL_Rect to{bx + (bw - static_cast<int>(t->w * k)) / 2, by, static_cast<int>(t->w * k),
              static_cast<int>(t->h * k)};
  SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
  // Text that fits is copied pixel for pixel. Only wider text is resampled, into a box that
  // already has its proportions.
  if (k < 1.0) {
    blitFit(t, dst, to.x, to.y, to.w, to.h);
  } else {
    SDL_BlitSurface(t, nullptr, dst, &to);
  }
  SDL_FreeSurface(t);
}

bool parseArgs(int argc, char** argv, Options& o) {
  if (argc < 2) return false;
  o.out = argv[1];
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if ((a == "--ids" || a == "--prefix" || a == "--cell") && i + 1 < argc) {
      // A cell size that is not a number reads as 0 and is clamped up to 48.
      const std::string v = argv[++i];
      if (a == "--ids")
        o.idsFile = v;
      else if (a == "--prefix")
        o.prefix = v;
      else
        o.cell = std::clamp(std::atoi(v.c_str()), 48, 1024);
    } else if (a.rfind("--", 0) == 0) {
      // Reached by unknown options and also by a known option that comes last without its value.
      return false;
    } else {
      o.roots.emplace_back(a);
    }
  }
  if (o.roots.empty()) o.roots.emplace_back(OLV_GALLERY_ROOT);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!parseArgs(argc, argv, opt)) {
    std::fprintf(
        stderr,
        "usage: olv_gallery OUT.png [--ids FILE] [--prefix P] [--cell PX] [ASSET_ROOT...]\n");
    return 2;
  }
  const std::vector<std::string> ids = readIds(opt.idsFile, opt.prefix);
  if (ids.empty()) {
    std::fprintf(stderr, "olv_gallery: no sprite ids in %s\n", opt.idsFile.c_str());
    return 1;
  }
  // No SDL subsystem is started, since surfaces in memory need no display. TTF_Init has to come
  // before the fonts are opened.
  if (SDL_Init(0) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "olv_gallery: SDL unavailable: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  TTF_Font* font = TTF_OpenFont((std::string(kFontDir) + "NotoSans-Regular.ttf").c_str(), 12);
  TTF_Font* bold = TTF_OpenFont((std::string(kFontDir) + "NotoSans-Bold.ttf").c_str(), 18);
  if (!font || !bold)
    std::fprintf(stderr, "olv_gallery: NotoSans not found in %s; no captions\n", kFontDir);

  const int cell = opt.cell, pad = 6, capH = 18, header = 40;
  // Columns fill about 2400 px: a 144 px cell plus the 6 px gap gives 16. Fewer ids than that give
  // a narrower sheet.
  const int cols = std::max(1, std::min<int>(static_cast<int>(ids.size()), 2400 / (cell + pad)));
  // Rounds up, so a partly filled last row gets its space: 100 ids in 16 columns need 7 rows.
  const int rows = (static_cast<int>(ids.size()) + cols - 1) / cols;
  const int W = pad + cols * (cell + pad), H = header + pad + rows * (cell + capH + pad);
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
  if (!sheet) {
    std::fprintf(stderr, "olv_gallery: cannot make a %dx%d sheet: %s\n", W, H, SDL_GetError());
    return 1;
  }
  fill(sheet, 0, 0, W, H, 250, 246, 236);

  int missing = 0;
  for (size_t i = 0; i < ids.size(); ++i) {
    // With the default cell, id 17 falls in column 1 of row 1, at x = 6 + 150 = 156 and y = 46 +
    // 168 = 214.
    const int x = pad + static_cast<int>(i % cols) * (cell + pad);
    const int y = header + pad + static_cast<int>(i / cols) * (cell + capH + pad);
    const fs::path file = findSprite(opt.roots, ids[i]);
    // A file that exists but cannot be decoded also gives null, so it is counted and drawn as
    // missing.
    SDL_Surface* img = file.empty() ? nullptr : IMG_Load(file.string().c_str());
    if (img) {
      checker(sheet, x, y, cell, cell);
      // The 2 px inset leaves a rim of checkerboard even around a sprite that fills its tile.
      blitFit(img, sheet, x + 2, y + 2, cell - 4, cell - 4);
      SDL_FreeSurface(img);
      caption(font, sheet, ids[i], SDL_Color{60, 45, 35, 255}, x, y + cell + 1, cell);
    } else {
      ++missing;
      fill(sheet, x, y, cell, cell, 200, 40, 40);
      caption(bold, sheet, "MISSING", SDL_Color{255, 255, 255, 255}, x, y + cell / 2 - 12, cell);
      caption(font, sheet, ids[i], SDL_Color{180, 20, 20, 255}, x, y + cell + 1, cell);
    }
  }
  char title[160];
  // snprintf cuts a long prefix to the buffer and still terminates the string.
  std::snprintf(title, sizeof title, "Olvarin sprites%s%s: %zu ids, %d missing",
                opt.prefix.empty() ? "" : " ", opt.prefix.c_str(), ids.size(), missing);
  if (bold) {
    SDL_Surface* t = TTF_RenderUTF8_Blended(bold, title, SDL_Color{90, 61, 43, 255});
    if (t) {
      SDL_Rect to{pad + 4, 10, t->w, t->h};
      SDL_BlitSurface(t, nullptr, sheet, &to);
      SDL_FreeSurface(t);
    }
  }
  // Only the save decides the exit code from here on; missing sprites are reported but do not fail
  // the run.
  const int rc = IMG_SavePNG(sheet, opt.out.c_str());
  if (rc != 0)
    std::fprintf(stderr, "olv_gallery: cannot write %s: %s\n", opt.out.c_str(), SDL_GetError());
  else
    std::printf("olv_gallery: %zu ids, %d missing -> %s\n", ids.size(), missing, opt.out.c_str());
  SDL_FreeSurface(sheet);
  // Fonts have to be closed before TTF_Quit, and either pointer may be null.
  if (font) TTF_CloseFont(font);
  if (bold) TTF_CloseFont(bold);
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return rc == 0 ? 0 : 1;
}
