#pragma once
// Helpers shared by the SDL host tests: fixture roots and pixel reads from the headless surface.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/render.h"
#include "host/sdl/sdl_renderer.h"

namespace sdltest {

inline std::string fixtures() { return std::string(OLV_TEST_DIR) + "/host/sdl/fixtures"; }

inline host::sdl::RendererConfig config(std::vector<std::string> roots = {fixtures() + "/first",
                                                                          fixtures() + "/second"}) {
  host::sdl::RendererConfig c;
  c.assetRoots = std::move(roots);
  return c;
}

inline eng::Color pixel(SDL_Surface* s, int x, int y) {
  const Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
  eng::Color c;
  SDL_GetRGBA(p, s->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

// Channel-wise equality within tol (blending rounds differently per backend).
inline bool near(eng::Color a, eng::Color b, int tol = 6) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol &&
         std::abs(a.a - b.a) <= tol;
}

inline std::string str(eng::Color c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
         std::to_string(c.a) + ")";
}

// Axis-aligned quad, corners clockwise from top-left.
struct Quad {
  eng::Vec2 p[4];
};
inline Quad rect(float x, float y, float w, float h) {
  return {{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}};
}

}  // namespace sdltest
