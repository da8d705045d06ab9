/*
 * Works out the folders, region, language and device id the game uses on a desktop, from
 * environment variables, the password database and a file in the data folder. Locale names are
 * parsed by functions that return an empty string when a name yields nothing, and the
 * FromEnvironment functions feed variables through them before falling back. DesktopDevice puts
 * command-line overrides ahead of these lookups and remembers the device id once it is read or
 * made.
 */
#include "host/desktop_device.h"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "base/log.h"
#include "host/app_config.h"
#include "host/atomic_file.h"
#include "host/language_codes.h"

namespace host {

namespace fs = std::filesystem;

namespace {

// An empty HOME counts as unset. The last resort "." makes the resulting paths relative to the
// working directory.
std::string homeDir() {
  if (const char* h = std::getenv("HOME"); h && h[0]) return h;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return ".";
}

// With XDG_CONFIG_HOME=/cfg this gives /cfg/olvarin; unset, empty or relative values all give the
// folder under home.
std::string xdgDir(const char* var, const char* fallbackUnderHome) {
  const char* v = std::getenv(var);
  if (v && v[0] == '/') return std::string(v) + "/olvarin";
  return homeDir() + "/" + fallbackUnderHome + "/olvarin";
}

}  // namespace

std::string defaultDataDir() {
  // SDL's per-user folder; a relative XDG_DATA_HOME is not one (the XDG rules say to ignore
  // it), so then HOME decides, as it does when XDG_DATA_HOME is unset.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (!xdg || xdg[0] == '/') {
    // SDL hands over an allocated path ending in a slash, or null on failure, which falls through
    // to the path built by hand. The copy must come before SDL_free.
    if (char* pref = SDL_GetPrefPath("", "olvarin")) {
      std::string dir = pref;
      SDL_free(pref);
      while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
      return dir;
    }
  }
  return homeDir() + "/.local/share/olvarin";
}

std::string defaultConfigDir() { return xdgDir("XDG_CONFIG_HOME", ".config"); }
std::string defaultStateDir() { return xdgDir("XDG_STATE_HOME", ".local/state"); }

bool ensureDir(const std::string& dir, std::string& error) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  // create_directories reports no error for a folder that already exists, so success is judged by
  // ec and by what is at the path now.
  if (ec || !fs::is_directory(dir)) {
    error = "cannot create the data folder " + dir + (ec ? ": " + ec.message() : "");
    return false;
  }
  return true;
}

std::string regionFromLocale(const std::string& locale) {
  // language[_TERRITORY][.codeset][@modifier]
  size_t us = locale.find('_');
  if (us == std::string::npos) return {};
  // For "vi_VN.UTF-8" the underscore is at 2 and the dot at 5, so the two characters from 3 are
  // taken: "VN", then "vn".
  size_t end = locale.find_first_of(".@", us + 1);
  std::string territory =
      locale.substr(us + 1, end == std::string::npos ? std::string::npos : end - us - 1);
  // Numeric areas such as "es_419" are refused here.
  if (territory.size() != 2) return {};
  for (char& c : territory) {
    if (!std::isalpha(static_cast<unsigned char>(c))) return {};
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return territory;
}

// A variable without a territory does not end the search: LC_ALL=C with LANG=vi_VN.UTF-8 still
// gives "vn".
std::string regionFromEnvironment() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (!v) continue;
    std::string r = regionFromLocale(v);
    if (!r.empty()) return r;
  }
  return kFallbackRegion;
}

std::string gameLanguageOfLocale(const std::string& locale) {
  const size_t end = locale.find_first_of("_.@");
  std::string lang = locale.substr(0, end);
  for (char& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Drops "C" and the empty entries of a LANGUAGE list before the lookup.
  if (lang.size() < 2) return {};
  return gameLanguageOfIso(lang);
}

std::string languageFromEnvironment() {
  const char* list = std::getenv("LANGUAGE");
  std::string entries = list ? list : "";
  // For "xx:ja" the first pass reads "xx" and moves start to 3; the second finds no colon, reads
  // the rest and stops. An unset list gives one empty entry, which matches nothing.
  for (size_t start = 0; start <= entries.size();) {
    const size_t colon = entries.find(':', start);
    const std::string entry =
        entries.substr(start, colon == std::string::npos ? colon : colon - start);
    if (std::string code = gameLanguageOfLocale(entry); !code.empty()) return code;
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  // The locale in force is the first of these that is set, as setlocale reads them.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (!v || !v[0]) continue;
    // Unlike the region search, the first variable that is set decides, even when its language is
    // not spoken. LC_ALL=C therefore hides LANG=vi_VN.UTF-8 here, though the region fallback below
    // still finds "vn" in it.
    if (std::string code = gameLanguageOfLocale(v); !code.empty()) return code;
    break;
  }
  // The game's own rule then reads the region as a language, English when it is none.
  return regionFromEnvironment();
}

std::string newDeviceId() {
  unsigned char b[16];
  bool ok = false;
  if (std::FILE* f = std::fopen("/dev/urandom", "rb")) {
    ok = std::fread(b, 1, sizeof b, f) == sizeof b;
    std::fclose(f);
  }
  // A short read counts as failure, and all 16 bytes are then filled again.
  if (!ok) {
    std::random_device rd;
    for (auto& x : b) x = static_cast<unsigned char>(rd());
  }
  // Sets the version and variant bits of a random UUID: 0xab becomes 0x4b in byte 6, and 0xff
  // becomes 0xbf in byte 8.
  b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);
  b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);
  static const char* hex = "0123456789abcdef";
  std::string s;
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) s += '-';
    s += hex[b[i] >> 4];
    s += hex[b[i] & 15];
  }
  return s;
}

DesktopDevice::DesktopDevice(std::string dataDir, std::string packageId)
    : dataDir_(std::move(dataDir)),
      packageId_(packageId.empty() ? kPackageId : std::move(packageId)) {}

// An override wins and is never written to the file, so the stored id survives a run that uses
// one.
std::string DesktopDevice::uniqueId() {
  if (idOverride_) return *idOverride_;
  if (!id_.empty()) return id_;
  const std::string path = dataDir_ + "/device-id";
  {
    std::ifstream in(path);
    std::string line;
    if (in && std::getline(in, line)) {
      while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
        line.pop_back();
      // A blank first line counts as no id, and the file is then written anew.
      if (!line.empty()) return id_ = line;
    }
  }
  id_ = newDeviceId();
  std::string error;
  // A failed write is only logged: the id holds for the life of this object, but the next run will
  // find no file and make another.
  if (!writeFileAtomically(path, id_ + "\n", error))
    base::logWarning("Device: cannot keep the device id in " + path + ": " + error);
  return id_;
}

std::string DesktopDevice::regionCode() {
  if (regionOverride_) return *regionOverride_;
  return regionFromEnvironment();
}

// The state is kept even when no callback is set; one registered later is not told of it and must
// be matched up through keepAwake().
void DesktopDevice::setKeepAwake(bool on) {
  keepAwake_ = on;
  if (keepAwakeFn_) keepAwakeFn_(on);
}

}  // namespace host
