#pragma once
// Pure text helpers for the SDL text renderer: UTF-8 decoding, splitting a string into runs per
// font (SDL_ttf does no fallback of its own) and line breaking against a width measure.
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace host::sdl {

// Decodes the code point at byte i and moves i past it. A malformed or truncated sequence
// yields U+FFFD and consumes one byte, so every byte belongs to exactly one code point.
char32_t decodeUtf8(std::string_view s, std::size_t& i);

// Code points that take the font of the text around them: spaces, combining marks, joiners,
// variation selectors, emoji modifiers and tags.
bool isNeutral(char32_t cp);
// Code points a line must not be broken before (marks, joiners, Devanagari signs).
bool isContinuation(char32_t cp);
// Han, kana and CJK punctuation: a line may break between any two of them.
bool isCjk(char32_t cp);

struct FontRun {
  int font = 0;           // index into the font chain
  std::size_t begin = 0;  // byte range in the string
  std::size_t end = 0;
  bool operator==(const FontRun&) const = default;
};

// Splits utf8 into maximal runs, each drawn with one font of a chain of fontCount fonts.
// A code point goes to the first font that provides it; a neutral one stays with the current
// run when that font has it; a character followed by U+FE0F (emoji presentation) prefers
// emojiFont. Code points no font provides stay in the current run (font 0 at the start), so
// they show as the font's missing-glyph box instead of vanishing.
std::vector<FontRun> splitFontRuns(std::string_view utf8, int fontCount,
                                   const std::function<bool(int font, char32_t cp)>& provides,
                                   int emojiFont = -1);

struct LineSpan {
  std::size_t begin = 0;  // byte range of the line's visible text (no trailing spaces)
  std::size_t end = 0;
  bool operator==(const LineSpan&) const = default;
};

// Breaks utf8 into lines: at every '\n' ("\r\n" too), and, when maxWidth > 0, greedily where
// the next piece would pass maxWidth: after spaces, between CJK characters (not before closing
// or after opening punctuation), and inside a word only when the word alone is too wide.
// measure gives the drawn width of a byte range of utf8.
std::vector<LineSpan> wrapLines(std::string_view utf8, float maxWidth,
                                const std::function<float(std::string_view)>& measure);

}  // namespace host::sdl
