#include "state/game_data.h"

#include "core/app_state.h"
#include "core/formats.h"
#include "core/qen_system.h"
#include "base/log.h"
#include "host/services.h"
#include "state/store_keys.h"

namespace olv {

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
  QenSystem::setFirstRunSource([]() -> double* {
    return isPlayerLoads && mPlayer() ? &mPlayer()->mTimeSystem : nullptr;
  });
}

GameData::~GameData() { destroy(); }

void GameData::destroy() {
  stopAllRoutines();
  if (mIns == this) {
    mIns = nullptr;
    isPlayerLoads = false;
  }
}

std::string GameData::USER_ID() { return host::store().getString(keys::kUserId); }

void GameData::USER_ID(const std::string& value) {
  host::store().setString(keys::kUserId, value);
  host::store().flush();
}

PlayerInfo* GameData::mPlayer() { return mIns ? mIns->mPI_.get() : nullptr; }
ItemAssets* GameData::AssetData() { return mIns ? mIns->mItemAssets : nullptr; }

void GameData::start() {
  if (duplicate_) return;
  host::KeyValueStore& store = host::store();
  if (USER_ID().empty()) USER_ID(host::services().device ? host::device().uniqueId() : std::string());
  if (!store.hasKey(keys::kFirstRun)) {
    host::StoreBatch batch(store);
    store.deleteAll();
    store.flush();
    store.setInt(keys::kFirstRun, 1);
    store.flush();
  }
  mmmRead();
  startRoutine(waitForDocument());
  startRoutine(autosave());
}

void GameData::mmmRead() {
  isPlayerLoads = false;
  mmmIDUserSaveServerLoads();
  mmmPlayerInfoGet(host::store().getString(USER_ID()));
}

void GameData::mmmPlayerInfoGet(const std::string& text) {
  mStringGet_ = mmmJsonStringGet(text);
  // A large farm's document runs to hundreds of kilobytes: the log names it, not quotes it.
  base::logLine("LvData mStringGet " + base::textFingerprint(mStringGet_));
  std::unique_ptr<PlayerInfo> loaded;
  if (text.empty()) {
    base::logLine("mmmPlayerInfoGet Error ---- 3 ");
  } else {
    auto p = std::make_unique<PlayerInfo>();
    std::string error;
    std::vector<std::string> problems;
    if (readPlayerDocument(mStringGet_, *p, error, &problems)) {
      base::logLine("Read File Success mmmPlayerInfoGet ");
      if (!problems.empty()) {
        for (const auto& pr : problems) base::logWarning("GameData document member " + pr + "; default kept");
        keepBackup(USER_ID(), text);
      }
      loaded = std::move(p);
    } else {
      base::logLine("Error mmmPlayerInfoGet " + error);
      keepBackup(USER_ID(), text);
    }
  }
  mPI_ = loaded ? std::move(loaded) : mmmPlayerInfoNew();
  startRoutine(mmmStartPlayerLoads_IE());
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
  for (int n = 2; store.hasKey(key); ++n) key = prefix + std::to_string(host::clock().utcNowMs()) + "-" + std::to_string(n);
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
  if (mPI_->mDeviceID.empty() && host::services().device) mPI_->mDeviceID = host::device().uniqueId();
  if (mPI_->mName.empty()) mPI_->mName = "Player " + std::to_string(host::random().range(100, 1000));
}

eng::Routine GameData::waitForDocument() {
  while (!mPI_) co_await eng::wait(0.2);
}

eng::Routine GameData::autosave() {
  while (true) {
    co_await eng::wait(kAutosaveSeconds);
    if (activeSceneIndex() == kSceneFarm) mmmSave();
  }
}

void GameData::mmmSave() {
  if (activeSceneIndex() == kSceneLoading || !mIns || !mIns->mPI_) return;
  host::KeyValueStore& store = host::store();
  PlayerInfo& p = *mIns->mPI_;
  // One transaction: a kill at any point leaves the previous save whole.
  host::StoreBatch batch(store);
  mIns->mmmIDUserSaveServerSave();
  p.mTimeOnline = static_cast<double>(host::clock().utcNowMs());
  const std::string key = p.mmmUserIDGet();
  USER_ID(key);
  store.setString(key, playerDocumentText(p));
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
  if (!idUserSaveServer_.isListIDServerContains(key)) idUserSaveServer_.arrListIDServer.push_back(key);
  idUserSaveServer_.mKeyUsing = key;
  mmmIDUserSaveServerSave();
}

void GameData::onResume() { QenSystem::mmmTimeUpdate(); }
void GameData::onFocusGained() { QenSystem::mmmTimeUpdate(); }

}  // namespace olv
