/*
 * Lets the player pick a crop and plant it, with the plant button on the plot that opened the
 * dialog or by dragging a seed over several plots. A button's position among the seeds is the
 * crop's index in the catalog, and idCayTrong holds the chosen index. Opening stores the plot's
 * record before the details are filled, because the yield shown depends on its level. While a tool
 * is dragged, Close() waits for the release.
 */
#include "farm/dialog_trong_nong_san.h"

#include "base/log.h"
#include "buildings/base_build.h"
#include "buildings/info_dialogs.h"
#include "buildings/outside_calls.h"
#include "content/game_content.h"
#include "core/formats.h"
#include "farm/odat.h"
#include "model/crop_rules.h"
#include "state/game_data.h"
#include "ui/slot_style.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/manager.h"

namespace olv {

DialogTrongNongSan* DialogTrongNongSan::instance = nullptr;

void DialogTrongNongSan::awake() {
  instance = this;
  txtNameandAmount = ui::child(node(), "txtNameandAmount");
  txtPrice = ui::child(node(), "txtPrice");
  txtTime = ui::child(node(), "txtTime");
  txtSanLuong = ui::child(node(), "txtSanLuong");
  txtExp = ui::child(node(), "txtExp");
  // Searched under "Detail" because the seed buttons have an "icon" child too.
  icon = ui::sprite(ui::child(node(), "Detail"), "icon");
  btnTrong = ui::button(ui::child(node(), "Detail"), "btnTrong");
  mangIconUnlockHatGiong.clear();
  if (eng::Node* seeds = ui::child(node(), "seeds"))
    for (size_t k = 0; k < seeds->childCount(); ++k) {
      eng::Node* b = seeds->child(k);
      // Stored even without a Button component, so that positions in the list keep matching crop
      // indices.
      mangIconUnlockHatGiong.push_back(b);
      if (eng::Button* btn = b->button())
        btn->addListener([this, k] { ChonHatGiong(static_cast<int>(k)); });
    }
  // Needs the seed list filled above, since it puts a drag tool on each entry.
  attachTools();
  ui::onClick(node(), "btnClose", [this] { Close(); });
  ui::onClick(node(), "btnUpgrade", [this] { mmmBtnUpgrade(); });
  ui::onClick(node(), "btnInfo", [this] { mmmBtnInfo(); });
  showParts(false);
  checkCapDohatGiong();
  idCayTrong = 0;
  ChonHatGiong(0);
}

void DialogTrongNongSan::onDestroy() {
  if (instance == this) instance = nullptr;
}

void DialogTrongNongSan::showParts(bool on) {
  for (size_t i = 0; i < 3; ++i) ui::show(node()->child(i), on);
}

bool DialogTrongNongSan::isOpen() const {
  // A drag makes the parts transparent without deactivating them, so this stays true while a tool
  // is out.
  return node()->child(1) && node()->child(1)->activeSelf();
}

void DialogTrongNongSan::checkCapDohatGiong() {
  const Catalog* c = ctx::catalog();
  PlayerInfo* p = ctx::player();
  if (!c) return;
  const int level = p ? p->mmmItemGetAmount(Items::Level) : 0;
  for (size_t k = 0; k < mangIconUnlockHatGiong.size() && k < c->ns.data.size(); ++k) {
    const cat::NongSan& crop = c->ns.data[k];
    // With capmo 5, level 4 is locked and shows "Lv 5", and level 5 opens the seed. Without a
    // player the level counts as 0.
    const bool locked = level < crop.capmo;
    eng::Node* b = mangIconUnlockHatGiong[k];
    if (eng::Sprite* s = ui::sprite(b, "icon"))
      s->setTexture(locked ? crop.iconShopLock : crop.iconShop);
    // A locked seed names the level that opens it.
    if (eng::Node* lv = ui::child(b, "lv")) {
      ui::show(lv, locked);
      ui::setLabelText(lv, "Lv " + std::to_string(crop.capmo));
    }
  }
}

void DialogTrongNongSan::ChonHatGiong(int id) {
  const Catalog* c = ctx::catalog();
  PlayerInfo* p = ctx::player();
  if (!c || id < 0 || static_cast<size_t>(id) >= c->ns.data.size()) return;
  const cat::NongSan& crop = c->ns.data[static_cast<size_t>(id)];
  // A refusal returns before idCayTrong changes, so the earlier selection and its details stay.
  // The seed drag relies on this to tell whether the seed was accepted.
  if (p && p->mmmItemGetAmount(Items::Level) < crop.capmo) {
    if (Manager* m = ctx::mgr())
      m->ThongBaoCanvas(ui::tr("youneedtoreachlv") + " " + std::to_string(crop.capmo) + " " +
                        ui::tr("togrow") + " " + ui::tr(crop.name));
    return;
  }
  idCayTrong = id;
  const int have = p ? p->mBaseItemNongSan.mmmItemNodeAmount(id) : 0;
  const int cap = p ? p->succhuamax : 0;
  if (txtNameandAmount) {
    ui::setTranslatedText(txtNameandAmount, crop.name);
    // Holding 3 with succhuamax at 50 reads "( 3/50 )" after the name.
    ui::setLabelText(txtNameandAmount, ui::tr(crop.name) + " ( " + std::to_string(have) + "/" +
                                           std::to_string(cap) + " )");
  }
  ui::setLabelText(txtPrice, std::to_string(crop.giamua));
  ui::setLabelText(txtTime, mmmTimeDisplay(std::chrono::seconds(crop.time)));
  // Without a record, as in the call from awake(), the yield is shown for level 1.
  ui::setLabelText(txtSanLuong,
                   std::to_string(cropYieldShown(crop.sanluong, buildingID ? buildingID->mLv : 1)));
  ui::setLabelText(txtExp, std::to_string(crop.exp));
  if (icon) icon->setTexture(crop.iconsanpham);
  for (size_t k = 0; k < mangIconUnlockHatGiong.size(); ++k)
    if (eng::Sprite* bg = mangIconUnlockHatGiong[k]->sprite())
      ui::setSlotBackground(*bg, static_cast<int>(k) == id);
}

void DialogTrongNongSan::HienDialogTrongNongSan(const std::string& nameOdat,
                                                std::shared_ptr<BuildingID> record) {
  base::logLine("HienDialogTrongNongSan = " + nameOdat);
  tenOB = nameOdat;
  Open(std::move(record));
  ChonHatGiong(idCayTrong);
  if (!btnTrong) return;
  // Each opening adds a listener bound to its own plot; without this, one press would also plant
  // on plots opened earlier.
  btnTrong->removeAllListeners();
  // The selection at the moment of the press is planted, on this plot only.
  btnTrong->addListener([this, nameOdat] {
    if (BaseBuild* b = findBuilding(nameOdat))
      if (auto* plot = dynamic_cast<Odat*>(b)) plot->trongCay(idCayTrong);
  });
}

void DialogTrongNongSan::Open(std::shared_ptr<BuildingID> record) {
  buildingID = std::move(record);
  showParts(true);
  checkCapDohatGiong();
  if (Manager* m = ctx::mgr()) {
    m->LockCam();
    m->tatButton();
  }
}

void DialogTrongNongSan::Close() {
  if (duringDrag_.deferClose()) return;
  // With a tutorial step above 0 the parts stay on screen, yet the camera and the buttons are
  // given back below; dong() hides the parts whatever the step.
  if (ctx::tutorialStep() <= 0) showParts(false);
  if (Manager* m = ctx::mgr()) {
    m->UnlockCam();
    m->batButton();
  }
}

void DialogTrongNongSan::dong() { showParts(false); }

// --- Dragging seeds and the sickle --------------------------------------------------------------

void DialogTrongNongSan::attachTools() {
  // The seeds and the sickle each get a copy and so share duringDrag_; the 3 matches the children
  // showParts() switches.
  auto hide = [this](bool on) { duringDrag_.hide(node(), 3, on, [this] { Close(); }); };
  for (size_t k = 0; k < mangIconUnlockHatGiong.size(); ++k) {
    const int id = static_cast<int>(k);
    DragToolHooks seed;
    seed.begin = [this, id] {
      if (ctx::tutorialRuns()) return false;
      // A locked seed says why and stays in the dialog.
      ChonHatGiong(id);
      return idCayTrong == id;
    };
    seed.icon = [id] {
      const Catalog* c = ctx::catalog();
      return c && static_cast<size_t>(id) < c->ns.data.size()
                 ? c->ns.data[static_cast<size_t>(id)].iconShop
                 : std::string();
    };
    seed.wants = [](BaseBuild& b) {
      auto* plot = dynamic_cast<Odat*>(&b);
      // standsBuilt() has checked mBuildingID, so it must come before the read of timeTrong.
      return plot && standsBuilt(*plot) && plot->mBuildingID->timeTrong <= 0;
    };
    // Each plot pays and plants as the plant button would; the first refusal (money) ends it.
    seed.apply = [id](BaseBuild& b) {
      // The cast holds because DragTool::visit() passes on only buildings that wants accepted, and
      // those are plots.
      auto& plot = static_cast<Odat&>(b);
      plot.trongCay(id);
      // Asking growing() after the call tells whether the plot took the seed; false makes the drag
      // stop visiting.
      return plot.growing();
    };
    // No end hook is set for a seed: at the release the dialog shows again unless a plot asked it
    // to close during the drag.
    seed.hideDialog = hide;
    attachDragTool(mangIconUnlockHatGiong[k], std::move(seed));
  }
  attachDragTool(ui::child(node(), "btnSickle"),
                 harvestTool<Odat>("ui/icon_sickle", &Odat::ThuHoach, hide, [this] { Close(); }));
}

void DialogTrongNongSan::mmmBtnUpgrade() {
  if (buildingID) outside().upgradeOpen(*buildingID);
}

void DialogTrongNongSan::mmmBtnInfo() {
  if (DialogInfo::instance) DialogInfo::instance->Open(buildingID);
}

}  // namespace olv
