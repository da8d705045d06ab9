/*
 * Reads the arguments once, left to right, and either fills a CommandLine or stops at the first
 * problem with a one-line message and no result. Each value is checked as it is met, so the fields
 * of a returned CommandLine have passed their checks. Nothing is carried out here: help, version,
 * reports and store commands are only recorded for the caller to act on. When an option is
 * repeated the last value wins, while a second store command is refused.
 */
#include "app/cli.h"

#include <charconv>

#include "state/store_keys.h"

namespace olv {
namespace {

constexpr int kMinSide = 64;
constexpr int kMaxSide = 8192;
// The area cap works beside the side cap: 8192x4050 is exactly 33177600 pixels and passes,
// 8192x4051 is refused although both sides are allowed.
constexpr int64_t kMaxPixels = 7680 * 4320;

// The whole string must be the number: from_chars skips no spaces and takes no plus sign, "12a"
// stops before its end, and an unsigned T refuses a minus. Overflow fails through ec. After a
// false return, out may still have been written ("12a" leaves 12), so callers must not use it.
template <typename T>
bool parseNumber(const std::string& s, T& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// A size the game can be asked for: a form, then bounds, each refusal with its reason (a side
// below 64 leaves no room for a frame; one past an 8K screen only costs gigabytes of surfaces).
bool parseSize(const std::string& s, int& w, int& h, std::string& why) {
  // The split is at the first 'x', so "800x600x2" leaves "600x2" as the height and is refused for
  // its form.
  auto x = s.find('x');
  if (x == std::string::npos || !parseNumber(s.substr(0, x), w) ||
      !parseNumber(s.substr(x + 1), h)) {
    why = "wants WIDTHxHEIGHT in pixels, such as 1280x720";
    return false;
  }
  // Negative sides parse as numbers and are refused here as too small.
  if (w < kMinSide || h < kMinSide) {
    why = "is too small: each side needs at least " + std::to_string(kMinSide) + " pixels";
    return false;
  }
  if (w > kMaxSide || h > kMaxSide || static_cast<int64_t>(w) * h > kMaxPixels) {
    why = "is larger than any screen: at most " + std::to_string(kMaxSide) + " pixels a side and " +
          std::to_string(kMaxPixels / 1000000) + " million pixels (7680x4320)";
    return false;
  }
  return true;
}

// Letters are compared by range rather than with isalpha, so the answer does not depend on the
// locale. The lower-casing in parseCommandLine relies on this check.
bool validRegion(const std::string& r) {
  if (r.size() != 2) return false;
  for (char c : r)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  return true;
}

}  // namespace

// Years 2000 to 9999: the copies' names and dates hold four-digit years, and the clock counts
// milliseconds in 64 bits.
bool clockInRange(int64_t unixSeconds, std::string& error) {
  constexpr int64_t kFirst = 946684800;    // 2000-01-01 00:00:00 UTC
  constexpr int64_t kLast = 253402300799;  // 9999-12-31 23:59:59 UTC
  // Both ends are allowed, and error is left untouched on success.
  if (unixSeconds >= kFirst && unixSeconds <= kLast) return true;
  error = "olvarin: --clock wants Unix seconds from " + std::to_string(kFirst) + " to " +
          std::to_string(kLast) + " (years 2000 to 9999), got " + std::to_string(unixSeconds);
  return false;
}

// The farm is stored under the device id: an id the game already keeps a value under (a
// setting, a counter, a prefix of its keys) would put the farm in that value's place.
bool deviceIdUsable(const std::string& id, std::string& error) {
  if (id.empty()) {
    error = "olvarin: --device-id must not be empty";
    return false;
  }
  // A null result means the id is no known key; otherwise the owner goes into the message so the
  // user sees what it clashes with.
  if (const keys::StoreKeyInfo* k = keys::describeKey(id)) {
    error = "olvarin: --device-id '" + id +
            "' is a store key the game keeps its own values under (" + std::string(k->owner) +
            "); choose another id";
    return false;
  }
  return true;
}

std::string usageText() {
  return "usage: olvarin [--data-dir DIR] [--headless] [--script FILE|-] [--seed N]\n"
         "               [--clock UNIX_SECONDS] [--region CC] [--device-id ID] [--size WxH]\n"
         "               [--test-panel] [--ads loaded|fail|nofill] [--consent ask|accept|decline]\n"
         "               [--check-content] [--balance-report] [--verbose] [--version] [--help]\n"
         "       (an option's value may also be written --option=VALUE)\n"
         "       olvarin store export FILE    every key of the store as a JSON object\n"
         "       olvarin store import FILE    replace the store's content with FILE's\n"
         "       olvarin store backups        the farm's copies: number, date, level, money, file\n"
         "       olvarin store restore N      replace the farm with copy N (the current one kept)\n"
         "       olvarin notifications        the pending reminders: fire time and text\n";
}

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    // "--size=800x600" is "--size 800x600".
    std::string a = args[i];
    std::optional<std::string> inlineValue;
    // Only words that begin with two dashes are split, so an operand such as a file name may hold
    // '='. The first '=' divides: "--data-dir=a=b" gives the value "a=b", and a shrinks to the
    // bare name that the comparisons and messages use.
    if (a.rfind("--", 0) == 0) {
      if (const size_t eq = a.find('='); eq != std::string::npos) {
        inlineValue = a.substr(eq + 1);
        a.resize(eq);
      }
    }
    bool valueTaken = false;
    // Hands over the joined value if there is one, otherwise takes the next argument and moves i
    // past it. That argument is taken as it stands, which is how "--script -" receives "-". An
    // empty joined value ("--script=") counts as given.
    auto value = [&](std::string& out) -> bool {
      valueTaken = true;
      if (inlineValue) {
        out = *inlineValue;
        return true;
      }
      if (i + 1 >= args.size()) {
        error = "olvarin: " + a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--data-dir") {
      if (!value(cl.dataDir)) return std::nullopt;
    } else if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--script") {
      if (!value(cl.script)) return std::nullopt;
    } else if (a == "--seed") {
      uint64_t s = 0;
      if (!value(v)) return std::nullopt;
      if (!parseNumber(v, s)) {
        error = "olvarin: --seed wants a non-negative integer, got '" + v + "'";
        return std::nullopt;
      }
      cl.seed = s;
    } else if (a == "--clock") {
      int64_t c = 0;
      if (!value(v)) return std::nullopt;
      // A negative number gets the message about form; a well-formed one outside the years, such
      // as 5, gets the range message of clockInRange.
      if (!parseNumber(v, c) || c < 0) {
        error = "olvarin: --clock wants Unix seconds, got '" + v + "'";
        return std::nullopt;
      }
      if (!clockInRange(c, error)) return std::nullopt;
      cl.clockSeconds = c;
    } else if (a == "--region") {
      if (!value(v)) return std::nullopt;
      if (!validRegion(v)) {
        error = "olvarin: --region wants a two-letter code, got '" + v + "'";
        return std::nullopt;
      }
      // Setting bit 0x20 lower-cases ASCII letters ('V' 0x56 becomes 'v' 0x76). It is right for
      // letters alone, so validRegion must come first.
      for (char& c : v) c = static_cast<char>(c | 0x20);
      cl.region = v;
    } else if (a == "--device-id") {
      if (!value(cl.deviceId)) return std::nullopt;
      // An empty id is refused here because an empty deviceId in CommandLine already means that
      // the option was not given.
      if (!deviceIdUsable(cl.deviceId, error)) return std::nullopt;
    } else if (a == "--size") {
      if (!value(v)) return std::nullopt;
      std::string why;
      // parseSize writes width and height before it tests the bounds. That does no harm, since a
      // refusal discards the whole CommandLine.
      if (!parseSize(v, cl.width, cl.height, why)) {
        error = "olvarin: --size " + v + " " + why;
        return std::nullopt;
      }
      cl.sizeGiven = true;
    } else if (a == "--check-content") {
      cl.checkContent = true;
    } else if (a == "--balance-report") {
      cl.balanceReport = true;
    } else if (a == "--verbose") {
      cl.verbose = true;
    } else if (a == "--version") {
      cl.version = true;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--test-panel") {
      cl.testPanel = true;
    } else if (a == "notifications") {
      cl.notifications = true;
    } else if (a == "--ads") {
      if (!value(cl.adsFill)) return std::nullopt;
      // An empty value fails too: empty is kept for "not given", which falls back to the
      // environment.
      if (cl.adsFill != "loaded" && cl.adsFill != "fail" && cl.adsFill != "nofill") {
        error = "olvarin: --ads wants loaded, fail or nofill, got '" + cl.adsFill + "'";
        return std::nullopt;
      }
    } else if (a == "--consent") {
      if (!value(cl.adsConsent)) return std::nullopt;
      if (cl.adsConsent != "ask" && cl.adsConsent != "accept" && cl.adsConsent != "decline") {
        error = "olvarin: --consent wants ask, accept or decline, got '" + cl.adsConsent + "'";
        return std::nullopt;
      }
    } else if (a == "store" && cl.store == CommandLine::StoreCommand::None) {
      // An empty verb stands for "store" as the last word and gets the message that lists the
      // forms. A second "store" on the line does not enter this branch and ends as an unknown
      // option.
      const std::string verb = i + 1 < args.size() ? args[i + 1] : std::string();
      if (verb == "backups") {
        cl.store = CommandLine::StoreCommand::Backups;
        // Steps over the verb; the loop's own increment steps over "store". The skipped check at
        // the bottom concerns joined values, which "store" cannot have.
        i += 1;
        continue;
      }
      if (verb != "export" && verb != "import" && verb != "restore") {
        error = verb.empty() ? "olvarin: store wants 'export FILE', 'import FILE', 'backups' or "
                               "'restore N'"
                             : "olvarin: unknown store command '" + verb +
                                   "' (export, import, backups or restore)";
        return std::nullopt;
      }
      if (i + 2 >= args.size()) {
        error = "olvarin: store wants '" + verb + (verb == "restore" ? " N'" : " FILE'");
        return std::nullopt;
      }
      const std::string& operand = args[i + 2];
      if (verb == "restore") {
        // Copies are numbered from 1, so "0" is refused like a word would be.
        if (!parseNumber(operand, cl.backupIndex) || cl.backupIndex < 1) {
          error = "olvarin: store restore wants the number of a copy (see 'store backups'), got '" +
                  operand + "'";
          return std::nullopt;
        }
        cl.store = CommandLine::StoreCommand::Restore;
      } else {
        cl.store = verb == "export" ? CommandLine::StoreCommand::Export
                                    : CommandLine::StoreCommand::Import;
        cl.storeFile = operand;
      }
      // Verb and operand were read by index, not through value(), so they are skipped here.
      i += 2;
    } else {
      error = "olvarin: unknown option '" + a + "' (see --help)";
      return std::nullopt;
    }
    // Catches "--headless=1": the flag is already set by now, but returning nullopt throws it
    // away. It stands after the chain so that one test serves every option without a value.
    if (inlineValue && !valueTaken) {
      error = "olvarin: " + a + " takes no value";
      return std::nullopt;
    }
  }
  return cl;
}

}  // namespace olv
