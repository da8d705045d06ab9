// olvarin: the game, its headless script driver and the store tools (see README).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/balance_report.h"
#include "app/cli.h"
#include "app/content_check.h"
#include "app/data_paths.h"
#include "app/game_app.h"
#include "app/script.h"
#include "app/script_driver.h"
#include "app/store_commands.h"
#include "base/log.h"
#include "core/assets.h"
#include "core/version.h"
#include "host/desktop_device.h"
#include "host/notification_file.h"
#include "host/termination.h"
#include "state/game_data.h"

namespace {

// Returns the exit status 1, so callers can print and leave in one statement. Writing to stderr
// keeps the listings on stdout free of messages.
int fail(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  return 1;
}

// A command line that cannot be used, as the usual tools answer one: the reason, status 2.
constexpr int kUsageStatus = 2;
int usageError(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  return kUsageStatus;
}

// Lists the reminders the last run scheduled, earliest first.
int notificationsCommand(const olv::CommandLine& cl) {
  // The folder is chosen as in storeCommand but is not created, since this command only reads.
  const std::string dir = cl.dataDir.empty() ? host::defaultDataDir() : cl.dataDir;
  for (const auto& n : host::readNotificationFile(dir + "/" + host::kNotificationFile))
    std::printf("%s\n", host::notificationLine(n).c_str());
  return 0;
}

// A path of "-" reads standard input to its end. An empty script gives an empty text and is not an
// error.
bool readScript(const std::string& path, std::string& text, std::string& error) {
  std::stringstream ss;
  if (path == "-") {
    ss << std::cin.rdbuf();
  } else {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      error = "olvarin: cannot read the script '" + path + "'";
      return false;
    }
    ss << in.rdbuf();
  }
  text = ss.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // An installed game reads its data beside its executable; a build tree's from its sources.
  olv::useInstalledAssetsIfAny();
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto cl = olv::parseCommandLine(args, error);
  if (!cl) return usageError(error);
  base::logVerbose(cl->verbose);
  if (cl->help) {
    std::fputs(olv::usageText().c_str(), stdout);
    return 0;
  }
  if (cl->version) {
    std::printf("olvarin %s\n", olv::gameVersion());
    return 0;
  }
  if (cl->store != olv::CommandLine::StoreCommand::None) return olv::runStoreCommand(*cl);
  if (cl->notifications) return notificationsCommand(*cl);
  if (cl->checkContent) {
    auto problems = olv::checkContent(olv::assetDir());
    for (const auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    if (!problems.empty()) {
      std::fprintf(stderr, "olvarin: %zu content problem(s)\n", problems.size());
      return 1;
    }
    std::printf("olvarin: content is sound\n");
    return 0;
  }

  if (cl->balanceReport) {
    try {
      std::fputs(olv::balanceReport(olv::loadCheckedCatalog(olv::assetDir())).c_str(), stdout);
    } catch (const std::exception& e) {
      return fail(std::string("olvarin: ") + e.what());
    }
    return 0;
  }

  // Parse the script before anything starts, so a typo costs nothing.
  std::vector<olv::ScriptCommand> script;
  if (!cl->script.empty()) {
    std::string text;
    std::error_code ec;
    // A folder opens as an empty file: it would run as a script that does nothing.
    if (cl->script != "-" && std::filesystem::is_directory(cl->script, ec))
      return usageError("olvarin: --script " + cl->script + " is a folder, not a script file");
    if (!readScript(cl->script, text, error)) return fail(error);
    auto parsed = olv::parseScript(text, error);
    if (!parsed) return fail("olvarin: script " + cl->script + ": " + error);
    script = std::move(*parsed);
  }

  olv::GameApp app(*cl);
  if (!app.init(error)) return fail(error);
  if (!cl->script.empty()) {
    olv::ScriptDriver driver(app);
    const bool ok = driver.run(script, error);
    app.rememberWindow();
    if (driver.terminated() || host::terminationRequested()) {
      // Asked to end: save as the windowed game does, whatever line the script was on.
      base::logLine("olvarin: asked to end, saving");
      return app.saveNow() ? 0 : fail("olvarin: the farm could not be saved");
    }
    if (!ok) return fail("olvarin: script " + cl->script + ": " + error);
    driver.finish();
    if (olv::GameData::lastSaveFailed())
      return fail("olvarin: script " + cl->script + ": the farm could not be saved");
    return 0;
  }
  return app.run();
}
