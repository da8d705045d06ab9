/*
 * Carries out one store command on a data folder and returns its exit status: 0 when it worked, 1
 * through fail() when it did not. runStoreCommand settles the folder, creates it if needed and
 * lists copies at once; restore, import and export first take the folder's lock. Restore and
 * import check their source before they open the store for replacing, so a bad number, a damaged
 * copy or a bad file leaves the current farm as it was. The farm copies themselves are read, kept
 * and restored by the backups functions.
 */
#include "app/store_commands.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "host/clock.h"
#include "host/data_lock.h"
#include "host/desktop_device.h"
#include "host/sqlite/sqlite_store.h"
#include "host/store_json.h"
#include "state/farm_backups.h"

namespace olv {

namespace {

using Command = CommandLine::StoreCommand;

int fail(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  return 1;
}

// The number printed here is what restoreCopy takes back as backupIndex, so it must follow the
// order of backups::list and start at 1.
std::string copyLine(size_t n, const backups::Copy& c) {
  std::string line = std::to_string(n) + "  " + (c.date.empty() ? "?" : c.date) + "  ";
  line += c.readable ? "level " + std::to_string(c.level) + "  money " + std::to_string(c.money)
                     : std::string("damaged");
  return line + "  " + c.path;
}

std::string farmLine(const backups::Copy& c) {
  return c.readable ? "a farm at level " + std::to_string(c.level) + " with " +
                          std::to_string(c.money) + " money"
                    : std::string("no farm the game can read (the game starts a new one)");
}

// Binary mode keeps the bytes as they are on disk. An empty file counts as read and gives empty
// text, so it is left to storeFromJson to judge it.
bool readFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  return static_cast<bool>(in) || in.eof();
}

// The store for import and restore, which must work whatever state it is in: a damaged one is
// set aside (and said so) for a new one.
std::unique_ptr<host::SqliteStore> openForReplace(const std::string& dir, int64_t nowMs) {
  std::string setAside;
  auto store = host::openStoreSettingAsideDamage(dir + "/store.sqlite", nowMs, setAside);
  if (!setAside.empty())
    std::printf("the store was damaged; it is kept as %s and replaced\n", setAside.c_str());
  return store;
}

int listCopies(const std::string& dir) {
  const auto copies = backups::list(dir);
  if (copies.empty()) std::printf("no copies yet in %s\n", backups::folder(dir).c_str());
  for (size_t i = 0; i < copies.size(); ++i)
    std::printf("%s\n", copyLine(i + 1, copies[i]).c_str());
  return 0;
}

int restoreCopy(const CommandLine& cl, const std::string& dir) {
  const auto copies = backups::list(dir);
  // backupIndex counts from 1: with 3 copies, 3 picks copies[2] and 4 is refused.
  if (static_cast<size_t>(cl.backupIndex) > copies.size())
    return fail("olvarin: there is no copy " + std::to_string(cl.backupIndex) + " (" +
                std::to_string(copies.size()) + " copies; see 'olvarin store backups')");
  const backups::Copy& c = copies[static_cast<size_t>(cl.backupIndex) - 1];
  if (!c.readable)
    return fail("olvarin: " + c.path + " holds no farm the game can read; nothing was changed");
  std::string error, kept;
  const host::SystemClock clock;
  // Opened after the checks above, because opening may already set a damaged store aside. That
  // step is given UTC time, while the kept copy is given local time.
  auto store = openForReplace(dir, clock.utcNowMs());
  if (!backups::restore(*store, dir, c.path, clock.localNowMs(), error, &kept))
    return fail("olvarin: " + error);
  std::printf("restored copy %d of %s\n", cl.backupIndex, c.date.c_str());
  if (!kept.empty()) std::printf("the farm it replaced is kept in %s\n", kept.c_str());
  return 0;
}

int importFile(const CommandLine& cl, const std::string& dir) {
  std::string text, error;
  if (!readFile(cl.storeFile, text)) return fail("cannot read " + cl.storeFile);
  // Checked before anything is kept or replaced: a file that is no store changes nothing.
  host::MemoryStore probe;
  if (!host::storeFromJson(probe, text, error)) return fail(cl.storeFile + ": " + error);
  const host::SystemClock clock;
  auto store = openForReplace(dir, clock.utcNowMs());
  // What it replaces is kept as a copy first, as a restore does, so an import can be undone.
  std::string kept;
  // An empty store has nothing worth keeping: kept stays empty and the last message is left out.
  if (!store->all().empty()) {
    auto path = backups::keep(*store, dir, "before-import", clock.localNowMs(), error);
    if (!path)
      return fail("olvarin: the current farm could not be kept (" + error +
                  "); nothing was changed");
    kept = *path;
  }
  // The same text already passed on the probe, so a failure at this point comes after the old farm
  // was kept.
  if (!host::storeFromJson(*store, text, error)) return fail(cl.storeFile + ": " + error);
  std::printf("imported %s: %s\n", cl.storeFile.c_str(), farmLine(backups::readText(text)).c_str());
  if (!kept.empty()) std::printf("the farm it replaced is kept in %s\n", kept.c_str());
  return 0;
}

int exportFile(const CommandLine& cl, const std::string& dir) {
  std::string error;
  // Opened directly, not through openForReplace: an export must not swap a damaged store for a new
  // one.
  host::SqliteStore store(dir + "/store.sqlite");
  if (!host::exportStoreFile(store, cl.storeFile, error)) return fail(error);
  return 0;
}

}  // namespace

int runStoreCommand(const CommandLine& cl) {
  const std::string dir = cl.dataDir.empty() ? host::defaultDataDir() : cl.dataDir;
  std::string error;
  if (!host::ensureDir(dir, error)) return fail(error);
  // Returns before the lock is taken, so the list can be read while a game holds the folder.
  if (cl.store == Command::Backups) return listCopies(dir);
  // Declared outside the try block, so it outlives the stores the commands open, also when one of
  // them throws.
  host::DataLock lock(dir);
  const host::DataLock::State state = lock.take(kStoreLockWaitSeconds, error);
  if (state == host::DataLock::State::Busy || state == host::DataLock::State::Failed)
    return fail(error + "; nothing was changed");
  try {
    switch (cl.store) {
      case Command::Restore:
        return restoreCopy(cl, dir);
      case Command::Import:
        return importFile(cl, dir);
      // Export lands here; Backups has already returned above.
      default:
        return exportFile(cl, dir);
    }
  } catch (const std::exception& e) {
    return fail(e.what());
  }
}

}  // namespace olv
