// Build-time step: the desktop icon, drawn from the game's own art. The main house picture sits
// on a rounded grass-green tile, rendered from its SVG at each size (not scaled from one
// bitmap), into the hicolor theme's layout:
//
//   olv_make_icons OUT_DIR HOUSE_SVG SIZE [SIZE...]   ->  OUT_DIR/SIZExSIZE/apps/olvarin.png
//                                                         and OUT_DIR/scalable/apps/olvarin.svg
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A rounded square with a soft top-to-bottom gradient, premultiplied nowhere: plain RGBA.
void drawTile(SDL_Surface* s) {
  const int n = s->w;
  const float r = n * 0.18f, edge = 1.0f;
  auto* px = static_cast<Uint32*>(s->pixels);
  for (int y = 0; y < n; ++y) {
    const float t = static_cast<float>(y) / static_cast<float>(n - 1);
    const Uint8 cr = static_cast<Uint8>(0x9b + (0x5f - 0x9b) * t);
    const Uint8 cg = static_cast<Uint8>(0xd8 + (0xa8 - 0xd8) * t);
    const Uint8 cb = static_cast<Uint8>(0x5a + (0x3c - 0x5a) * t);
    for (int x = 0; x < n; ++x) {
      // Distance outside the rounded corner decides the coverage (a one-pixel soft edge).
      const float cx = std::clamp(x + 0.5f, r, n - r), cy = std::clamp(y + 0.5f, r, n - r);
      const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - r;
      const float cover = std::clamp(0.5f - d / edge, 0.0f, 1.0f);
      px[y * (s->pitch / 4) + x] =
          SDL_MapRGBA(s->format, cr, cg, cb, static_cast<Uint8>(255 * cover));
    }
  }
}

// The same tile and house as a vector icon: the house's own SVG placed on a rounded gradient
// square, so desktops that scale icons get sharp edges at every size.
bool writeScalableIcon(const std::string& houseFile, const fs::path& file) {
  std::ifstream in(houseFile, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string svg = ss.str();
  const size_t open = svg.find("<svg");
  const size_t openEnd = open == std::string::npos ? open : svg.find('>', open);
  const size_t close = svg.rfind("</svg>");
  const size_t vb = svg.find("viewBox=\"", open);
  if (openEnd == std::string::npos || close == std::string::npos || vb == std::string::npos ||
      vb > openEnd)
    return false;
  float vx = 0, vy = 0, vw = 0, vh = 0;
  if (std::sscanf(svg.c_str() + vb + 9, "%f %f %f %f", &vx, &vy, &vw, &vh) != 4 || vw <= 0 ||
      vh <= 0)
    return false;
  // As in the bitmaps: the house is 86% of the tile's width, a little below the middle.
  constexpr float n = 256.0f;
  const float scale = n * 0.86f / vw;
  const float tx = (n - vw * scale) / 2, ty = (n - vh * scale) / 2 + n / 40;
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary);
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
         "viewBox=\"0 0 256 256\">\n"
      << "<defs><linearGradient id=\"olvTile\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
      << "<stop offset=\"0\" stop-color=\"#9bd85a\"/><stop offset=\"1\" stop-color=\"#5fa83c\"/>"
      << "</linearGradient></defs>\n"
      << "<rect width=\"256\" height=\"256\" rx=\"46\" fill=\"url(#olvTile)\"/>\n"
      << "<g transform=\"translate(" << tx << " " << ty << ") scale(" << scale << ") translate("
      << -vx << " " << -vy << ")\">\n"
      << svg.substr(openEnd + 1, close - openEnd - 1) << "\n</g>\n</svg>\n";
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: olv_make_icons OUT_DIR HOUSE_SVG SIZE [SIZE...]\n");
    return 2;
  }
  const fs::path out = argv[1];
  const std::string house = argv[2];
  for (int i = 3; i < argc; ++i) {
    const int n = std::atoi(argv[i]);
    if (n < 16 || n > 1024) {
      std::fprintf(stderr, "olv_make_icons: size '%s' is not 16..1024\n", argv[i]);
      return 2;
    }
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return 1;
    drawTile(icon);
    // The house fills most of the width; its authored aspect is kept.
    const int w = static_cast<int>(n * 0.86f);
    SDL_RWops* rw = SDL_RWFromFile(house.c_str(), "rb");
    SDL_Surface* pic = rw ? IMG_LoadSizedSVG_RW(rw, w, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!pic) {
      std::fprintf(stderr, "olv_make_icons: cannot render %s: %s\n", house.c_str(), IMG_GetError());
      SDL_FreeSurface(icon);
      return 1;
    }
    SDL_Rect dst{(n - pic->w) / 2, (n - pic->h) / 2 + n / 40, pic->w, pic->h};
    SDL_SetSurfaceBlendMode(pic, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(pic, nullptr, icon, &dst);
    SDL_FreeSurface(pic);
    const fs::path dir = out / (std::to_string(n) + "x" + std::to_string(n)) / "apps";
    std::error_code ec;
    fs::create_directories(dir, ec);
    const std::string file = (dir / "olvarin.png").string();
    if (IMG_SavePNG(icon, file.c_str()) != 0) {
      std::fprintf(stderr, "olv_make_icons: cannot write %s: %s\n", file.c_str(), IMG_GetError());
      SDL_FreeSurface(icon);
      return 1;
    }
    SDL_FreeSurface(icon);
  }
  const fs::path scalable = out / "scalable" / "apps" / "olvarin.svg";
  if (!writeScalableIcon(house, scalable)) {
    std::fprintf(stderr, "olv_make_icons: cannot write %s\n", scalable.string().c_str());
    return 1;
  }
  return 0;
}
