#include "state/game_data.h"

#include <utility>

#include "base/log.h"
#include "core/app_state.h"
#include "core/formats.h"
#include "core/localization.h"
#include "core/notice.h"
#include "core/qen_system.h"
#include "engine/engine.h"
#include "host/services.h"
#include "host/store_json.h"
#include "state/farm_backups.h"
#include "state/store_keys.h"

namespace olv {

namespace {
constexpr std::string_view kLedgerMember = "\"arrItem\"";
}  // namespace

GameData* GameData::mIns = nullptr;
bool GameData::isDataLocal = true;
bool GameData::isPlayerLoads = false;
bool GameData::isTest = false;
bool GameData::isTestGraphic = false;

GameData::GameData() {
  if (mIns) {
    duplicate_ = true;
    return;
  }
  mIns = this;
  // The game clock counts from the first-run moment kept in the document.
  QenSystem::setFirstRunSource(
      []() -> double* { return isPlayerLoads && mPlayer() ? &mPlayer()->mTimeSystem : nullptr; });
}

GameData::~GameData() { destroy(); }

void GameData::destroy() {
  stopAllRoutines();
  if (mIns == this) {
    mIns = nullptr;
    isPlayerLoads = false;
  }
}

std::string GameData::USER_ID() { return keys::readStringKey(host::store(), keys::kUserId); }

void GameData::USER_ID(const std::string& value) {
  keys::setStringKey(keys::kUserId, value);
  host::store().flush();
}

PlayerInfo* GameData::mPlayer() { return mIns ? mIns->mPI_.get() : nullptr; }
int64_t GameData::secondsSinceSave() {
  const PlayerInfo* p = mPlayer();
  if (!p || !host::services().clock || !(p->mTimeOnline > 0)) return -1;
  const double now = static_cast<double>(host::clock().utcNowMs());
  if (!(p->mTimeOnline <= now)) return -1;  // also a saved value past what a double compares
  return static_cast<int64_t>((now - p->mTimeOnline) / 1000.0);
}

ItemAssets* GameData::AssetData() { return mIns ? mIns->mItemAssets : nullptr; }

void GameData::start() {
  if (duplicate_) return;
  // A copy cut short by a kill or a full disk takes room the saves need.
  backups::clearUnfinished(host::services().dataDir);
  host::KeyValueStore& store = host::store();
  if (USER_ID().empty())
    USER_ID(host::services().device ? host::device().uniqueId() : std::string());
  if (!holdsDocument()) {
    const bool damaged = !std::exchange(damagedStore_, std::string()).empty();
    if (!offerNewestCopy(damaged) && damaged) {
      base::logWarning("GameData the damaged store was set aside and there is no copy: a new farm");
      pendingNotices().push_back(kNoticeDamaged);
    }
  }
  if (!keys::isMarked(store, keys::kFirstRun)) {
    host::StoreBatch batch(store);
    if (holdsDocument()) {
      // A farm without the first-run mark (an old build, a hand-edited or imported store) is
      // not a first run: nothing is cleared, and the store as it was is kept aside.
      const std::string key =
          keys::backupPrefix(USER_ID()) + std::to_string(host::clock().utcNowMs()) + ".store";
      store.setString(key, host::storeToJson(store));
      base::logWarning("GameData store without FirstRun holds a farm; kept whole, copy at " + key);
    } else {
      store.deleteAll();
    }
    store.flush();
    keys::setIntKey(store, keys::kFirstRun, 1);
    store.flush();
  }
  mmmRead();
  startRoutine(waitForDocument());
  startRoutine(autosave());
}

std::string GameData::damagedStore_;
std::optional<GameData::RestoreOffer> GameData::restoreOffer_;

void GameData::noteDamagedStore(const std::string& keptAt) { damagedStore_ = keptAt; }

std::optional<GameData::RestoreOffer> GameData::takeRestoreOffer() {
  return std::exchange(restoreOffer_, std::nullopt);
}

bool GameData::offerNewestCopy(bool damaged) {
  for (const backups::Copy& c : backups::list(host::services().dataDir)) {
    if (!c.readable) continue;
    base::logLine(std::string("GameData no farm could be read") +
                  (damaged ? " (the saved one was damaged)" : "") +
                  "; the newest copy is offered: " + c.path);
    restoreOffer_ = RestoreOffer{damaged, c};
    return true;
  }
  return false;
}

std::vector<std::string>& GameData::pendingNotices() {
  static std::vector<std::string> notices;
  return notices;
}

std::vector<std::string> GameData::takePendingNotices() {
  return std::exchange(pendingNotices(), {});
}

bool GameData::holdsDocument() {
  const host::KeyValueStore& store = host::store();
  const std::string named = USER_ID();
  if (!named.empty() && !store.getString(named).empty()) return true;
  const std::string device = host::services().device ? host::device().uniqueId() : std::string();
  return !device.empty() && !store.getString(device).empty();
}

void GameData::mmmRead() {
  isPlayerLoads = false;
  mmmIDUserSaveServerLoads();
  const host::KeyValueStore& store = host::store();
  std::string key = USER_ID();
  std::string text = store.getString(key);
  // "mus" may name a key that holds nothing readable while the farm sits under the device id
  // (the key every save writes): load that one rather than start over on top of it.
  const std::string device = host::services().device ? host::device().uniqueId() : std::string();
  if (!device.empty() && device != key && !readable(text) && readable(store.getString(device))) {
    base::logWarning("GameData no readable document at " + key + "; loading the one at " + device);
    if (!text.empty()) keepBackup(key, text);
    key = device;
    text = store.getString(device);
  }
  readKey_ = key;
  mmmPlayerInfoGet(text);
}

bool GameData::readable(const std::string& text) {
  if (text.empty()) return false;
  PlayerInfo probe;
  std::string error, unwrapped;
  return readStoredDocument(text, unwrapped, probe, error, nullptr);
}

void GameData::mmmPlayerInfoGet(const std::string& text) {
  std::unique_ptr<PlayerInfo> loaded;
  auto p = std::make_unique<PlayerInfo>();
  std::string error;
  std::vector<std::string> problems;
  const bool read = readStoredDocument(text, mStringGet_, *p, error, &problems);
  // A large farm's document runs to hundreds of kilobytes: the log names it, not quotes it.
  base::logDebug("LvData mStringGet " + base::textFingerprint(mStringGet_));
  if (text.empty()) {
    base::logDebug("mmmPlayerInfoGet Error ---- 3 ");
  } else {
    if (read) {
      base::logLine("Read File Success mmmPlayerInfoGet ");
      // A ledger without a level (missing, empty, or so in its last copy in the text) makes
      // the farm start over on a new farm's ledger.
      if (p->mmmItemGetAmount(Items::Level) < 1)
        problems.push_back("arrItem holds no level, a new farm's ledger loads");
      // A key written twice loads its last value, so the first is lost at the next save. Only
      // the ledger is looked for (a key in quotes can only be a member: quotes inside a string
      // are escaped), which costs a search, not a second parse.
      if (const size_t first = mStringGet_.find(kLedgerMember);
          first != std::string::npos &&
          mStringGet_.find(kLedgerMember, first + 1) != std::string::npos)
        problems.push_back("arrItem given more than once, the last loads");
      if (!problems.empty()) {
        for (const auto& pr : problems)
          base::logWarning("GameData document member " + pr + "; default kept");
        keepBackup(documentKey(), text);
      }
      loaded = std::move(p);
    } else {
      base::logLine("Error mmmPlayerInfoGet " + error);
      keepBackup(documentKey(), text);
      // With a copy to go back to, the offer of it says what happened.
      if (!offerNewestCopy(true)) pendingNotices().push_back(kNoticeUnreadable);
    }
  }
  savedKey_ = documentKey();
  savedText_ = text;
  readTextUnkept_ = !text.empty() && read && problems.empty();
  mPI_ = loaded ? std::move(loaded) : mmmPlayerInfoNew();
  // Written once now, while the farm loads, the buildings' texts are kept: the first save a
  // minute later writes again only what changed, not the whole farm in one frame.
  playerDocumentText(*mPI_);
  startRoutine(mmmStartPlayerLoads_IE());
}

void GameData::keepReadText(const std::string& why) {
  // Until the first save the text last read is the one this run read: kept once, since later
  // changes of the same load are changes of the same text.
  if (!mIns || !mIns->readTextUnkept_) return;
  mIns->readTextUnkept_ = false;
  base::logWarning("GameData the farm as read was changed (" + why + "); its text is kept");
  if (!mIns->savedText_.empty()) mIns->keepBackup(mIns->savedKey_, mIns->savedText_);
}

void GameData::keepBackup(const std::string& documentKey, const std::string& text) {
  host::KeyValueStore& store = host::store();
  const std::string prefix = keys::backupPrefix(documentKey);
  for (const auto& [key, value] : store.all()) {
    if (key.compare(0, prefix.size(), prefix) != 0) continue;
    if (auto* s = std::get_if<std::string>(&value); s && *s == text) {
      base::logLine("GameData unreadable document already kept at " + key);
      return;
    }
  }
  std::string key = prefix + std::to_string(host::clock().utcNowMs());
  for (int n = 2; store.hasKey(key); ++n)
    key = prefix + std::to_string(host::clock().utcNowMs()) + "-" + std::to_string(n);
  host::StoreBatch batch(store);
  store.setString(key, text);
  store.flush();
  base::logWarning("GameData unreadable document kept at " + key);
}

std::unique_ptr<PlayerInfo> GameData::mmmPlayerInfoNew() {
  auto p = std::make_unique<PlayerInfo>(true);
  p->mmmLoadBegin();
  return p;
}

eng::Routine GameData::mmmStartPlayerLoads_IE() {
  isPlayerLoads = true;
  while (!(mItemAssets && mPI_ && isPlayerLoads)) co_await eng::wait(0.5);
  if (mPI_->mDeviceID.empty() && host::services().device)
    mPI_->mDeviceID = host::device().uniqueId();
  if (mPI_->mName.empty())
    mPI_->mName = "Player " + std::to_string(host::random().range(100, 1000));
}

eng::Routine GameData::waitForDocument() {
  while (!mPI_) co_await eng::wait(0.2);
}

eng::Routine GameData::autosave() {
  while (true) {
    // In steps, so a save that just failed is retried after the shorter wait.
    for (double waited = 0; waited < (saveFailed_ ? kRetrySeconds : kAutosaveSeconds); waited += 1)
      co_await eng::wait(1.0);
    if (activeSceneIndex() == kSceneFarm) mmmSave();
  }
}

bool GameData::saveFailed_ = false;

std::function<void()>& GameData::onSaving() {
  static std::function<void()> fn;
  return fn;
}

bool GameData::mmmSave() {
  if (activeSceneIndex() == kSceneLoading || !mIns || !mIns->mPI_) return true;
  host::KeyValueStore& store = host::store();
  // The two lines frame the transaction, so the kill loop can tell a kill that landed inside it.
  base::logLine("GameData save begins");
  {
    // One transaction: a kill at any point leaves the previous save whole.
    host::StoreBatch batch(store);
    if (onSaving()) onSaving()();
    mIns->writeDocument();
  }
  base::logLine("GameData save committed");
  saveFailed_ = store.writeFailed();
  if (saveFailed_) {
    // The game plays on from memory; the player must know the farm is not on disk, and whether
    // trying again can help.
    if (store.writeRefused()) {
      base::logWarning(
          "GameData mmmSave refused: another game holds the data folder; this one no longer saves");
      showTranslatedNotice(kNoticeSaveRefused);
    } else {
      base::logWarning(
          "GameData mmmSave failed: the farm could not be written to the store; retrying");
      showTranslatedNotice(kNoticeSaveFailed);
    }
  } else if (std::string error; !backups::keepDaily(store, host::services().dataDir,
                                                    host::clock().localNowMs(), error)) {
    base::logWarning("GameData the copy of the day could not be written: " + error);
  }
  return !saveFailed_;
}

bool GameData::restoreCopy(const std::string& path, std::string& error) {
  if (!mIns) {
    error = "no farm is loaded";
    return false;
  }
  if (!backups::read(path).readable) {
    error = path + " holds no farm the game can read";
    return false;
  }
  // The farm as it is now goes into the copy kept before the restore; the store is read again
  // afterwards, so a farm that did not reach it would be lost.
  if (!mmmSave()) {
    error = "the farm could not be saved, so it is not replaced";
    return false;
  }
  // The farm's objects write their keys while they live: the store is replaced once they are gone.
  if (auto* e = eng::Engine::current()) e->loadScene(kSceneLoading);
  mIns->startRoutine(mIns->restoreWhenFarmClosed(path));
  return true;
}

eng::Routine GameData::restoreWhenFarmClosed(std::string path) {
  while (activeSceneIndex() != kSceneLoading) co_await eng::wait(0);
  std::string error;
  if (backups::restore(host::store(), host::services().dataDir, path, host::clock().localNowMs(),
                       error)) {
    pendingNotices().push_back(kNoticeRestored);
  } else {
    base::logWarning("GameData restore failed: " + error);
    pendingNotices().push_back(kNoticeRestoreFailed);
  }
  // Read again whichever farm the store now holds, in its own language.
  mmmRead();
  if (QenLanguage::mIns) QenLanguage::mIns->mmmLanguageLoads();
}

void GameData::writeDocument() {
  host::KeyValueStore& store = host::store();
  PlayerInfo& p = *mPI_;
  mmmIDUserSaveServerSave();
  p.mTimeOnline = static_cast<double>(host::clock().utcNowMs());
  const std::string key = p.mmmUserIDGet();
  // Never write over a document this run did not read or write itself without keeping it.
  const std::string existing = store.getString(key);
  if (!existing.empty() && (key != savedKey_ || existing != savedText_)) keepBackup(key, existing);
  USER_ID(key);
  std::string text = playerDocumentText(p);
  store.setString(key, text);
  readTextUnkept_ = false;
  savedKey_ = key;
  savedText_ = std::move(text);
  store.flush();
  base::logLine("GameData mmmSave ");
}

void GameData::mmmIDUserSaveServerLoads() {
  host::KeyValueStore& store = host::store();
  if (!store.hasKey(mKeyIDUserSave)) return;
  std::string error;
  if (readIDUserSaveServer(store.getString(mKeyIDUserSave), idUserSaveServer_, error)) {
    idUserSaveServer_.isSysSuccess = false;
  } else {
    idUserSaveServer_ = IDUserSaveServer{};
  }
}

void GameData::mmmIDUserSaveServerSave() {
  host::store().setString(mKeyIDUserSave, idUserSaveServerText(idUserSaveServer_));
}

void GameData::mmmIDUserSaveServerAdd(const std::string& key) {
  if (!idUserSaveServer_.isListIDServerContains(key))
    idUserSaveServer_.arrListIDServer.push_back(key);
  idUserSaveServer_.mKeyUsing = key;
  mmmIDUserSaveServerSave();
}

void GameData::onResume() { QenSystem::mmmTimeUpdate(); }
void GameData::onFocusGained() { QenSystem::mmmTimeUpdate(); }

}  // namespace olv
