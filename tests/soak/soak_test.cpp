// The soak player: a seeded bot plays the real game (the headless fixture and its script driver)
// for a number of simulated days, choosing random actions the farm allows at that moment, moving
// the device clock forward (mostly minutes to hours, now and then a day) and back (up to a day)
// across a New Year, and restarting the game from the same store at the end of each day; it
// pans the map and scrolls the shop to reach what is off screen, as a player would. After every
// step it checks what must always hold: no amount below zero, used space equal to the goods
// stored, every standing building on the grid, clear of the others and holding exactly its
// cells (one in the air holds none), no move bar left open, and a document that reads back to
// the same text. OLV_SOAK_DAYS and OLV_SOAK_SEED choose the length and the seed
// (tools/soak.sh DAYS [SEED]); ctest plays one day.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/random.h"
#include "buildings/base_build.h"
#include "buildings/dialog_move.h"
#include "host/services.h"
#include "soak/farm_checks.h"
#include "state/player_document.h"
#include "state/store_keys.h"
#include "support/game_fixture.h"

namespace {

using olv::BaseBuild;
using olv::EmBuildType;
using olv::Items;

using olvtest::envInt;
using olvtest::kNewYear2027;

// The dialogs' close buttons, tried after each action so the next one starts on the farm.
const char* const kCloseButtons[] = {
    "DialogLenLevel/dialog/btnClose",
    "DialogUpgrade/dialog/btnClose",
    "DialogDonHang/board/btnClose",
    "DialogShop/window/btnClose",
    "DialogMoROng/dialog/btnClose",
    "dialogKho/dialogDepot/btnClose",
    "DialogTrongNongSan/Detail/btnClose",
    "DialogNhaMay/thongtin/btnCloseInfo",
    "DialogNhaMay/detail/btnClose",
    "DialogChoVatNuoiAn/Detail/btnClose",
    "DialogTrongCayLauNam/bg/btnClose",
    "DialogPhaHuy/bg/btnClose",
    "UIRate/main/btnLater",
    "UIRequest/main/btnClose",
    "ExitPanel/dialog/btnNo",
};

bool tracing() { return std::getenv("OLV_SOAK_TRACE") != nullptr; }

class Soak : public olvtest::GameFixture {
 public:  // the actions table takes their addresses
  base::Random rnd{1};
  uint64_t soakSeed = 1;
  std::map<std::string, std::pair<int, int>> actions;  // kind: tried, done
  int restarts = 0, checks = 0, clockMoves = 0, pans = 0, scrolls = 0;
  int64_t deviceSeconds = 0;  // the device clock's net travel over the simulated days
  std::string where;          // the day and step, for failure messages

  // Runs script commands; false (no test failure) when the driver refuses one.
  bool attempt(const std::string& script) {
    std::string error;
    auto commands = olv::parseScript(script, error);
    if (!commands) return false;
    olv::ScriptDriver driver(*app);
    const bool ok = driver.run(*commands, error);
    if (!ok && tracing()) std::cerr << "soak: " << script << ": " << error << "\n";
    return ok;
  }
  bool tryTap(const std::string& path) {
    if (!shown(path)) {
      if (tracing()) std::cerr << "soak: not shown: " << path << "\n";
      return false;
    }
    return attempt("tap \"" + path + "\"");
  }

  // --- Reaching what is off screen --------------------------------------------------------------
  bool centrePx(const std::string& path, eng::Vec2& at) {
    eng::Node* n = find(path);
    if (!n || !n->activeInHierarchy()) return false;
    auto r = engine().tapRectPx(*n);
    if (!r || r->w <= 0 || r->h <= 0) return false;
    at = {r->x + r->w / 2, r->y + r->h / 2};
    return true;
  }
  // A finger put down at `from`, moved in small steps by `by` and lifted.
  void swipe(eng::Vec2 from, eng::Vec2 by) {
    engine().injectPointerDown(from);
    frame();
    for (int i = 1; i <= 12; ++i) {
      engine().injectPointerMove({from.x + by.x * i / 12.0f, from.y + by.y * i / 12.0f});
      frame();
    }
    engine().injectPointerUp({from.x + by.x, from.y + by.y});
    frames(2);
  }
  // Pans the map until the object's middle is well inside the screen; false when it cannot be
  // brought there (no such object, the camera's bounds).
  bool panTo(const std::string& path) {
    const eng::RectF vp = engine().camera().viewportPx();
    const eng::Vec2 mid{vp.x + vp.w / 2, vp.y + vp.h / 2};
    for (int i = 0; i < 5; ++i) {
      eng::Vec2 at;
      if (!centrePx(path, at)) return false;
      const float dx = mid.x - at.x, dy = mid.y - at.y;
      if (std::abs(dx) < vp.w * 0.3f && std::abs(dy) < vp.h * 0.28f) return true;
      // One swipe covers at most half the screen, through its middle, away from the HUD.
      const eng::Vec2 by{std::clamp(dx, -vp.w * 0.5f, vp.w * 0.5f),
                         std::clamp(dy, -vp.h * 0.4f, vp.h * 0.4f)};
      swipe({mid.x - by.x / 2, mid.y - by.y / 2}, by);
      ++pans;
    }
    return false;
  }
  bool tapOnMap(const std::string& path) { return panTo(path) && tryTap(path); }
  // Scrolls the shop's list until the row sits inside its window, then taps it.
  bool tapShopRow(const std::string& row) {
    const std::string list = "DialogShop/window/panels/ShopBuild/list";
    eng::Node* view = find(list);
    if (!view || !shown(list)) return false;
    for (int i = 0; i < 6; ++i) {
      auto r = engine().tapRectPx(*view);
      eng::Vec2 at;
      if (!r || !centrePx(row, at)) return false;
      const float top = r->y + 70, bottom = r->y + r->h - 70;
      if (at.y >= top && at.y <= bottom) return tryTap(row);
      const float by =
          std::clamp(at.y < top ? top - at.y : bottom - at.y, -r->h * 0.6f, r->h * 0.6f);
      swipe({r->x + r->w / 2, r->y + r->h / 2 - by / 2}, {0, by});
      ++scrolls;
    }
    return false;
  }

  void closeDialogs() {
    if (app->houseAds() && app->houseAds()->showing()) attempt("ad wait-out\nad close");
    // A coin spend of 10 or more asks first: mostly yes, now and then no, as players answer.
    if (shown("DialogConfirmSpend/bg/btnYes")) {
      const bool yes = rnd.range(0, 4) != 0;
      ++actions[yes ? "spend: yes" : "spend: no"].first;
      if (attempt(yes ? "tap DialogConfirmSpend/bg/btnYes" : "tap DialogConfirmSpend/bg/btnNo"))
        ++actions[yes ? "spend: yes" : "spend: no"].second;
      wait(0.5);
    }
    // The popups that come by themselves: take the gift and the day's reward when offered.
    for (const auto& [path, kind] : {std::pair{"UIOnline/main/btnClaim", "online gift"},
                                     std::pair{"UIDaily/main/btnClaim", "daily calendar"}})
      if (shown(path)) {
        ++actions[kind].first;
        if (attempt(std::string("tap ") + path)) ++actions[kind].second;
        wait(1);
      }
    for (int n = 0; n < 6 && shown("DialogMission/dialog"); ++n) {
      const std::string collect = "Nhiem vu " + std::to_string(n) + "/btnCollect";
      if (!shown(collect)) continue;
      ++actions["mission"].first;
      if (attempt("tap \"" + collect + "\"")) ++actions["mission"].second;
      wait(1.5);
    }
    for (const char* path :
         {"UIOnline/main/btnClose", "UIDaily/main/btnClose", "DialogMission/dialog/btnClose"})
      if (shown(path)) attempt(std::string("tap ") + path);
    for (int round = 0; round < 2; ++round)
      for (const char* path : kCloseButtons)
        if (shown(path)) attempt(std::string("tap ") + path);
    // The detail bar hides the HUD's buttons; left open now and then, as players do.
    if (shown("Detail/buttons/btnClose") && rnd.range(0, 3) != 0)
      attempt("tap Detail/buttons/btnClose");
    // The reward shown after a claim closes by its OK.
    if (shown("UIReward/main/btnOk")) attempt("tap UIReward/main/btnOk");
    if (olv::DialogMove::isOpen) attempt("tap DialogDiChuyen/btnNo");
    wait(0.3);
  }

  int64_t deviceNow() const { return host::clock().utcNowMs() / 1000; }

  std::vector<BaseBuild*> buildings(bool placedOnly = true) {
    std::vector<BaseBuild*> out;
    for (const auto& r : player().mBuildingData.arrBuildingID) {
      BaseBuild* b =
          olv::findBuilding(olv::BuildingData::mmmNameBuilding(r->emBuildType, r->mID, r->mIndex));
      if (b && (!placedOnly || !b->checkDiChuyen)) out.push_back(b);
    }
    return out;
  }
  // A random placed building of the type (Barn: of any movable type); id -1: any catalog row,
  // -2: any row but the crop plot's (factories, houses).
  BaseBuild* anyBuilding(EmBuildType type, bool movable = false, int id = -1) {
    std::vector<BaseBuild*> found;
    for (BaseBuild* b : buildings()) {
      const EmBuildType t = b->mBuildingID->emBuildType;
      if (movable && (t == EmBuildType::MainHouse || t == EmBuildType::Barn)) continue;
      const int row = b->mBuildingID->mID;
      if (id >= 0 ? row != id : id == -2 && row == 0) continue;
      if (t == type || type == EmBuildType::Barn) found.push_back(b);
    }
    return found.empty() ? nullptr : found[rnd.range(0, static_cast<int>(found.size()))];
  }

  // Carries the building being moved to random places until one is free; confirms there.
  bool placeSomewhere(BaseBuild* b) {
    for (int i = 0; i < 40 && b && b->checkDiChuyen; ++i) {
      // Anywhere on the map, or every other time on a free cell (a full farm has few).
      const olv::MapGrid& grid = manager().grid();
      olv::Vec2f p;
      if (i % 2 == 1 && grid.freeCount() > 0) {
        const olv::Cell c = grid.freeCell(rnd.range(0, static_cast<int>(grid.freeCount())));
        p = grid.nodeToMapPos(c.x, c.z);
      } else {
        p = manager().posStart({rnd.range(-20.0f, 20.0f), rnd.range(-2.0f, 26.0f)});
      }
      b->dragTo({p.x, p.y, -4});
      b->checkTrung();
      if (tracing())
        std::cerr << "soak: at " << p.x << "," << p.y << " overlap " << b->overlapFound() << "\n";
      if (!b->overlapFound()) return attempt("tap DialogDiChuyen/btnYes") && !b->checkDiChuyen;
    }
    return false;
  }

  // --- The actions: each does what a player would and says whether the farm took it ----------
  bool buy() {
    static const std::vector<std::string> rows = [] {
      std::vector<std::string> r = {"odat", "house", "ChuongGa", "Nha an vat nuoi"};
      for (int i = 4; i <= 23; ++i) r.push_back("item" + std::to_string(i));
      return r;
    }();
    const size_t before = player().mBuildingData.arrBuildingID.size();
    if (!tryTap("btnShop")) return false;
    wait(0.3);
    // Crop plots a quarter of the time: planting needs them and they are one row of many.
    const std::string& row =
        rnd.range(0, 4) == 0 ? rows[0] : rows[rnd.range(0, static_cast<int>(rows.size()))];
    if (!tapShopRow(row)) return false;
    if (!tryTap(rnd.range(0, 4) == 0 ? "btnBuyCoin" : "btnBuyUsd")) return false;
    wait(0.7);
    if (tracing()) std::cerr << "soak: bought, moving " << olv::DialogMove::isOpen << "\n";
    if (!olv::DialogMove::isOpen) return false;
    BaseBuild* moving = nullptr;
    for (BaseBuild* b : buildings(false))
      if (b->checkDiChuyen) moving = b;
    return placeSomewhere(moving) && player().mBuildingData.arrBuildingID.size() > before;
  }
  bool move() {
    BaseBuild* b = anyBuilding(EmBuildType::Barn, true);
    if (!b || !panTo(b->objectName()) || !attempt("longpress " + b->objectName()) ||
        !b->checkDiChuyen)
      return false;
    return placeSomewhere(b);
  }
  bool build() {  // hurry a construction for coins, or open a finished one
    for (BaseBuild* b : buildings()) {
      if (b->sign() && b->sign()->activeSelf()) return tapOnMap(b->objectName());
      if (!b->mBuildingID->checkXayDung && b->mBuildingID->mTimeXayDung > 0 &&
          tapOnMap(b->objectName())) {
        wait(0.3);
        return tryTap("btnXayNhanh");
      }
    }
    return false;
  }
  bool tapBuilding(EmBuildType type, const std::vector<std::string>& then, int id = -1) {
    BaseBuild* b = anyBuilding(type, false, id);
    if (!b || !tapOnMap(b->objectName())) return false;
    wait(0.5);
    bool any = false;
    for (const auto& path : then) {
      any = tryTap(path) || any;
      wait(0.2);
    }
    return any;
  }
  bool plant() {
    return tapBuilding(EmBuildType::Congtrinh, {"DialogTrongNongSan/Detail/btnTrong"}, 0);
  }
  bool harvest() {  // a tap on each ripe plot, orchard and pen gathers what is there
    int before = player().succhua;
    for (BaseBuild* b : buildings()) {
      if (rnd.range(0, 3) != 0) continue;
      tapOnMap(b->objectName());
      wait(0.4);
      closeDialogs();
    }
    return player().succhua > before;
  }
  bool feed() { return tapBuilding(EmBuildType::Chuong, {"DialogChoVatNuoiAn/Detail/btnChoAn"}); }
  bool produce() {
    const std::string product =
        "DialogNhaMay/products/well/list/vatpham" + std::to_string(rnd.range(1, 5));
    return tapBuilding(EmBuildType::Congtrinh, {product, "DialogNhaMay/detail/btnSanXuatVatPham"},
                       -2);
  }
  bool orchard() {
    return tapBuilding(EmBuildType::CayLauNam, {"DialogTrongCayLauNam/bg/btnPhanBon",
                                                "DialogTrongCayLauNam/phanbon/btnDungPhanBon"});
  }
  bool sell() {
    if (!tapOnMap("NhaKho")) return false;
    wait(0.3);
    const int usd = item(Items::Usd);
    for (int i = rnd.range(0, 4); i > 0; --i)
      tryTap("dialogKho/dialogDepot/detail/quantity/btnTru");
    tryTap("dialogKho/dialogDepot/detail/mGoSell/btnBan");
    return item(Items::Usd) > usd;
  }
  bool order() {  // look at the board, pick a card, maybe discard it
    if (!tapOnMap("NhaCho")) return false;
    wait(0.5);
    const std::string card = "Oder" + std::to_string(rnd.range(1, 9));
    if (!tryTap(card)) return false;
    if (rnd.range(0, 3) == 0) tryTap("DialogDonHang/board/btnDelete");
    return true;
  }
  bool ship() {
    if (tryTap("XeVang")) {  // the truck is back: collect first
      wait(3);
      return true;
    }
    if (!tapOnMap("NhaCho")) return false;
    wait(0.5);
    tryTap("Oder" + std::to_string(rnd.range(1, 9)));
    return tryTap("DialogDonHang/board/btnShipping");
  }
  bool upgrade() {  // the warehouse, or a house through its detail bar (the barn tops out)
    if (rnd.range(0, 2) == 0) {
      BaseBuild* house = anyBuilding(EmBuildType::Congtrinh, false, 1);
      if (!house || !tapOnMap(house->objectName())) return false;
      wait(0.5);
      if (!tryTap("Detail/buttons/btnUpgrade")) return false;
    } else {
      if (!tapOnMap("NhaKho")) return false;
      wait(0.3);
      if (!tryTap("dialogKho/dialogDepot/btnKho")) return false;
    }
    wait(0.3);
    return tryTap(rnd.range(0, 3) == 0 ? "DialogUpgrade/dialog/btnCoin"
                                       : "DialogUpgrade/dialog/btnUsd");
  }
  bool openLand() {
    // A parcel still closed (the open ones leave the map).
    std::vector<std::string> closed;
    for (int i = 0; i < 30; ++i) {
      const std::string name = "MoRong (" + std::to_string(i) + ")";
      if (eng::Node* n = find(name); n && n->activeInHierarchy()) closed.push_back(name);
    }
    if (closed.empty()) return false;
    if (!tapOnMap(closed[rnd.range(0, static_cast<int>(closed.size()))])) return false;
    wait(0.3);
    return tryTap(rnd.range(0, 3) == 0 ? "DialogMoROng/dialog/btnCoin"
                                       : "DialogMoROng/dialog/btnUSD");
  }
  // The device clock as a phone's: mostly minutes to hours ahead, now and then a day, sometimes
  // back by up to a day. The short moves stop at the simulated day's end, so a simulated day is
  // about a day of the device clock.
  void moveClock(int64_t dayEnd) {
    ++clockMoves;
    const int roll = rnd.range(0, 1000);
    auto spread = [&](double lo, double hi) {  // minutes as likely as hours
      return static_cast<int64_t>(lo * std::pow(std::max(hi, lo) / lo, rnd.value()));
    };
    if (roll < 35) {  // back, as a player setting the phone's time
      const int64_t back = spread(60, 86400);
      attempt("app pause");
      app->virtualClock()->setUtcMs((deviceNow() - back) * 1000);
      attempt("app resume");
      ++actions["clock back"].first;
      ++actions["clock back"].second;
    } else {
      const int64_t room = std::max<int64_t>(dayEnd - deviceNow(), 120);
      const double hi = static_cast<double>(std::min<int64_t>(room, roll < 800 ? 3600 : 6 * 3600));
      // A day-long move only early in the day: it overshoots the day by a day at most.
      const int64_t ahead = roll < 38 && room > 43200
                                ? rnd.range(86400, 129600)
                                : spread(std::min(roll < 800 ? 60.0 : 3600.0, hi / 2), hi);
      attempt("clock +" + std::to_string(ahead));
      const char* kind = ahead >= 86400 ? "clock ahead a day" : "clock ahead";
      ++actions[kind].first;
      ++actions[kind].second;
    }
    wait(1.2);
  }

  // --- What must always hold -------------------------------------------------------------------
  void checkInvariants() {
    ++checks;
    SCOPED_TRACE(where);
    olvtest::checkFarmWhole(player(), host::store());
    if (HasFatalFailure()) return;

    // A cancel always closes the move bar, whatever was in the air.
    if (olv::DialogMove::isOpen) {
      if (tracing()) attempt("screenshot /tmp/soak-open-bar.png");
      eng::Vec2 at;
      eng::Node* hit = centrePx("DialogDiChuyen/btnNo", at) ? engine().uiHit(at) : nullptr;
      FAIL() << "the move bar stayed open after its cancel (a tap there reaches "
             << (hit ? hit->name() + " under " + (hit->parent() ? hit->parent()->name() : "-")
                     : std::string("nothing"))
             << ")";
    }
    // Standing buildings: on the grid, clear of each other and holding exactly their cells in
    // the grid; one in the air is on no cells yet and holds none.
    std::map<std::pair<int, int>, std::string> owner;
    const olv::MapGrid& grid = manager().grid();
    for (BaseBuild* b : buildings(false)) {
      if (b->checkDiChuyen) {
        ASSERT_TRUE(b->markedCells().empty()) << b->objectName() << " holds cells in the air";
        continue;
      }
      std::set<std::pair<int, int>> cells, held;
      for (const olv::Vec2f c : b->footprint().centerPoints(b->placement())) {
        const olv::Cell cell = grid.cellAt(c);
        ASSERT_TRUE(grid.inside(cell))
            << b->objectName() << " stands off the grid at " << b->mBuildingID->mX << ","
            << b->mBuildingID->mY << " (cell " << cell.x << "," << cell.z << ")";
        ASSERT_TRUE(grid.taken(cell)) << b->objectName() << " stands on a free cell";
        cells.insert({cell.x, cell.z});
      }
      for (const olv::Cell c : b->markedCells()) held.insert({c.x, c.z});
      ASSERT_EQ(held, cells) << b->objectName() << " holds other cells than it stands on";
      for (const auto& c : cells) {
        auto [it, fresh] = owner.emplace(c, b->objectName());
        ASSERT_TRUE(fresh) << b->objectName() << " overlaps " << it->second << " at cell "
                           << c.first << "," << c.second;
      }
    }
  }

  void restart() {
    clockSeconds = deviceNow();
    stop();
    ++restarts;
    boot();
    wait(2);
    closeDialogs();
  }
};

TEST_F(Soak, RandomPlayAcrossDaysClockJumpsAndRestarts) {
  const int days = envInt("OLV_SOAK_DAYS", 1);
  soakSeed = static_cast<uint64_t>(envInt("OLV_SOAK_SEED", 20270101));
  const int stepsPerDay = envInt("OLV_SOAK_STEPS", 1200);
  rnd = base::Random(soakSeed);
  seed = soakSeed;
  // New Year falls within the first day of a short soak and on the fourth of a long one.
  clockSeconds = kNewYear2027 - (days > 3 ? 3 * 86400 : 6 * 3600);
  SCOPED_TRACE("soak seed " + std::to_string(soakSeed) + " (OLV_SOAK_SEED to repeat)");
  bootReturning();
  closeDialogs();

  using Action = bool (Soak::*)();
  const std::vector<std::pair<std::string, Action>> kinds = {
      {"buy and place", &Soak::buy}, {"move", &Soak::move},       {"build", &Soak::build},
      {"plant", &Soak::plant},       {"harvest", &Soak::harvest}, {"feed", &Soak::feed},
      {"produce", &Soak::produce},   {"orchard", &Soak::orchard}, {"sell", &Soak::sell},
      {"order", &Soak::order},       {"ship", &Soak::ship},       {"upgrade", &Soak::upgrade},
      {"open land", &Soak::openLand}};
  const int64_t firstDay = deviceNow();
  for (int day = 0; day < days; ++day) {
    // Days follow the device calendar: a day-long move takes from the days after it.
    const int64_t dayEnd = firstDay + (day + 1) * int64_t{86400};
    for (int step = 0; step < stepsPerDay; ++step) {
      where = "day " + std::to_string(day) + " step " + std::to_string(step) + " at device time " +
              std::to_string(deviceNow());
      if (rnd.range(0, 10) == 0) {
        moveClock(dayEnd);
      } else {
        // Buying is drawn three times as often: everything else needs buildings.
        const int pick = rnd.range(-2, static_cast<int>(kinds.size()));
        const auto& [name, act] = kinds[pick < 0 ? 0 : pick];
        ++actions[name].first;
        if (tracing()) std::cerr << "soak: " << where << ": " << name << "\n";
        if ((this->*act)()) ++actions[name].second;
        wait(0.5);
      }
      closeDialogs();
      checkInvariants();
      if (HasFatalFailure()) return;
    }
    if (tracing()) attempt("screenshot /tmp/soak-day.png");
    // A simulated day lasts at least a day of the device clock.
    if (deviceNow() < dayEnd) attempt("clock +" + std::to_string(dayEnd - deviceNow()));
    restart();
    checkInvariants();
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(deviceNow(), kNewYear2027) << "the soak should cross the New Year";
  deviceSeconds = deviceNow() - firstDay;

  std::ostringstream report;
  report << "soak: seed " << soakSeed << ", " << days << " day(s), " << restarts << " restarts, "
         << checks << " invariant checks, " << clockMoves << " clock moves, "
         << deviceSeconds / 3600.0 / days << " device hours a day, " << pans << " pans, " << scrolls
         << " shop scrolls\n";
  for (const auto& [name, counts] : actions)
    report << "  " << name << ": " << counts.second << " done of " << counts.first << " tried\n";
  std::cout << report.str();
  int done = 0;
  for (const auto& [name, counts] : actions) done += counts.second;
  EXPECT_GT(done, stepsPerDay / 4) << "the bot should get most kinds of play through";
}

}  // namespace
