#include "host/sdl/window_memory.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "host/atomic_file.h"

namespace host::sdl {

namespace {

// An integer member within [lo, hi]; anything else (a string, 1e30, 12.5) is not one.
std::optional<int> intIn(const nlohmann::json& j, const char* key, int lo, int hi) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) return std::nullopt;
  const auto v = it->get<int64_t>();
  if (v < lo || v > hi) return std::nullopt;
  return static_cast<int>(v);
}

// Window managers put windows a little off screen; far beyond any desktop is not a place.
constexpr int kFarAway = 1 << 20;

}  // namespace

WindowPlacement parseWindowPlacement(const std::string& text) {
  WindowPlacement p;
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return p;
  const auto w = intIn(j, "width", kMinWindowWidth, kMaxWindowSide);
  const auto h = intIn(j, "height", kMinWindowHeight, kMaxWindowSide);
  // A size is kept whole or not at all: half of one is a shape nobody chose.
  if (w && h) {
    p.width = *w;
    p.height = *h;
  }
  const auto x = intIn(j, "x", -kFarAway, kFarAway);
  const auto y = intIn(j, "y", -kFarAway, kFarAway);
  if (x && y) {
    p.x = x;
    p.y = y;
  }
  if (auto it = j.find("maximized"); it != j.end() && it->is_boolean()) p.maximized = *it;
  if (auto it = j.find("fullscreen"); it != j.end() && it->is_boolean()) p.fullscreen = *it;
  return p;
}

std::string formatWindowPlacement(const WindowPlacement& p) {
  nlohmann::ordered_json j;
  j["width"] = p.width;
  j["height"] = p.height;
  if (p.x && p.y) {
    j["x"] = *p.x;
    j["y"] = *p.y;
  }
  j["maximized"] = p.maximized;
  j["fullscreen"] = p.fullscreen;
  return j.dump() + "\n";
}

WindowPlacement readWindowPlacement(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::ostringstream ss;
  // A window file is a few dozen bytes; a huge one is not ours.
  char buf[4096];
  in.read(buf, sizeof buf);
  ss.write(buf, in.gcount());
  if (in.gcount() == static_cast<std::streamsize>(sizeof buf)) return {};
  return parseWindowPlacement(ss.str());
}

bool writeWindowPlacement(const std::string& file, const WindowPlacement& p, std::string& error) {
  return writeFileAtomically(file, formatWindowPlacement(p), error);
}

}  // namespace host::sdl
