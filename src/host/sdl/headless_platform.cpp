/*
 * Parses a frame size such as 1280x720 into a width and a height.
 */
#include "host/sdl/headless_platform.h"

#include <charconv>

namespace host::sdl {

std::optional<std::pair<int, int>> parseSize(std::string_view text) {
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return std::nullopt;
  int w = 0, h = 0;
  const char* wEnd = text.data() + x;
  const char* hBegin = text.data() + x + 1;
  const char* end = text.data() + text.size();
  auto a = std::from_chars(text.data(), wEnd, w);
  auto b = std::from_chars(hBegin, end, h);
  // Both numbers must use up their whole part, so 1280x720px fails at the p and 12x34x5 at the
  // second x.
  if (a.ec != std::errc{} || a.ptr != wEnd || b.ec != std::errc{} || b.ptr != end)
    return std::nullopt;
  // Past this a frame would not fit the software renderer's limits anyway.
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return std::nullopt;
  return std::make_pair(w, h);
}

}  // namespace host::sdl
