/*
 * Lists the goods held in the four inventories and runs the dialog that sells them. Opening starts
 * the one-second tick, rebuilds the rows from the player and the catalog, and selects the first
 * row; a click on a row comes back through the dialog's static instance. The selection fields hold
 * the chosen good, its quantity and its price, and a sale passes them to the model, after which
 * the labels are read again from the player. The tick swaps the sell and speed-up controls
 * according to the player's lock time. The dialog's node stays active when closed, since only the
 * panel and the dimmer are hidden.
 */
#include "storage/warehouse.h"

#include "base/log.h"
#include "buildings/dialog_shop.h"
#include "buildings/houses.h"
#include "buildings/outside_calls.h"
#include "buildings/timer_dialogs.h"
#include "content/game_content.h"
#include "core/localization.h"
#include "core/notice.h"
#include "engine/templates.h"
#include "model/sales.h"
#include "state/game_data.h"
#include "ui/card_grid.h"
#include "ui/slot_style.h"
#include "ui/spend_confirm.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/hud_actions.h"
#include "world/manager.h"

namespace olv {

// --- Rules ------------------------------------------------------------------------------------

std::string warehouseFillText(const PlayerInfo& p) {
  return std::to_string(p.succhua) + "/" + std::to_string(p.succhuamax);
}

// A good's id is its position in its table, so each table's size is the number of ids to scan.
WarehouseScan scanOf(const Catalog& c) {
  return {static_cast<int>(c.ns.data.size()), static_cast<int>(c.cln.data.size()),
          static_cast<int>(c.vn.data.size()), static_cast<int>(c.manager.mangTenSPNhaMay.size())};
}

std::vector<WarehouseRow> warehouseRows(PlayerInfo& p, const WarehouseScan& scan) {
  std::vector<WarehouseRow> rows;
  const std::pair<const char*, int> order[] = {{kLoaiNongSan, scan.nongSan},
                                               {kLoaiCayLauNam, scan.cayLauNam},
                                               {kLoaiVatNuoi, scan.vatNuoi},
                                               {kLoaiNhaMay, scan.nhaMay}};
  // The inventory pointer is used without a test, so each kind listed above must be one that
  // inventoryOf knows.
  for (const auto& [loai, count] : order) {
    BaseItem* inv = inventoryOf(p, loai);
    for (int id = 0; id < count; ++id) {
      const int amount = inv->mmmItemNodeAmount(id);
      if (amount > 0) rows.push_back({id, loai, amount});
    }
  }
  return rows;
}

// --- DialogKhoItem ----------------------------------------------------------------------------

void DialogKhoItem::bind() {
  // Both awake and mmmInit come through here; without the flag the button would get a second
  // listener and one click would select twice.
  if (bound_) return;
  bound_ = true;
  mTextName = ui::child(node(), "txtName");
  mIcon = ui::sprite(node(), "icon");
  mTextAmount = ui::label(node(), "txtAmount");
  mImgBg = node()->sprite();
  if (eng::Button* b = node()->button()) b->addListener([this] { mmmBtn(); });
}

void DialogKhoItem::awake() { bind(); }

void DialogKhoItem::mmmInit(int mIDX, const std::string& mLoaiX, int mSTTX,
                            const std::string& mName, const std::string& mSpriIcon,
                            const std::string& mItemAmount) {
  // A row is filled as soon as it is built, which can be before it wakes.
  bind();
  mID = mIDX;
  mLoai = mLoaiX;
  mSTT = mSTTX;
  ui::setTranslatedText(mTextName, mName);
  // A good with no icon name keeps the picture already on the row.
  if (mIcon && !mSpriIcon.empty()) mIcon->setTexture(mSpriIcon);
  ui::setText(mTextAmount, mItemAmount);
}

void DialogKhoItem::mmmBgChange(const std::string& texture) {
  bind();
  if (mImgBg) ui::setSlotTexture(*mImgBg, texture);
}

void DialogKhoItem::mmmBtn() {
  if (DialogKho::instance) DialogKho::instance->SelectItem(mID, mLoai, mSTT);
}

// --- DialogKho --------------------------------------------------------------------------------

DialogKho* DialogKho::instance = nullptr;

// The listener and the tick callback are built once and kept as members, so the handle removed
// later is the same one that was added.
DialogKho::DialogKho()
    : uiListener_(QenSystem::Listener::of(this, &DialogKho::checkTotal)),
      tick_(QenSystem::TickCallback::of(this, &DialogKho::mUpdate1S)) {}

// An argument the template leaves out keeps the member's current value, so a list length stays at
// -1 and SetItem uses the catalog's size.
void DialogKho::configure(eng::TemplateArgs& args) {
  select = args.getString("select", select);
  unselect = args.getString("unselect", unselect);
  rowTemplate = args.getString("rowTemplate", rowTemplate);
  mangNongSan = args.getInt("mangNongSan", mangNongSan);
  mangCaylauNam = args.getInt("mangCaylauNam", mangCaylauNam);
  mangVatNuoi = args.getInt("mangVatNuoi", mangVatNuoi);
  mangSPNHAMAY = args.getInt("mangSPNHAMAY", mangSPNHAMAY);
}

void DialogKho::awake() {
  instance = this;
  mPanel = ui::child(node(), "dialogDepot");
  mDim = ui::child(node(), "dim");
  mGoSell = ui::child(node(), "mGoSell");
  mGoSpeepup = ui::child(node(), "mGoSpeepup");
  mContent = ui::child(node(), "Content");
  mEmpty = ui::child(node(), "txtEmpty");
  mDetail = ui::child(node(), "detail");
  txtName = ui::child(node(), "txtName");
  txtSlItem = ui::child(node(), "txtSlItem");
  txtGia = ui::child(node(), "txtGia");
  txtSlKho = ui::child(node(), "txtSlKho");
  txtTotalCoin = ui::child(node(), "txtTotalCoin");
  txtTotalUSD = ui::child(node(), "txtTotalUSD");
  mTextTime = ui::child(node(), "mTextTime");
  imgIcon = ui::sprite(ui::child(node(), "detail"), "imgIcon");
  ui::onClick(node(), "btnClose", [this] { CloseDialogKho(); });
  ui::onClick(node(), "btnCong", [this] { Cong(); });
  ui::onClick(node(), "btnTru", [this] { Tru(); });
  ui::onClick(node(), "btnBan", [this] { btnBan(); });
  ui::onClick(node(), "btnSpeedup", [this] { btnSpeedup(); });
  ui::onClick(node(), "btnSpeedupAd", [this] { btnSpeedupAd(); });
  ui::onClick(node(), "btnMuaNongSan", [this] { btnMuaNongSan(); });
  // The barn's upgrade button opens the upgrade dialog for the barn.
  ui::onClick(node(), "btnKho", [] {
    // The barn is looked up at each click, not kept from awake, so no pointer to it can go stale;
    // with no barn on the map the click does nothing.
    if (eng::Node* barn = ui::find("NhaKho"))
      if (auto* b = barn->get<Barn>()) b->mmmBtnUpgrade();
  });
  ui::show(mPanel, false);
  ui::show(mDim, false);
  ui::show(mGoSpeepup, false);
  // These hooks outlive this call, so they read the static instance when run instead of capturing
  // this object.
  outside().openDialogKho = [] {
    if (instance) instance->OpenDialogKho();
  };
  outside().closeDialogKho = [] {
    if (instance && instance->isOpen()) instance->CloseDialogKho();
  };
  setHudAction("btnKho", [] {
    if (instance) instance->OpenDialogKho();
  });
  // The warehouse-full notice's button.
  setHudAction("warehouseUpgrade", [] {
    if (eng::Node* barn = ui::find("NhaKho"))
      if (auto* b = barn->get<Barn>()) b->openOnUpgrade();
  });
}

void DialogKho::onEnable() {
  // The flag keeps adding and removing in pairs, however often the node is enabled or disabled.
  if (!listening_) {
    QenSystem::mmmEventEnable(QenSystem::EVENT_UITEXT, uiListener_);
    listening_ = true;
  }
}

void DialogKho::onDisable() {
  if (listening_) {
    QenSystem::mmmEventDisable(QenSystem::EVENT_UITEXT, uiListener_);
    listening_ = false;
  }
  // The dialog may be disabled while still open, so the tick must be dropped here as well as in
  // CloseDialogKho.
  if (ticking_) {
    QenSystem::mmmUpdate1SRemove(tick_);
    ticking_ = false;
  }
}

void DialogKho::onDestroy() {
  // The flags make this harmless if the node was already disabled.
  onDisable();
  // If another dialog has since taken over the instance, the hooks are its own and must stay.
  // Otherwise they become empty functions rather than null ones, so they can still be called.
  if (instance == this) {
    instance = nullptr;
    outside().openDialogKho = [] {};
    outside().closeDialogKho = [] {};
    clearHudAction("btnKho");
    clearHudAction("warehouseUpgrade");
  }
}

bool DialogKho::isOpen() const { return mPanel && mPanel->activeSelf(); }

void DialogKho::refreshCapacity() {
  if (PlayerInfo* p = ctx::player()) ui::setLabelText(txtSlKho, warehouseFillText(*p));
}

void DialogKho::OpenDialogKho() {
  // Registered once: a second opening while open must not count the cooldown twice.
  if (!ticking_) {
    QenSystem::mmmUpdate1SAdd(tick_);
    ticking_ = true;
  }
  checkTotal();
  refreshCapacity();
  ui::show(mPanel, true);
  ui::show(mDim, true);
  checkSoLuong();
  SetItem();
  // SetItem has just refilled the list, so the selection must come after it; the rows of an
  // earlier opening are gone by now.
  if (!arrDialogKhoItem.empty()) {
    DialogKhoItem* first = arrDialogKhoItem.front();
    SelectItem(first->mID, first->mLoai, first->mSTT);
  } else {
    // Nothing stored: nothing selected, nothing to sell.
    idvatpham = 0;
    loaivp.clear();
    soluong = soluongmax = gia1item = giatien = 0;
    showSelection();
  }
  ui::show(mDetail, !arrDialogKhoItem.empty());
  ui::show(mEmpty, arrDialogKhoItem.empty());
  // Shows the right controls at once, without waiting up to a second for the first tick.
  mUpdate1S();
  outside().soundClick();
  // Held until CloseDialogKho unlocks the camera, so every way out of the dialog has to go through
  // there.
  if (Manager* m = ctx::mgr()) m->LockCam();
}

// Does not test whether the dialog is open; the outside hook does so before calling, as each call
// plays the click and unlocks the camera.
void DialogKho::CloseDialogKho() {
  if (ticking_) {
    QenSystem::mmmUpdate1SRemove(tick_);
    ticking_ = false;
  }
  ui::show(mPanel, false);
  ui::show(mDim, false);
  outside().soundClick();
  if (Manager* m = ctx::mgr()) m->UnlockCam();
}

// Rebuilds the whole list. The row pointers are not owned here: their nodes are destroyed first
// and the list cleared at once, before any early return, so no dead row is left in it.
void DialogKho::SetItem() {
  for (DialogKhoItem* row : arrDialogKhoItem)
    if (row && row->node()) row->node()->destroy();
  arrDialogKhoItem.clear();
  PlayerInfo* p = ctx::player();
  const Catalog* c = ctx::catalog();
  if (!p || !c || !mContent) return;
  WarehouseScan scan = scanOf(*c);
  // Zero counts as an authored length and hides the category; only a negative value falls back to
  // the catalog.
  if (mangNongSan >= 0) scan.nongSan = mangNongSan;
  if (mangCaylauNam >= 0) scan.cayLauNam = mangCaylauNam;
  if (mangVatNuoi >= 0) scan.vatNuoi = mangVatNuoi;
  if (mangSPNHAMAY >= 0) scan.nhaMay = mangSPNHAMAY;
  for (const WarehouseRow& r : warehouseRows(*p, scan)) {
    eng::Node* n = ui::instantiateUnder(mContent, rowTemplate);
    if (!n) return;
    auto* row = n->get<DialogKhoItem>();
    if (!row) continue;
    const GoodInfo g = goodInfo(*c, r.loai, r.id);
    // The id is passed as the row's index too, so the index is unique only within one kind.
    row->mmmInit(r.id, r.loai, r.id, g.nameKey, g.icon, std::to_string(r.amount));
    arrDialogKhoItem.push_back(row);
  }
  // Rows flow left to right, top to bottom, as many a row as the scrolled view is wide.
  const eng::Vec2 cell =
      arrDialogKhoItem.empty() ? eng::Vec2{} : arrDialogKhoItem.front()->node()->rectSize();
  const eng::Vec2 gap{10, 10};
  const float viewW = mContent->rectSize().x,
              viewH = mContent->parent() ? mContent->parent()->rectSize().y : 0.0f;
  const ui::CardGrid grid = ui::planCards(arrDialogKhoItem.size(), {cell.x + gap.x, cell.y + gap.y},
                                          {viewW, viewH}, false);
  // The extra 12 leaves 6 units above and below the rows, and the content is never shorter than
  // the view. Three rows with a step of 110 need 342: a view of 300 scrolls, while a view of 400
  // keeps the height at 400.
  const float h = std::max(static_cast<float>(grid.rows) * grid.step.y + 12, viewH);
  mContent->setRectSize({mContent->rectSize().x, h});
  std::vector<eng::Node*> cards;
  for (DialogKhoItem* row : arrDialogKhoItem) cards.push_back(row->node());
  // Puts the block of rows 6 units below the content's top edge. With a height of 400 and three
  // rows of 110 the centre is 200 - 6 - 165 = 29, so a short list sits at the top rather than in
  // the middle.
  ui::placeCards(cards, grid, {0, h / 2 - 6 - static_cast<float>(grid.rows) * grid.step.y / 2});
  // Returns the list to its resting height, dropping any scroll left from before.
  mContent->setPosition(mContent->position().x, 0);
}

// Rewrites the amounts in place and keeps the rows, so a good that is sold out stays listed at 0
// until SetItem next runs.
void DialogKho::checkSoLuong() {
  PlayerInfo* p = ctx::player();
  if (!p) return;
  for (DialogKhoItem* row : arrDialogKhoItem) {
    BaseItem* inv = inventoryOf(*p, row->mLoai);
    if (inv) ui::setText(row->mTextAmount, std::to_string(inv->mmmItemNodeAmount(row->mID)));
  }
}

// Serves both as the event listener and as a direct call; the payload is ignored because the
// balances are read from the player.
void DialogKho::checkTotal(const std::any&) {
  PlayerInfo* p = ctx::player();
  if (!p) return;
  ui::setLabelText(txtTotalCoin, std::to_string(p->mmmItemGetAmount(Items::Coin)));
  ui::setLabelText(txtTotalUSD, std::to_string(p->mmmItemGetAmount(Items::Usd)));
}

void DialogKho::showSelection() {
  ui::setLabelText(txtSlItem, std::to_string(soluong));
  ui::setLabelText(txtGia, std::to_string(giatien));
}

void DialogKho::SelectItem(int id, const std::string& loai, int stt) {
  idvatpham = id;
  loaivp = loai;
  PlayerInfo* p = ctx::player();
  const Catalog* c = ctx::catalog();
  BaseItem* inv = p ? inventoryOf(*p, loai) : nullptr;
  if (c && inv) {
    const GoodInfo g = goodInfo(*c, loai, id);
    ui::setTranslatedText(txtName, g.nameKey);
    if (imgIcon && !g.icon.empty()) imgIcon->setTexture(g.icon);
    // The whole stock is offered by default: 12 held at 5 each gives a quantity of 12, a limit of
    // 12 and a total of 60.
    soluong = inv->mmmItemNodeAmount(id);
    gia1item = g.giaban;
    giatien = soluong * gia1item;
    soluongmax = soluong;
  }
  showSelection();
  refreshCapacity();
  outside().soundClick();
  // Both the index and the kind must match, since a crop and a fruit can share the same id.
  for (DialogKhoItem* row : arrDialogKhoItem)
    row->mmmBgChange(row->mSTT == stt && row->mLoai == loai ? select : unselect);
}

// The limit is the stock seen at the last selection or sale, not a fresh read of the inventory.
void DialogKho::Cong() {
  if (soluong < soluongmax) {
    ++soluong;
    giatien = gia1item * soluong;
  } else {
    base::logLine("vat pham da dat gioi han");
  }
  showSelection();
  outside().soundClick();
}

// Zero is allowed as a quantity. The total is recomputed from the unit price each time, so 12 at 5
// going down to 11 shows 55.
void DialogKho::Tru() {
  if (soluong > 0) {
    --soluong;
    giatien = soluong * gia1item;
  } else {
    base::logLine("vat pham khong the nho hon 0");
  }
  showSelection();
  outside().soundClick();
}

void DialogKho::btnBan() {
  Manager* m = ctx::mgr();
  PlayerInfo* p = ctx::player();
  const Catalog* c = ctx::catalog();
  if (!p || !c) return;
  // The rule is the model's: the goods leave with their used space, the money comes in and
  // selling locks, in one action; the dialog only shows it.
  const auto done = model::sellGoods(*p, *c, loaivp, idvatpham, soluong, ctx::now());
  if (!done) {
    // A refusal with an empty notice is silent, and the selection is left as it was.
    if (m && !done.notice().empty()) m->ThongBaoCanvas(ui::tr(done.notice()));
    return;
  }
  ui::show(mGoSell, false);
  outside().soundThuHoach();
  // What is left becomes both the quantity and the limit, ready for the next sale: selling 4 of 12
  // at 5 leaves 8, shown with a total of 40.
  soluong = soluongmax = done->left;
  giatien = soluong * gia1item;
  showSelection();
  // These read the player again, so they must follow the sale.
  checkTotal();
  refreshCapacity();
  checkSoLuong();
  outside().checkDonHang();
  // The lock shows at once rather than on the next tick.
  mUpdate1S();
}

// The player's field holds the moment the lock ends, so the time left is that minus now: an end at
// 1000 seen at 940 shows 60. At the exact end moment selling is open again.
void DialogKho::mUpdate1S() {
  PlayerInfo* p = ctx::player();
  if (!p) return;
  const double now = ctx::now();
  if (now < p->mTimeKho) {
    ui::setLabelText(mTextTime, timeText(p->mTimeKho - now));
    ui::show(mGoSpeepup, true);
    ui::show(mGoSell, false);
  } else {
    ui::show(mGoSpeepup, false);
    ui::show(mGoSell, true);
  }
}

namespace {
// Ends the sale lock through the model, with coins or for a watched video.
void unlockSale(bool withVideo) {
  // Success shows nothing here; the open dialog swaps its controls on its next tick, when it reads
  // the new lock time.
  PlayerInfo* p = ctx::player();
  if (!p) return;
  const auto done = model::unlockSale(*p, ctx::now(), withVideo);
  if (!done && !done.notice().empty()) showTranslatedNotice(done.notice());
}
}  // namespace

void DialogKho::btnSpeedup() {
  // The lock is ended only from the callback, which captures nothing and so does not depend on
  // this dialog still existing.
  ui::spendCoins(kSaleSpeedupCoins, [] { unlockSale(false); });
}

void DialogKho::btnSpeedupAd() {
  // Of the two callbacks the first only shows a notice, and the second ends the lock without
  // spending coins.
  outside().showRewardAds(
      [] {
        if (Manager* m = ctx::mgr()) m->ThongBaoCanvas(ui::tr("tainrpta"));
      },
      [] { unlockSale(true); });
}

void DialogKho::btnMuaNongSan() {
  // Closing first stops the tick and releases the camera before the shop opens; without a shop the
  // warehouse still closes.
  CloseDialogKho();
  if (DialogShop* shop = DialogShop::instance) {
    shop->Open();
    shop->choonshop(1);
  }
}

}  // namespace olv
