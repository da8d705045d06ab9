/*
 * Keeps the farm scene together: it fills the HUD, shows notices and effects, moves the camera and
 * rebuilds the farm from the player's records. awake finds the nodes, makes the grid, installs the
 * notice and level handlers and gives a fresh player starting values; start, which needs all of
 * that, advances the farm and places the buildings. Counter changes write to the player's data and
 * raise EVENT_UITEXT, which brings control back to mmmUIText to redraw the labels while this node
 * is enabled. Static functions and handlers reach the object through instance, so they test it for
 * null.
 */
#include "world/manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_set>

#include "base/log.h"
#include "content/game_content.h"
#include "core/formats.h"
#include "core/localization.h"
#include "core/notice.h"
#include "engine/animation.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/templates.h"
#include "host/kv_store.h"
#include "host/services.h"
#include "host/termination.h"
#include "model/experience.h"
#include "model/factories.h"
#include "model/harvest.h"
#include "model/statistics.h"
#include "model/warehouse_rules.h"
#include "state/game_data.h"
#include "state/store_keys.h"
#include "ui/sound.h"
#include "ui/widgets.h"
#include "world/building_record_holder.h"
#include "world/desktop_keys.h"
#include "world/farm_clock.h"
#include "world/flying_reward.h"
#include "world/game_context.h"
#include "world/hud_actions.h"
#include "world/tutorial_steps.h"

namespace olv {

// Set in awake and cleared in onDestroy or the destructor, in both only while it still points at
// the object going away.
Manager* Manager::instance = nullptr;

namespace {

using ctx::amount;
using ctx::player;
using ctx::tutorialRuns;

eng::Node* hudRoot() { return ui::find("HUD"); }

}  // namespace

// Each sprite is ordered by its own world y, not by that of n, so parts of one building can get
// different orders. The order is worked out once per call and has to be set again after the node
// moves.
void applyMapDepth(eng::Node* n) {
  if (!n) return;
  n->walk([](eng::Node& c) {
    if (eng::Sprite* s = c.sprite()) s->setOrder(depthOrder(c.worldPosition().y));
  });
}

// Both callbacks are members so that onDisable hands back the same objects that onEnable
// registered.
Manager::Manager()
    : uiListener_(QenSystem::Listener::of(this, &Manager::mmmUIText)),
      advanceTick_(QenSystem::TickCallback::of(this, &Manager::advanceTimers)) {}

Manager::~Manager() {
  if (instance == this) instance = nullptr;
}

// Each member's present value is passed as the default, so an argument the template leaves out
// keeps the value already there.
void Manager::configure(eng::TemplateArgs& args) {
  sizeX = args.getInt("sizeX", sizeX);
  sizeZ = args.getInt("sizeZ", sizeZ);
  cellSize = args.getInt("cellSize", cellSize);
  W_H_RATE = args.getFloat("W_H_RATE", W_H_RATE);
  iconFly = args.getString("iconFly", iconFly);
  thongBaoCanvas = args.getString("thongBaoCanvas", thongBaoCanvas);
  thongBao = args.getString("thongBao", thongBao);
  animThuNho = args.getString("animThuNho", animThuNho);
  animnongsan = args.getString("animnongsan", animnongsan);
  Buff = args.getString("Buff", Buff);
  // getStringList takes no default here, so the list is replaced only when the template names one.
  if (args.has("mangNhanVat")) mangNhanVat = args.getStringList("mangNhanVat");
  obLevel = args.getString("obLevel", obLevel);
  BanTay = args.getString("BanTay", BanTay);
  BanTaykeo = args.getString("BanTaykeo", BanTaykeo);
  BanTayMap = args.getString("BanTayMap", BanTayMap);
  hieuung = args.getString("hieuung", hieuung);
}

// Nodes the scene lacks are left null, and the code that uses these pointers tests them first.
void Manager::findSceneParts() {
  txtUsd = ui::find("txtUsd");
  txtCoin = ui::find("txtCoin");
  txtExp = ui::find("txtExp");
  txtLevel = ui::find("txtLevel");
  txtCongNhan = ui::find("txtCongNhan");
  imgExp = ui::find("imgExp");
  mGo_KhoBtn = ui::find("btnKho");
  mGo_Daily = ui::find("btnDaily");
  mGO_Online = ui::find("btnOnline");
  mGO_DailyNoti = ui::find("DailyNoti");
  mGo_Test = ui::find("TestPanel");
  mGO_Exit = ui::find("ExitPanel");
  Luoi = ui::find("Luoi");
  DialogLenLV = ui::find("DialogLenLevel");
  content = DialogLenLV ? DialogLenLV->findPath("dialog/content") : nullptr;
  mGoRate = ui::find("RatePanel");
  scrol = ui::find("scrol");
  mUIDaily = ui::find("UIDaily");
  mTutorial51 = ui::find("mTutorial51");
  mTutorial52 = ui::find("mTutorial52");
  buildingsRoot = ui::find("Buildings");
  // Emptied first so that a second call does not list the groups twice. Only groups that exist are
  // added, which lets tatButton and batButton use the entries without a null test.
  mangButtonOff.clear();
  if (eng::Node* hud = hudRoot())
    for (const char* name : {"level", "usd", "coin", "workers", "buttons", "side", "video"})
      if (eng::Node* n = hud->findChild(name)) mangButtonOff.push_back(n);
}

void Manager::wireHud() {
  auto bind = [](const char* path, std::function<void()> fn) {
    eng::Node* n = ui::find(path);
    if (n && n->button()) n->button()->addListener(std::move(fn));
  };
  // Buttons whose feature registers an action open it; until then they say so.
  for (const char* name :
       {"btnShop", "btnMisssion", "btnKho", "btnDaily", "btnOnline", "btnSetting"}) {
    std::string button = name;
    bind(name, [button] {
      ui::playSfx("click");
      // A true result means a feature took the click. On false the player gets the "comingsoon"
      // notice instead.
      if (runHudAction(button)) return;
      if (Manager::instance)
        Manager::instance->ThongBaoCanvas(QenLanguage::mmmTranslation("comingsoon"));
    });
  }
  bind("btnHome", [this] {
    ui::playSfx("click");
    btnHome();
  });
  bind("DialogLenLevel/dialog/btnClose", [this] { dongDialogLenLv(); });
  bind("TestPanel/btnLevel", [this] { mmmBtnTest(); });
  bind("TestPanel/btnExp", [this] { tangcap(); });
  bind("btnNext", [this] { btnNext(); });
  bind("btnPre", [this] { btnPre(); });
  // The exit panel: quit saves first; no closes it.
  bind("ExitPanel/dialog/btnYes", [] {
    GameData::mmmSave();
    if (auto* e = eng::Engine::current()) e->requestQuit();
  });
  bind("ExitPanel/dialog/btnNo", [this] {
    if (mGO_Exit) mGO_Exit->setActive(false);
  });
}

// First step: before any building starts.
void Manager::awake() {
  // The lookup comes first because the lines below, wireHud and mmmUIText all work on these nodes.
  findSceneParts();
  if (mGo_Test) mGo_Test->setActive(GameData::isTest);
  PlayerInfo* p = player();
  if (p && mGo_KhoBtn)
    mGo_KhoBtn->setScale(p->mmmItemGetAmount(Items::Level) > 1 && !tutorialRuns() ? 1.0f : 0.0f);

  // Has to be set before the pending notices are shown, since the handler installed below does
  // nothing while instance is null.
  instance = this;
  // The grid takes the node's world position and scale as they are now; moving or scaling the node
  // later does not move the grid. restoreBuildings relies on it in start.
  eng::Vec3 wp = node()->worldPosition();
  eng::Vec2 ws = node()->worldScale();
  grid_ = MapGrid(sizeX, sizeZ, GridMetrics{cellSize, W_H_RATE}, Placement{wp.x, wp.y, ws.x, ws.y});

  // The two handlers capture nothing and look up instance at each call, so a call made after this
  // object is gone does nothing.
  setNoticeHandler([](const std::string& key) {
    if (Manager::instance) Manager::instance->ThongBaoCanvas(QenLanguage::mmmTranslation(key));
  });
  model::onLevelReached() = [](const model::LevelReached& r) {
    if (Manager::instance) Manager::instance->showLevelReached(r.level);
  };
  // These notices waited in GameData until there was something to show them, so this loop follows
  // the handler's installation.
  for (const auto& key : GameData::takePendingNotices()) {
    base::logLine("Manager notice " + key);
    showTranslatedNotice(key);
  }

  if (p) {
    // A level of 0 or less marks a player without values. newPlayerValues sets level 1, so the
    // next load takes the other branch.
    if (p->mmmItemGetAmount(Items::Level) <= 0)
      newPlayerValues();
    else
      p->mmmItemSet(Items::HuongDan, 0);  // an interrupted tutorial is not resumed
  }
  wireHud();
  // The pier looks locked, its boats away, until level 10.
  if (p && !enablePier) {
    // This applies only while no enablePier hook is set. Level 9 still shows child 0, the locked
    // look, and level 10 shows child 1; delayLV10Routine relies on the same order of children.
    const bool open = p->mmmItemGetAmount(Items::Level) >= 10;
    if (eng::Node* pier = ui::find("BenTau")) {
      if (eng::Node* locked = pier->child(0)) locked->setActive(!open);
      if (eng::Node* look = pier->child(1)) look->setActive(open);
    }
    if (eng::Node* boats = ui::find("ControlThuyen")) boats->setActive(open);
  }
  if (Luoi) Luoi->setActive(false);
  if (mGO_Exit) mGO_Exit->setActive(false);
  if (DialogLenLV) DialogLenLV->setActive(false);
  // Called directly so the labels are right at once, without waiting for an event. It follows
  // newPlayerValues, so a new player sees 25 coins and 800 Usd rather than zeros.
  mmmUIText({});
  if (host::services().store) keys::setIntKey(keys::kMove, 1);
  if (tutorialRuns()) batdauhuongdan();
}

// The caller must have a player: p is used without a test, and awake calls this only inside its
// own check.
void Manager::newPlayerValues() {
  PlayerInfo* p = player();
  const Catalog* c = olv::content();
  p->mmmItemSet(Items::HuongDan, tut::kStart);
  p->mmmItemSet(Items::Level, 1);
  // With isTestGraphic both currencies start at 10000000; otherwise money is 0 and the lines below
  // fall back to 25 and 800.
  const int money = GameData::isTestGraphic ? 10000000 : 0;
  p->mmmItemSet(Items::Coin, money ? money : 25);
  p->mmmItemSet(Items::Usd, money ? money : 800);
  p->mmmItemSet(Items::Congnhan, 10);
  p->mmmItemSet(Items::KinhNghiem, 0);
  p->mmmItemSet(Items::KinhNghiemMax, 30);
  // Capacity and fill are reset here, before tangKho(5) below adds to the warehouse.
  p->succhuamax = PlayerInfo::kStartingCapacity;
  p->succhua = 0;
  host::KeyValueStore& s = host::store();
  host::StoreBatch batch(s);
  keys::setIntKey(s, keys::kHangrao, 0);
  keys::setStringKey(s, keys::kName, "Nhập tên");
  if (c) {
    // Starts at 1 because good 0 gets its five units right after the loop; the three other tables
    // are cleared from 0.
    for (size_t i = 1; i < c->ns.data.size(); ++i)
      p->mBaseItemNongSan.mmmItemNodeSet(static_cast<int>(i), 0);
    p->mBaseItemNongSan.mmmItemNodeSet(0, 5);
    for (size_t i = 0; i < c->cln.data.size(); ++i)
      p->mBaseItemQua.mmmItemNodeSet(static_cast<int>(i), 0);
    for (size_t i = 0; i < c->vn.data.size(); ++i)
      p->mBaseItemVatNuoi.mmmItemNodeSet(static_cast<int>(i), 0);
    for (size_t i = 0; i < c->manager.mangSpNhaMay.size(); ++i)
      p->mBaseItemNhamay.mmmItemNodeSet(static_cast<int>(i), 0);
  } else {
    // Without a catalog the table sizes are unknown, so only the starting good is set. It is still
    // needed to match tangKho(5).
    p->mBaseItemNongSan.mmmItemNodeSet(0, 5);
  }
  // Counts the five units of good 0 as stored. This number and the amount given above must change
  // together, or the warehouse fill no longer matches the goods.
  tangKho(5);
  keys::setIntKey(s, keys::kMothemdat, 6);
  keys::setIntKey(s, keys::kMothemdatmax, 7);
  keys::setIntKey(s, keys::kLevelmodat, 2);
  keys::setIntKey(s, keys::kGiamothemdatcoin, 10);
  keys::setIntKey(s, keys::kGiamothemdatusd, 100);
  keys::setIntKey(s, keys::kMusic, 1);
  keys::setIntKey(s, keys::kSound, 1);
  s.flush();
}

// Second step: after every object of the scene has done its first step.
void Manager::start() {
  // A farm loaded after an absence is brought to the clock before its buildings show it.
  advanceFarm();
  // The handle is kept so that BatLuoi and TatLuoi can stop the routine.
  sinhChar = startRoutine(walkerRoutine());
  restoreBuildings();
}

// Runs from advanceTick_ while the node is enabled. start, a resume and a regained focus call
// advanceFarm too, so calls can follow each other closely.
void Manager::advanceTimers() { advanceFarm(); }

// Catches up on return at once instead of waiting for the next tick.
void Manager::onApplicationPause(bool paused) {
  if (!paused) advanceFarm();
}

void Manager::onApplicationFocus(bool focused) {
  if (focused) advanceFarm();
}

// Returns an empty string when the kind has no table here, as for the main house and the barn, or
// when the id is outside its table. Callers must test for that: restoreBuildings skips the record,
// and LoadScenes leaves it out of its art list.
std::string buildingTemplate(const Catalog& c, const BuildingID& rec) {
  const int id = rec.mID;
  std::string templ;
  auto pick = [&](const auto& rows, auto field) {
    // The sign is tested before the cast to an unsigned index. In a table of 3 rows, ids 0 to 2
    // give a template, while -1 and 3 leave templ empty.
    if (id >= 0 && static_cast<size_t>(id) < rows.size())
      templ = rows[static_cast<size_t>(id)].*field;
  };
  switch (rec.emBuildType) {
    case EmBuildType::Congtrinh:
      pick(c.ct.data, &cat::CongTrinh::congtrinh);
      break;
    case EmBuildType::Chuong:
      pick(c.vn.data, &cat::VatNuoi::chuong);
      break;
    case EmBuildType::CayLauNam:
      pick(c.cln.data, &cat::CayLauNam::vuon);
      break;
    case EmBuildType::Trangtri:
      pick(c.tt.data, &cat::Trangtri::trangtri);
      break;
    default:
      break;
  }
  return templ;
}

// Works in stages: trims the list to what the grid can hold, then for each record skips it, drops
// it with a refund, or builds its node and hands the record over. Without a player or a catalog it
// leaves the records untouched.
void Manager::restoreBuildings() {
  PlayerInfo* p = player();
  const Catalog* c = olv::content();
  if (!p || !c) return;
  eng::Node* parent = buildingsRoot ? buildingsRoot : node()->parent();
  // No farm holds more buildings than the grid has cells: records past that come from a
  // hand-made or damaged document. They are not built nor refunded; the text read keeps them.
  const size_t most = static_cast<size_t>(std::max(grid_.sizeX(), 0)) *
                      static_cast<size_t>(std::max(grid_.sizeZ(), 0));
  auto& list = p->mBuildingData.arrBuildingID;
  if (list.size() > most) {
    // The main house and the barn stand in the scene: their records always stay.
    size_t placed = 0;
    const size_t before = list.size();
    // Records go in list order, so the earliest stay. With a limit of 6, the seventh placed record
    // makes placed 7 and is removed; scene records stop at !inScene and are not counted. A null
    // record counts as placed. The counter is captured by reference because the algorithm may copy
    // the predicate.
    std::erase_if(list, [&](const std::shared_ptr<BuildingID>& rec) {
      const bool inScene = rec && (rec->emBuildType == EmBuildType::MainHouse ||
                                   rec->emBuildType == EmBuildType::Barn);
      return !inScene && ++placed > most;
    });
    // The list can be longer than the limit with nothing removed: 6 placed records plus the house
    // and the barn make 8 against a limit of 6.
    if (list.size() < before) {
      base::logWarning("Manager left out " + std::to_string(before - list.size()) +
                       " building records past the " + std::to_string(most) + " the grid holds");
      GameData::keepReadText("building records past what the grid holds");
    }
  }
  // A copy of the list: a building may add records while it starts.
  auto records = list;
  // Reset for each load, since dropOffMapBuilding uses it to decide which drops are still named in
  // the log.
  droppedOffMap_ = 0;
  int onTop = 0;
  std::unordered_set<int64_t> anchors;  // the cell each building built stands on
  // Walking the copy also lets dropOffMapBuilding erase from the player's list during the loop,
  // and the copy's shared pointers keep an erased record alive until the end.
  for (size_t i = 0; i < records.size(); ++i) {
    // A long load still ends when the player asks: what is not built yet stays in the document.
    if (i % 256 == 0 && host::terminationRequested()) {
      base::logLine("Manager asked to end while the farm loads; " +
                    std::to_string(records.size() - i) + " buildings not built");
      return;
    }
    const auto& rec = records[i];
    if (!rec) continue;
    const int id = rec->mID;
    if (rec->emBuildType == EmBuildType::MainHouse || rec->emBuildType == EmBuildType::Barn)
      continue;  // the main house and the barn stand in the scene
    const std::string templ = buildingTemplate(*c, *rec);
    const bool known = !templ.empty();
    const std::string name = BuildingData::mmmNameBuilding(rec->emBuildType, id, rec->mIndex);
    if (!known || templ.empty()) {
      // Kept in the document as it was (a later content update may bring the row back), so the
      // text read needs no copy.
      base::logWarning("Manager skipped building " + name + ": kind " +
                       std::to_string(static_cast<int>(rec->emBuildType)) + " id " +
                       std::to_string(id) + " is not in its catalog");
      continue;
    }
    // mX and mY are in the parent's units, while the grid was placed in world units, so the point
    // is converted before a cell is asked for.
    const eng::Vec2 at = parent->worldMatrix().apply({rec->mX, rec->mY});
    // The finite tests come first so that cellAt does not get a NaN or an infinity. The catalog
    // check above must stay ahead of this branch, because dropOffMapBuilding reads the catalog row
    // without testing the id.
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || farOffTheGrid(grid_.cellAt({at.x, at.y}))) {
      GameData::keepReadText("a building off the map is dropped and refunded");
      dropOffMapBuilding(rec, name);
      continue;
    }
    const Cell cell = grid_.cellAt({at.x, at.y});
    // Packs the cell into one key, x times 2^32 plus z, which stays distinct for negative z: (1,
    // -1) gives 4294967295 and (0, -1) gives -1. insert reports false when an earlier building has
    // the cell.
    if (!anchors.insert(int64_t{cell.x} * (int64_t{1} << 32) + cell.z).second) {
      // Both stay as they were read, and the player can move one away.
      if (++onTop <= kDropsNamed)
        base::logWarning("Manager building " + name + " stands on top of another");
    }
    eng::Node* ob = ui::instantiateUnder(parent, templ);
    if (!ob) continue;
    // mmmFind looks the node up by the name mmmNameBuilding makes, so both places must build it
    // the same way.
    ob->setName(name);
    // Uses the record's own numbers, not the converted point, because the node stands under the
    // same parent.
    ob->setPosition({rec->mX, rec->mY, 0});
    // Only the first component that can hold a record gets it; a template without one still stands
    // on the map.
    for (const auto& comp : ob->components())
      if (auto* holder = dynamic_cast<BuildingRecordHolder*>(comp.get())) {
        holder->mmmSetBuildingID(rec);
        break;
      }
  }
  // Written only when some drops went unnamed; up to kDropsNamed, each already has its own line.
  if (droppedOffMap_ > kDropsNamed)
    base::logWarning("Manager dropped " + std::to_string(droppedOffMap_) +
                     " buildings off the map in all, each refunded");
  if (onTop > kDropsNamed)
    base::logWarning("Manager " + std::to_string(onTop) +
                     " buildings stand on top of another in all");
}

bool Manager::farOffTheGrid(Cell c) const {
  // Records a little off the grid still show (old saves, hand-placed scenes); one a whole grid
  // away can only come from a damaged document.
  const int w = grid_.sizeX(), h = grid_.sizeZ();
  // On a grid 40 cells wide, x from -40 to 79 is kept, while -41 and 80 count as far off.
  return c.x < -w || c.z < -h || c.x >= 2 * w || c.z >= 2 * h;
}

void Manager::dropOffMapBuilding(const std::shared_ptr<BuildingID>& rec, const std::string& name) {
  // No placement puts a building outside the grid, so such a record is damaged: it cannot be
  // shown or moved. The player gets back what it was bought for.
  PlayerInfo* p = player();
  const Catalog* c = olv::content();
  if (!p || !c) return;
  // The id must already be known to lie in its table. restoreBuildings ensures this by coming here
  // only after buildingTemplate found a template in the same row.
  const auto row = static_cast<size_t>(rec->mID);
  int usd = 0, coin = 0;
  switch (rec->emBuildType) {
    case EmBuildType::Congtrinh:
      usd = c->ct.data[row].giamuausd;
      coin = c->ct.data[row].giamuacoin;
      break;
    case EmBuildType::Chuong:
      usd = c->vn.data[row].giamuausd;
      coin = c->vn.data[row].giamuacoin;
      break;
    case EmBuildType::CayLauNam:
      usd = c->cln.data[row].giamuavuonusd;
      coin = c->cln.data[row].giamuavuoncoin;
      break;
    case EmBuildType::Trangtri:
      usd = c->tt.data[row].giamuausd;
      coin = c->tt.data[row].giamuacoin;
      break;
    // Leaves before the erase, so a kind without a price here keeps its record.
    default:
      return;
  }
  // rec must not refer to an element of this list, since erasing shifts the elements and rec is
  // read again below. restoreBuildings passes an element of its copy.
  std::erase(p->mBuildingData.arrBuildingID, rec);
  // Only the currency the building was bought with comes back: with prices of 500 Usd and 5 coins
  // and usd set, the player gets 500 Usd and no coins.
  if (rec->usd)
    TangUsd(usd);
  else
    TangCoin(coin);
  // A damaged document may hold thousands: the log names the first few.
  if (++droppedOffMap_ <= kDropsNamed)
    base::logWarning("Manager dropped building " + name + ": its position (" +
                     formatDouble(rec->mX) + ", " + formatDouble(rec->mY) +
                     ") is off the map; refunded " +
                     (rec->usd ? std::to_string(usd) + " Usd" : std::to_string(coin) + " Coin"));
}

// listening_ keeps a repeated enable from registering twice, and lets onDestroy call onDisable
// after the node was already disabled.
void Manager::onEnable() {
  if (!listening_) {
    QenSystem::mmmEventEnable(QenSystem::EVENT_UITEXT, uiListener_);
    QenSystem::mmmUpdate1SAdd(advanceTick_);
    listening_ = true;
  }
}

void Manager::onDisable() {
  if (listening_) {
    QenSystem::mmmEventDisable(QenSystem::EVENT_UITEXT, uiListener_);
    QenSystem::mmmUpdate1SRemove(advanceTick_);
    listening_ = false;
  }
}

void Manager::onDestroy() {
  onDisable();
  // If another Manager has taken over instance, the handlers belong to it and must stay.
  if (instance == this) {
    instance = nullptr;
    setNoticeHandler(nullptr);
    model::onLevelReached() = nullptr;
  }
}

void Manager::update(double dt) {
  if (nhanvat) updateWalker(dt);
}

// --- Counters ---------------------------------------------------------------------------------

void Manager::TangUsd(int i) {
  // Usd and coins go through changeLedger, while workers are added straight to the item count. The
  // event is raised even without a player; mmmUIText then returns early.
  if (PlayerInfo* p = player()) model::stats::changeLedger(*p, Items::Usd, i);
  QenSystem::mmmEventCall(QenSystem::EVENT_UITEXT);
}

void Manager::TangCoin(int i) {
  if (PlayerInfo* p = player()) model::stats::changeLedger(*p, Items::Coin, i);
  QenSystem::mmmEventCall(QenSystem::EVENT_UITEXT);
}

void Manager::tangCongNhan(int i) {
  if (PlayerInfo* p = player()) p->mmmItemAdd(Items::Congnhan, i);
  QenSystem::mmmEventCall(QenSystem::EVENT_UITEXT);
}

void Manager::tangEnergy(int) { QenSystem::mmmEventCall(QenSystem::EVENT_UITEXT); }

// Raises no EVENT_UITEXT, unlike the counters above: mmmUIText shows no warehouse figure.
void Manager::tangKho(int i) {
  if (PlayerInfo* p = player()) addToWarehouse(*p, i);
}

// --- HUD --------------------------------------------------------------------------------------

void Manager::mmmUIText(const std::any&) {
  // The event's payload is unused and everything is read afresh from the player, so this can be
  // called at any time.
  PlayerInfo* p = player();
  if (!p) return;
  ui::setLabelText(txtCoin, std::to_string(p->mmmItemGetAmount(Items::Coin)));
  ui::setLabelText(txtUsd, std::to_string(p->mmmItemGetAmount(Items::Usd)));
  ui::setLabelText(txtLevel, std::to_string(p->mmmItemGetAmount(Items::Level)));
  ui::setLabelText(txtCongNhan, std::to_string(p->mmmItemGetAmount(Items::Congnhan)));
  const int exp = p->mmmItemGetAmount(Items::KinhNghiem);
  const int expMax = p->mmmItemGetAmount(Items::KinhNghiemMax);
  ui::setLabelText(txtExp, std::to_string(exp) + "/" + std::to_string(expMax));
  // 15 of 30 fills half the bar. A maximum of 0 would divide by zero, so it shows an empty bar.
  if (imgExp)
    if (eng::Sprite* bar = imgExp->sprite())
      bar->setFillAmount(expMax > 0 ? static_cast<float>(exp) / static_cast<float>(expMax) : 0.0f);
  const int level = p->mmmItemGetAmount(Items::Level);
  // Hidden by scale, so the nodes stay active. At level 2 only the warehouse button shows; the
  // daily and online buttons follow at level 3.
  if (mGo_KhoBtn) mGo_KhoBtn->setScale(level > 1 ? 1.0f : 0.0f);
  if (mGo_Daily) mGo_Daily->setScale(level > 2 ? 1.0f : 0.0f);
  if (mGO_Online) mGO_Online->setScale(level > 2 ? 1.0f : 0.0f);
  if (mGO_DailyNoti) mGO_DailyNoti->setActive(DailyData::isNotice());
}

// Scales the HUD groups, not btnKho, btnDaily or btnOnline, so the scales mmmUIText gave those by
// level survive batButton.
void Manager::tatButton() {
  for (eng::Node* n : mangButtonOff) n->setScale(0.0f);
}

void Manager::batButton() {
  for (eng::Node* n : mangButtonOff) n->setScale(1.0f);
}

void Manager::BatLuoi() {
  if (Luoi) Luoi->setActive(true);
  // A handle of 0 means no walker routine, so a second call has nothing to stop.
  if (sinhChar) {
    stopWalker();
    stopRoutine(sinhChar);
    sinhChar = 0;
  }
}

void Manager::TatLuoi() {
  if (Luoi) Luoi->setActive(false);
  // Any routine still running is stopped before a new one starts, so repeated calls never leave
  // two walkers' routines going.
  if (sinhChar) stopRoutine(sinhChar);
  stopWalker();
  // The routine starts only on an active, enabled node; otherwise the handle is 0, which BatLuoi
  // reads as nothing to stop.
  sinhChar = isActiveAndEnabled() ? startRoutine(walkerRoutine()) : 0;
}

// --- Notices and effects ----------------------------------------------------------------------

void Manager::noticeAt(const std::string& key, Vec2f pos) {
  // The two warehouse-full keys get the longer notice with the upgrade button on the HUD, where
  // pos plays no part.
  if (key == model::kNoticeWarehouseFull || key == model::kNoticeTrayWarehouseFull)
    ThongBaoKhoDay(QenLanguage::mmmTranslation(key));
  else
    ThongBao(QenLanguage::mmmTranslation(key), pos);
}

void Manager::ThongBaoKhoDay(const std::string& text) {
  // One such notice at a time: the earlier one goes before the new one is made. khoDay_ is asked
  // through get() because the notice may have ended by its timer.
  if (eng::Node* old = khoDay_.get()) old->destroy();
  eng::Node* n = ui::instantiateUnder(hudRoot(), thongBaoKhoDay);
  if (!n) return;
  khoDay_ = n;
  // Under the HUD's top bar: a notice in the middle would take the next tap on the farm.
  n->setAnchor({0.5f, 1.0f});
  // Measured from the top centre set above, so -172 is 172 units below the top edge.
  n->setPosition({0, -172, 0});
  // Over every dialog, as the short notice, and its button over the notice.
  if (eng::Sprite* s = n->sprite()) s->setOrder(101);
  // Labels go to 104, above the button's sprite at 103, so that sprite does not cover a caption.
  n->walk([](eng::Node& c) {
    if (eng::Label* l = c.label()) l->setOrder(104);
  });
  if (eng::Node* b = n->findPath("btnNangCapKho")) {
    if (eng::Sprite* s = b->sprite()) s->setOrder(103);
    ui::onClick(n, "btnNangCapKho", [this] {
      if (eng::Node* shown = khoDay_.get()) shown->destroy();
      ui::playSfx("click");
      runHudAction("warehouseUpgrade");
    });
  }
  // The text belongs in the template's first child. If that child or its label is missing, the
  // notice still appears and its text is not set.
  if (eng::Label* l = n->child(0) ? n->child(0)->label() : nullptr) {
    l->setLanguage(QenLanguage::mLanguagePath());
    l->setText(text);
  }
  n->destroy(kWarehouseFullSeconds);
}

// Expects text already translated. Earlier notices are not removed, so two within 1.1 seconds
// share the centre of the HUD.
void Manager::ThongBaoCanvas(const std::string& text) {
  eng::Node* hud = hudRoot();
  eng::Node* n = ui::instantiateUnder(hud, thongBaoCanvas);
  if (!n) return;
  n->setAnchor({0.5f, 0.5f});
  n->setPosition({0, 0, 0});
  if (eng::Sprite* s = n->sprite()) s->setOrder(101);
  n->walk([](eng::Node& c) {
    if (eng::Label* l = c.label()) l->setOrder(102);
  });
  if (eng::Label* l = n->child(0) ? n->child(0)->label() : nullptr) {
    l->setLanguage(QenLanguage::mLanguagePath());
    l->setText(text);
  }
  n->destroy(1.1);
}

void Manager::ThongBao(const std::string& text, Vec2f pos) {
  // Goes under the scene's root, so the notice stands in the world and not on the HUD; this node
  // serves as parent only when it belongs to no scene.
  eng::Node* parent = node()->scene() ? &node()->scene()->root() : node();
  eng::Node* n = ui::instantiateUnder(parent, thongBao);
  if (!n) return;
  n->setWorldPosition({pos.x, pos.y, 0});
  if (eng::Sprite* s = n->sprite()) s->setOrder(10);
  if (eng::Label* l = n->child(0) ? n->child(0)->label() : nullptr) {
    l->setOrder(11);
    l->setLanguage(QenLanguage::mLanguagePath());
    l->setText(text);
  }
  n->destroy(1.1);
}

// The result may be null, and the node is destroyed after life seconds, so callers use the pointer
// at once and do not keep it.
eng::Node* Manager::spawnEffect(const std::string& templateId, Vec2f pos, double life) {
  eng::Node* parent = node()->scene() ? &node()->scene()->root() : node();
  eng::Node* n = ui::instantiateUnder(parent, templateId);
  if (!n) return nullptr;
  n->setWorldPosition({pos.x, pos.y, -5});
  n->destroy(life);
  return n;
}

void Manager::SinhAnimThuNho(const std::string& icon, Vec2f pos) {
  if (eng::Node* n = spawnEffect(animThuNho, pos, 0.8))
    if (eng::Node* c = n->child(0))
      if (eng::Sprite* s = c->sprite()) s->setTexture(icon);
}

void Manager::SinhAnimNongSan(const std::string& icon, Vec2f pos) {
  if (eng::Node* n = spawnEffect(animnongsan, pos, 0.4))
    if (eng::Node* c = n->child(0))
      if (eng::Sprite* s = c->sprite()) s->setTexture(icon);
}

// Takes the target's position once; the effect does not follow a target that moves.
void Manager::buff(eng::Node* target) {
  if (!target) return;
  eng::Vec3 p = target->worldPosition();
  spawnEffect(Buff, {p.x, p.y}, 2.0);
}

// --- Camera -----------------------------------------------------------------------------------

void Manager::MoveCam(Vec2f pos) {
  auto* e = eng::Engine::current();
  if (!e) return;
  // Ends a move still under way before the new one starts.
  e->camera().stopMove();
  // Aims 1.2 units above the point, so a target at y 3 puts the camera at 4.2 and the target a
  // little below the middle of the view.
  e->camera().moveTo({pos.x, pos.y + 1.2f}, 0.5, eng::Ease::Linear);
}

void Manager::LockCam() {
  if (auto* e = eng::Engine::current()) e->camera().setLocked(true);
}

// While the tutorial runs the request is dropped, not remembered, so the camera stays locked until
// someone asks again afterwards.
void Manager::UnlockCam() {
  if (tutorialRuns()) return;
  if (auto* e = eng::Engine::current()) e->camera().setLocked(false);
}

void Manager::btnHome() {
  if (tutorialRuns()) {
    ThongBaoCanvas(QenLanguage::mmmTranslation("tutorial1"));
    return;
  }
  if (eng::Node* house = ui::find("MainHouse")) {
    eng::Vec3 p = house->worldPosition();
    MoveCam({p.x, p.y});
  }
}

// Moves the camera to the first matching building in record order that has a node in the scene,
// and opens the shop when there is none.
void Manager::mmmFind(cat::Loai loai, int mIDSp) {
  Manager* m = instance;
  PlayerInfo* p = player();
  if (!m || !p) return;
  for (const auto& rec : p->mBuildingData.arrBuildingID) {
    if (!rec) continue;
    bool match = false;
    switch (loai) {
      case cat::Loai::nongsan:
        // Every crop leads to the same building, row 0 of the works table, so mIDSp is not
        // compared.
        match = rec->emBuildType == EmBuildType::Congtrinh && rec->mID == 0;
        break;
      case cat::Loai::cayanqua:
        match = rec->emBuildType == EmBuildType::CayLauNam && rec->mID == mIDSp;
        break;
      case cat::Loai::spvatnuoi:
        match = rec->emBuildType == EmBuildType::Chuong && rec->mID == mIDSp;
        break;
      case cat::Loai::spnhamay:
        match = rec->emBuildType == EmBuildType::Congtrinh && rec->mID == mIDSp;
        break;
    }
    if (!match) continue;
    // A record can match without a node, for example one restoreBuildings skipped; the search then
    // goes on to the next record.
    if (eng::Node* n =
            ui::find(BuildingData::mmmNameBuilding(rec->emBuildType, rec->mID, rec->mIndex))) {
      eng::Vec3 pos = n->worldPosition();
      m->MoveCam({pos.x, pos.y});
      return;
    }
  }
  if (m->openShopFirstTab)
    m->openShopFirstTab();
  else
    runHudAction("btnShop");
}

// --- Back key ---------------------------------------------------------------------------------

void Manager::onBack() {
  // The back key does nothing during the tutorial, so the exit panel cannot open over it.
  if (tutorialRuns() || !mGO_Exit) return;
  if (mGO_Exit->activeSelf()) {
    // The farewell runs to the end once Quit was chosen.
    eng::Node* leaving = mGO_Exit->findChild("Leaving");
    if (!leaving || !leaving->activeSelf()) mGO_Exit->setActive(false);
    return;
  }
  // One press closes what is on top (popup, notice, dialog, the move bar); only a bare farm
  // gets the exit panel, never one with a popup that has no way out but its own choice.
  if (closeTopDialog() || modalShown()) return;
  // Saves before the player chooses, so progress up to here is stored even if the game ends while
  // the panel is open.
  GameData::mmmSave();
  mGO_Exit->setActive(true);
}

void Manager::onKey(const std::string& key) { runShortcut(key); }

// --- Test panel -------------------------------------------------------------------------------

void Manager::mmmBtnTest() {
  // The level is raised first because hienDialogLenLevel works from the player's data. Experience
  // is left as it was.
  if (PlayerInfo* p = player()) p->mmmItemAdd(Items::Level, 1);
  QenSystem::mmmEventCall(QenSystem::EVENT_UITEXT);
  hienDialogLenLevel();
}

void Manager::tangcap() {
  // Asks for exactly the experience still missing: at 12 of 30 it gains 18.
  TangKinhNghiem(amount(Items::KinhNghiemMax) - amount(Items::KinhNghiem));
  TangCoin(100);
  TangUsd(10000);
}

// --- Reward flights ---------------------------------------------------------------------------

eng::Node* Manager::spawnFlight(int kind, int amount, Vec2f pos, const std::string& icon) {
  // kind is 0 for experience, 1 for Usd, 2 for coins, 3 for energy and 4 for goods, as the callers
  // below pass it; FlyingReward must read the same numbers. Only goods bring their own icon.
  eng::Node* parent = node()->scene() ? &node()->scene()->root() : node();
  eng::Node* n = ui::instantiateUnder(parent, iconFly);
  if (!n) return nullptr;
  n->setWorldPosition({pos.x, pos.y, -6});
  if (auto* f = n->get<FlyingReward>()) f->carry(kind, amount, icon);
  return n;
}

// Earnings are credited here, at once: a reward is never held only by a flight that a quit or
// a kill could remove. The flight shows it travelling to its counter.
void Manager::IconFlyExp(int i, Vec2f pos) {
  // The flight is only a picture: if its template cannot be made, the gain on the next line still
  // happens.
  showFlyExp(i, pos);
  TangKinhNghiem(i);
}
// The showFly functions credit nothing, so their callers must have the amount credited elsewhere.
void Manager::showFlyExp(int i, Vec2f pos) { spawnFlight(0, i, pos); }
void Manager::IconFlyUsd(int i, Vec2f pos) {
  showFlyUsd(i, pos);
  TangUsd(i);
}
void Manager::showFlyUsd(int i, Vec2f pos) { spawnFlight(1, i, pos); }
void Manager::IconFlyCoin(int i, Vec2f pos) {
  showFlyCoin(i, pos);
  TangCoin(i);
}
void Manager::showFlyCoin(int i, Vec2f pos) { spawnFlight(2, i, pos); }
void Manager::IconFlyEnergy(int i, Vec2f pos) { spawnFlight(3, i, pos); }

// Credits nothing either: storing the goods is up to the caller, who must also allow for a null
// result.
eng::Node* Manager::IconFlyGoods(const std::string& icon, int amount, Vec2f pos) {
  return spawnFlight(4, amount, pos, icon);
}

}  // namespace olv
