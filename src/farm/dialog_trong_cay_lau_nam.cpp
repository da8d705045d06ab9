/*
 * Runs the dialog of one growing orchard: Open() takes the tree's name, catalog index and building
 * record, and the buttons act on that tree. The fertilise, coin and video actions find the tree by
 * name when they run instead of keeping a pointer to it. Finishing for coins passes the spend
 * confirmation and the model before the tree's Skip(), while a video reward calls Skip() directly.
 * The harvest icon's tap works without the dialog.
 */
#include "farm/dialog_trong_cay_lau_nam.h"

#include "buildings/base_build.h"
#include "buildings/info_dialogs.h"
#include "buildings/outside_calls.h"
#include "content/game_content.h"
#include "core/notice.h"
#include "core/qen_system.h"
#include "farm/cay_lau_nam.h"
#include "model/growth.h"
#include "state/game_data.h"
#include "ui/spend_confirm.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/manager.h"

namespace olv {
namespace {
constexpr size_t kParts = 3, kFertiliserPanel = 2;

// Built on the first call, so the initialiser of mKey below can already use it. isOpenOn()
// compares names with this value, so no orchard may be called "a".
const std::string& closedName() {
  static const std::string kClosed(1, 'a');
  return kClosed;
}

int fertiliserHeld() {
  PlayerInfo* p = ctx::player();
  return p ? p->mBaseItemNhamay.mmmItemNodeAmount(cat::kOrchardFertiliser) : 0;
}
}  // namespace

DialogTrongCayLauNam* DialogTrongCayLauNam::instance = nullptr;
std::string DialogTrongCayLauNam::mKey = closedName();

void DialogTrongCayLauNam::awake() {
  instance = this;
  mKey = closedName();
  txtName = ui::label(node(), "txtName");
  txtTime = ui::label(node(), "txtTime");
  txtCoin = ui::label(node(), "txtCoin");
  txtSLPhanbon = ui::label(node(), "txtSLPhanbon");
  imgSp = ui::sprite(node(), "imgSp");
  imgFill = ui::sprite(node(), "imgFill");
  ui::onClick(node(), "btnPhanBon", [this] { btnCHonPhanBon(); });
  ui::onClick(node(), "btnDungPhanBon", [this] { dungPhanBon(); });
  ui::onClick(node(), "btnDungVang", [this] { dungVang(); });
  ui::onClick(node(), "btnSkipAd", [this] { dungAd(); });
  ui::onClick(node(), "btnUpgrade", [this] { mmmBtnUpgrade(); });
  ui::onClick(node(), "btnInfo", [this] { mmmBtnInfo(); });
  ui::onClick(node(), "btnClose", [this] { Close(); });
  attachBasket();
  for (size_t i = 0; i < kParts; ++i) ui::show(node()->child(i), false);
}

void DialogTrongCayLauNam::attachBasket() {
  // DragTool::finish() first reports the release to the hide hook, which clears the dragging
  // state, and then calls the end hook, so the Close() after a harvest is not deferred again.
  attachDragTool(ui::child(node(), "btnBasket"),
                 harvestTool<CayLauNam>(
                     "ui/icon_basket", &CayLauNam::thuhoach,
                     [this](bool on) { duringDrag_.hide(node(), kParts, on, [this] { Close(); }); },
                     [this] { Close(); }));
}

void DialogTrongCayLauNam::onDestroy() {
  if (instance == this) instance = nullptr;
  mKey = closedName();
}

void DialogTrongCayLauNam::Open(const std::string& name, int id,
                                std::shared_ptr<BuildingID> buildingIDX) {
  buildingID = std::move(buildingIDX);
  idCay = id;
  mKey = name;
  // Close() resets mKey but leaves tenCay, so a coin confirmation that ends after the dialog
  // closed still finds its tree.
  tenCay = name;
  ui::show(node()->child(0), true);
  ui::show(node()->child(1), true);
  ui::show(node()->child(kFertiliserPanel), false);
  ShowDetail();
  if (Manager* m = ctx::mgr()) m->tatButton();
}

void DialogTrongCayLauNam::ShowDetail() {
  const Catalog* c = ctx::catalog();
  // An index outside the catalog leaves the name and picture as they were; the price and the
  // fertiliser count are refreshed all the same.
  if (c && idCay >= 0 && static_cast<size_t>(idCay) < c->cln.data.size()) {
    const cat::CayLauNam& r = c->cln.data[static_cast<size_t>(idCay)];
    const int lv = buildingID ? buildingID->mLv : 1;
    ui::setText(txtName, ui::tr(r.name) + "-" + ui::tr("Level") + " " + std::to_string(lv));
    if (imgSp) imgSp->setTexture(r.iconsanpham);
  }
  ui::setText(txtCoin, std::to_string(vang));
  ui::setText(txtSLPhanbon, std::to_string(fertiliserHeld()) + "/1");
}

void DialogTrongCayLauNam::Close() {
  // During a basket drag this returns with mKey still set, and DialogDuringDrag::hide() calls
  // Close() again at the release.
  if (duringDrag_.deferClose()) return;
  for (size_t i = 0; i < kParts; ++i) ui::show(node()->child(i), false);
  mKey = closedName();
  if (Manager* m = ctx::mgr()) m->batButton();
}

void DialogTrongCayLauNam::btnCHonPhanBon() {
  outside().soundClick();
  // A record already marked isPhanbon gets a notice and the panel stays shut. Otherwise the panel
  // opens even with none held, reading "0/1".
  if (buildingID && buildingID->isPhanbon) {
    if (Manager* m = ctx::mgr()) m->ThongBaoCanvas(ui::tr("usedfertilizer"));
    return;
  }
  ui::setText(txtSLPhanbon, std::to_string(fertiliserHeld()) + "/1");
  ui::show(node()->child(kFertiliserPanel), true);
}

void DialogTrongCayLauNam::dungPhanBon() {
  // The tree takes it through the model, which says when none is held.
  invokeOnBuilding(tenCay, "DungPhanBon");
}

void DialogTrongCayLauNam::dungVang() {
  ui::spendCoins(vang, [this] {
    PlayerInfo* p = ctx::player();
    // A name that finds no building and one that finds another kind both give null here, so one
    // check covers both.
    auto* tree = dynamic_cast<CayLauNam*>(findBuilding(tenCay));
    // Coins go only for a tree that is still growing: the price would buy nothing otherwise.
    if (!p || !tree || !tree->growing() || !tree->mBuildingID) return;
    // A refusal returns before Skip(), and the model's notice is shown if it has one.
    const auto done = model::skipCycle(*p, *tree->mBuildingID, ctx::now());
    if (!done) {
      if (!done.notice().empty()) showTranslatedNotice(done.notice());
      return;
    }
    QenSystem::mmmEventCall(QenSystem::EVENT_UITEXT);
    tree->Skip();
  });
}

void DialogTrongCayLauNam::dungAd() {
  // Copied so that the reward goes to the tree the video was started for, even if the dialog has
  // been opened on another meanwhile.
  const std::string name = tenCay;
  outside().showRewardAds(
      [] {
        if (Manager* m = ctx::mgr()) m->ThongBaoCanvas(ui::tr("tainrpta"));
      },
      [name] { invokeOnBuilding(name, "Skip"); });
}

void DialogTrongCayLauNam::mmmBtnUpgrade() {
  if (buildingID) outside().upgradeOpen(*buildingID);
}

void DialogTrongCayLauNam::mmmBtnInfo() {
  if (DialogInfo::instance) DialogInfo::instance->Open(buildingID);
}

// --- IconThuHoach -----------------------------------------------------------------------------

void IconThuHoach::onClick(const eng::PointerEvent& e) {
  if (e.overUI) return;
  // Climbs from the icon to the nearest tree above it. That tree takes the tap even when neither
  // case applies, as while it is growing and not yet ripe.
  for (eng::Node* n = node()->parent(); n; n = n->parent())
    if (auto* tree = n->get<CayLauNam>()) {
      // The icon also stands over a tree that never started: there it starts the first cycle.
      if (tree->ripe())
        tree->thuhoach();
      else if (!tree->growing() && tree->mBuildingID && tree->mBuildingID->mTimeXayDung <= 0)
        tree->trongcay();
      return;
    }
}

}  // namespace olv
