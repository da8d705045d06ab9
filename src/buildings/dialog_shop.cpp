/*
 * Runs the shop window and turns a purchase into a building the player can place. Tapping a row or
 * tile copies its prices and limits into the page object, and the buy buttons check the player
 * against those copies before calling mmmInitBuilder(). That makes a record and a map object,
 * looks for a free spot in view and starts the move. Buildings from the storage box join the same
 * path at createObject(), while spawnBuilding() puts a recorded one straight back at its own
 * position. The pages find each other through static instance pointers, which are set in awake()
 * and cleared on destruction, and the tutorial step decides which taps count.
 */
#include "buildings/dialog_shop.h"

#include <algorithm>

#include "base/log.h"
#include "buildings/base_build.h"
#include "buildings/outside_calls.h"
#include "content/game_content.h"
#include "core/assets.h"
#include "core/effects.h"
#include "core/formats.h"
#include "engine/engine.h"
#include "engine/templates.h"
#include "model/storage_box.h"
#include "state/game_data.h"
#include "ui/card_grid.h"
#include "ui/spend_confirm.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/hud_actions.h"
#include "world/manager.h"
#include "world/tutorial_steps.h"

namespace olv {
namespace {

// Offer tiles: the selected one glows warm, the others keep their colour.
constexpr eng::Color kSelected{255, 214, 120, 255};
constexpr eng::Color kUnselected{255, 255, 255, 255};

// Without a player each amount reads as 0, so rows that need a level show as locked.
int amount(Items k) {
  PlayerInfo* p = ctx::player();
  return p ? p->mmmItemGetAmount(k) : 0;
}

// Without a player the answer is no, which stops a purchase before anything is created.
bool enough(Items k, int need) {
  PlayerInfo* p = ctx::player();
  return p && p->isItemEnough(k, need, false, true);
}

// The manager's root comes first, then the scene object by name, then the scene root. Null is left
// for when no scene is loaded, and createObject() then gives up.
eng::Node* mapRoot() {
  if (Manager* m = ctx::mgr(); m && m->buildingsRoot) return m->buildingsRoot;
  if (eng::Node* m = ui::find("Buildings")) return m;
  auto* e = eng::Engine::current();
  return e && e->scene() ? &e->scene()->root() : nullptr;
}

// New buildings start at the camera's centre, so moving the camera before a purchase also moves
// the place where the search for a free spot begins.
eng::Vec3 cameraSpawn(float depth) {
  auto* e = eng::Engine::current();
  eng::Vec2 c = e ? e->camera().position() : eng::Vec2{0, 0};
  return {c.x, c.y, depth};
}

// Only the types without a case of their own need mID to tell their kind; for the three named here
// the type alone decides.
BuildKind kindOf(EmBuildType type, int mID) {
  switch (type) {
    case EmBuildType::Chuong:
      return BuildKind::ChuongVatNuoi;
    case EmBuildType::CayLauNam:
      return BuildKind::CayLauNam;
    case EmBuildType::Trangtri:
      return BuildKind::VatTrangTri;
    default:
      return congtrinhKind(mID);
  }
}

void tutorialHand(const char* path) {
  if (Manager* m = ctx::mgr()) m->SinhBanTayCanvas(ui::find(path));
}

void cameraTo(const char* name) {
  if (eng::Node* n = ui::find(name))
    if (Manager* m = ctx::mgr()) {
      eng::Vec3 p = n->worldPosition();
      m->MoveCam({p.x, p.y});
    }
}

// The building is looked up by name, so it must have been created before this is called; otherwise
// no hint appears.
void dragHint(const char* building) {
  if (BaseBuild* b = findBuilding(building))
    if (Manager* m = ctx::mgr()) m->SinhBanTaykeo(b->picture());
}

}  // namespace

// mID is the row in the table of its type. An empty result stands for no catalog, a negative or
// too large row, or an unknown type, and callers take it as "cannot be built".
std::string buildingTemplate(EmBuildType type, int mID) {
  const Catalog* c = ctx::catalog();
  if (!c || mID < 0) return {};
  const auto at = static_cast<size_t>(mID);
  switch (type) {
    case EmBuildType::Congtrinh:
      return at < c->ct.data.size() ? c->ct.data[at].congtrinh : "";
    case EmBuildType::Chuong:
      return at < c->vn.data.size() ? c->vn.data[at].chuong : "";
    case EmBuildType::CayLauNam:
      return at < c->cln.data.size() ? c->cln.data[at].vuon : "";
    case EmBuildType::Trangtri:
      return at < c->tt.data.size() ? c->tt.data[at].trangtri : "";
    default:
      return {};
  }
}

namespace {
// Makes the map object for an existing record and returns null when it cannot. It leaves the
// record as it is on failure, so a caller that registered one has to take it back.
BaseBuild* createObject(const std::shared_ptr<BuildingID>& rec, eng::Vec3 pos) {
  const std::string id = buildingTemplate(rec->emBuildType, rec->mID);
  eng::TemplateLibrary* lib = templates();
  eng::Node* parent = mapRoot();
  // All of this is checked before the template is instantiated, so these failures leave nothing to
  // undo.
  if (id.empty() || !lib || !lib->has(id) || !parent) return nullptr;
  auto tree = lib->instantiate(id);
  tree->setName(BuildingData::mmmNameBuilding(rec->emBuildType, rec->mID, rec->mIndex));
  tree->setPosition(pos);
  // The pointer is taken while the tree is still held here; addChild() below receives the tree,
  // after which this is the way to reach the building.
  auto* b = tree->get<BaseBuild>();
  if (!b) {
    base::logLine("mmmInitBuilder: template without a building: " + id);
    return nullptr;
  }
  // The record is attached before the node joins the map, so the building is never in the map tree
  // without its data.
  b->attachRecord(rec);
  parent->addChild(std::move(tree));
  return b;
}
}  // namespace

// Creates a bought building and opens its placement. The flag tells the building whether money
// (true) or coins (false) were chosen; this function itself takes no payment. Null means that
// nothing was created.
BaseBuild* mmmInitBuilder(EmBuildType type, int mID, eng::Vec3 pos, bool isCheckUsd) {
  PlayerInfo* p = ctx::player();
  // Testing the template first avoids asking for a record that could not be shown.
  if (!p || buildingTemplate(type, mID).empty()) return nullptr;
  auto rec = p->mBuildingData.mmmBuildingIDGet(type, mID);
  rec->mX = pos.x;
  rec->mY = pos.y;
  BaseBuild* b = createObject(rec, pos);
  if (!b) {
    // The record was obtained before the object, so a failed object has to give it back, or the
    // player's data would list a building that is not on the map.
    p->mBuildingData.mmmBaseRemove(type, mID, rec->mIndex);
    return nullptr;
  }
  openPlacement(*b, *rec, pos);
  b->checkUsd(isCheckUsd);
  return b;
}

// Shared by bought and stored buildings. The node and its record are moved together, and before
// BeginMove(), so the move starts from the spot that was found; the overlap check then judges that
// same spot.
void openPlacement(BaseBuild& b, BuildingID& rec, eng::Vec3 pos) {
  if (eng::Vec3 at = freeSpotNear(b, pos); at.x != pos.x || at.y != pos.y) {
    b.node()->setPosition(at);
    rec.mX = at.x;
    rec.mY = at.y;
  }
  b.BeginMove();
  b.checkTrung();
}

// Searches the grid nodes around pos in two passes: first for a spot that is free and in full
// view, then for one that is merely free. Without a manager or an engine pos comes back unchanged.
// The building itself is not moved here; openPlacement() does that.
eng::Vec3 freeSpotNear(const BaseBuild& b, eng::Vec3 pos) {
  Manager* m = ctx::mgr();
  eng::Engine* e = eng::Engine::current();
  if (!m || !e) return pos;
  const MapGrid& grid = m->grid();
  const Footprint fp = b.footprint();
  const eng::Vec2 scale = b.node()->worldScale();
  // Seen whole: inside the view, clear of the HUD's top row and of the move bar at the bottom.
  const eng::RectF vp = e->camera().viewportPx();
  // For a view of 1000 by 600 pixels at the origin this is x from 40 to 960 and y from 84 to 432.
  const eng::RectF seen{vp.x + vp.w * 0.04f, vp.y + vp.h * 0.14f, vp.w * 0.92f, vp.h * 0.58f};
  const eng::TapArea* ta = b.node()->tapArea();
  // Without a tap rectangle the building counts as a box 2 units wide and 2 high standing on its
  // origin, before scaling.
  const eng::RectF body = ta && ta->hasRect() ? ta->rect() : eng::RectF{-1, 0, 2, 2};
  const std::vector<Vec2f> outline = fp.outline();
  // Takes a candidate position, not the node's present one, so many spots can be tried without
  // moving the building.
  auto visible = [&](Vec2f at) {
    const eng::Vec2 corners[2] = {
        {at.x + body.x * scale.x, at.y + body.y * scale.y},
        {at.x + (body.x + body.w) * scale.x, at.y + (body.y + body.h) * scale.y}};
    for (const eng::Vec2& c : corners) {
      const eng::Vec2 px = e->camera().worldToScreen(c);
      if (px.x < seen.x || px.x > seen.x + seen.w || px.y < seen.y || px.y > seen.y + seen.h)
        return false;
    }
    // Not behind another object: its ground (the middle and near each corner) is in sight.
    const Placement place{at.x, at.y, scale.x, scale.y};
    // Positions refer to the node's origin, so the middle of the footprint has to be worked out
    // for each candidate.
    const Vec2f mid = place.toMap({0, fp.depthHeight({})});
    std::vector<Vec2f> probes{mid};
    // Corners are drawn in to three quarters of the way from the middle: with the middle at x 10
    // and a corner at 14 the probe is at 13. This way an object that just touches the edge does
    // not rule the spot out.
    for (Vec2f c : outline) {
      const Vec2f q = place.toMap(c);
      probes.push_back({mid.x + (q.x - mid.x) * 0.75f, mid.y + (q.y - mid.y) * 0.75f});
    }
    for (Vec2f q : probes)
      if (e->mapSeen(e->camera().worldToScreen({q.x, q.y}), b.node())) return false;
    return true;
  };
  // The nodes around the middle of the screen, nearest first; the first free one that shows.
  const Cell centre = grid.cellAt({pos.x, pos.y});
  // dist is the squared distance, which sorts the same way and saves the square root.
  struct Spot {
    float dist;
    Vec2f at;
  };
  std::vector<Spot> spots;
  // 14 nodes each way, counting the centre, make 29 by 29, or 841 candidates.
  constexpr int kReach = 14;
  for (int di = -kReach; di <= kReach; ++di)
    for (int dj = -kReach; dj <= kReach; ++dj) {
      const Vec2f at = grid.nodeToMapPos(centre.x + di, centre.z + dj);
      // Measured from the footprint's middle, which is what the eye takes as its place.
      const Vec2f mid = Placement{at.x, at.y, scale.x, scale.y}.toMap({0, fp.depthHeight({})});
      const float dx = mid.x - pos.x, dy = mid.y - pos.y;
      spots.push_back({dx * dx + dy * dy, at});
    }
  // A stable sort keeps equally distant spots in the order they were generated, so the same start
  // gives the same choice.
  std::stable_sort(spots.begin(), spots.end(),
                   [](const Spot& a, const Spot& c) { return a.dist < c.dist; });
  // The grid test comes first, so the visibility probes run just for spots that are free. The
  // depth of pos is kept.
  for (const Spot& s : spots)
    if (!fp.taken(grid, Placement{s.at.x, s.at.y, scale.x, scale.y}) && visible(s.at))
      return {s.at.x, s.at.y, pos.z};
  // Nothing free in sight (the view is locked land or built up): the nearest free land, and the
  // camera goes to it, so the new building never starts on a taken place.
  for (const Spot& s : spots)
    if (!fp.taken(grid, Placement{s.at.x, s.at.y, scale.x, scale.y})) {
      // The camera aims at the middle of the footprint, not at the node's origin, to match how the
      // distance was measured.
      m->MoveCam(Placement{s.at.x, s.at.y, scale.x, scale.y}.toMap({0, fp.depthHeight({})}));
      return {s.at.x, s.at.y, pos.z};
    }
  // No free node lies within reach, so the starting position stands.
  return pos;
}

BuildKind buildKindOf(EmBuildType type, int mID) { return kindOf(type, mID); }

// Sets up a stored building for placement. The slot is an index into the box as it is now, so one
// past its end, for example from an outdated list, returns null.
BaseBuild* placeFromStorage(size_t slot) {
  PlayerInfo* p = ctx::player();
  const std::vector<StoredBuilding> box = model::storedBuildings();
  if (!p || slot >= box.size()) return nullptr;
  // This record is built here and not requested from the player's building data, so the failure
  // below has no entry to remove, unlike in mmmInitBuilder().
  auto rec = std::make_shared<BuildingID>(model::resumed(box[slot], ctx::now()));
  // Named as it will be once placed: the lowest index of its kind and row that is free now.
  rec->mIndex = p->mBuildingData.freeIndex(rec->emBuildType, rec->mID);
  rec->checkXayDung = false;
  const eng::Vec3 pos = cameraSpawn(-4);
  rec->mX = pos.x;
  rec->mY = pos.y;
  BaseBuild* b = createObject(rec, pos);
  if (!b) return nullptr;
  // The building learns its slot before the move starts, so that it is already known as one from
  // the box when placement opens.
  b->placeFromBox(slot);
  openPlacement(*b, *rec, pos);
  return b;
}

// Uses the recorded position as it stands, with no search for a free spot and no move bar.
BaseBuild* spawnBuilding(std::shared_ptr<BuildingID> record) {
  if (!record) return nullptr;
  return createObject(record, {record->mX, record->mY, 0});
}

// --- DialogShop -------------------------------------------------------------------------------

DialogShop* DialogShop::instance = nullptr;

// Tabs, pages and titles are matched by index alone: tab i shows mangshop[i] under nameENG[i]. A
// new page needs its place in all three lists.
void DialogShop::awake() {
  instance = this;
  titleShop = ui::label(node(), "titleShop");
  if (const Catalog* c = ctx::catalog()) nameENG = c->shop.nameENG;
  // The storage box's tab follows the catalog's.
  nameENG.push_back("Storage");
  for (const char* n : {"ShopBuild", "ShopNongSan", "ShopDeco", "ShopBank", "ShopStorage"})
    mangshop.push_back(ui::child(node(), n));
  // Missing tabs are stored too, so the later indices do not shift.
  for (int i = 0; i < 5; ++i) {
    eng::Node* b = ui::child(node(), ("tab" + std::to_string(i)).c_str());
    mangButton.push_back(b);
    if (b && b->button()) b->button()->addListener([this, i] { choonshop(i); });
  }
  ui::onClick(node(), "btnClose", [this] { Close(); });
  // The action goes through the static instance and does not capture this, so it does nothing once
  // the dialog is gone.
  setHudAction("btnShop", [] {
    if (instance) instance->Open();
  });
  // Opens before choosing the tab, so the first page's title replaces the one Open() restores from
  // the last visit.
  if (Manager* m = ctx::mgr())
    m->openShopFirstTab = [] {
      if (!instance) return;
      instance->Open();
      instance->choonshop(0);
    };
  // Only the window inside is hidden. The dialog's own node stays active and can be opened again.
  ui::show(node()->child(0), false);
}

void DialogShop::start() {
  if (titleShop && !nameENG.empty()) titleShop->setText(ui::tr(nameENG[0]));
  for (size_t j = 0; j < mangshop.size(); ++j) ui::show(mangshop[j], j == 0);
}

void DialogShop::onDestroy() {
  // If a newer dialog has already taken over, its instance pointer and HUD action must stay.
  if (instance != this) return;
  instance = nullptr;
  clearHudAction("btnShop");
}

bool DialogShop::isOpen() const {
  eng::Node* w = node()->child(0);
  return w && w->activeSelf();
}

// Outside the tutorial the window opens freely. During it the window appears at four steps only,
// and the hand then points at the entry that step asks for.
void DialogShop::Open() {
  const int step = ctx::tutorialStep();
  if (step <= 0) {
    ui::show(node()->child(0), true);
  } else if (step == tut::kShopOpensForPlot || step == tut::kShopOpensForHouse ||
             step == tut::kShopOpensForPen || step == tut::kShopOpensForMill) {
    ui::show(node()->child(0), true);
    if (step == tut::kShopOpensForPlot) tutorialHand("odat");
    if (step == tut::kShopOpensForHouse) tutorialHand("house");
    if (step == tut::kShopOpensForPen) tutorialHand("ChuongGa");
    // The feed mill's row is in the window, over the map: the hand points at it there.
    if (step == tut::kShopOpensForMill) tutorialHand("Nha an vat nuoi");
  }
  // The title in the language the player has now (it may have changed since the last opening).
  if (titleShop && tab_ >= 0 && static_cast<size_t>(tab_) < nameENG.size())
    titleShop->setText(ui::tr(nameENG[static_cast<size_t>(tab_)]));
  outside().soundClick();
  if (Manager* m = ctx::mgr()) m->LockCam();
  if (ShopBuild::instance) ShopBuild::instance->showcoin();
}

// The tutorial refuses each tab change with a notice. The test comes before tab_ is set, so tab_
// still names the page on show and Open() writes the right title.
void DialogShop::choonshop(int i) {
  if (ctx::tutorialRuns()) {
    if (Manager* m = ctx::mgr()) m->ThongBaoCanvas(ui::tr("tutorial2"));
    return;
  }
  tab_ = i;
  for (size_t j = 0; j < mangshop.size(); ++j) {
    const bool on = static_cast<int>(j) == i;
    ui::show(mangshop[j], on);
    if (eng::Node* b = j < mangButton.size() ? mangButton[j] : nullptr)
      if (b->sprite()) b->sprite()->setTexture(on ? "ui/tab_on" : "ui/tab_off");
    if (on && titleShop && j < nameENG.size()) titleShop->setText(ui::tr(nameENG[j]));
  }
  outside().soundClick();
}

// During the tutorial the window stays up except at the four steps named here. Purchases close the
// shop through this method too, so a new tutorial purchase may need its step added.
void DialogShop::Close() {
  const int step = ctx::tutorialStep();
  const bool stays = step > 0 && step != tut::kPlotConfirmed && step != tut::kHouseConfirmed &&
                     step != tut::kPenDragged && step != tut::kMillDragged;
  if (!stays) ui::show(node()->child(0), false);
  outside().soundClick();
  if (Manager* m = ctx::mgr()) m->UnlockCam();
}

// --- ShopBuild --------------------------------------------------------------------------------

ShopBuild* ShopBuild::instance = nullptr;

// Collects the labels and rows the page works with. ItemBuild writes to these fields directly, and
// start() needs the row list filled here.
void ShopBuild::awake() {
  instance = this;
  eng::Node* n = node();
  txtTotalUsd = ui::label(n, "txtTotalUsd");
  txtTotalCoin = ui::label(n, "txtTotalCoin");
  txtName = ui::label(n, "txtName");
  txtTimeXay = ui::label(n, "txtTimeXay");
  txtCapDo = ui::label(n, "txtCapDo");
  txtTruWorker = ui::label(n, "txtTruWorker");
  txtBuyCoin = ui::label(n, "txtBuyCoin");
  txtBuyUsd = ui::label(n, "txtBuyUsd");
  btnCoin = ui::button(n, "btnBuyCoin");
  btnUsd = ui::button(n, "btnBuyUsd");
  tickLevel = ui::child(n, "tickLevel");
  tickCongNhan = ui::child(n, "tickCongNhan");
  RequiredWorker = ui::child(n, "RequiredWorker");
  PlusWorker = ui::child(n, "PlusWorker");
  mRegionCoinBuy = ui::child(n, "mRegionCoinBuy");
  mGO_Region_Product = ui::child(n, "mGO_Region_Product");
  mRT_Product = ui::child(n, "mRT_Product");
  icon = ui::child(n, "iconOffer");
  if (eng::Node* list = ui::child(n, "list")) scrollRect = list->get<eng::ScrollView>();
  n->walk([this](eng::Node& x) {
    if (auto* r = x.get<ItemBuild>()) mangSelect.push_back(r);
  });
}

// Passing false fills the panel and connects the buttons without tinting a row.
void ShopBuild::start() {
  // The panel is never empty: the crop plot offer fills it until the player picks another.
  if (ItemBuild* first = row(cat::LoaiBuild::Congtrinh, 0)) first->selectAndWire(false);
}

// Scrolling is off during the tutorial so that the list stays put under the hand. The rows are
// refreshed because the player's level may have changed since the page was last shown.
void ShopBuild::onEnable() {
  if (scrollRect) scrollRect->setEnabled(!ctx::tutorialRuns());
  showcoin();
  for (ItemBuild* r : mangSelect) r->refreshRow();
}

void ShopBuild::onDestroy() {
  if (instance == this) instance = nullptr;
}

ItemBuild* ShopBuild::row(cat::LoaiBuild loai, int id) const {
  for (ItemBuild* r : mangSelect)
    if (r->loai == loai && r->id == id) return r;
  return nullptr;
}

void ShopBuild::showcoin() {
  ui::setText(txtTotalUsd, mmmNumberFormat(amount(Items::Usd)));
  ui::setText(txtTotalCoin, mmmNumberFormat(amount(Items::Coin)));
}

// The product area and mRegionCoinBuy take turns: an empty list shows the latter. Old icons are
// removed before new ones are added, or each selection would pile up on the last.
void ShopBuild::mmmUIProductLoads(const std::vector<std::string>& pictures) {
  ui::show(mGO_Region_Product, !pictures.empty());
  ui::show(mRegionCoinBuy, pictures.empty());
  if (!mRT_Product) return;
  olv::mmmRemoveAllChildFromTranform(mRT_Product);
  // As many icons a row as the product area is wide; rows centred, shrunk when they are many.
  std::vector<eng::Node*> icons;
  for (const std::string& picture : pictures) {
    eng::Node* i = mRT_Product->createChild("product");
    i->setRectSize({40, 40});
    // The icons do not take part in hit tests, so a tap goes through to what lies beneath.
    i->add<eng::Image>(picture)->setRaycastTarget(false);
    icons.push_back(i);
  }
  // Icons of 40 units in cells of 44 leave a gap of 4.
  ui::placeCards(icons, ui::planCards(icons.size(), {44, 44}, mRT_Product->rectSize(), true), {});
}

// --- ItemBuild --------------------------------------------------------------------------------

void ItemBuild::configure(eng::TemplateArgs& args) {
  loai = static_cast<cat::LoaiBuild>(args.getInt("loai", 0));
  id = args.getInt("id", 0);
  STT = args.getInt("STT", 0);
}

void ItemBuild::awake() {
  mGoLock = ui::child(node(), "lock");
  // A row without a child named "lock" uses its last child, so the order of children matters
  // there.
  if (!mGoLock && node()->childCount() > 0) mGoLock = node()->child(node()->childCount() - 1);
  if (eng::Button* b = node()->button()) b->addListener([this] { tapRow(); });
}

void ItemBuild::onEnable() { refreshRow(); }

void ItemBuild::refreshRow() {
  const Catalog* c = ctx::catalog();
  if (!c) return;
  // The cast goes through the number, so LoaiBuild and EmBuildType must keep equal values for the
  // same type. The purchase methods rely on this as well.
  const EmBuildType type = static_cast<EmBuildType>(static_cast<int>(loai));
  const BuildCosts k = costsOf(*c, kindOf(type, id), id);
  if (eng::Node* first = node()->child(0))
    if (auto* l = first->getInChildren<eng::Label>()) l->setText(ui::tr(k.name));
  // With an opening level of 5 the lock shows at level 4 and is gone at level 5.
  ui::show(mGoLock, amount(Items::Level) < k.capmo);
}

// Outside the tutorial each row can be chosen. During it a tap selects only the row its step waits
// for; others just click.
void ItemBuild::tapRow() {
  const int step = ctx::tutorialStep();
  if (step <= 0) {
    selectAndWire();
    outside().soundClick();
    return;
  }
  outside().soundClick();
  const bool plot = loai == cat::LoaiBuild::Congtrinh && id == 0 && step == tut::kPlotEntryChosen;
  const bool house = loai == cat::LoaiBuild::Congtrinh && id == 1 && step == tut::kHouseEntryChosen;
  const bool mill = loai == cat::LoaiBuild::Congtrinh && id == 2 && step == tut::kMillEntryChosen;
  const bool pen = loai == cat::LoaiBuild::Chuong && id == 0 && step == tut::kPenEntryChosen;
  if (!(plot || house || mill || pen)) return;
  selectAndWire();
  // The camera goes to the named spot now because the purchase will place the building around the
  // camera's centre.
  if (house) cameraTo("OCayRung (17)");
  if (mill) cameraTo("OCayRung (12)");
  if (pen) cameraTo("OCayRung (10)");
  tutorialHand("btnBuyUsd");
}

// Both buy buttons are shared by all rows, so the previous row's listeners must go first;
// otherwise one tap would buy for both rows.
void ItemBuild::selectAndWire(bool highlight) {
  ShopBuild* s = ShopBuild::instance;
  if (!s) return;
  SelectItem();
  if (s->btnCoin) {
    s->btnCoin->removeAllListeners();
    s->btnCoin->addListener([this] { MuaBangCoin(); });
  }
  if (s->btnUsd) {
    s->btnUsd->removeAllListeners();
    s->btnUsd->addListener([this] { MuaBangUsd(); });
  }
  if (highlight) IconCHon();
}

void ItemBuild::IconCHon() {
  ShopBuild* s = ShopBuild::instance;
  if (!s) return;
  // Rows are compared by STT, not by address, so rows with the same STT would light up together.
  for (ItemBuild* r : s->mangSelect)
    if (auto* img = r->node()->sprite()) img->setTint(r->STT == STT ? kSelected : kUnselected);
}

// Shows the offer and stores its prices and limits in the page. The purchase methods check those
// stored values, so this must run before a button is used.
void ItemBuild::SelectItem() {
  ShopBuild* s = ShopBuild::instance;
  const Catalog* c = ctx::catalog();
  if (!s || !c) return;
  const EmBuildType type = static_cast<EmBuildType>(static_cast<int>(loai));
  const BuildKind kind = kindOf(type, id);
  const BuildCosts k = costsOf(*c, kind, id);
  ui::setText(s->txtName, ui::tr(k.name));
  ui::setText(s->txtCapDo, ui::tr("Level") + ": " + std::to_string(k.capmo));
  ui::setText(s->txtTimeXay, timeText(k.timexay));
  ui::show(s->tickLevel, amount(Items::Level) >= k.capmo);
  ui::setText(s->txtBuyCoin, std::to_string(k.coin));
  ui::setText(s->txtBuyUsd, std::to_string(k.usd));
  if (s->icon && s->icon->sprite()) s->icon->sprite()->setTexture(k.iconshop);
  s->giaMuacoin = k.coin;
  s->giaMuaUsd = k.usd;
  // For a small house the worker figure is a gain, so nothing is required. Other kinds must have
  // that many workers.
  s->slcongnhan = kind == BuildKind::SmallHouse ? 0 : k.congnhan;
  s->capdomo = k.capmo;
  // The tutorial's first plot shows the workers-gained line, as the house does.
  const bool gainLine = kind == BuildKind::SmallHouse ||
                        (kind == BuildKind::Odat && ctx::tutorialStep() == tut::kPlotEntryChosen);
  ui::show(s->PlusWorker, gainLine);
  ui::show(s->RequiredWorker, !gainLine);
  if (!gainLine) {
    ui::setText(s->txtTruWorker, "-" + std::to_string(k.congnhan));
    ui::show(s->tickCongNhan, amount(Items::Congnhan) >= k.congnhan);
  }
  std::vector<std::string> products;
  // Row 0 lists the crops and rows from 2 on list their own products. Row 1 and the decorations
  // leave the list empty.
  if (type == EmBuildType::Congtrinh && id == 0) {
    for (const auto& ns : c->ns.data) products.push_back(ns.iconsanpham);
  } else if (type == EmBuildType::Congtrinh && id >= 2) {
    // Every factory lists what it makes; a building that makes nothing lists nothing.
    for (const auto& vp : c->ct.data[static_cast<size_t>(id)].vp) products.push_back(vp.iconOpen);
  } else if (type == EmBuildType::Chuong) {
    products.push_back(c->vn.data[static_cast<size_t>(id)].iconsanpham);
  } else if (type == EmBuildType::CayLauNam) {
    products.push_back(c->cln.data[static_cast<size_t>(id)].iconsanpham);
  }
  s->mmmUIProductLoads(products);
}

// Coins cannot be used during the tutorial. The checks sit in the callback, so they use the
// amounts the player has when the spending goes ahead, and the page is looked up again there.
void ItemBuild::MuaBangCoin() {
  ShopBuild* s = ShopBuild::instance;
  if (!s || ctx::tutorialRuns()) return;
  ui::spendCoins(s->giaMuacoin, [this] {
    ShopBuild* shop = ShopBuild::instance;
    if (!shop || !enough(Items::Coin, shop->giaMuacoin) ||
        !enough(Items::Congnhan, shop->slcongnhan) || !enough(Items::Level, shop->capdomo))
      return;
    mmmInitBuilder(static_cast<EmBuildType>(static_cast<int>(loai)), id, cameraSpawn(-2), false);
    if (DialogShop::instance) DialogShop::instance->Close();
  });
}

void ItemBuild::MuaBangUsd() {
  ShopBuild* s = ShopBuild::instance;
  if (!s) return;
  // The checks stop at the first one that fails, before any record is made.
  if (!enough(Items::Usd, s->giaMuaUsd) || !enough(Items::Congnhan, s->slcongnhan) ||
      !enough(Items::Level, s->capdomo))
    return;
  const EmBuildType type = static_cast<EmBuildType>(static_cast<int>(loai));
  // The step is read once, before the building is created, so the hints below follow the step in
  // which the purchase was made.
  const int step = ctx::tutorialStep();
  if (step <= 0) {
    mmmInitBuilder(type, id, cameraSpawn(type == EmBuildType::Congtrinh ? -4 : -2), true);
  } else if (type == EmBuildType::Chuong) {
    mmmInitBuilder(type, id, cameraSpawn(-2), true);
    if (step == tut::kPenDragged) dragHint("ch0i0");
  } else if (type == EmBuildType::CayLauNam) {
    mmmInitBuilder(type, id, cameraSpawn(-4), true);
  } else if (id == 1) {
    // The house is created only at its own step; at another one no building appears.
    if (step == tut::kHouseBought) {
      mmmInitBuilder(type, id, cameraSpawn(-4), true);
      tutorialHand("DialogDiChuyen/btnYes");
    }
  } else if (step == tut::kPlotBought || step == tut::kMillDragged) {
    // Creation comes before the hint, since dragHint() finds the new building by name.
    mmmInitBuilder(type, id, cameraSpawn(-4), true);
    if (step == tut::kPlotBought)
      tutorialHand("DialogDiChuyen/btnYes");
    else
      dragHint("ct2i0");
  }
  if (DialogShop::instance) DialogShop::instance->Close();
}

// --- ShopDeco ---------------------------------------------------------------------------------

ShopDeco* ShopDeco::instance = nullptr;
// Static, so a page created later starts with the decoration chosen last.
int ShopDeco::mIDSelect = 0;

void ShopDeco::awake() {
  instance = this;
  eng::Node* n = node();
  txtTotalCoin = ui::label(n, "txtTotalCoin");
  txtTotalUsd = ui::label(n, "txtTotalUsd");
  txtName = ui::label(n, "txtName");
  txtTimeXay = ui::label(n, "txtTimeXay");
  txtExp = ui::label(n, "txtExp");
  txtLevel = ui::label(n, "txtLevel");
  txtUsd = ui::label(n, "txtUsd");
  txtCoin = ui::label(n, "txtCoin");
  tickLevel = ui::child(n, "tickLevel");
  icon = ui::child(n, "iconOffer");
  if (eng::Node* content = ui::child(n, "decoContent"))
    for (size_t i = 0; i < content->childCount(); ++i) {
      eng::Node* tile = content->child(i);
      mangTrangTri.push_back(tile);
      // The tile's position among the children is its row in the decoration table, so both must
      // keep the same order.
      const int k = static_cast<int>(i);
      if (tile->button()) tile->button()->addListener([this, k] { selectDeco(k); });
    }
  ui::onClick(n, "btnBuyCoin", [this] { ButtonBuyByCoin(); });
  ui::onClick(n, "btnBuyUsd", [this] { ButtonBuyByUsd(); });
}

void ShopDeco::onDestroy() {
  if (instance == this) instance = nullptr;
}

void ShopDeco::showBalances() {
  ui::setText(txtTotalUsd, mmmNumberFormat(amount(Items::Usd)));
  ui::setText(txtTotalCoin, mmmNumberFormat(amount(Items::Coin)));
}

void ShopDeco::onEnable() {
  showBalances();
  const Catalog* c = ctx::catalog();
  if (!c) return;
  // The loop ends with the shorter list, so spare tiles or table rows are left alone.
  for (size_t k = 0; k < mangTrangTri.size() && k < c->tt.data.size(); ++k) {
    const auto& r = c->tt.data[k];
    eng::Node* tile = mangTrangTri[k];
    ui::setText(ui::label(tile, "name"), ui::tr(r.name));
    if (auto* i = ui::sprite(tile, "icon")) i->setTexture(r.iconshop);
    ui::show(ui::child(tile, "lock"), amount(Items::Level) < r.capmo);
  }
  selectDeco(mIDSelect);
}

void ShopDeco::selectDeco(int id) {
  const Catalog* c = ctx::catalog();
  // An id outside the table changes nothing, so the earlier choice and its prices remain.
  if (!c || id < 0 || static_cast<size_t>(id) >= c->tt.data.size()) return;
  const auto& r = c->tt.data[static_cast<size_t>(id)];
  mIDSelect = idTrangTri = id;
  coin = r.giamuacoin;
  usd = r.giamuausd;
  capmo = r.capmo;
  ui::setText(txtName, ui::tr(r.name));
  ui::setText(txtLevel, ui::tr("Level") + ": " + std::to_string(r.capmo));
  ui::setText(txtUsd, std::to_string(r.giamuausd) + " " + ui::tr("Usd"));
  ui::setText(txtCoin, std::to_string(r.giamuacoin) + " " + ui::tr("Coin"));
  ui::setText(txtTimeXay, timeText(r.timexay));
  ui::setText(txtExp, "+ " + std::to_string(r.exp));
  ui::show(tickLevel, amount(Items::Level) >= r.capmo);
  if (icon && icon->sprite()) icon->sprite()->setTexture(r.iconshop);
  for (size_t k = 0; k < mangTrangTri.size(); ++k)
    if (auto* s = mangTrangTri[k]->sprite())
      s->setTint(static_cast<int>(k) == id ? kSelected : kUnselected);
  outside().soundClick();
}

// Works from the fields selectDeco() filled. The level is checked before the currency, and no
// workers are needed for a decoration.
void ShopDeco::buy(bool withUsd) {
  if (!enough(Items::Level, capmo)) return;
  if (!enough(withUsd ? Items::Usd : Items::Coin, withUsd ? usd : coin)) return;
  mmmInitBuilder(EmBuildType::Trangtri, idTrangTri, cameraSpawn(-4), withUsd);
  showBalances();
  if (DialogShop::instance) DialogShop::instance->Close();
}

void ShopDeco::ButtonBuyByCoin() {
  // Coins pass through spendCoins() first, whereas money goes straight to buy(); the balance check
  // in buy() covers both.
  ui::spendCoins(coin, [this] { buy(false); });
}
void ShopDeco::ButtonBuyByUsd() { buy(true); }

// --- ShopBank ---------------------------------------------------------------------------------

ShopBank* ShopBank::instance = nullptr;

void ShopBank::awake() {
  instance = this;
  eng::Node* n = node();
  txtUsd1 = ui::label(n, "txtUsd1");
  txtUsd2 = ui::label(n, "txtUsd2");
  txtCoin = ui::label(n, "txtCoin");
  txtTotalUSD = ui::label(n, "txtTotalUsd");
  txtTotalCoin = ui::label(n, "txtTotalCoin");
  if (const Catalog* c = ctx::catalog())
    for (size_t i = 0; i < c->shop.shopBank.size(); ++i) {
      // The listener keeps the amount itself, not the row, and SelectUSD() finds the price again
      // from it.
      const int usdAmount = c->shop.shopBank[i].usd;
      ui::onClick(n, ("offer" + std::to_string(i)).c_str(),
                  [this, usdAmount] { SelectUSD(usdAmount); });
    }
  ui::onClick(n, "btnBuy", [this] { btnBuy(); });
}

void ShopBank::start() {
  showBalances();
  SelectUSD(1000);
}

void ShopBank::onEnable() { showBalances(); }

void ShopBank::onDestroy() {
  if (instance == this) instance = nullptr;
}

void ShopBank::showBalances() {
  ui::setText(txtTotalUSD, mmmNumberFormat(amount(Items::Usd)));
  ui::setText(txtTotalCoin, mmmNumberFormat(amount(Items::Coin)));
}

void ShopBank::SelectUSD(int usdAmount) {
  chonsoTien = usdAmount;
  ui::setText(txtUsd1, std::to_string(usdAmount) + " " + ui::tr("Usd"));
  ui::setText(txtUsd2, std::to_string(usdAmount));
  // The present price is passed as the fallback, so an amount that is not offered leaves coin as
  // it was.
  if (const Catalog* c = ctx::catalog()) coin = bankCoinPrice(c->shop, usdAmount, coin);
  ui::setText(txtCoin, std::to_string(coin));
}

void ShopBank::btnBuy() {
  ui::spendCoins(coin, [this] {
    // Both balances change together or not at all: coins are taken through a negative increase,
    // then the chosen money is added.
    if (enough(Items::Coin, coin))
      if (Manager* m = ctx::mgr()) {
        m->TangCoin(-coin);
        m->TangUsd(chonsoTien);
        showBalances();
      }
    outside().soundClick();
  });
}

}  // namespace olv
