/*
 * Shows the detail bar of a tapped building, the info dialog with its five-level table, and the
 * demolition prompt. A tap stores its selection in DialogInfo's static fields through SelectOB;
 * Detail::Open keeps the building's record, and its info button passes that record to
 * DialogInfo::Open, which shows the matching section and fills it from the catalog. The demolition
 * prompt remembers an object name and calls DestroyOb on it when confirmed. Each dialog registers
 * itself as instance in awake and is shown or hidden through children 0 and 1 of its node. The
 * small tuHuy behaviour destroys its node after three seconds.
 */
#include "buildings/info_dialogs.h"

#include "buildings/base_build.h"
#include "buildings/dialog_move.h"
#include "buildings/outside_calls.h"
#include "content/game_content.h"
#include "core/formats.h"
#include "model/storage_box.h"
#include "state/building_records.h"
#include "state/player_info.h"
#include "ui/widgets.h"
#include "world/desktop_keys.h"
#include "world/game_context.h"
#include "world/manager.h"

namespace olv {
namespace {

constexpr eng::Color kRowCurrent{53, 219, 11, 255};
constexpr eng::Color kRowOther{255, 255, 255, 255};

// Text child t (1, 2, ...) of level row k (1..5) of a section.
void rowText(eng::Node* section, int k, int t, const std::string& text) {
  // Child 0 of a section is the header, so level k is simply child k. A missing row or cell is
  // skipped, which lets sections have different column counts.
  if (!section) return;
  eng::Node* row = section->child(static_cast<size_t>(k));
  eng::Node* cell = row ? row->child(static_cast<size_t>(t)) : nullptr;
  if (cell)
    if (auto* l = cell->getInChildren<eng::Label>()) l->setText(text);
}

void highlightRows(eng::Node* section, int mLv) {
  if (!section) return;
  // All five rows are tinted on each call because the section is reused for other buildings. Level
  // 3 marks row 3 and resets the rest; a level above 5 marks none.
  for (int k = 1; k <= 5; ++k) {
    eng::Node* row = section->child(static_cast<size_t>(k));
    if (!row) continue;
    if (auto* s = row->sprite()) s->setTint(k == mLv ? kRowCurrent : kRowOther);
  }
}

void headerIcon(eng::Node* section, size_t child, const std::string& texture) {
  eng::Node* header = section ? section->child(0) : nullptr;
  eng::Node* n = header ? header->child(child) : nullptr;
  if (n && n->sprite()) n->sprite()->setTexture(texture);
}

// The building object a record belongs to (the main house carries its scene name).
BaseBuild* buildingOf(const std::shared_ptr<BuildingID>& r) {
  // A record still waiting for its placement has no building to move or put away, so it counts as
  // none.
  if (!r || r->checkXayDung) return nullptr;
  if (r->emBuildType == EmBuildType::MainHouse) return findBuilding("MainHouse");
  const std::string name = BuildingData::mmmNameBuilding(r->emBuildType, r->mID, r->mIndex);
  return name.empty() ? nullptr : findBuilding(name);
}

// Move and Put away of the detail bar and the info dialog: shown for a placed building (Put
// away only for the kinds the storage box takes).
void showBuildingActions(eng::Node* root, const std::shared_ptr<BuildingID>& r) {
  const bool placed = buildingOf(r) != nullptr && !ctx::tutorialRuns();
  ui::show(ui::child(root, "btnMove"), placed);
  // placed is true only for a non-null record, so the short circuit also guards the access to r.
  ui::show(ui::child(root, "btnStore"), placed && model::storable(r->emBuildType));
}

// Starts the building's move once every dialog over the farm is closed (the move bar takes the
// screen, as after a long press).
void moveBuilding(const std::shared_ptr<BuildingID>& r) {
  BaseBuild* b = buildingOf(r);
  if (!b || DialogMove::isOpen || ctx::tutorialRuns()) return;
  // The condition does all the work, hence the empty body. It stops when no dialog is shown, when
  // one refuses to close, or after four, so a dialog that stays up can't hang the loop.
  for (int i = 0; i < 4 && modalShown() && closeTopDialog(); ++i) {
  }
  b->BeginMove();
}

}  // namespace

// --- Detail -----------------------------------------------------------------------------------

Detail* Detail::instance = nullptr;

void Detail::awake() {
  instance = this;
  txtName = ui::label(node(), "txtName");
  txtLevel = ui::label(node(), "txtLevel");
  btnUpgrade = ui::child(node(), "btnUpgrade");
  iconDetail = ui::child(node(), "iconDetail");
  ui::onClick(node(), "btnUpgrade", [this] { mmmBtnUpgrade(); });
  ui::onClick(node(), "btnInfo", [this] { mmmBtnInfo(); });
  ui::onClick(node(), "btnClose", [this] { Close(); });
  ui::onClick(node(), "btnMove", [this] {
    // Close leaves buildingID set, so the record is still there for the move.
    Close();
    moveBuilding(buildingID);
  });
  ui::onClick(node(), "btnStore", [this] {
    if (BaseBuild* b = buildingOf(buildingID)) b->putAwayNow();
  });
  // Only the two children are hidden; the node itself stays active.
  for (size_t i = 0; i < 2; ++i) ui::show(node()->child(i), false);
}

void Detail::onDestroy() {
  // The test matters when another Detail has already registered itself: the old one must not wipe
  // the new pointer.
  if (instance == this) instance = nullptr;
}

void Detail::Open(const std::string& eng, bool checkUpgrade, int level,
                  std::shared_ptr<BuildingID> record) {
  // A null record is allowed: Move and Put away are then hidden, and the upgrade button does
  // nothing.
  buildingID = std::move(record);
  ui::setText(txtName, eng);
  ui::setText(txtLevel, ui::tr("level") + " " + std::to_string(level));
  ui::show(btnUpgrade, checkUpgrade);
  ui::show(iconDetail, checkUpgrade);
  showBuildingActions(node(), buildingID);
  ui::show(node()->child(0), true);
  ui::show(node()->child(1), true);
  // Close makes the matching batButton call, so the bar has to be taken down through Close and not
  // by hiding its children directly.
  if (Manager* m = ctx::mgr()) m->tatButton();
}

void Detail::Close() {
  ui::show(node()->child(0), false);
  ui::show(node()->child(1), false);
  if (Manager* m = ctx::mgr()) m->batButton();
}

// Also false when a parent node is inactive, unlike DialogPhaHuy::isShown, which looks only at the
// panel's own flag.
bool Detail::isShown() const { return node()->child(0) && node()->child(0)->activeInHierarchy(); }

void Detail::mmmBtnUpgrade() {
  // The record alone doesn't say what is improved; that comes from the upgradeChon call made by
  // the tap.
  if (buildingID) outside().upgradeOpen(*buildingID);
}

void Detail::mmmBtnInfo() {
  if (DialogInfo::instance) DialogInfo::instance->Open(buildingID);
}

// --- DialogInfo -------------------------------------------------------------------------------

DialogInfo* DialogInfo::instance = nullptr;
// The selection is static so that a building can set it without having a dialog instance at hand.
// It outlives closing and is replaced by the next SelectOB or by the arrows.
DialogInfo::Loai DialogInfo::loai = DialogInfo::Loai::odat;
int DialogInfo::id = 0;
std::string DialogInfo::tenOB;

void DialogInfo::awake() {
  instance = this;
  txtName = ui::label(node(), "txtName");
  ui::onClick(node(), "btnClose", [this] { Close(); });
  ui::onClick(node(), "btnNext", [this] { Next(); });
  ui::onClick(node(), "btnPrev", [this] { Prev(); });
  ui::onClick(node(), "btnMove", [this] {
    auto r = buildingID;
    Close();
    moveBuilding(r);
  });
  ui::onClick(node(), "btnStore", [this] {
    // The local copy holds the record while its building is being put away. When putAwayNow
    // returns false, the dialogs stay open.
    auto r = buildingID;
    BaseBuild* b = buildingOf(r);
    if (!b) return;
    // The building's own dialog under this one goes with it.
    if (b->putAwayNow())
      for (int i = 0; i < 4 && modalShown() && closeTopDialog(); ++i) {
      }
  });
  for (size_t i = 0; i < 2; ++i) ui::show(node()->child(i), false);
}

void DialogInfo::onDestroy() {
  if (instance == this) instance = nullptr;
}

// Only stores the selection; nothing is redrawn until the next Open or fill.
void DialogInfo::SelectOB(const std::string& name, Loai select, int idchon) {
  loai = select;
  tenOB = name;
  id = idchon;
}

eng::Node* DialogInfo::section(Loai l) const {
  // The Loai value is used as the index, so this order must match the enum. A new kind needs a
  // name here and a higher bound in the loops of Open and Close.
  static const char* names[] = {"infoField",  "infoNhaKho",    "infoNhaDan",  "infoNhaMay",
                                "infochuong", "infoCayLauNam", "infotrangtri"};
  return ui::child(node(), names[static_cast<int>(l)]);
}

void DialogInfo::Open(std::shared_ptr<BuildingID> record) {
  buildingID = std::move(record);
  // A factory opens on its first product; an index left over from another factory could lie beyond
  // this one's list.
  idspNhaMay = 0;
  ui::show(node()->child(0), true);
  ui::show(node()->child(1), true);
  for (int l = 0; l <= 6; ++l)
    ui::show(section(static_cast<Loai>(l)), static_cast<Loai>(l) == loai);
  fill();
  showBuildingActions(node(), buildingID);
  // Paired with UnlockCam in Close; hiding the children any other way would leave the camera
  // locked.
  if (Manager* m = ctx::mgr()) m->LockCam();
}

void DialogInfo::Close() {
  ui::show(node()->child(0), false);
  ui::show(node()->child(1), false);
  if (Manager* m = ctx::mgr()) m->UnlockCam();
  for (int l = 0; l <= 6; ++l) ui::show(section(static_cast<Loai>(l)), false);
}

// Redraws the current section from loai, id and, for factories, idspNhaMay. The building's level
// changes no figure, it only selects the highlighted row. An index outside the catalog returns
// early and leaves the texts as they were. Open and the arrows both end here.
void DialogInfo::fill() {
  const Catalog* c = ctx::catalog();
  if (!c) return;
  eng::Node* s = section(loai);
  // A negative id becomes a huge index in this cast, so the cases that use it check the range
  // before they read a row.
  const auto at = static_cast<size_t>(id);
  const int mLv = buildingID ? buildingID->mLv : 1;
  switch (loai) {
    case Loai::odat:
      if (id < 0 || at >= c->ns.data.size()) return;
      {
        const auto& r = c->ns.data[at];
        ui::setText(txtName, ui::tr(r.name));
        for (const char* n : {"icon1", "icon2"})
          if (auto* i = ui::sprite(node(), n)) i->setTexture(r.iconShop);
        for (int k = 1; k <= 5; ++k) {
          rowText(s, k, 1, "-" + std::to_string(r.giamua));
          rowText(s, k, 2, mmmTimeDisplay(std::chrono::seconds(r.time)));
          // The yield grows by one per level: a sanluong of 2 gives +2 in row 1 and +6 in row 5.
          // Price, time and experience are the same in all rows.
          rowText(s, k, 3, "+" + std::to_string(r.sanluong + k - 1));
          rowText(s, k, 4, "+" + std::to_string(r.exp));
        }
      }
      break;
    case Loai::nhadan:
      // The house is fixed at row 1 of the constructions, so id isn't used here; the size test
      // covers a shorter catalog. The worker counts come from houseWorkers, not from the row.
      if (c->ct.data.size() > 1) ui::setText(txtName, ui::tr(c->ct.data[1].name));
      for (int k = 1; k <= 5; ++k) rowText(s, k, 1, std::to_string(houseWorkers(k)));
      break;
    case Loai::nhamay: {
      if (id < 0 || at >= c->ct.data.size()) return;
      const auto& vps = c->ct.data[at].vp;
      if (idspNhaMay < 0 || static_cast<size_t>(idspNhaMay) >= vps.size()) return;
      const auto& vp = vps[static_cast<size_t>(idspNhaMay)];
      ui::setText(txtName, ui::tr(vp.namevp));
      headerIcon(s, 2, vp.iconOpen);
      for (int k = 1; k <= 5; ++k) {
        // Each level takes ten seconds off: 120 seconds gives 120, 110, 100, 90 and 80. The
        // product's time must be above 40 for the last row to stay positive.
        rowText(s, k, 1, mmmTimeDisplay(std::chrono::seconds(vp.timesanxuat - 10 * (k - 1))));
        rowText(s, k, 2, "+" + std::to_string(vp.sanluong));
        rowText(s, k, 3, "+" + std::to_string(vp.exp));
      }
      break;
    }
    case Loai::chuongvatnuoi: {
      if (id < 0 || at >= c->vn.data.size()) return;
      const auto& r = c->vn.data[at];
      ui::setText(txtName, ui::tr(r.name));
      headerIcon(s, 1, r.iconThucAn);
      headerIcon(s, 3, r.iconsanpham);
      for (int k = 1; k <= 5; ++k) {
        // This column is a fixed text and doesn't follow the catalog, so a change of the real
        // amount has to be repeated here.
        rowText(s, k, 1, "-5");
        rowText(s, k, 2, mmmTimeDisplay(std::chrono::seconds(r.time)));
        // Both yields, this one and the next, rise by one per level, while time and experience
        // stay the same.
        rowText(s, k, 3, "+" + std::to_string(r.sanluong + k - 1));
        rowText(s, k, 4, "+" + std::to_string(r.sanluongphan + k - 1));
        rowText(s, k, 5, "+" + std::to_string(r.exp));
      }
      break;
    }
    case Loai::caylaunam: {
      if (id < 0 || at >= c->cln.data.size()) return;
      const auto& r = c->cln.data[at];
      ui::setText(txtName, ui::tr(r.name));
      headerIcon(s, 2, r.iconsanpham);
      for (int k = 1; k <= 5; ++k) {
        rowText(s, k, 1, mmmTimeDisplay(std::chrono::seconds(r.time)));
        // Here too the two yields rise by one per level from their catalog values; only they
        // differ between the rows.
        rowText(s, k, 2, "+" + std::to_string(r.sanluong + k - 1));
        rowText(s, k, 3, "+" + std::to_string(r.slLaKho + k - 1));
        rowText(s, k, 4, "+" + std::to_string(r.exp));
      }
      break;
    }
    case Loai::trangtri: {
      if (id < 0 || at >= c->tt.data.size()) return;
      const auto& r = c->tt.data[at];
      ui::setText(txtName, ui::tr(r.name));
      if (eng::Node* first = s ? s->child(1) : nullptr)
        if (auto* l = first->getInChildren<eng::Label>())
          l->setText("+" + std::to_string(r.energy));
      // A decoration has a single value and no level rows, so it returns past the highlighting
      // below.
      return;
    }
    case Loai::nhakho:
      return;
  }
  highlightRows(s, mLv);
}

bool DialogInfo::stepPlaced(int delta) {
  // Houses and decorations: one catalog row each to show, so the arrows go through the player's
  // own buildings of that kind, each with its level.
  if (loai != Loai::nhadan && loai != Loai::trangtri) return false;
  PlayerInfo* p = ctx::player();
  if (!p) return true;
  std::vector<std::shared_ptr<BuildingID>> placed;
  for (const auto& r : p->mBuildingData.arrBuildingID) {
    if (!r || r->checkXayDung) continue;
    // Other buildings share the Congtrinh kind, so the row must be 1 as well for a record to count
    // as a house.
    const bool house = r->emBuildType == EmBuildType::Congtrinh && r->mID == 1;
    if ((loai == Loai::nhadan && house) ||
        (loai == Loai::trangtri && r->emBuildType == EmBuildType::Trangtri))
      placed.push_back(r);
  }
  // The current position is found by comparing object names with tenOB. It stays -1 when the
  // selected building isn't among the placed ones, and the arrows then do nothing.
  int at = -1;
  for (size_t i = 0; i < placed.size(); ++i)
    if (BuildingData::mmmNameBuilding(placed[i]->emBuildType, placed[i]->mID, placed[i]->mIndex) ==
        tenOB)
      at = static_cast<int>(i);
  const int to = at + delta;
  // There is no wrap-around: with three buildings, a step of 1 from index 2 gives 3, which equals
  // the size and is refused.
  if (at < 0 || to < 0 || to >= static_cast<int>(placed.size())) return true;
  const auto& r = placed[static_cast<size_t>(to)];
  // Record and name change together: Move and Put away act on the record, and the next step
  // searches by the name.
  buildingID = r;
  tenOB = BuildingData::mmmNameBuilding(r->emBuildType, r->mID, r->mIndex);
  // Houses all show the same catalog row, so only decorations need a new id.
  if (loai == Loai::trangtri) id = r->mID;
  fill();
  return true;
}

void DialogInfo::Next() {
  const Catalog* c = ctx::catalog();
  if (!c || stepPlaced(1)) return;
  if (loai == Loai::nhamay && id >= 0 && static_cast<size_t>(id) < c->ct.data.size()) {
    // The size is cast to int before the subtraction, so an empty list gives -1 and not a huge
    // unsigned number. With three products the last step goes from index 1 to 2.
    if (idspNhaMay < static_cast<int>(c->ct.data[static_cast<size_t>(id)].vp.size()) - 1) {
      ++idspNhaMay;
      fill();
    }
  } else if (loai == Loai::odat && id < static_cast<int>(c->ns.data.size()) - 1) {
    ++id;
    fill();
  }
}

void DialogInfo::Prev() {
  if (stepPlaced(-1)) return;
  // Going back needs no catalog, since the lower bound is 0 for products and fields alike.
  if (loai == Loai::nhamay && idspNhaMay > 0) {
    --idspNhaMay;
    fill();
  } else if (loai == Loai::odat && id > 0) {
    --id;
    fill();
  }
}

// --- DialogPhaHuy -----------------------------------------------------------------------------

DialogPhaHuy* DialogPhaHuy::instance = nullptr;

void DialogPhaHuy::awake() {
  instance = this;
  icon = ui::sprite(node(), "icon");
  txtmoney = ui::label(node(), "txtmoney");
  txtcongNhan = ui::label(node(), "txtcongNhan");
  workerLine = ui::child(node(), "workers");
  ui::onClick(node(), "btnPhaHuy", [this] { phahuy(); });
  ui::onClick(node(), "btnCancel", [this] { cancel(); });
  for (size_t i = 0; i < 2; ++i) ui::show(node()->child(i), false);
}

void DialogPhaHuy::onDestroy() {
  if (instance == this) instance = nullptr;
}

bool DialogPhaHuy::isShown() const {
  eng::Node* p = node()->child(1);
  return p && p->activeSelf();
}

void DialogPhaHuy::HienThongTin(PhaHuyLoai loai, int id, const std::string& tenOB,
                                std::shared_ptr<BuildingID> record) {
  buildingID = std::move(record);
  ui::show(node()->child(0), true);
  ui::show(node()->child(1), true);
  outside().soundClick();
  // Stored before the early returns below, so the confirm button addresses this building even when
  // the catalog has no costs for it.
  tendoiTuong = tenOB;
  const Catalog* c = ctx::catalog();
  if (!c) return;
  // Indexed by the PhaHuyLoai value, so the order must follow that enum.
  static const BuildKind kinds[] = {BuildKind::NhaMay, BuildKind::ChuongVatNuoi,
                                    BuildKind::CayLauNam, BuildKind::VatTrangTri};
  // The house shows what its demolition takes; other constructions what they give back.
  BuildKind kind = kinds[static_cast<int>(loai)];
  // Row 1 of the constructions is the small house, whose costs and refund are looked up under its
  // own kind.
  if (loai == PhaHuyLoai::congtrinh && id == 1) kind = BuildKind::SmallHouse;
  const BuildCosts k = costsOf(*c, kind, id);
  if (!k.found) return;
  const int mLv = buildingID ? buildingID->mLv : 1;
  // The amount shown is ten below the usd of the costs: 50 is shown as +40.
  ui::setText(txtmoney, "+" + std::to_string(k.usd - 10));
  if (icon) icon->setTexture(k.iconshop);
  ui::show(workerLine, loai == PhaHuyLoai::congtrinh);
  if (loai == PhaHuyLoai::congtrinh) {
    const Refund r = demolitionRefund(kind, k, mLv);
    // The sign is written separately so that gains get a plus: -4 prints as -4, 4 as +4 and 0 as
    // +0.
    ui::setText(txtcongNhan, (r.workers < 0 ? "-" : "+") +
                                 std::to_string(r.workers < 0 ? -r.workers : r.workers));
  }
}

// The building is reached by name when the button is pressed, not through a kept pointer. This
// prompt doesn't close itself here: SmallHouse::DestroyOb closes it on success, and when too few
// workers are free it returns before that.
void DialogPhaHuy::phahuy() { invokeOnBuilding(tendoiTuong, "DestroyOb"); }

void DialogPhaHuy::cancel() { Close(); }

void DialogPhaHuy::Close() {
  // Static and tolerant of a missing dialog, so a building can call it during its own demolition
  // without checking first.
  if (!instance) return;
  ui::show(instance->node()->child(0), false);
  ui::show(instance->node()->child(1), false);
  outside().soundClick();
}

// --- tuHuy ------------------------------------------------------------------------------------

void tuHuy::start() { node()->destroy(3.0); }

}  // namespace olv
