#pragma once
// The command line of olvarin (see README): options and the `store` commands.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace olv {

struct CommandLine {
  std::string dataDir;  // empty: the per-user data folder
  bool headless = false;
  std::string script;  // empty: none; "-": standard input
  std::optional<uint64_t> seed;
  std::optional<int64_t> clockSeconds;  // headless device clock start (Unix seconds)
  std::string region;                   // empty: from the locale
  std::string deviceId;                 // empty: the id kept in the data folder
  int width = 1280, height = 720;
  bool sizeGiven = false;  // --size was on the command line (else the window's last size)
  bool checkContent = false;
  bool balanceReport = false;  // print the balance report of the content and stop
  bool version = false;
  bool help = false;
  bool testPanel = false;
  bool verbose = false;  // the log's debug lines too
  // The house ad network's scripted answers: "loaded", "fail", "nofill" (empty: $OLV_ADS, else
  // "loaded"), and its consent form: "ask", "accept", "decline" (empty: $OLV_CONSENT, else
  // "ask" with a window and "accept" headless).
  std::string adsFill;
  std::string adsConsent;

  enum class StoreCommand { None, Export, Import, Backups, Restore };
  StoreCommand store = StoreCommand::None;
  std::string storeFile;
  int backupIndex = 0;         // `store restore N`: the copy's number in `store backups` (from 1)
  bool notifications = false;  // `olvarin notifications`: list the pending reminders
};

// Parses argv; an option's value may follow it or be joined with '=' (--size=800x600). On an
// error returns nullopt and sets error to one line naming the problem (a usage error: exit 2).
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);
std::string usageText();

// The checks the parser makes of two values; false with one line in error.
bool clockInRange(int64_t unixSeconds, std::string& error);      // --clock: years 2000 to 9999
bool deviceIdUsable(const std::string& id, std::string& error);  // --device-id: no store key

}  // namespace olv
