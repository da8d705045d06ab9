#pragma once
// Owner of the live player document: reads it once at start-up (or makes a new player), hands
// it over to the services waiting for it, and writes it back whole at each save trigger, every
// minute of play in the farm scene and when the process is asked to end.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine.h"
#include "state/farm_backups.h"
#include "state/player_document.h"
#include "state/player_info.h"

namespace olv {

class ItemAssets;  // the asset catalog, owned by the content side

class GameData : public eng::RoutineOwner {
 public:
  static GameData* mIns;
  static bool isDataLocal;
  static bool isPlayerLoads;  // the document has been handed over
  static bool isTest;
  static bool isTestGraphic;
  static constexpr double kAutosaveSeconds = 60;
  static constexpr double kRetrySeconds = 15;  // after a save that did not reach the disk
  // Notices for the player: the saved farm could not be read (a new one started, the old text
  // kept), and a save that did not reach the disk (retried).
  static constexpr const char* kNoticeUnreadable = "farmunreadable";
  static constexpr const char* kNoticeSaveFailed = "savefailed";
  static constexpr const char* kNoticeSaveRefused = "savelost";  // another game took the folder

  // The first instance becomes mIns; a later one is a duplicate that does nothing.
  GameData();
  ~GameData() override;
  GameData(const GameData&) = delete;
  GameData& operator=(const GameData&) = delete;
  bool isDuplicate() const { return duplicate_; }

  // Sets the user id, wipes the store on the very first run, reads the document and starts the
  // hand-over and the periodic save. Needs host::services().store.
  void start();
  // Stops the routines and gives up the single-instance place.
  void destroy();

  // The store's string at "mus"; setting it flushes the store.
  static std::string USER_ID();
  static void USER_ID(const std::string& value);
  static PlayerInfo* mPlayer();
  // Whole seconds from the document's last save (its mTimeOnline) to the device clock now;
  // -1 without a document, a save moment or a clock, or when the save lies ahead of the clock.
  static int64_t secondsSinceSave();
  static ItemAssets* AssetData();
  void setItemAssets(ItemAssets* assets) { mItemAssets = assets; }

  void mmmRead();
  // The loader changed what it read (a record dropped or not built, a ledger started over):
  // the text as read is kept under the backup key before the next save writes over it.
  static void keepReadText(const std::string& why);
  // Notices raised before the farm could show them (the document is read on the loading
  // screen); the farm controller shows them once it starts.
  static std::vector<std::string> takePendingNotices();
  void mmmPlayerInfoGet(const std::string& text);
  static std::unique_ptr<PlayerInfo> mmmPlayerInfoNew();
  // Writes the whole document as one store transaction; skipped on the loading screen and
  // before a document exists. False when the store could not write it: the player sees a
  // notice and the periodic save retries sooner.
  static bool mmmSave();
  // Runs inside every save's transaction before the document is written (what the game keeps
  // in memory between saves, such as the time played, goes into the same write); the app fills it.
  static std::function<void()>& onSaving();
  static bool lastSaveFailed() { return saveFailed_; }
  // Replaces the farm with the copy file at `path`: a damaged copy changes nothing (false, with
  // why). Otherwise the farm is saved, the farm scene closes, the store is replaced once it is
  // gone (the farm as it was kept as a copy first), the document is read again and the farm
  // opens on it.
  static bool restoreCopy(const std::string& path, std::string& error);
  static constexpr const char* kNoticeRestored = "farmrestored";
  static constexpr const char* kNoticeRestoreFailed = "restorefailed";
  // The store file was damaged and set aside (as `keptAt`) before the game could read it: the
  // app tells this before start(), which then tells the player.
  static void noteDamagedStore(const std::string& keptAt);
  static constexpr const char* kNoticeDamaged = "farmdamaged";  // and no copy to offer
  // When the game found no farm it could read (the store or the document damaged, or no farm
  // at all) while a copy holds one: the newest such copy, for the farm to offer once.
  struct RestoreOffer {
    bool damaged = false;  // else the store opened but held no farm
    backups::Copy copy;
  };
  static std::optional<RestoreOffer> takeRestoreOffer();

  void mmmIDUserSaveServerLoads();
  void mmmIDUserSaveServerSave();
  void mmmIDUserSaveServerAdd(const std::string& key);

  // Host lifecycle.
  void onPause() { mmmSave(); }
  void onResume();
  void onFocusLost() { mmmSave(); }
  void onFocusGained();
  void onQuit() { mmmSave(); }
  // The back key is about to open the exit panel (the caller checks the scene, the tutorial and
  // the panel and shows it afterwards).
  void onBackKeyExitPanel() { mmmSave(); }

  PlayerInfo* mPI() const { return mPI_.get(); }
  const std::string& mStringGet() const { return mStringGet_; }
  IDUserSaveServer& mIDUserSaveServer() { return idUserSaveServer_; }
  const std::string mKeyIDUserSave = "IDUserSaveServer";

 private:
  eng::Routine mmmStartPlayerLoads_IE();
  eng::Routine waitForDocument();
  eng::Routine autosave();
  eng::Routine restoreWhenFarmClosed(std::string path);
  // Keeps a stored text the game could not (fully) read under a backup key before a new or
  // repaired document replaces it.
  void keepBackup(const std::string& documentKey, const std::string& text);
  void writeDocument();
  static bool saveFailed_;
  // Whether the key "mus" names, or the device-id key, holds a document text.
  static bool holdsDocument();
  static bool readable(const std::string& text);
  static std::vector<std::string>& pendingNotices();
  // Offers the newest readable copy when the store holds no farm that can be read; false when
  // there is none.
  static bool offerNewestCopy(bool damaged);
  static std::string damagedStore_;
  static std::optional<RestoreOffer> restoreOffer_;
  // The key the document was read from, and the text this run last read there or wrote.
  std::string documentKey() const { return readKey_.empty() ? USER_ID() : readKey_; }
  std::string readKey_;
  bool readTextUnkept_ = false;  // the text read is still the last one, and not kept yet
  std::string savedKey_;
  std::string savedText_;

  bool duplicate_ = false;
  ItemAssets* mItemAssets = nullptr;
  std::unique_ptr<PlayerInfo> mPI_;
  std::string mStringGet_;
  IDUserSaveServer idUserSaveServer_;
};

}  // namespace olv
