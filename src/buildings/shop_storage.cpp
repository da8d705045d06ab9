/*
 * Shows the stored buildings as a grid of tiles with one selected, and hands the selected slot
 * over for placing. Enabling the tab rebuilds the tiles from the model's storage box; a tap or the
 * rebuild itself calls select(), which fills the offer panel, and the Place button acts on that
 * slot. Tile order equals box order, so a slot number is the only link between them, and a change
 * to the box calls for another refresh().
 */
#include "buildings/shop_storage.h"

#include <algorithm>

#include "buildings/building_rules.h"
#include "buildings/dialog_shop.h"
#include "buildings/outside_calls.h"
#include "content/game_content.h"
#include "model/storage_box.h"
#include "ui/card_grid.h"
#include "ui/widgets.h"
#include "world/game_context.h"

namespace olv {
namespace {

constexpr eng::Color kSelected{255, 214, 120, 255};
constexpr eng::Color kUnselected{255, 255, 255, 255};
constexpr const char* kTile = "dialogs/storage_tile";

BuildCosts costsOfStored(const BuildingID& r) {
  const Catalog* c = ctx::catalog();
  // Without a catalog the result is a default BuildCosts.
  return c ? costsOf(*c, buildKindOf(r.emBuildType, r.mID), r.mID) : BuildCosts{};
}

std::string levelText(int lv) { return ui::tr("level") + " " + std::to_string(lv); }

}  // namespace

ShopStorage* ShopStorage::instance = nullptr;

void ShopStorage::awake() {
  instance = this;
  content_ = ui::child(node(), "storageContent");
  offer_ = ui::child(node(), "offer");
  ui::onClick(node(), "btnPlace", [this] { place(); });
}

void ShopStorage::onDestroy() {
  if (instance == this) instance = nullptr;
}

void ShopStorage::onEnable() { refresh(); }

void ShopStorage::refresh() {
  for (eng::Node* t : tiles_) t->destroy();
  tiles_.clear();
  const std::vector<StoredBuilding> box = model::storedBuildings();
  ui::show(ui::child(node(), "txtEmpty"), box.empty());
  ui::show(offer_, !box.empty());
  if (!content_) return;
  for (size_t i = 0; i < box.size(); ++i) {
    eng::Node* t = ui::instantiateUnder(content_, kTile);
    if (!t) break;
    t->setName("stored" + std::to_string(i));
    const BuildCosts k = costsOfStored(box[i].record);
    ui::setText(ui::label(t, "name"), ui::tr(k.name));
    if (auto* icon = ui::sprite(t, "icon")) icon->setTexture(k.iconshop);
    ui::setText(ui::label(t, "lv"), std::to_string(box[i].record.mLv));
    // The listener keeps the slot number, not the record; select() reads the box afresh and
    // ignores a slot past its end.
    if (eng::Button* b = t->button())
      b->addListener([this, i] {
        select(i);
        outside().soundClick();
      });
    tiles_.push_back(t);
  }
  // Four to a row, top to bottom, as the other tabs' tiles.
  const eng::Vec2 cell = tiles_.empty() ? eng::Vec2{} : tiles_.front()->rectSize();
  const float viewW = content_->rectSize().x,
              viewH = content_->parent() ? content_->parent()->rectSize().y : 0.0f;
  const ui::CardGrid grid =
      ui::planCards(tiles_.size(), {cell.x + 10, cell.y + 10}, {viewW, viewH}, false);
  // With 2 rows of step 100 in a view 400 high, h is 400 and the offset below is 200 - 6 - 100 =
  // 94, which keeps the rows at the top. With 5 rows in a view 300 high, h grows to 512 and the
  // offset is 0.
  const float h = std::max(static_cast<float>(grid.rows) * grid.step.y + 12, viewH);
  content_->setRectSize({content_->rectSize().x, h});
  ui::placeCards(tiles_, grid, {0, h / 2 - 6 - static_cast<float>(grid.rows) * grid.step.y / 2});
  content_->setPosition(content_->position().x, 0);
  // Keeps the selection in range after the box shrinks: slot 2 of 3 becomes 1 when two remain. The
  // empty case is split off because size() - 1 would wrap around on an unsigned zero.
  select(std::min(selected_, box.empty() ? 0 : box.size() - 1));
}

void ShopStorage::select(size_t slot) {
  selected_ = slot;
  const std::vector<StoredBuilding> box = model::storedBuildings();
  if (slot >= box.size()) return;
  const BuildCosts k = costsOfStored(box[slot].record);
  ui::setText(ui::label(offer_, "txtName"), ui::tr(k.name));
  ui::setText(ui::label(offer_, "txtLevel"), levelText(box[slot].record.mLv));
  if (auto* icon = ui::sprite(offer_, "iconOffer")) icon->setTexture(k.iconshop);
  for (size_t i = 0; i < tiles_.size(); ++i)
    if (auto* s = tiles_[i]->sprite()) s->setTint(i == slot ? kSelected : kUnselected);
}

void ShopStorage::place() {
  if (ctx::tutorialRuns()) return;
  // An empty box leaves slot 0 selected, so the range is tested again here, before the shop
  // closes.
  if (selected_ >= model::storedBuildings().size()) return;
  if (DialogShop::instance) DialogShop::instance->Close();
  placeFromStorage(selected_);
}

}  // namespace olv
