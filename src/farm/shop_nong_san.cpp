/*
 * Sells crops and fruit from one panel with a single selection. Picking an entry resets the
 * quantity, the plus and minus buttons change it and recompute the total, and the buy button
 * passes good and quantity to model::buyProduce, which decides. The selection is kept twice:
 * mIndexSel counts through crops and fruit together, while nongSan and idchon name the table and
 * the row in it. The money texts also follow the EVENT_UITEXT event while the panel is enabled.
 */
#include "farm/shop_nong_san.h"

#include "base/log.h"
#include "buildings/outside_calls.h"
#include "content/game_content.h"
#include "model/produce_shop.h"
#include "state/game_data.h"
#include "storage/warehouse.h"
#include "ui/slot_style.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/manager.h"

namespace olv {

ShopNongSan* ShopNongSan::instance = nullptr;

// The listener is kept as a member because the same object has to be given when it is registered
// and when it is removed.
ShopNongSan::ShopNongSan()
    : uiListener_(QenSystem::Listener::of(this, &ShopNongSan::refreshCurrencies)) {}

void ShopNongSan::awake() {
  instance = this;
  txtName = ui::child(node(), "txtName");
  txtslKho = ui::child(node(), "txtslKho");
  txtSlItem = ui::child(node(), "txtSlItem");
  txtGia = ui::child(node(), "txtGia");
  txtUsd = ui::child(node(), "txtTotalUsd");
  txtCoin = ui::child(node(), "txtTotalCoin");
  iconItem = ui::sprite(node(), "iconItem");
  mangNongSan.clear();
  mangQua.clear();
  // Entries are found by name, entry0 to entry18, and entry() later finds them by position, so the
  // names must run without gaps.
  for (int k = 0; k < kCrops + kFruits; ++k) {
    eng::Node* e = ui::child(node(), ("entry" + std::to_string(k)).c_str());
    if (!e) continue;
    (k < kCrops ? mangNongSan : mangQua).push_back(e);
    // k is captured by value, so each button keeps its own index.
    if (eng::Button* b = e->button()) b->addListener([this, k] { selectItem(k); });
  }
  ui::onClick(node(), "btnCong", [this] { btnCong(); });
  ui::onClick(node(), "btntru", [this] { btntru(); });
  ui::onClick(node(), "btnBuy", [this] { btnBuy(); });
}

void ShopNongSan::onDestroy() {
  // Takes the listener out before the panel goes. After an ordinary disable the listening_ flag
  // makes this second call do nothing.
  onDisable();
  if (instance == this) instance = nullptr;
}

void ShopNongSan::onEnable() {
  // The flag keeps it to one registration however often the panel is enabled.
  if (!listening_) {
    QenSystem::mmmEventEnable(QenSystem::EVENT_UITEXT, uiListener_);
    listening_ = true;
  }
  if (!ctx::player()) return;
  if (!selectedOnce_) {
    selectedOnce_ = true;
    mIndexSel = 0;
  }
  refreshCounts();
  refreshCurrencies();
  // Reopening returns to the entry picked last, with the quantity back at 0.
  selectItem(mIndexSel);
}

void ShopNongSan::onDisable() {
  if (listening_) {
    QenSystem::mmmEventDisable(QenSystem::EVENT_UITEXT, uiListener_);
    listening_ = false;
  }
}

// Maps the common index to its node: 5 is crop 5, and 14 is fruit 2, as 14 - 12 = 2. Negative or
// missing entries give null.
eng::Node* ShopNongSan::entry(int index) const {
  if (index < 0) return nullptr;
  if (index < kCrops)
    return static_cast<size_t>(index) < mangNongSan.size() ? mangNongSan[static_cast<size_t>(index)]
                                                           : nullptr;
  const auto f = static_cast<size_t>(index - kCrops);
  return f < mangQua.size() ? mangQua[f] : nullptr;
}

void ShopNongSan::refreshCounts() {
  PlayerInfo* p = ctx::player();
  const Catalog* c = ctx::catalog();
  if (!p || !c) return;
  for (int k = 0; k < kCrops + kFruits; ++k) {
    eng::Node* e = entry(k);
    if (!e) continue;
    const bool crop = k < kCrops;
    const int id = crop ? k : k - kCrops;
    std::string name;
    // An entry without a catalog row gets an empty name but still shows its count.
    if (crop && static_cast<size_t>(id) < c->ns.data.size())
      name = c->ns.data[static_cast<size_t>(id)].name;
    if (!crop && static_cast<size_t>(id) < c->cln.data.size())
      name = c->cln.data[static_cast<size_t>(id)].name;
    const int held =
        crop ? p->mBaseItemNongSan.mmmItemNodeAmount(id) : p->mBaseItemQua.mmmItemNodeAmount(id);
    ui::setTranslatedText(e->child(0), name);
    // Children are taken by position in the entry: 0 is the name, 2 the amount held.
    if (eng::Node* count = e->child(2)) ui::setLabelText(count, std::to_string(held));
  }
}

// The event's payload is not used; its default lets the panel call this directly.
void ShopNongSan::refreshCurrencies(const std::any&) {
  PlayerInfo* p = ctx::player();
  if (!p) return;
  ui::setLabelText(txtUsd, std::to_string(p->mmmItemGetAmount(Items::Usd)));
  ui::setLabelText(txtCoin, std::to_string(p->mmmItemGetAmount(Items::Coin)));
}

int ShopNongSan::unitPrice() const {
  const Catalog* c = ctx::catalog();
  // Without a catalog the price counts as 0.
  return c ? model::produceUnitPrice(*c, nongSan, idchon) : 0;
}

void ShopNongSan::showQuantity() {
  ui::setLabelText(txtSlItem, std::to_string(slMua));
  ui::setLabelText(txtGia, std::to_string(tienPhaiTra));
}

void ShopNongSan::selectItem(int id) {
  const Catalog* c = ctx::catalog();
  PlayerInfo* p = ctx::player();
  if (!c || !p || id < 0 || id >= kCrops + kFruits) return;
  // Quantity and total belong to the previous good, whose price may differ, so both start again.
  slMua = 0;
  tienPhaiTra = 0;
  mIndexSel = id;
  std::string product, icon;
  if (id < kCrops) {
    idchon = id;
    nongSan = true;
    if (static_cast<size_t>(id) < c->ns.data.size()) {
      product = c->ns.data[static_cast<size_t>(id)].product;
      icon = c->ns.data[static_cast<size_t>(id)].iconsanpham;
    }
  } else {
    // Fruit indices follow the crops: id 14 gives idchon 2 with nongSan false.
    idchon = id - kCrops;
    nongSan = false;
    if (static_cast<size_t>(idchon) < c->cln.data.size()) {
      product = c->cln.data[static_cast<size_t>(idchon)].product;
      icon = c->cln.data[static_cast<size_t>(idchon)].iconsanpham;
    }
  }
  ui::setTranslatedText(txtName, product);
  ui::setLabelText(txtslKho, warehouseFillText(*p));
  showQuantity();
  // A good without an icon leaves the previous picture in place.
  if (iconItem && !icon.empty()) iconItem->setTexture(icon);
  for (int k = 0; k < kCrops + kFruits; ++k)
    if (eng::Node* e = entry(k); e && e->sprite()) ui::setSlotBackground(*e->sprite(), k == id);
  outside().soundClick();
}

void ShopNongSan::btnCong() {
  PlayerInfo* p = ctx::player();
  if (!p) return;
  // The limit is asked for on each press, since the warehouse can change while the panel is open.
  // With a limit of 3, the fourth press is refused.
  if (slMua >= model::produceShopLimit(*p)) {
    base::logLine("Khoong du cho trong trong kho!");
    return;
  }
  ++slMua;
  // Recomputed from the quantity instead of added up, so both buttons agree: 3 at a price of 20 is
  // 60.
  tienPhaiTra = slMua * unitPrice();
  showQuantity();
}

void ShopNongSan::btntru() {
  base::logLine("Khoong du btntru !");
  // The quantity stops at 0, so the total never drops below it here.
  if (slMua <= 0) return;
  --slMua;
  tienPhaiTra = slMua * unitPrice();
  showQuantity();
}

void ShopNongSan::btnBuy() {
  PlayerInfo* p = ctx::player();
  const Catalog* c = ctx::catalog();
  if (!p || !c) return;
  const auto done = model::buyProduce(*p, *c, nongSan, idchon, slMua);
  // Short of money the shop refuses silently: the price stands next to the money on the offer.
  if (!done && !done.notice().empty()) return;
  // A refusal without a notice also gets this far: no sound and no event, but the offer is reset
  // as after a purchase.
  if (done) {
    outside().soundThuHoach();
    QenSystem::mmmEventCall(QenSystem::EVENT_UITEXT);
  }
  refreshCounts();
  ui::setLabelText(txtslKho, warehouseFillText(*p));
  // The warehouse may have less room now, so the next purchase is counted from 0 again.
  slMua = 0;
  tienPhaiTra = 0;
  showQuantity();
  refreshCurrencies();
  outside().checkDonHang();
}

}  // namespace olv
