#include "host/sdl/text_runs.h"

namespace host::sdl {

char32_t decodeUtf8(std::string_view s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  int extra = 0;
  char32_t cp = 0;
  if (c < 0x80) {
    ++i;
    return c;
  } else if ((c & 0xE0) == 0xC0) {
    extra = 1;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3;
    cp = c & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  if (i + extra >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    const unsigned char cc = byte(i + k);
    if ((cc & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not text.
  static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += extra + 1;
  return cp;
}

namespace {

bool in(char32_t cp, char32_t lo, char32_t hi) { return cp >= lo && cp <= hi; }

bool isSpace(char32_t cp) {
  return cp == ' ' || cp == '\t' || cp == 0xA0 || in(cp, 0x2000, 0x200A) || cp == 0x202F ||
         cp == 0x205F || cp == 0x3000;
}

bool isMark(char32_t cp) {
  return in(cp, 0x0300, 0x036F) || in(cp, 0x1AB0, 0x1AFF) || in(cp, 0x1DC0, 0x1DFF) ||
         in(cp, 0x20D0, 0x20FF) || in(cp, 0xFE20, 0xFE2F);
}

bool isJoinerOrSelector(char32_t cp) {
  return in(cp, 0x200B, 0x200D) || in(cp, 0xFE00, 0xFE0F) || in(cp, 0xE0100, 0xE01EF) ||
         in(cp, 0x1F3FB, 0x1F3FF) || in(cp, 0xE0020, 0xE007F);
}

// Devanagari signs that attach to the consonant before them (matras, virama, nukta, ...).
bool isDevanagariSign(char32_t cp) {
  return in(cp, 0x0900, 0x0903) || in(cp, 0x093A, 0x094F) || in(cp, 0x0951, 0x0957) ||
         in(cp, 0x0962, 0x0963);
}

// No line starts with these (closing punctuation, small kana, prolonged sound mark).
bool noBreakBefore(char32_t cp) {
  static constexpr std::u32string_view kSet =
      U"、。，．・：；？！ー」』）】〕〉》〟ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
      U",.!?:;)]}%";
  return kSet.find(cp) != std::u32string_view::npos || cp == 0xFF09 || cp == 0xFF0C ||
         cp == 0xFF0E || cp == 0xFF01 || cp == 0xFF1F;
}

// No line ends with these (opening punctuation).
bool noBreakAfter(char32_t cp) {
  static constexpr std::u32string_view kSet = U"「『（【〔〈《〝([{";
  return kSet.find(cp) != std::u32string_view::npos || cp == 0xFF08;
}

}  // namespace

bool isNeutral(char32_t cp) { return isSpace(cp) || isMark(cp) || isJoinerOrSelector(cp); }

bool isContinuation(char32_t cp) {
  return isMark(cp) || isJoinerOrSelector(cp) || isDevanagariSign(cp);
}

bool isCjk(char32_t cp) {
  return in(cp, 0x2E80, 0x303F) || in(cp, 0x3040, 0x30FF) || in(cp, 0x31F0, 0x31FF) ||
         in(cp, 0x3400, 0x4DBF) || in(cp, 0x4E00, 0x9FFF) || in(cp, 0xF900, 0xFAFF) ||
         in(cp, 0xFF00, 0xFFEF) || in(cp, 0x20000, 0x2FFFF);
}

std::vector<FontRun> splitFontRuns(std::string_view utf8, int fontCount,
                                   const std::function<bool(int, char32_t)>& provides,
                                   int emojiFont) {
  std::vector<FontRun> runs;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t start = i;
    const char32_t cp = decodeUtf8(utf8, i);
    int font = -1;
    const bool hasRun = !runs.empty();
    if (hasRun && isNeutral(cp)) {
      const int cur = runs.back().font;
      // Joiners and selectors belong to the emoji sequence they are part of even where the
      // font has no glyph of their own.
      if (provides(cur, cp) || (cur == emojiFont && isJoinerOrSelector(cp))) font = cur;
    }
    if (font < 0 && emojiFont >= 0 && emojiFont < fontCount) {
      std::size_t j = i;
      if (j < utf8.size() && decodeUtf8(utf8, j) == 0xFE0F && provides(emojiFont, cp))
        font = emojiFont;
    }
    for (int f = 0; font < 0 && f < fontCount; ++f)
      if (provides(f, cp)) font = f;
    if (font < 0) font = hasRun ? runs.back().font : 0;
    if (hasRun && runs.back().font == font)
      runs.back().end = i;
    else
      runs.push_back({font, start, i});
  }
  return runs;
}

namespace {

// Where a line may end: after the spaces following a word, or between CJK characters.
struct Break {
  std::size_t contentEnd;  // the line's text ends here (trailing spaces dropped)
  std::size_t next;        // the next line starts here
};

std::vector<Break> breakOpportunities(std::string_view s, std::size_t begin, std::size_t end) {
  const std::string_view para = s.substr(0, end);
  std::vector<Break> out;
  std::size_t i = begin;
  char32_t prev = 0;
  while (i < end) {
    const std::size_t start = i;
    const char32_t cp = decodeUtf8(para, i);
    if (isSpace(cp)) {
      std::size_t j = i;
      while (j < end) {
        std::size_t k = j;
        if (!isSpace(decodeUtf8(para, k))) break;
        j = k;
      }
      if (j < end && start > begin) out.push_back({start, j});
      prev = ' ';
      i = j;
      continue;
    }
    if (start > begin && prev != ' ' && (isCjk(cp) || isCjk(prev)) && !isContinuation(cp) &&
        !noBreakBefore(cp) && !noBreakAfter(prev))
      out.push_back({start, start});
    prev = cp;
  }
  return out;
}

std::size_t trimEnd(std::string_view s, std::size_t begin, std::size_t end) {
  while (end > begin && (s[end - 1] == ' ' || s[end - 1] == '\t')) --end;
  return end;
}

// End of the cluster starting at i: a character with its marks, and whatever a joiner or a
// virama binds to it.
std::size_t nextCluster(std::string_view s, std::size_t i, std::size_t end) {
  decodeUtf8(s, i);
  bool join = false;
  while (i < end) {
    std::size_t j = i;
    const char32_t next = decodeUtf8(s, j);
    if (!join && !isContinuation(next)) break;
    join = next == 0x200D || next == 0x094D;
    i = j;
  }
  return i;
}

// The longest prefix of [begin, end) that fits, cut between clusters; at least one cluster so
// that wrapping always advances.
std::size_t fitPrefix(std::string_view s, std::size_t begin, std::size_t end, float maxWidth,
                      const std::function<float(std::string_view)>& measure) {
  std::size_t best = nextCluster(s, begin, end);
  while (best < end) {
    const std::size_t n = nextCluster(s, best, end);
    if (measure(s.substr(begin, n - begin)) > maxWidth) break;
    best = n;
  }
  return best;
}

}  // namespace

std::vector<LineSpan> wrapLines(std::string_view utf8, float maxWidth,
                                const std::function<float(std::string_view)>& measure) {
  std::vector<LineSpan> lines;
  std::size_t para = 0;
  while (true) {
    std::size_t nl = utf8.find('\n', para);
    std::size_t paraEnd = nl == std::string_view::npos ? utf8.size() : nl;
    if (paraEnd > para && utf8[paraEnd - 1] == '\r') --paraEnd;
    if (maxWidth <= 0) {
      lines.push_back({para, trimEnd(utf8, para, paraEnd)});
    } else {
      const std::vector<Break> breaks = breakOpportunities(utf8, para, paraEnd);
      std::size_t lineStart = para;
      std::size_t b = 0;
      while (true) {
        // Skip breaks that lie before the current line start (after a forced word split).
        while (b < breaks.size() && breaks[b].contentEnd <= lineStart) ++b;
        const std::size_t wholeEnd = trimEnd(utf8, lineStart, paraEnd);
        if (measure(utf8.substr(lineStart, wholeEnd - lineStart)) <= maxWidth) {
          lines.push_back({lineStart, wholeEnd});
          break;
        }
        // The last break whose line still fits.
        std::size_t fit = breaks.size();
        for (std::size_t k = b; k < breaks.size(); ++k) {
          const std::size_t e = breaks[k].contentEnd;
          if (measure(utf8.substr(lineStart, e - lineStart)) > maxWidth) break;
          fit = k;
        }
        if (fit < breaks.size()) {
          lines.push_back({lineStart, breaks[fit].contentEnd});
          lineStart = breaks[fit].next;
          b = fit + 1;
          continue;
        }
        // Even the first piece is too wide: cut it inside.
        const std::size_t pieceEnd = b < breaks.size() ? breaks[b].contentEnd : wholeEnd;
        const std::size_t cut = fitPrefix(utf8, lineStart, pieceEnd, maxWidth, measure);
        if (cut >= pieceEnd) {
          lines.push_back({lineStart, pieceEnd});
          if (b < breaks.size()) {
            lineStart = breaks[b].next;
            ++b;
            continue;
          }
          break;
        }
        lines.push_back({lineStart, cut});
        lineStart = cut;
      }
    }
    if (nl == std::string_view::npos) break;
    para = nl + 1;
  }
  return lines;
}

}  // namespace host::sdl
