/*
 * Keeps a scrolling list of missions, pays their rewards and leads the player to the place where
 * each goal is pursued. The open missions become rows, filed by kind into five lists that are
 * merged and sorted whenever the rows are laid out or checked. A counter change in the model comes
 * back through a progress callback that refills the matching row and the HUD badge. Collecting
 * goes through the model's claim first, and only then do the flying rewards, the totals and the
 * row's removal follow. The hooks set in awake reach the dialog through the static instance, so
 * onDestroy must clear them.
 */
#include "missions/dialog_mission.h"

#include <algorithm>

#include "base/log.h"
#include "buildings/dialog_shop.h"
#include "buildings/outside_calls.h"
#include "core/assets.h"
#include "core/effects.h"
#include "core/localization.h"
#include "core/qen_system.h"
#include "engine/animation.h"
#include "engine/engine.h"
#include "farm/mo_them_o_dat.h"
#include "host/services.h"
#include "model/missions.h"
#include "state/building_records.h"
#include "state/player_info.h"
#include "ui/sound.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/hud_actions.h"
#include "world/manager.h"
#include "world/tutorial_steps.h"

namespace olv {
namespace {

// Building the rows and collecting both stop early without a store.
bool hasStore() { return host::services().store != nullptr; }

// Without a store the progress reads as 0, so a row would show its goal as not reached.
int progressOf(int n) { return hasStore() ? model::missions::progress(n) : 0; }

// The tutorial's collections, in order: at each step the mission it waits for and where the
// hand goes once it is paid.
struct TutorialCollect {
  // Compared with ctx::tutorialStep(); together with the mission number it picks the one
  // collection allowed at that step.
  int step;
  int mission;
  // Looked up with ui::find after the reward is paid.
  const char* next;
};
// The row paths rely on the names addRow gives, "Nhiem vu " plus the mission number, so they hold
// wherever layoutRows puts the row. The last entry leads to the level-up dialog, not to another
// row.
constexpr TutorialCollect kTutorialCollects[] = {
    {tut::kMissionCollectFirst, 0, "Nhiem vu 1/btnCollect"},
    {tut::kMissionCollectFirst + 1, 1, "Nhiem vu 2/btnCollect"},
    {tut::kMissionCollectFirst + 2, 2, "Nhiem vu 3/btnCollect"},
    {tut::kMissionCollectLast, 3, "DialogLenLevel/dialog/btnClose"},
};

// The build-shop row of a go target (the building that makes or holds it).
struct ShopRow {
  // While this is false, a missing building brings only the notice and the shop stays shut.
  bool found = false;
  cat::LoaiBuild loai = cat::LoaiBuild::Congtrinh;
  int id = 0;
};

// The factory that makes a factory good, with the notice for a farm that has none.
struct Maker {
  // An id of kind Congtrinh, used both for the go target's name and for the shop row; -1 means
  // that no factory makes the good.
  int factory;
  const char* notice;
};
// The ranges are inclusive and do not overlap: good 9 falls in 7 to 11 and gives factory 7, good
// 13 gives factory 2. A good outside them gives -1, on which goTo stops.
Maker makerOf(int good) {
  if (good >= 12 && good <= 17) return {2, "ynbcropmill"};
  if (good >= 0 && good <= 4) return {5, "ynbbreadoven"};
  if (good >= 5 && good <= 6) return {6, "ynbgrilloven"};
  if (good >= 7 && good <= 11) return {7, "ynbgatooven"};
  if (good == cat::kOrchardFertiliser) return {3, "ynbsilo"};
  if (good == cat::kCropFertiliser) return {4, "ynbcomposer"};
  return {-1, ""};
}

// Gives an empty string for an unknown kind, a negative id or an id past the table's end, so a
// notice built from it just lacks the name.
std::string translatedName(const std::string& kind, int id) {
  const Catalog* c = ctx::catalog();
  if (!c || id < 0) return {};
  const auto i = static_cast<size_t>(id);
  if (kind == "vatnuoi" && i < c->vn.data.size()) return ui::tr(c->vn.data[i].name);
  if (kind == "cayanqua" && i < c->cln.data.size()) return ui::tr(c->cln.data[i].name);
  if (kind == "congtrinh" && i < c->ct.data.size()) return ui::tr(c->ct.data[i].name);
  return {};
}

}  // namespace

// --- Go-button names --------------------------------------------------------------------------

eng::Node* findMissionTarget(const std::string& name) {
  struct Alias {
    const char* prefix;
    EmBuildType type;
  };
  // No prefix here is the start of another, so a name can match one entry at most.
  static constexpr Alias kAliases[] = {{"congtrinh", EmBuildType::Congtrinh},
                                       {"caylaunam", EmBuildType::CayLauNam},
                                       {"chuong", EmBuildType::Chuong}};
  // May be null; that matters only once a name has proved to be an alias, as other names need no
  // player.
  PlayerInfo* p = ctx::player();
  for (const Alias& a : kAliases) {
    const std::string prefix = a.prefix;
    // The shortest alias is the prefix, one digit and the closing 0, hence the size check of two
    // more characters.
    if (name.rfind(prefix, 0) != 0 || name.size() < prefix.size() + 2 || name.back() != '0')
      continue;
    // Drops the prefix and the closing 0: "chuong120" leaves "12", so id 12, and "congtrinh00"
    // leaves "0", so id 0.
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - 1);
    const auto digit = [](char ch) { return ch >= '0' && ch <= '9'; };  // any byte of a name
    // Six digits at most keep std::stoi below within the range of int, so it cannot throw.
    if (digits.empty() || digits.size() > 6 || !std::all_of(digits.begin(), digits.end(), digit))
      continue;
    const int id = std::stoi(digits);
    if (!p) return nullptr;
    // The first placed building of that kind and id: the lowest index on the map.
    eng::Node* best = nullptr;
    int bestIndex = 0;
    for (const auto& rec : p->mBuildingData.arrBuildingID) {
      if (!rec || rec->emBuildType != a.type || rec->mID != id) continue;
      eng::Node* n =
          ui::find(BuildingData::mmmNameBuilding(rec->emBuildType, rec->mID, rec->mIndex));
      // A record whose object is not found is passed over. With indexes 3, 1 and 2 found in that
      // order, 1 is kept.
      if (n && (!best || rec->mIndex < bestIndex)) {
        best = n;
        bestIndex = rec->mIndex;
      }
    }
    // An alias with no placed building ends here with nullptr and is not tried as a plain object
    // name; goTo uses that to offer the shop.
    return best;
  }
  // Names that are not aliases are looked up as they stand.
  return ui::find(name);
}

// --- ItemNhiemVu ------------------------------------------------------------------------------

void ItemNhiemVu::bind() {
  // Both awake and setDetail call this, whichever comes first. The guard keeps the click handlers
  // from being registered a second time.
  if (bound_) return;
  bound_ = true;
  eng::Node* n = node();
  txtName = ui::child(n, "txtName");
  txtdetail = ui::child(n, "txtdetail");
  txtExp = ui::child(n, "txtExp");
  txtCoinOrUsd = ui::child(n, "txtCoinOrUsd");
  icon = ui::sprite(n, "icon");
  iconUSDorCoin = ui::sprite(n, "iconUSDorCoin");
  btnShow = ui::child(n, "btnShow");
  btnCollect = ui::child(n, "btnCollect");
  ui::onClick(n, "btnShow", [this] { ButtonShow(); });
  ui::onClick(n, "btnCollect", [this] { BtnCollect(); });
}

void ItemNhiemVu::awake() { bind(); }

void ItemNhiemVu::onEnable() {
  // The listener is held only while the row is enabled; onDisable is its counterpart. The callback
  // captures this, so it must not outlive the row.
  language_.on([this] { mmmUIText(); });
}

void ItemNhiemVu::onDisable() { language_.off(); }

void ItemNhiemVu::mmmUIText() { setDetail(); }

void ItemNhiemVu::setDetail() {
  bind();
  // Null for a row whose idNhiemVu is still -1; the row then keeps its texts.
  const cat::mangNhiemVu* m = DialogMission::mission(idNhiemVu);
  if (!m) return;
  const int progress = progressOf(idNhiemVu);
  ui::setTranslatedText(txtName, m->Name);
  // The row shows at most the goal; the counter itself goes on.
  const int shown = std::min(progress, m->soluong);
  // With a goal of 5 and a counter of 7 this ends in "(5/5)".
  ui::setLabelText(txtdetail, ui::tr(m->detail) + " (" + std::to_string(shown) + "/" +
                                  std::to_string(m->soluong) + ")");
  // Set on each refresh, because this method also serves as the reaction to a language change.
  if (eng::Label* l = txtdetail ? txtdetail->getInChildren<eng::Label>() : nullptr)
    l->setLanguage(QenLanguage::mLanguagePath());
  if (icon) icon->setTexture(m->icon);
  ui::setLabelText(txtExp, "+" + std::to_string(m->exp));
  // One reward slot: money wins it when both are set; both are paid.
  if (m->coin > 0) {
    if (iconUSDorCoin) iconUSDorCoin->setTexture(coin);
    ui::setLabelText(txtCoinOrUsd, "+" + std::to_string(m->coin));
  }
  if (m->usd > 0) {
    if (iconUSDorCoin) iconUSDorCoin->setTexture(usd);
    ui::setLabelText(txtCoinOrUsd, "+" + std::to_string(m->usd));
  }
  DialogMission* d = DialogMission::instance;
  // The go and collect buttons exclude each other, and checkhoanthanh records which one shows.
  // layoutRows and checkHoanthanhNV read that flag and not the counter.
  if (progress < m->soluong) {
    ui::show(btnShow, true);
    ui::show(btnCollect, false);
    checkhoanthanh = false;
  } else {
    ui::show(btnCollect, true);
    ui::show(btnShow, false);
    // Remembers the earlier state so that the list is laid out again only when the goal has just
    // been reached, not on each further count. The flag is set before layoutRows runs, as the
    // sorting depends on it.
    const bool wasReached = checkhoanthanh;
    checkhoanthanh = true;
    if (d) {
      if (!wasReached && !ctx::tutorialRuns()) d->layoutRows();
      // The "new" badge takes precedence: while it shows, the "complete" badge is not raised here.
      if (d->iconnew && !d->iconnew->activeSelf()) ui::show(d->iconComplete, true);
    }
  }
}

void ItemNhiemVu::BtnCollect() {
  DialogMission* d = DialogMission::instance;
  // A row without a mission has nothing to pay and is simply taken off the list.
  if (idNhiemVu < 0) {
    if (d) d->removeRow(this);
    return;
  }
  const cat::mangNhiemVu* m = DialogMission::mission(idNhiemVu);
  Manager* mgr = ctx::mgr();
  PlayerInfo* p = ctx::player();
  const Catalog* c = ctx::catalog();
  if (!m || !p || !c || !hasStore()) return;
  // Refreshes the row, since its button was out of step with the model. The notice is left out for
  // a mission already claimed, where "not reached" would be wrong.
  if (!model::missions::reached(*p, *c, idNhiemVu)) {
    setDetail();
    if (mgr && !model::missions::claimed(idNhiemVu))
      mgr->ThongBaoCanvas(ui::tr(model::missions::kNoticeNotReached));
    return;
  }
  // Stays null outside the tutorial; after the payment it also tells whether the hand has to move
  // on.
  const TutorialCollect* tutorial = nullptr;
  if (ctx::tutorialRuns()) {
    for (const TutorialCollect& t : kTutorialCollects)
      if (t.step == ctx::tutorialStep() && t.mission == idNhiemVu) tutorial = &t;
    // Only the step's own collection works while the tutorial runs.
    if (!tutorial) return;
  }
  // Taken while the row is still shown and in place; the flying rewards and the collect effect
  // both start from here.
  const Vec2f at = ctx::mapPosOf(btnCollect ? btnCollect : node());
  // The rule is the model's: the mark and the reward are one action; this shows what it paid.
  const auto paid = model::missions::claim(*p, *c, idNhiemVu);
  // An empty result means that nothing was paid, so no reward is shown and the row stays.
  if (!paid) return;
  if (mgr) {
    if (paid->exp > 0) mgr->showFlyExp(paid->exp, at);
    if (paid->coin > 0) mgr->showFlyCoin(paid->coin, at);
    if (paid->usd > 0) mgr->showFlyUsd(paid->usd, at);
  }
  checkhoanthanh = false;
  // Hides the row at once; removeRow destroys it further down.
  ui::show(node(), false);
  if (d) {
    d->setMoney();
    if (btnCollect) d->SinhHieuUng(ui::mapToCanvas(ctx::toVec(at)));
  }
  ui::playSfx("mission");
  if (tutorial && mgr) mgr->SinhBanTayCanvas(ui::find(tutorial->next));
  if (d) {
    // This destroys the row's own node, so nothing of the row may be used afterwards; d is a local
    // and stays usable. The badge is checked last, when the row no longer counts.
    d->removeRow(this);
    d->checkHoanthanhNV();
  }
}

void ItemNhiemVu::ButtonShow() {
  // The hand leads the player during the tutorial, so the go button does nothing then.
  if (ctx::tutorialRuns()) return;
  if (DialogMission* d = DialogMission::instance) d->goTo(*this);
}

// --- DialogMission ----------------------------------------------------------------------------

DialogMission* DialogMission::instance = nullptr;

// The pointer leads into the catalog's own list: callers neither free it nor keep it beyond the
// catalog.
const cat::mangNhiemVu* DialogMission::mission(int n) {
  const Catalog* c = ctx::catalog();
  if (!c || n < 0 || static_cast<size_t>(n) >= c->missions.listNV.size()) return nullptr;
  return &c->missions.listNV[static_cast<size_t>(n)];
}

void DialogMission::configure(eng::TemplateArgs& args) {
  rowTemplate = args.getString("rowTemplate", rowTemplate);
  hieuUng = args.getString("hieuUng", hieuUng);
  bantay = args.getString("bantay", bantay);
  bantayCanvas = args.getString("bantayCanvas", bantayCanvas);
  rowHeight = args.getFloat("rowHeight", rowHeight);
}

void DialogMission::awake() {
  instance = this;
  eng::Node* n = node();
  mPanel = ui::child(n, "dialog");
  mDim = ui::child(n, "dim");
  content = ui::child(n, "content");
  txtTotalUsd = ui::child(n, "txtTotalUsd");
  txtTotalCoin = ui::child(n, "txtTotalCoin");
  ui::onClick(n, "btnClose", [this] { Close(); });
  // Only the window and the dim layer are hidden, not this node; isOpen reads the window's state.
  ui::show(mPanel, false);
  ui::show(mDim, false);

  // The counters are the model's; the list shows each change as it lands.
  model::missions::onProgress() = [](int n) {
    if (instance) instance->showProgress(n);
  };
  setHudAction("btnMisssion", [] {
    if (instance) instance->Open();
  });
  if (Manager* m = ctx::mgr()) {
    m->closeMissionList = [] {
      if (instance && instance->isOpen()) instance->Close();
    };
    m->offerLevelMissions = [] {
      if (instance) instance->sinhNhiemvutrongGame();
    };
  }
  totalsLanguage_.on([this] { setMoney(); });
}

void DialogMission::start() {
  // The HUD's badges: the HUD may be built after the dialogs.
  iconnew = ui::find("btnMisssion/iconnew");
  // Both badges are looked up before the rows are built, because building shows "new" and
  // setDetail reads it.
  iconComplete = ui::find("btnMisssion/iconComplete");
  // The rows wait for the player document (the farm scene starts after it is handed over).
  sinhNhiemVuDauGame();
}

void DialogMission::onDestroy() {
  totalsLanguage_.off();
  // If another dialog has become the instance since, the hooks are its own and must stay.
  if (instance != this) return;
  instance = nullptr;
  model::missions::onProgress() = nullptr;
  clearHudAction("btnMisssion");
  if (Manager* m = ctx::mgr()) {
    m->closeMissionList = nullptr;
    m->offerLevelMissions = nullptr;
  }
}

// Maps the mission's kind to the list that holds its rows; nullptr for a kind it does not know,
// which addRow logs.
std::vector<ItemNhiemVu*>* DialogMission::listOf(const std::string& loainv) {
  if (loainv == "nvxaydung") return &listnvXaydung;
  if (loainv == "nvthuhoach") return &listnvthuhoach;
  if (loainv == "nvmorongdat") return &listnvmodat;
  if (loainv == "nvnangcap") return &listnvnangcap;
  if (loainv == "nvsanxuat") return &listnvsanxuat;
  return nullptr;
}

// Returns a fresh vector in order of mission number. Callers can reorder it, or call code that
// changes the lists, without disturbing their own loop.
std::vector<ItemNhiemVu*> DialogMission::allRows() const {
  std::vector<ItemNhiemVu*> rows;
  for (const auto* list :
       {&listnvXaydung, &listnvthuhoach, &listnvmodat, &listnvnangcap, &listnvsanxuat})
    rows.insert(rows.end(), list->begin(), list->end());
  std::sort(rows.begin(), rows.end(),
            [](const ItemNhiemVu* a, const ItemNhiemVu* b) { return a->idNhiemVu < b->idNhiemVu; });
  return rows;
}

void DialogMission::addRow(int n) {
  const cat::mangNhiemVu* m = mission(n);
  std::vector<ItemNhiemVu*>* list = m ? listOf(m->loainv) : nullptr;
  if (!list) {
    if (m)
      base::logWarning("DialogMission: mission " + std::to_string(n) + " has kind '" + m->loainv +
                       "'");
    return;
  }
  eng::Node* row = ui::instantiateUnder(content, rowTemplate);
  ItemNhiemVu* item = row ? row->get<ItemNhiemVu>() : nullptr;
  if (!item) return;
  // The tutorial finds rows by this name, as in "Nhiem vu 0/btnCollect".
  row->setName("Nhiem vu " + std::to_string(n));
  item->idNhiemVu = n;
  item->loaiNV = m->loainv;
  item->loai = m->loai;
  // The row joins its list before setDetail, which may call layoutRows for a goal already reached;
  // otherwise the new row would be left out of that layout.
  list->push_back(item);
  item->setDetail();
}

void DialogMission::sinhNhiemVuDauGame() {
  PlayerInfo* p = ctx::player();
  const Catalog* c = ctx::catalog();
  if (!p || !c || !content || !hasStore()) return;
  // Shown before any row is made, so that rows with a reached goal do not raise the "complete"
  // badge while they are filled.
  ui::show(iconnew, true);
  // Must come before the isOpen checks below, as it opens what the player's level has unlocked.
  model::missions::openUnlocked(*p, *c);
  for (size_t i = 0; i < c->missions.listNV.size(); ++i)
    if (model::missions::isOpen(*p, *c, static_cast<int>(i))) addRow(static_cast<int>(i));
  layoutRows();
  setMoney();
  ui::show(iconComplete, false);
}

void DialogMission::sinhNhiemvutrongGame() {
  PlayerInfo* p = ctx::player();
  const Catalog* c = ctx::catalog();
  if (!p || !c || !content || !hasStore()) return;
  // "New" is not shown over a "complete" badge that is already up.
  if (iconComplete && !iconComplete->activeSelf()) ui::show(iconnew, true);
  // A level reached inside an action started their counters already; a level set otherwise
  // starts them here.
  model::missions::openUnlocked(*p, *c);
  // Marks the missions that have a row, so that calling this again adds no duplicates.
  std::vector<bool> listed(c->missions.listNV.size());
  for (const ItemNhiemVu* r : allRows())
    if (r->node() && r->idNhiemVu >= 0 && static_cast<size_t>(r->idNhiemVu) < listed.size())
      listed[static_cast<size_t>(r->idNhiemVu)] = true;
  for (size_t i = 0; i < c->missions.listNV.size(); ++i)
    if (!listed[i] && model::missions::isOpen(*p, *c, static_cast<int>(i)))
      addRow(static_cast<int>(i));
  layoutRows();
}

void DialogMission::layoutRows() {
  if (!content) return;
  std::vector<ItemNhiemVu*> rows = allRows();
  // The partition is stable, so both groups keep the mission order: with rows 0 to 3 and only 2
  // reached, the list reads 2, 0, 1, 3. In the tutorial it stays 0, 1, 2, 3.
  if (!ctx::tutorialRuns())
    std::stable_partition(rows.begin(), rows.end(),
                          [](const ItemNhiemVu* r) { return r->checkhoanthanh; });
  // The position is a row's middle, with a margin of 6 above the first. At a height of 124 the
  // rows sit at -68, -192, -316.
  float y = -rowHeight / 2 - 6;
  for (ItemNhiemVu* r : rows) {
    if (!r->node()) continue;
    eng::Vec3 p = r->node()->position();
    r->node()->setPosition({p.x, y, p.z});
    y -= rowHeight;
  }
  eng::Vec2 s = content->rectSize();
  // After three rows y is -440, so the height is 440 - 62 = 378: three rows of 124 and the margin
  // of 6.
  content->setRectSize({s.x, std::max(0.0f, -y - rowHeight / 2)});
}

void DialogMission::removeRow(ItemNhiemVu* row) {
  // Searches all five lists, so the row's kind need not be known. The pointer leaves them before
  // the node is destroyed, and layoutRows then closes the gap.
  for (auto* list : {&listnvXaydung, &listnvthuhoach, &listnvmodat, &listnvnangcap, &listnvsanxuat})
    list->erase(std::remove(list->begin(), list->end(), row), list->end());
  if (row && row->node()) row->node()->destroy();
  layoutRows();
}

bool DialogMission::isOpen() const { return mPanel && mPanel->activeSelf(); }

void DialogMission::Open() {
  Manager* m = ctx::mgr();
  const int step = ctx::tutorialStep();
  if (step > 0) {
    // The tutorial opens the list only at this step, without the animation, and points the hand at
    // the first mission's collect button.
    if (step == tut::kMissionListOpens) {
      ui::show(mPanel, true);
      ui::show(mDim, true);
      layoutRows();
      if (m) m->SinhBanTayCanvas(ui::find("Nhiem vu 0/btnCollect"));
    }
  } else {
    ui::show(mPanel, true);
    ui::show(mDim, true);
    layoutRows();
    eng::playAnimation(mPanel, "DialogMission");
    // Opening the list counts as having seen the new missions. The badge must go before
    // checkHoanthanhNV, which holds "complete" back while "new" shows.
    ui::show(iconnew, false);
    checkHoanthanhNV();
  }
  setMoney();
  if (m) m->LockCam();
  outside().soundClick();
}

void DialogMission::Close() {
  const int step = ctx::tutorialStep();
  // At the tutorial's last collection the list closes; once paid, the hand has moved on to the
  // level-up dialog's close.
  if (step <= 0 || step == tut::kMissionCollectLast || step == tut::kLevelUpClosed) {
    // Ends an opening animation that may still be running before the window is hidden.
    if (auto* a = mPanel ? mPanel->get<eng::Animator>() : nullptr) a->stop();
    ui::show(mPanel, false);
    ui::show(mDim, false);
  }
  outside().soundClick();
  if (Manager* m = ctx::mgr()) m->UnlockCam();
}

void DialogMission::setMoney() {
  PlayerInfo* p = ctx::player();
  if (!p) return;
  ui::setLabelText(txtTotalUsd, std::to_string(p->mmmItemGetAmount(Items::Usd)));
  ui::setLabelText(txtTotalCoin, std::to_string(p->mmmItemGetAmount(Items::Coin)));
}

void DialogMission::checkHoanthanhNV() {
  bool waiting = false;
  for (ItemNhiemVu* r : allRows()) waiting = waiting || r->checkhoanthanh;
  // Both shows and hides the badge, so it also goes out once the last waiting reward is collected.
  ui::show(iconComplete, waiting && !(iconnew && iconnew->activeSelf()));
}

void DialogMission::SinhHieuUng(eng::Vec2 canvasPos) {
  eng::Node* fx = ui::instantiateUnder(node(), hieuUng);
  if (!fx) return;
  fx->setPosition({canvasPos.x, canvasPos.y, 0});
  fx->destroy(2.0);
}

void DialogMission::sinhbantay(eng::Vec2 pos, bool canvas, eng::Node* target) {
  // Only one hand timer runs at a time; the earlier one is stopped so that it cannot act after the
  // new hand appears.
  if (handTimer_) stopRoutine(handTimer_);
  handTimer_ = 0;
  if (Obj) Obj->destroy();
  Obj = nullptr;
  eng::Node* hand = nullptr;
  if (canvas) {
    if (!target) return;
    hand = ui::instantiateUnder(target, bantayCanvas);
    if (hand) {
      if (eng::Node* first = hand->child(0))
        if (auto* d = first->get<eng::Drawable>()) d->setOrder(101);
    }
  } else {
    // The map hand hangs under the scene's root and not under the dialog, and is placed in world
    // coordinates.
    eng::Node* parent = node()->scene() ? &node()->scene()->root() : node();
    hand = ui::instantiateUnder(parent, bantay);
    if (hand) hand->setWorldPosition({pos.x, pos.y, -5});
  }
  if (!hand) return;
  Obj = hand;
  // The routine wakes two seconds later, when the hand may already be gone; the reference then
  // yields null. It is passed as a parameter because the coroutine keeps its parameters, whereas
  // captures would vanish with the temporary lambda.
  eng::NodeRef ref = hand;
  handTimer_ = startRoutine([](eng::NodeRef h) -> eng::Routine {
    co_await eng::wait(2.0);
    if (eng::Node* n = h.get()) n->destroy();
  }(ref));
}

// --- Progress ---------------------------------------------------------------------------------

void DialogMission::showProgress(int n) {
  // Loops over a copy of the lists, since setDetail may lay the rows out again when the goal is
  // reached.
  for (ItemNhiemVu* r : allRows())
    if (r->idNhiemVu == n && r->node()) r->setDetail();
  checkHoanthanhNV();
}

// --- Go button --------------------------------------------------------------------------------

void DialogMission::openShopAt(cat::LoaiBuild loai, int id) {
  DialogShop* shop = DialogShop::instance;
  if (!shop) return;
  shop->Open();
  shop->choonshop(0);
  // If the shop has no such row, it simply stays open on this tab.
  if (ShopBuild* sb = ShopBuild::instance)
    if (ItemBuild* row = sb->row(loai, id)) {
      row->selectAndWire();
      if (sb->scrollRect && row->node())
        if (eng::Node* c = sb->scrollRect->content()) mmmScrollViewChild(c, row->node(), {0, 0});
    }
}

void DialogMission::pointAt(const std::string& objectName, bool atItself,
                            const std::string& noticeWhenMissing) {
  Manager* m = ctx::mgr();
  eng::Node* target = findMissionTarget(objectName);
  if (!target) {
    if (m && !noticeWhenMissing.empty()) m->ThongBaoCanvas(noticeWhenMissing);
    return;
  }
  // Unless the object itself is wanted, the hand aims at its second child, or at the object when
  // it has none.
  eng::Node* at = atItself ? target : (target->child(1) ? target->child(1) : target);
  const Vec2f pos = ctx::mapPosOf(at);
  if (m) m->MoveCam(pos);
  sinhbantay(ctx::toVec(pos), false);
}

void DialogMission::goTo(const ItemNhiemVu& row) {
  const cat::mangNhiemVu* mi = mission(row.idNhiemVu);
  if (!mi) return;
  const std::string& kind = row.loaiNV;
  const std::string& loai = row.loai;
  const int id = mi->id;
  // Builds the action for a missing building; the notice and the shop row are copied into it.
  auto missing = [&](const std::string& notice, ShopRow shop) {
    return [this, notice, shop] {
      if (Manager* m = ctx::mgr()) m->ThongBaoCanvas(notice);
      // The player learns what to build and gets the shop at its row.
      if (shop.found) openShopAt(shop.loai, shop.id);
    };
  };
  auto pointOrShop = [&](const std::string& name, bool itself, const std::string& notice,
                         ShopRow shop) {
    // A placed building is pointed at; otherwise the player gets the notice and the shop at its
    // row.
    if (findMissionTarget(name)) {
      pointAt(name, itself, notice);
    } else {
      missing(notice, shop)();
    }
  };
  if (kind == "nvxaydung") {
    // The list closes first, so that it does not cover the shop.
    Close();
    DialogShop* shop = DialogShop::instance;
    if (!shop) return;
    if (loai == "trangtri") {
      shop->Open();
      shop->choonshop(2);
    } else if (loai == "congtrinh" || loai == "vatnuoi" || loai == "cayanqua") {
      const cat::LoaiBuild lb = loai == "vatnuoi"    ? cat::LoaiBuild::Chuong
                                : loai == "cayanqua" ? cat::LoaiBuild::CayLauNam
                                                     : cat::LoaiBuild::Congtrinh;
      openShopAt(lb, id);
    } else {
      shop->Open();
      shop->choonshop(0);
    }
    return;
  }
  const std::string need = ui::tr("youneedbuild");
  if (kind == "nvthuhoach") {
    Close();
    // Crops lead to building id 0 itself. The other two put the mission's id into the name: animal
    // id 3 gives "chuong30".
    if (loai == "nongsan")
      pointOrShop("congtrinh00", true, ui::tr("youneedbuildfield"),
                  {true, cat::LoaiBuild::Congtrinh, 0});
    else if (loai == "spvatnuoi")
      pointOrShop("chuong" + std::to_string(id) + "0", false,
                  need + " " + translatedName("vatnuoi", id), {true, cat::LoaiBuild::Chuong, id});
    else if (loai == "spcayanqua")
      pointOrShop("caylaunam" + std::to_string(id) + "0", false,
                  need + " " + translatedName("cayanqua", id),
                  {true, cat::LoaiBuild::CayLauNam, id});
    return;
  }
  if (kind == "nvmorongdat") {
    Close();
    // The first parcel the player can buy now.
    eng::Node* parcel = nullptr;
    if (auto* e = eng::Engine::current(); e && e->scene())
      e->scene()->root().walk([&parcel](eng::Node& n) {
        // The walk goes on after a hit, so this check keeps the first parcel found.
        if (parcel) return;
        if (auto* p = n.get<MoThemODat>(); p && p->unLock == 1) parcel = &n;
      });
    if (parcel) {
      const Vec2f pos = ctx::mapPosOf(parcel);
      if (Manager* m = ctx::mgr()) m->MoveCam(pos);
      sinhbantay(ctx::toVec(pos), false);
    }
    return;
  }
  if (kind == "nvnangcap") {
    Close();
    if (loai == "kho") {
      eng::Node* barn = ui::find("NhaKho");
      if (Manager* m = ctx::mgr(); m && barn) m->MoveCam(ctx::mapPosOf(barn));
      // The camera gets half a second before the depot opens. The hand then goes under the upgrade
      // button, which can be found only if the dialog is there.
      startRoutine([](DialogMission* self) -> eng::Routine {
        co_await eng::wait(0.5);
        outside().openDialogKho();
        if (eng::Node* up = ui::find("dialogKho/dialogDepot/btnKho"))
          self->sinhbantay({0, 0}, true, up);
      }(this));
    } else {
      // Any other kind, "congtrinh" included, is treated as Congtrinh.
      const cat::LoaiBuild lb = loai == "vatnuoi"    ? cat::LoaiBuild::Chuong
                                : loai == "cayanqua" ? cat::LoaiBuild::CayLauNam
                                                     : cat::LoaiBuild::Congtrinh;
      const char* prefix = lb == cat::LoaiBuild::Chuong      ? "chuong"
                           : lb == cat::LoaiBuild::CayLauNam ? "caylaunam"
                                                             : "congtrinh";
      // For "cayanqua" with id 2 the name is "caylaunam20". Building id 0 is pointed at directly,
      // as in the harvest case above.
      pointOrShop(prefix + std::to_string(id) + "0", id == 0 && lb == cat::LoaiBuild::Congtrinh,
                  need + " " + translatedName(loai, id), {true, lb, id});
    }
    return;
  }
  if (kind == "nvsanxuat") {
    if (loai != "spnhamay") return;
    Manager* m = ctx::mgr();
    // Manure and orchard leaves come from no factory: the notice says where to get them, and the
    // list stays open.
    if (id == cat::kManure) {
      if (m) m->ThongBaoCanvas(ui::tr("harinanimalsheds"));
      return;
    }
    if (id == cat::kOrchardLeaves) {
      if (m) m->ThongBaoCanvas(ui::tr("harinperennialgarden"));
      return;
    }
    const Maker maker = makerOf(id);
    // Without a known maker there is nowhere to go, so the list stays open.
    if (maker.factory < 0) return;
    // Good 13 gives factory 2 and "congtrinh20", which findMissionTarget reads as id 2.
    const std::string name = "congtrinh" + std::to_string(maker.factory) + "0";
    if (findMissionTarget(name)) {
      Close();
      pointAt(name, false, ui::tr(maker.notice));
    } else {
      Close();
      missing(ui::tr(maker.notice), {true, cat::LoaiBuild::Congtrinh, maker.factory})();
    }
  }
}

}  // namespace olv
