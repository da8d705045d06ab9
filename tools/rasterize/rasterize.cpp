// Build-time asset step: turns every SVG under the given source roots into a PNG (at SCALE times
// its authored size) under OUT_DIR, keeping relative paths; PNGs are copied as they are. Only
// files newer than their output are redone, so a rebuild is quick.
//
//   olv_rasterize OUT_DIR SCALE ROOT [ROOT...]
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool upToDate(const fs::path& src, const fs::path& out) {
  std::error_code ec;
  if (!fs::exists(out, ec)) return false;
  return fs::last_write_time(out, ec) >= fs::last_write_time(src, ec);
}

// Reads the authored size from the root element (width/height, else the viewBox).
bool svgSize(const fs::path& p, int& w, int& h) {
  SDL_RWops* rw = SDL_RWFromFile(p.string().c_str(), "rb");
  if (!rw) return false;
  SDL_Surface* s = IMG_LoadSVG_RW(rw);
  SDL_RWclose(rw);
  if (!s) return false;
  w = s->w;
  h = s->h;
  SDL_FreeSurface(s);
  return w > 0 && h > 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: olv_rasterize OUT_DIR SCALE ROOT [ROOT...]\n");
    return 2;
  }
  const fs::path outDir = argv[1];
  const float scale = std::strtof(argv[2], nullptr);
  if (scale <= 0) {
    std::fprintf(stderr, "olv_rasterize: bad scale %s\n", argv[2]);
    return 2;
  }
  if (SDL_Init(0) != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    std::fprintf(stderr, "olv_rasterize: SDL_image unavailable: %s\n", SDL_GetError());
    return 1;
  }
  int made = 0, failed = 0;
  for (int i = 3; i < argc; ++i) {
    const fs::path root = argv[i];
    std::error_code ec;
    if (!fs::is_directory(root, ec)) continue;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      if (!e.is_regular_file()) continue;
      const fs::path src = e.path();
      const std::string ext = src.extension().string();
      if (ext != ".svg" && ext != ".png") continue;
      fs::path rel = fs::relative(src, root);
      fs::path out = outDir / rel;
      out.replace_extension(".png");
      if (upToDate(src, out)) continue;
      fs::create_directories(out.parent_path(), ec);
      if (ext == ".png") {
        fs::copy_file(src, out, fs::copy_options::overwrite_existing, ec);
        if (ec)
          ++failed;
        else
          ++made;
        continue;
      }
      int w = 0, h = 0;
      if (!svgSize(src, w, h)) {
        std::fprintf(stderr, "olv_rasterize: cannot read %s\n", src.string().c_str());
        ++failed;
        continue;
      }
      SDL_RWops* rw = SDL_RWFromFile(src.string().c_str(), "rb");
      SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, static_cast<int>(w * scale + 0.5f),
                                                static_cast<int>(h * scale + 0.5f))
                          : nullptr;
      if (rw) SDL_RWclose(rw);
      if (!s || IMG_SavePNG(s, out.string().c_str()) != 0) {
        std::fprintf(stderr, "olv_rasterize: cannot render %s: %s\n", src.string().c_str(),
                     SDL_GetError());
        ++failed;
      } else {
        ++made;
      }
      if (s) SDL_FreeSurface(s);
    }
  }
  IMG_Quit();
  SDL_Quit();
  if (made) std::printf("olv_rasterize: %d file(s) written to %s\n", made, outDir.string().c_str());
  return failed ? 1 : 0;
}
