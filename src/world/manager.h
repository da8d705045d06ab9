#pragma once
// The farm controller: sets the farm up when the farm scene starts and serves everything in it:
// the map grid, the player's currencies and workers, notices and small effects, reward flights,
// the camera, the grid overlay, the HUD, the level-up dialog and the tutorial's hand.
// One per farm scene, reached through Manager::instance.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/catalog.h"
#include "core/qen_system.h"
#include "engine/behaviour.h"
#include "state/building_records.h"
#include "world/map_grid.h"

namespace olv {

// The template a placed building is made from (empty: its kind or id is not in the catalog, or
// it stands in the scene itself, as the main house and the barn do).
std::string buildingTemplate(const Catalog& c, const BuildingID& rec);

class Manager : public eng::Behaviour {
 public:
  static Manager* instance;

  Manager();
  ~Manager() override;
  std::string typeName() const override { return "Manager"; }
  void configure(eng::TemplateArgs& args) override;
  void awake() override;
  void start() override;
  void update(double dt) override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void onApplicationPause(bool paused) override;
  void onApplicationFocus(bool focused) override;
  void onBack() override;
  void onKey(const std::string& key) override;

  // --- Map grid -------------------------------------------------------------------------------
  MapGrid& grid() { return grid_; }
  int sizeX = 60, sizeZ = 60, cellSize = 100;
  float W_H_RATE = 0.5f;
  Vec2f FindNodeInMaps(Vec2f target) const { return grid_.findNodeInMaps(target); }
  Vec3f posNew(Vec2f pos) const { return grid_.posNew(pos); }
  Vec2f posStart(Vec2f pos) const { return grid_.posStart(pos); }
  void SetArray(Vec2f pos) { grid_.setArray(pos); }
  void RemoveArray(Vec2f pos) { grid_.removeArray(pos); }

  // --- Currencies and counters (each raises EVENT_UITEXT except tangKho) ----------------------
  void TangUsd(int i);
  void TangCoin(int i);
  void tangCongNhan(int i);
  void tangEnergy(int i);
  void tangKho(int i);
  void TangKinhNghiem(int i);

  // --- Reward flights: credited when the icon reaches its HUD counter ------------------------
  void IconFlyExp(int i, Vec2f pos);
  void IconFlyUsd(int i, Vec2f pos);
  void IconFlyCoin(int i, Vec2f pos);
  void IconFlyEnergy(int i, Vec2f pos);
  // The flights alone, for an action that credited the experience or the money itself.
  void showFlyExp(int i, Vec2f pos);
  void showFlyUsd(int i, Vec2f pos);
  void showFlyCoin(int i, Vec2f pos);
  // Goods flying to the barn, for show (the goods were stored already). Returns the flight node.
  eng::Node* IconFlyGoods(const std::string& icon, int amount, Vec2f pos);

  // --- Notices and effects --------------------------------------------------------------------
  void ThongBaoCanvas(const std::string& text);       // translated text, mid-screen
  void ThongBao(const std::string& text, Vec2f pos);  // translated text, at a map point
  // A refusal's notice by its language key at a map point: the warehouse-full keys show the
  // warehouse-full notice, any other key ThongBao.
  void noticeAt(const std::string& key, Vec2f pos);
  // The warehouse-full notice: on the HUD for kWarehouseFullSeconds, with a button that runs the
  // HUD action "warehouseUpgrade"; a new one replaces the one shown.
  void ThongBaoKhoDay(const std::string& text);
  static constexpr double kWarehouseFullSeconds = 3.0;
  void SinhAnimThuNho(const std::string& icon, Vec2f pos);   // put-in pop
  void SinhAnimNongSan(const std::string& icon, Vec2f pos);  // harvest pop
  void buff(eng::Node* target);                              // speed-up sparkle

  // --- Camera ---------------------------------------------------------------------------------
  void MoveCam(Vec2f pos);
  void LockCam();
  void UnlockCam();
  void btnHome();
  static void mmmFind(cat::Loai loai, int mIDSp);

  // --- Grid overlay and HUD controls ----------------------------------------------------------
  void BatLuoi();
  void TatLuoi();
  void tatButton();
  void batButton();
  void mmmUIText(const std::any& payload);

  // --- Test panel -----------------------------------------------------------------------------
  void mmmBtnTest();
  void tangcap();

  // --- Experience and level-up ----------------------------------------------------------------
  // Applies what reaching the player's current level gives, and shows it.
  void hienDialogLenLevel();
  // What the farm shows and offers once `level` is reached (the dialog, the level's missions).
  void showLevelReached(int level);
  void dongDialogLenLv();
  void delayLV10();

  // --- Tutorial -------------------------------------------------------------------------------
  void batdauhuongdan();
  void SinhBanTayCanvas(eng::Node* target);
  void SinhBanTay(Vec2f pos);
  void SinhBanTaykeo(eng::Node* target);
  void mmmClearTutorial();
  void XongHuongDan();
  void btnNext();
  void btnPre();
  // Turns the build shop's list scrolling on or off (the shop may not be built yet).
  static void setShopScrolling(bool on);

  // --- View hooks other features fill in (each may stay empty) -------------------------------
  // Each only shows or opens something; the farm's rules behind them are the model's (a level's
  // missions are opened inside the level-up's action).
  // Mission list: close it, and show the rows of the missions the new level opened.
  std::function<void()> closeMissionList;
  std::function<void()> offerLevelMissions;
  // The rating panel at level 5; empty: the authored panel `mGoRate` is shown.
  std::function<void()> showRatePanel;
  // Enables the pier at level 10; empty: the boat group is shown and the locked sign hidden.
  std::function<void()> enablePier;
  // Opens the daily-reward popup at the end of the tutorial; empty: `mUIDaily` is shown.
  std::function<void()> openDailyPopup;
  // Opens the build shop on its first tab (mmmFind found nothing).
  std::function<void()> openShopFirstTab;

  // --- Scene parts (found by name when the farm starts) --------------------------------------
  eng::Node* txtUsd = nullptr;
  eng::Node* txtCoin = nullptr;
  eng::Node* txtExp = nullptr;
  eng::Node* txtLevel = nullptr;
  eng::Node* txtCongNhan = nullptr;
  eng::Node* imgExp = nullptr;
  eng::Node* mGo_KhoBtn = nullptr;
  eng::Node* mGo_Daily = nullptr;
  eng::Node* mGO_Online = nullptr;
  eng::Node* mGO_DailyNoti = nullptr;
  eng::Node* mGo_Test = nullptr;
  eng::Node* mGO_Exit = nullptr;
  eng::Node* Luoi = nullptr;
  eng::Node* DialogLenLV = nullptr;
  eng::Node* content = nullptr;
  eng::Node* mGoRate = nullptr;
  eng::Node* scrol = nullptr;
  eng::Node* mUIDaily = nullptr;
  eng::Node* mTutorial51 = nullptr;
  eng::Node* mTutorial52 = nullptr;
  std::vector<eng::Node*> mangButtonOff;
  // Where restored buildings go (map coordinates).
  eng::Node* buildingsRoot = nullptr;

  // Templates.
  std::string iconFly = "effects/icon_fly";
  std::string thongBaoCanvas = "effects/notice_canvas";
  std::string thongBao = "effects/notice_map";
  std::string thongBaoKhoDay = "effects/notice_warehouse_full";
  std::string animThuNho = "effects/pop_put";
  std::string animnongsan = "effects/pop_harvest";
  std::string Buff = "effects/buff";
  std::vector<std::string> mangNhanVat{"map/walker_0", "map/walker_1", "map/walker_2"};
  std::string obLevel = "dialogs/level_item";
  std::string BanTay = "effects/hand";
  std::string BanTaykeo = "effects/hand_drag";
  std::string BanTayMap = "effects/hand_map";
  std::string hieuung = "effects/highlight";

  // Walking character.
  eng::Node* nhanvat = nullptr;
  int x = 0, y = 0;
  bool checkvitri = false;
  bool checkmove = false;
  int dem = 0;
  eng::TaskId sinhChar = 0;

  // Tutorial hand and highlight currently shown.
  eng::NodeRef obj, obj2;
  eng::NodeRef khoDay_;  // the warehouse-full notice shown

 protected:
  MapGrid grid_;

 private:
  void findSceneParts();
  void wireHud();
  void newPlayerValues();
  void restoreBuildings();
  bool farOffTheGrid(Cell c) const;
  // Removes a record whose position lies far off the grid and refunds its price.
  void dropOffMapBuilding(const std::shared_ptr<BuildingID>& rec, const std::string& name);
  static constexpr int kDropsNamed = 10;  // the log names so many, and counts the rest
  int droppedOffMap_ = 0;
  eng::Routine walkerRoutine();
  void stopWalker();
  void updateWalker(double dt);
  double walkerDt_ = 0;  // frame time owed to the walker since its last step
  eng::Node* spawnFlight(int kind, int amount, Vec2f pos, const std::string& icon = {});
  eng::Node* spawnEffect(const std::string& templateId, Vec2f pos, double life);
  eng::Routine delayLV10Routine();
  eng::Routine tutorialEndRoutine();
  eng::Routine showHandOnArrival(eng::NodeRef hand);
  QenSystem::Listener uiListener_;
  // Every second the farm's timers are brought to the clock (world/farm_clock.h).
  void advanceTimers();
  QenSystem::TickCallback advanceTick_;
  bool listening_ = false;
};

// Sets the depth order on every sprite under n (map objects standing at n's height).
void applyMapDepth(eng::Node* n);

}  // namespace olv
