/*
 * Runs the dialog that feeds one animal pen, and the tap that collects from a pen. Open stores the
 * pen's name and record, chonThucAn fills the detail for one feed and remembers it in idthucan,
 * and btnChoAn compares that with the pen's animal id before it calls the pen by name. The feeds
 * can also be dragged over pens through hooks that reuse chonThucAn and the pen's own feeding
 * method, so the rules of a meal stay with the pen. awake comes first, since it sets instance and
 * the labels and sprites written later.
 */
#include "farm/dialog_cho_vat_nuoi_an.h"

#include "buildings/base_build.h"
#include "buildings/info_dialogs.h"
#include "buildings/outside_calls.h"
#include "content/game_content.h"
#include "core/formats.h"
#include "farm/chuong_vat_nuoi.h"
#include "farm/yield_rules.h"
#include "model/crop_rules.h"
#include "state/game_data.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/manager.h"

namespace olv {
namespace {
constexpr size_t kParts = 3;

// An id is an index into the animal table. Without a catalog, or for an id outside the table, the
// result is null, so callers test it before use.
const cat::VatNuoi* animal(int id) {
  const Catalog* c = ctx::catalog();
  if (!c || id < 0 || static_cast<size_t>(id) >= c->vn.data.size()) return nullptr;
  return &c->vn.data[static_cast<size_t>(id)];
}
}  // namespace

DialogChoVatNuoiAn* DialogChoVatNuoiAn::instance = nullptr;

void DialogChoVatNuoiAn::awake() {
  instance = this;
  txtName = ui::label(node(), "txtName");
  txttime = ui::label(node(), "txttime");
  txtslNl = ui::label(node(), "txtslNl");
  txtslSP1 = ui::label(node(), "txtslSP1");
  txtslSP2 = ui::label(node(), "txtslSP2");
  txtExp = ui::label(node(), "txtExp");
  imgNL = ui::sprite(node(), "imgNL");
  imgSP1 = ui::sprite(node(), "imgSP1");
  // The number k is both the suffix of the button's node name and the animal's index in the
  // catalog, so "feed2" selects animal 2. The two orders have to stay the same.
  for (int k = 0; k < kFeeds; ++k) {
    const std::string name = "feed" + std::to_string(k);
    if (eng::Node* b = ui::child(node(), name.c_str())) {
      mangIcon[static_cast<size_t>(k)] = ui::sprite(b, "icon");
      ui::onClick(node(), name.c_str(), [this, k] { chonThucAn(k); });
    }
  }
  attachFeeds();
  ui::onClick(node(), "btnChoAn", [this] { btnChoAn(); });
  ui::onClick(node(), "btnUpgrade", [this] { mmmUpgrade(); });
  ui::onClick(node(), "btnInfo", [this] { mmmBtnInfo(); });
  ui::onClick(node(), "btnClose", [this] { Close(); });
  showParts(false);
}

void DialogChoVatNuoiAn::onDestroy() {
  // Clears the pointer only if it still names this dialog, so one that has taken over in the
  // meantime stays reachable.
  if (instance == this) instance = nullptr;
}

void DialogChoVatNuoiAn::showParts(bool on) {
  for (size_t i = 0; i < kParts; ++i) ui::show(node()->child(i), on);
}

bool DialogChoVatNuoiAn::isOpen() const {
  eng::Node* d = node()->child(1);
  return d && d->activeSelf();
}

void DialogChoVatNuoiAn::Open(const std::string& name, std::shared_ptr<BuildingID> buildingIDX) {
  tenChuong = name;
  buildingID = std::move(buildingIDX);
  idChuong = buildingID ? buildingID->mID : 0;
  showParts(true);
  CheckUnLock();
  // Paired with batButton in dong. A way of closing that bypasses dong would leave this call
  // unmatched.
  if (Manager* m = ctx::mgr()) m->tatButton();
}

void DialogChoVatNuoiAn::CheckUnLock() {
  const int level = ctx::amount(Items::Level);
  for (int k = 0; k < kFeeds; ++k) {
    eng::Sprite* icon = mangIcon[static_cast<size_t>(k)];
    const cat::VatNuoi* a = animal(k);
    if (!icon || !a) continue;
    // With capmo 5, level 4 shows the lock picture and level 5 the feed itself, the same limit as
    // in chonThucAn.
    icon->setTexture(level < a->capmo ? a->iconThucanLock : a->iconThucAn);
  }
}

void DialogChoVatNuoiAn::chonThucAn(int id) {
  const cat::VatNuoi* a = animal(id);
  if (!a) return;
  if (ctx::amount(Items::Level) < a->capmo) {
    if (Manager* m = ctx::mgr())
      m->ThongBaoCanvas(ui::tr(a->nameThucan) + " " + ui::tr("unlockwhenrealevel") + " " +
                        std::to_string(a->capmo));
    return;
  }
  // Set only after the lock test, so tapping a locked feed leaves the earlier selection and its
  // detail in place.
  idthucan = id;
  PlayerInfo* p = ctx::player();
  const int held = p ? p->mBaseItemNhamay.mmmItemNodeAmount(feedOf(id)) : 0;
  const int cap = p ? p->succhuamax : 0;
  ui::setText(txtName, ui::tr(a->nameThucan) + " ( " + std::to_string(held) + "/" +
                           std::to_string(cap) + " )");
  ui::setText(txttime, mmmTimeDisplay(std::chrono::seconds(a->time)));
  ui::setText(txtslNl, std::to_string(kFeedPerMeal));
  const int lv = buildingID ? buildingID->mLv : 1;
  // The yields depend on the pen's level as well as the animal; without a record level 1 is used.
  const PenCollection c = penCollection(a->sanluong, a->sanluongphan, lv);
  ui::setText(txtslSP1, std::to_string(c.product));
  ui::setText(txtslSP2, std::to_string(c.manure));
  ui::setText(txtExp, std::to_string(a->exp));
  if (imgNL) imgNL->setTexture(a->iconThucAn);
  if (imgSP1) imgSP1->setTexture(a->iconsanpham);
  // The selected feed stands out among the six.
  for (int k = 0; k < kFeeds; ++k)
    if (eng::Node* b = ui::child(node(), ("feed" + std::to_string(k)).c_str()))
      if (eng::Node* mark = b->findChild("selected")) mark->setActive(k == id);
  outside().soundClick();
}

void DialogChoVatNuoiAn::btnChoAn() {
  // Pens and feeds share one numbering: a pen with id 2 takes feed 2 and no other.
  if (idChuong == idthucan) {
    invokeOnBuilding(tenChuong, "choVatNuoiAn");
    return;
  }
  if (Manager* m = ctx::mgr()) m->ThongBaoCanvas(ui::tr("petscannoteatthisfood"));
}

void DialogChoVatNuoiAn::Close() {
  if (ctx::tutorialRuns()) return;
  dong();
}

void DialogChoVatNuoiAn::dong() {
  // When this answers true the dialog stays as it is for now. attachFeeds hands dong to the same
  // duringDrag_ as a callback.
  if (duringDrag_.deferClose()) return;
  showParts(false);
  if (Manager* m = ctx::mgr()) m->batButton();
}

void DialogChoVatNuoiAn::mmmUpgrade() {
  if (buildingID) outside().upgradeOpen(*buildingID);
}

void DialogChoVatNuoiAn::mmmBtnInfo() {
  if (DialogInfo::instance) DialogInfo::instance->Open(buildingID);
}

// A feed dragged over the pens feeds each hungry pen of its animal, as the feed button would,
// until the feed runs out.
void DialogChoVatNuoiAn::attachFeeds() {
  for (int k = 0; k < kFeeds; ++k) {
    DragToolHooks feed;
    feed.begin = [this, k] {
      if (ctx::tutorialRuns()) return false;
      chonThucAn(k);
      // Both tests are needed: idthucan starts at 0, so a refused tap on a locked feed 0 would
      // still leave idthucan equal to k, and only the level test stops the drag.
      return idthucan == k && ctx::amount(Items::Level) >= (animal(k) ? animal(k)->capmo : 0);
    };
    feed.icon = [k] { return animal(k) ? animal(k)->iconThucAn : std::string(); };
    feed.wants = [k](BaseBuild& b) {
      // The cast filters out other kinds of building. The static_cast in apply relies on this test
      // having accepted the building first.
      auto* pen = dynamic_cast<ChuongVatNuoi*>(&b);
      return pen && standsBuilt(*pen) && pen->mBuildingID->mID == k && pen->hungry();
    };
    feed.apply = [](BaseBuild& b) {
      auto& pen = static_cast<ChuongVatNuoi&>(b);
      pen.choVatNuoiAn();
      // choVatNuoiAn returns nothing, so the pen's state afterwards tells whether the meal was
      // taken; a pen still hungry counts as not fed.
      return !pen.hungry();
    };
    feed.hideDialog = [this](bool on) { duringDrag_.hide(node(), kParts, on, [this] { dong(); }); };
    attachDragTool(ui::child(node(), ("feed" + std::to_string(k)).c_str()), std::move(feed));
  }
}

// --- IconSanPham ------------------------------------------------------------------------------

void IconSanPham::onClick(const eng::PointerEvent& e) {
  if (e.overUI) return;
  // The icon sits somewhere below the pen in the node tree, so the search climbs to the nearest
  // ancestor that has a pen and stops there.
  for (eng::Node* n = node()->parent(); n; n = n->parent())
    if (auto* pen = n->get<ChuongVatNuoi>()) {
      pen->thuHoach();
      return;
    }
}

}  // namespace olv
