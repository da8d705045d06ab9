// Key coverage of the twelve language files: every key the code (assets/lg/keys.txt), the catalog
// rows and the interface templates (their "mKey" members) name has a text in every file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "app/content_check.h"
#include "core/localization.h"

namespace olv {
namespace {

namespace fs = std::filesystem;
const fs::path kAssets = OLV_ASSET_DIR;

// Reads the bytes unchanged, without line-end conversion. A file that cannot be opened gives an
// empty string and no error, so a missing language file shows up as missing keys in the tests
// below.
std::string readAll(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Builds the map with the game's own parser, so lines the parser drops are absent here and a
// repeated key leaves a single entry.
std::map<std::string, std::string> table(const std::string& code) {
  std::map<std::string, std::string> t;
  parseLanguageText(readAll(kAssets / "lg" / code), t);
  return t;
}

// Walks the tree depth first and appends to out, so one vector collects the keys of a whole
// template. A "mKey" that is not a string is not collected, but its value is still searched.
void templateKeys(const nlohmann::json& j, std::vector<std::string>& out) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it.key() == "mKey" && it->is_string()) out.push_back(it->get<std::string>());
      templateKeys(*it, out);
    }
  } else if (j.is_array()) {
    for (const auto& v : j) templateKeys(v, out);
  }
}

// Joins three sources without removing duplicates: a key used in two places stays in the list
// twice, each time with its own place, so a failure can name both.
std::vector<std::pair<std::string, std::string>> requiredKeys() {
  std::vector<std::pair<std::string, std::string>> keys;  // (key, where it is used)
  std::istringstream in(readAll(kAssets / "lg" / "keys.txt"));
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') keys.emplace_back(line, "lg/keys.txt");
  for (const auto& k : contentTranslationKeys(loadCatalog(OLV_ASSET_DIR)))
    keys.emplace_back(k, "content");
  if (fs::is_directory(kAssets / "templates"))
    for (const auto& e : fs::recursive_directory_iterator(kAssets / "templates"))
      if (e.is_regular_file() && e.path().extension() == ".json") {
        std::vector<std::string> found;
        templateKeys(nlohmann::json::parse(readAll(e.path())), found);
        for (const auto& k : found) keys.emplace_back(k, fs::relative(e.path(), kAssets).string());
      }
  return keys;
}

TEST(LanguageKeys, KeyListNamesTheKeysTheGameUses) {
  auto keys = requiredKeys();
  std::set<std::string> names;
  for (const auto& [k, w] : keys) names.insert(languageKey(k));
  // A few the code shows in every session.
  for (const char* k :
       {"notenoughcoin", "tainrpta", "comingsoon", "tutorial0", "tutorial39", "level", "new"})
    EXPECT_TRUE(names.count(k)) << k;
}

TEST(LanguageKeys, EveryFileHasEveryKeyUsed) {
  auto keys = requiredKeys();
  for (const char* code : kLanguageCodes) {
    auto t = table(code);
    for (const auto& [k, where] : keys)
      EXPECT_TRUE(t.count(languageKey(k)))
          << "lg/" << code << " lacks \"" << k << "\" (" << where << ")";
  }
}

TEST(LanguageKeys, EveryLineIsOneEntryAndFilesShareTheirKeys) {
  std::set<std::string> english;
  for (const auto& [k, v] : table("en")) english.insert(k);
  for (const char* code : kLanguageCodes) {
    std::istringstream in(readAll(kAssets / "lg" / code));
    std::string line;
    std::set<std::string> seen;
    int n = 0;
    while (std::getline(in, line)) {
      ++n;
      if (line.empty()) continue;
      auto eq = line.find('=');
      // A fatal check, because eq is used as a position below. It leaves the whole test, so later
      // lines and files are not looked at once it fails.
      ASSERT_NE(eq, std::string::npos) << "lg/" << code << " line " << n << " has no \"=\"";
      EXPECT_EQ(line.find('=', eq + 1), std::string::npos)
          << "lg/" << code << " line " << n << ": a text cannot contain \"=\"";
      std::string key = languageKey(line.substr(0, eq));
      EXPECT_FALSE(key.empty()) << "lg/" << code << " line " << n;
      // insert reports false for a key already seen. The parsed map would hide such a repeat,
      // which is why the raw lines are read here.
      EXPECT_TRUE(seen.insert(key).second) << "lg/" << code << " repeats \"" << key << "\"";
      EXPECT_FALSE(line.substr(eq + 1).empty()) << "lg/" << code << " line " << n << " has no text";
    }
    EXPECT_EQ(seen, english) << "lg/" << code << " and lg/en differ in their keys";
  }
}

// Code points of a UTF-8 text.
std::vector<char32_t> codePoints(const std::string& s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length: 0xxxxxxx is one byte, 110xxxxx (6) two, 1110xxxx (14) three,
    // anything else four. For "é", C3 A9: C3 >> 5 is 6, the low bits give 3, and 3 << 6 | 0x29 is
    // U+00E9.
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    // The size check stops a text cut off inside a character from being read past its end.
    for (int k = 1; k < n && i + k < s.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

TEST(LanguageKeys, TextsAreTranslationsInTheirOwnScript) {
  auto en = table("en");
  struct Script {
    const char* code;
    char32_t lo, hi;  // a range most texts of the language use
  } scripts[] = {{"in", 0x0900, 0x097F},
                 {"ru", 0x0400, 0x04FF},
                 {"jp", 0x3040, 0x30FF},
                 {"cn", 0x4E00, 0x9FFF}};
  for (const char* code : kLanguageCodes) {
    if (std::string(code) == "en") continue;
    auto t = table(code);
    int same = 0;
    // t is a copy, so the empty entry that t[k] adds for a missing key does no harm and counts as
    // different.
    for (const auto& [k, v] : en)
      if (t[k] == v) ++same;
    // Loanwords (Silo, Croissant) may match English; a copied file would not.
    EXPECT_LE(same * 10, static_cast<int>(en.size()))
        << "lg/" << code << " repeats " << same << " English texts";
  }
  for (const auto& s : scripts) {
    int inScript = 0, total = 0;
    for (const auto& [k, v] : table(s.code)) {
      ++total;
      // One character inside the range is enough for a text to count, so Latin names and digits
      // may stand beside it. Eight of ten texts must count: 40 of 50 pass, 39 do not.
      auto cps = codePoints(v);
      if (std::any_of(cps.begin(), cps.end(), [&](char32_t c) { return c >= s.lo && c <= s.hi; }))
        ++inScript;
    }
    EXPECT_GE(inScript * 10, total * 8)
        << "lg/" << s.code << ": only " << inScript << " of " << total << " in its script";
  }
  // Vietnamese is written with its tone marks.
  int marked = 0;
  auto vn = table("vn");
  for (const auto& [k, v] : vn) {
    auto cps = codePoints(v);
    if (std::any_of(cps.begin(), cps.end(), [](char32_t c) { return c >= 0x00C0; })) ++marked;
  }
  EXPECT_GE(marked * 10, static_cast<int>(vn.size()) * 7);
}

// The calendar counts days; in Japanese and Chinese its "Day" once read "login" and "check-in".
TEST(LanguageTexts, TheCalendarDayIsADay) {
  const std::pair<const char*, const char*> cases[] = {
      {"jp", "日"}, {"cn", "天"}, {"de", "Tag"}, {"fr", "Jour"}};
  for (const auto& [code, word] : cases) {
    // The text is copied because the map is a temporary that ends with this statement. A missing
    // "day" gives an empty text, in which no word is found.
    const std::string text = table(code)["day"];
    EXPECT_NE(text.find(word), std::string::npos) << code << ": " << text;
  }
}

}  // namespace
}  // namespace olv
