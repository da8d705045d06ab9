// Review aid: composes rasterized sprites (2x PNGs) into a small isometric scene from a layout
// file, so tiles can be checked for seams and buildings for scale and pivot.
// Layout lines: "<png> <i> <j> [dx dy]": the sprite's bottom centre goes to the bottom corner of
// cell (i, j); cells grow down-right with i and down-left with j. Lines are drawn in file order.
//   map_mock OUT.png W H LAYOUT
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 5) return 2;
  const int W = std::atoi(argv[2]), H = std::atoi(argv[3]);
  SDL_Init(0);
  IMG_Init(IMG_INIT_PNG);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 70, 120, 60, 255));
  std::ifstream in(argv[4]);
  std::string line;
  const int ox = W / 2, oy = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ss(line);
    std::string f;
    double i, j, dx = 0, dy = 0;
    ss >> f >> i >> j >> dx >> dy;
    SDL_Surface* s = IMG_Load(f.c_str());
    if (!s) {
      std::fprintf(stderr, "cannot load %s\n", f.c_str());
      continue;
    }
    const int bx = ox + int((i - j) * 128) + int(dx), by = oy + int((i + j) * 64) + 128 + int(dy);
    SDL_Rect dst{bx - s->w / 2, by - s->h, s->w, s->h};
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(s, nullptr, out, &dst);
    SDL_FreeSurface(s);
  }
  IMG_SavePNG(out, argv[1]);
  return 0;
}
