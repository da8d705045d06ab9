// Review aid for the art set: lays rasterized sprites out on one sheet so a whole family can be
// judged at once. Not part of the game build.
//   g++ -O2 contact_sheet.cpp $(sdl2-config --cflags --libs) -lSDL2_image -o contact_sheet
//   contact_sheet OUT.png CELL_W CELL_H COLS RRGGBB FILE...
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 7) {
    std::fprintf(stderr, "usage: OUT CW CH COLS RRGGBB FILES...\n");
    return 2;
  }
  const int cw = std::atoi(argv[2]), ch = std::atoi(argv[3]), cols = std::atoi(argv[4]);
  const unsigned bg = std::strtoul(argv[5], nullptr, 16);
  const int n = argc - 6, rows = (n + cols - 1) / cols;
  SDL_Init(0);
  IMG_Init(IMG_INIT_PNG);
  SDL_Surface* sheet =
      SDL_CreateRGBSurfaceWithFormat(0, cols * cw, rows * ch, 32, SDL_PIXELFORMAT_RGBA32);
  for (int i = 0; i < n; ++i) {
    int cx = (i % cols) * cw, cy = (i / cols) * ch;
    // alternate cell shades so transparent edges show
    unsigned c = bg;
    if (((i % cols) + (i / cols)) % 2)
      c = ((bg >> 1) & 0x7f7f7f) + 0x202020 + ((bg >> 2) & 0x3f3f3f);
    SDL_Rect cell{cx, cy, cw, ch};
    SDL_FillRect(sheet, &cell,
                 SDL_MapRGBA(sheet->format, (c >> 16) & 255, (c >> 8) & 255, c & 255, 255));
    SDL_Surface* s = IMG_Load(argv[6 + i]);
    if (!s) {
      std::fprintf(stderr, "cannot load %s\n", argv[6 + i]);
      continue;
    }
    double k = 1.0;
    if (s->w > cw - 4) k = double(cw - 4) / s->w;
    if (s->h * k > ch - 4) k = double(ch - 4) / s->h;
    SDL_Rect dst{cx + (cw - int(s->w * k)) / 2, cy + ch - 2 - int(s->h * k), int(s->w * k),
                 int(s->h * k)};
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    SDL_BlitScaled(s, nullptr, sheet, &dst);
    SDL_FreeSurface(s);
  }
  IMG_SavePNG(sheet, argv[1]);
  return 0;
}
