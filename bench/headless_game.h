#pragma once
// The instruction counters' game: headless, seed 7, a fixed clock, on DATA_DIR (a fresh folder
// under the temp folder named after the tool when none is given), brought to where the count
// starts by a set-up script. Null after a message on stderr when it cannot start.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "app/script.h"
#include "app/script_driver.h"
#include "base/log.h"

inline std::unique_ptr<olv::GameApp> startCountedGame(const std::string& tool, std::string dataDir,
                                                      const std::string& setup) {
  if (dataDir.empty()) {
    dataDir = (std::filesystem::temp_directory_path() / ("olv-" + tool)).string();
    std::filesystem::remove_all(dataDir);
  }
  olv::CommandLine cl;
  cl.headless = true;
  cl.dataDir = dataDir;
  cl.seed = 7;
  cl.clockSeconds = 1798000000;
  base::logToStderr(false);
  auto app = std::make_unique<olv::GameApp>(cl);
  std::string error;
  if (!app->init(error)) {
    std::fprintf(stderr, "%s: %s\n", tool.c_str(), error.c_str());
    return nullptr;
  }
  auto script = olv::parseScript(setup, error);
  olv::ScriptDriver driver(*app);
  if (!script || !driver.run(*script, error)) {
    std::fprintf(stderr, "%s: set-up script: %s\n", tool.c_str(), error.c_str());
    return nullptr;
  }
  return app;
}
