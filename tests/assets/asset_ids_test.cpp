// The art and sound pipelines must provide every listed id, and content and templates may only
// name listed ids. Failures print the complete list of offenders, not just the first.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/assets.h"

namespace fs = std::filesystem;

namespace {

// Both folders come from compile definitions. Lists, content and templates are read from the
// first, and the PNG and WAV files made from the lists are looked up in the second.
const fs::path kSourceAssets = OLV_ASSET_DIR;
const fs::path kBuiltAssets = OLV_BUILD_ASSET_DIR;

// Ids of a list file: the first field of every non-comment line, in order.
std::vector<std::string> readIdList(const fs::path& file) {
  // A list that cannot be read turns into an empty one, and the loops over it then pass without
  // checking anything. The non-empty assertion in HaveNoDuplicatesOrBlankIds is what makes such a
  // list fail.
  return olv::readIdList(file.string()).value_or(std::vector<std::string>{});
}

std::string joinLines(const std::vector<std::string>& v) {
  std::ostringstream o;
  for (const auto& s : v) o << "\n  " << s;
  return o.str();
}

// The id lists' first path segments ("goods", "ui", "sfx", ...): a JSON string shaped like an
// id under one of these folders is a reference to an asset.
std::set<std::string> folders(const std::vector<std::string>& ids) {
  std::set<std::string> f;
  // An id without a slash goes in whole, because find gives npos and substr then takes the entire
  // string.
  for (const auto& id : ids) f.insert(id.substr(0, id.find('/')));
  return f;
}

// "folder/name" or deeper: lower-case letters, digits, '_' (and '.', so "ui/x.png" is caught).
bool looksLikeId(const std::string& s) {
  const size_t slash = s.find('/');
  // The npos test comes before s.back(), so an empty string is rejected before back() could be
  // called on it.
  if (slash == 0 || slash == std::string::npos || s.back() == '/') return false;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    const bool word = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    // Looking at s[i - 1] stays in range because a leading slash was refused above; it rejects
    // empty segments such as "ui//x". A dot counts only after the first slash, so "ui/x.png" goes
    // on to be looked up while "v1.2/x" is ignored.
    if (!(word || (c == '/' && s[i - 1] != '/') || (c == '.' && i > slash))) return false;
  }
  return true;
}

// Walks the whole JSON tree and appends to out, so the caller starts with an empty vector. Object
// keys are gathered as well as values, since an id may stand on either side.
void collectStrings(const nlohmann::json& j, std::vector<std::string>& out) {
  if (j.is_string()) {
    out.push_back(j.get<std::string>());
  } else if (j.is_array() || j.is_object()) {
    for (const auto& v : j) collectStrings(v, out);
    if (j.is_object())
      for (const auto& [k, v] : j.items()) out.push_back(k);
  }
}

// ok turns true only once 16-bit samples were read. The header fields can already be filled while
// ok is still false, as with an 8-bit file.
struct Wav {
  bool ok = false;
  uint16_t format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  std::vector<int16_t> samples;
};

// Loads the whole file and walks its RIFF chunks. A missing, foreign or cut-off file gives ok ==
// false instead of an exception, so callers test ok first.
Wav readWav(const fs::path& p) {
  Wav w;
  std::ifstream in(p, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // WAV numbers are little-endian: bytes 22 56 00 00 (hex) give 0x5622 = 22050. The uint8_t casts
  // keep a signed char above 0x7F from spreading its sign bit over the higher bytes.
  auto u32 = [&](size_t o) {
    return uint32_t(uint8_t(bytes[o])) | uint32_t(uint8_t(bytes[o + 1])) << 8 |
           uint32_t(uint8_t(bytes[o + 2])) << 16 | uint32_t(uint8_t(bytes[o + 3])) << 24;
  };
  auto u16 = [&](size_t o) { return uint16_t(uint8_t(bytes[o]) | uint8_t(bytes[o + 1]) << 8); };
  if (bytes.size() < 12 || std::string(bytes.data(), 4) != "RIFF" ||
      std::string(bytes.data() + 8, 4) != "WAVE")
    return w;
  bool haveFmt = false;
  for (size_t o = 12; o + 8 <= bytes.size();) {
    const std::string tag(bytes.data() + o, 4);
    const uint32_t len = u32(o + 4);
    // A chunk that claims more bytes than the file holds ends the walk, so a truncated data chunk
    // leaves ok false.
    if (o + 8 + len > bytes.size()) break;
    // The last field read ends 16 bytes into the chunk body, hence the minimum length. Longer fmt
    // chunks are accepted and their extra bytes skipped.
    if (tag == "fmt " && len >= 16) {
      w.format = u16(o + 8);
      w.channels = u16(o + 10);
      w.rate = u32(o + 12);
      w.bits = u16(o + 22);
      haveFmt = true;
    } else if (tag == "data" && haveFmt && w.bits == 16) {
      w.samples.resize(len / 2);
      for (size_t i = 0; i < w.samples.size(); ++i)
        w.samples[i] = static_cast<int16_t>(u16(o + 8 + 2 * i));
      w.ok = true;
    }
    // Chunks are padded to an even size, and len leaves the pad byte out: a 5-byte body advances 8
    // + 5 + 1 = 14. Without the pad, the next tag would be read one byte early.
    o += 8 + len + (len & 1);
  }
  return w;
}

TEST(AssetIdLists, HaveNoDuplicatesOrBlankIds) {
  for (const char* list : {"sprite-ids.txt", "sound-ids.txt"}) {
    const auto ids = readIdList(kSourceAssets / list);
    ASSERT_FALSE(ids.empty()) << list;
    std::set<std::string> seen;
    std::vector<std::string> dupes;
    for (const auto& id : ids)
      if (!seen.insert(id).second) dupes.push_back(id);
    EXPECT_TRUE(dupes.empty()) << list << " lists these ids twice:" << joinLines(dupes);
  }
}

TEST(BuiltAssets, EverySpriteIdHasAPng) {
  std::vector<std::string> missing;
  for (const auto& id : readIdList(kSourceAssets / "sprite-ids.txt"))
    if (!fs::is_regular_file(kBuiltAssets / "sprites" / (id + ".png"))) missing.push_back(id);
  EXPECT_TRUE(missing.empty()) << missing.size() << " sprite id(s) have no PNG under "
                               << (kBuiltAssets / "sprites").string() << ":" << joinLines(missing);
}

// A PNG that loads but holds no visible pixel is an SVG the rasterizer could not draw.
TEST(BuiltAssets, EverySpritePngLoadsAndShowsSomething) {
  ASSERT_NE(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, 0);
  std::vector<std::string> bad;
  for (const auto& id : readIdList(kSourceAssets / "sprite-ids.txt")) {
    const fs::path p = kBuiltAssets / "sprites" / (id + ".png");
    if (!fs::is_regular_file(p)) continue;  // reported by the test above
    SDL_Surface* raw = IMG_Load(p.string().c_str());
    if (!raw) {
      bad.push_back(id + " (does not load)");
      continue;
    }
    // RGBA32 puts the bytes in memory as R, G, B, A on any byte order, so alpha is at offset 3 of
    // each pixel whatever format the PNG had.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(s, nullptr);
    long visible = 0;
    for (int y = 0; y < s->h; ++y) {
      // Rows are stepped by pitch, which may be larger than 4 * w.
      const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
      // Only alpha above 16 of 255 counts, so a nearly transparent haze still reads as empty.
      for (int x = 0; x < s->w; ++x) visible += row[4 * x + 3] > 16;
    }
    if (s->w < 8 || s->h < 8 || visible == 0) bad.push_back(id + " (empty or tiny)");
    SDL_FreeSurface(s);
  }
  IMG_Quit();
  EXPECT_TRUE(bad.empty()) << "broken sprite PNGs:" << joinLines(bad);
}

TEST(BuiltAssets, EverySoundIdHasAPlayableWav) {
  std::vector<std::string> missing, bad;
  for (const auto& id : readIdList(kSourceAssets / "sound-ids.txt")) {
    const fs::path p = kBuiltAssets / "sounds" / (id + ".wav");
    if (!fs::is_regular_file(p)) {
      missing.push_back(id);
      continue;
    }
    const Wav w = readWav(p);
    if (!w.ok || w.format != 1 || w.channels != 1 || w.rate != 22050 || w.bits != 16) {
      bad.push_back(id + " (not 16-bit mono 22050 Hz PCM)");
      continue;
    }
    int peak = 0;
    // Widening to int first lets -32768 become 32768, which an int16_t cannot hold.
    for (int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // 22050 / 50 is 441 samples, or 20 ms at the required rate. The peak must reach 3000 of 32767,
    // about 9% of full scale.
    if (w.samples.size() < 22050 / 50 || peak < 3000)
      bad.push_back(id + " (too short or near silent)");
  }
  EXPECT_TRUE(missing.empty()) << missing.size() << " sound id(s) have no WAV under "
                               << (kBuiltAssets / "sounds").string() << ":" << joinLines(missing);
  EXPECT_TRUE(bad.empty()) << "unusable sounds:" << joinLines(bad);
}

// The background track loops: it must be long enough not to grate and join without a click.
TEST(BuiltAssets, MusicLoopIsLongAndJoinsSmoothly) {
  const Wav w = readWav(kBuiltAssets / "sounds" / "music" / "farm.wav");
  ASSERT_TRUE(w.ok);
  // samples holds the values of all channels, so this quotient is the playing time only for a mono
  // file.
  const double seconds = static_cast<double>(w.samples.size()) / w.rate;
  EXPECT_GE(seconds, 30.0);
  EXPECT_LE(seconds, 60.0);
  // The jump from the last sample back to the first is no bigger than the loudest steps inside.
  std::vector<int> steps;
  for (size_t i = 1; i < w.samples.size(); ++i)
    steps.push_back(std::abs(w.samples[i] - w.samples[i - 1]));
  std::sort(steps.begin(), steps.end());
  // The 99th percentile is used instead of the maximum, so a few sharp jumps inside the track
  // cannot excuse a click at the seam. With 1000 steps it is the one at index 990.
  const int p99 = steps[steps.size() * 99 / 100];
  EXPECT_LE(std::abs(w.samples.front() - w.samples.back()), p99);
}

TEST(AuthoredData, NamesOnlyListedAssetIds) {
  const auto sprites = readIdList(kSourceAssets / "sprite-ids.txt");
  const auto sounds = readIdList(kSourceAssets / "sound-ids.txt");
  // Sprites and sounds are pooled, so a sound id standing where a sprite belongs is not reported
  // here.
  const std::set<std::string> known = [&] {
    std::set<std::string> k(sprites.begin(), sprites.end());
    k.insert(sounds.begin(), sounds.end());
    return k;
  }();
  std::set<std::string> assetFolders = folders(sprites);
  for (const auto& f : folders(sounds)) assetFolders.insert(f);

  std::vector<std::string> unknown;
  int files = 0;
  for (const char* dir : {"content", "templates"}) {
    const fs::path root = kSourceAssets / dir;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) continue;  // not authored yet
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      if (!e.is_regular_file() || e.path().extension() != ".json") continue;
      ++files;
      std::ifstream in(e.path());
      // With exceptions off, bad JSON comes back as a discarded value, and the assertion below can
      // name the file.
      nlohmann::json j = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
      ASSERT_FALSE(j.is_discarded()) << e.path() << " is not valid JSON";
      std::vector<std::string> strings;
      collectStrings(j, strings);
      for (const auto& s : strings) {
        if (!looksLikeId(s)) continue;
        // Text that merely has the shape of an id, such as "and/or", is dropped unless its first
        // segment is a folder used in the lists.
        if (!assetFolders.count(s.substr(0, s.find('/')))) continue;
        if (!known.count(s))
          unknown.push_back(fs::relative(e.path(), kSourceAssets).string() + ": " + s);
      }
    }
  }
  std::sort(unknown.begin(), unknown.end());
  // unique removes only neighbouring repeats, so the sort must come first. An id named several
  // times in one file is then reported once.
  unknown.erase(std::unique(unknown.begin(), unknown.end()), unknown.end());
  EXPECT_TRUE(unknown.empty()) << "asset ids named in " << files
                               << " content/template file(s) but missing from the id lists:"
                               << joinLines(unknown);
}

}  // namespace
