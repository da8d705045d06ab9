#include "buildings/base_build.h"

#include <chrono>
#include <cmath>

#include "base/log.h"
#include "buildings/dialog_move.h"
#include "buildings/dialog_shop.h"
#include "buildings/info_dialogs.h"
#include "buildings/named_operations.h"
#include "buildings/outside_calls.h"
#include "buildings/timer_dialogs.h"
#include "buildings/undo_placement.h"
#include "content/game_content.h"
#include "core/assets.h"
#include "core/effects.h"
#include "core/formats.h"
#include "core/localization.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/templates.h"
#include "host/kv_store.h"
#include "host/services.h"
#include "model/construction.h"
#include "model/placement_undo.h"
#include "model/storage_box.h"
#include "state/game_data.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/manager.h"
#include "world/tutorial.h"

namespace olv {
namespace {

constexpr eng::Color kRed{203, 0, 0, 255};
constexpr eng::Color kWhite{255, 255, 255, 255};

constexpr const char* kFootprintFree = "tiles/footprint";
constexpr const char* kFootprintTaken = "tiles/footprint_blocked";

void tintTree(eng::Node* n, eng::Color c) {
  if (!n) return;
  n->walk([&](eng::Node& x) {
    if (auto* s = x.sprite()) s->setTint(c);
  });
}

// The footprint says free or taken by its pattern too (hatched in a dashed outline, or a solid
// outline), not by the red tint alone: red and green are one colour to many players.
void showFootprintTaken(eng::Node* footprint, bool taken) {
  if (!footprint) return;
  // Only sprites that already carry one of the two footprint textures are switched; other sprites
  // below the node just take the tint.
  footprint->walk([&](eng::Node& x) {
    if (auto* s = x.sprite();
        s && (s->texture() == kFootprintFree || s->texture() == kFootprintTaken))
      s->setTexture(taken ? kFootprintTaken : kFootprintFree);
  });
  tintTree(footprint, taken ? kRed : kWhite);
}

void setOrderOf(eng::Node* n, int order) {
  if (!n) return;
  // Setting the layer matters as much as the order: a move puts the picture on "canvas", and this
  // brings it back among the other buildings.
  if (auto* s = n->sprite()) {
    s->setLayer("Default");
    s->setOrder(order);
  }
}

}  // namespace

// Null both when no node has the name and when the node found is not a building, so callers need
// only one test.
BaseBuild* findBuilding(const std::string& name) {
  eng::Node* n = ui::find(name);
  return n ? n->get<BaseBuild>() : nullptr;
}

bool invokeOnBuilding(const std::string& name, const std::string& op) {
  eng::Node* n = ui::find(name);
  if (!n) return false;
  // A building answers for its whole node: if it does not know the operation, the node's other
  // components are not asked.
  if (BaseBuild* b = n->get<BaseBuild>()) return b->invoke(op);
  // Map objects that are not buildings (land parcels) take some operations too.
  for (const auto& c : n->components())
    if (auto* o = dynamic_cast<NamedOperations*>(c.get())) return o->invoke(op);
  return false;
}

// Counts the components that accepted the operation, not the nodes; without an engine or a scene
// the count is 0.
int invokeOnEvery(const std::string& op) {
  auto* e = eng::Engine::current();
  eng::Scene* s = e ? e->scene() : nullptr;
  if (!s) return 0;
  int answered = 0;
  s->root().walk([&](eng::Node& n) {
    for (const auto& c : n.components())
      if (auto* o = dynamic_cast<NamedOperations*>(c.get()); o && o->invoke(op)) ++answered;
  });
  return answered;
}

std::string timeText(double seconds) {
  // The formatter takes milliseconds: 90 seconds goes in as 90000.
  return mmmTimeDisplay(std::chrono::milliseconds(saturatedInt64(seconds * 1000.0)));
}

// True means the name was known, not that anything changed: xaynhanh on a building without a
// record returns early and still gives true.
bool BaseBuild::invoke(const std::string& op) {
  if (op == "xaynhanh")
    xaynhanh();
  else if (op == "DestroyOb")
    DestroyOb();
  else if (op == "BeginMove")
    BeginMove();
  else if (op == "checkTrung")
    checkTrung();
  else
    return false;
  return true;
}

std::string BaseBuild::objectName() const { return node() ? node()->name() : std::string(); }

int BaseBuild::catalogRow() const { return mBuildingID ? mBuildingID->mID : 0; }

BuildCosts BaseBuild::costs() const {
  const Catalog* c = ctx::catalog();
  return c ? costsOf(*c, kind_, catalogRow()) : BuildCosts{};
}

void BaseBuild::attachRecord(std::shared_ptr<BuildingID> record) {
  mBuildingID = std::move(record);
  // The costs are worked out from usd, so it must match the record; checkUsd likewise writes both.
  if (mBuildingID) usd = mBuildingID->usd;
}

// Each present value is passed as the fallback, so an argument the template leaves out changes
// nothing.
void BaseBuild::configure(eng::TemplateArgs& args) {
  sizeX = args.getInt("sizeX", sizeX);
  sizeZ = args.getInt("sizeZ", sizeZ);
  cellSize = args.getInt("cellSize", cellSize);
  W_H_RATE = args.getFloat("W_H_RATE", W_H_RATE);
  phaoHoa = args.getString("phaoHoa", phaoHoa);
  if (args.has("idcongtrinh")) idcongtrinh = args.getInt("idcongtrinh", idcongtrinh);
}

void BaseBuild::awake() {
  // The manager's measures replace the template's, so that footprints and the map grid use the
  // same cells.
  if (Manager* m = ctx::mgr()) {
    cellSize = m->cellSize;
    W_H_RATE = m->W_H_RATE;
  }
  // Remembered before any completion raises the icon; xayDung and completionSequence put it back
  // here.
  if (eng::Node* icon = completeIcon()) iconHome_ = icon->position();
  // Tapped where the player sees it; the template's rect only where nothing else is seen.
  if (eng::TapArea* ta = node()->tapArea()) {
    ta->hit = eng::TapArea::Hit::Shape;
    ta->outline.clear();
    if (traits().ground)
      for (Vec2f p : footprint().outline()) ta->outline.push_back({p.x, p.y});
  }
  if (!mBuildingID) {
    // A restored object found by its name ("ct3i0"): take its record from the player.
    PlayerInfo* p = ctx::player();
    if (p && kind_ != BuildKind::MainHouse && kind_ != BuildKind::Barn)
      for (auto& r : p->mBuildingData.arrBuildingID)
        if (r && BuildingData::mmmNameBuilding(r->emBuildType, r->mID, r->mIndex) == objectName()) {
          attachRecord(r);
          break;
        }
  }
}

void BaseBuild::start() { startRoutine(startUp()); }

void BaseBuild::onDestroy() {
  // The bubble is closed along with its building, but one that shows another building stays open.
  if (DialogTimeXay::isShowing(objectName())) DialogTimeXay::Close();
}

eng::Node* BaseBuild::part(size_t i) const { return node() ? node()->child(i) : nullptr; }

Vec2f BaseBuild::mapPos() const {
  eng::Vec3 p = node()->worldPosition();
  return {p.x, p.y};
}

Vec2f BaseBuild::pictureMapPos() const {
  eng::Node* pic = picture();
  eng::Vec3 p = pic ? pic->worldPosition() : node()->worldPosition();
  return {p.x, p.y};
}

Vec2f BaseBuild::groundMiddle() const {
  const Placement p = placement();
  // The height is taken for a default placement, and toMap then applies this node's place and
  // scale to it.
  return p.toMap({0, footprint().depthHeight({})});
}

Footprint BaseBuild::footprint() const {
  return Footprint{sizeX, sizeZ, GridMetrics{cellSize, W_H_RATE}};
}

Placement BaseBuild::placement() const {
  eng::Vec3 p = node()->worldPosition();
  eng::Vec2 s = node()->worldScale();
  return Placement{p.x, p.y, s.x, s.y};
}

void BaseBuild::markFootprint() {
  Manager* m = ctx::mgr();
  if (!m) return;
  // Releases the cells of an earlier marking first, so a second call cannot leave the old place
  // taken.
  clearFootprint();
  markedCells_ = footprint().mark(m->grid(), placement());
}

void BaseBuild::clearFootprint() {
  // Exactly the cells this building marked, once: a neighbour's cells stay taken.
  if (Manager* m = ctx::mgr())
    for (Cell c : markedCells_) m->grid().release(c);
  markedCells_.clear();
}

void BaseBuild::applyRotation() {
  if (mBuildingID) olv::mmmUpdateRotated(mBuildingID->isRotated, node());
}

void BaseBuild::moveCamHere() {
  if (Manager* m = ctx::mgr()) m->MoveCam(mapPos());
}

// --- Overlap ----------------------------------------------------------------------------------

SpotRefusal BaseBuild::spotRefusal() const {
  Manager* m = ctx::mgr();
  if (!m) return SpotRefusal::None;
  SpotRefusal why = SpotRefusal::None;
  for (Vec2f c : footprint().centerPoints(placement())) {
    Vec2f nodeXZ = m->FindNodeInMaps(c);
    const Cell cell{static_cast<int>(nodeXZ.x), static_cast<int>(nodeXZ.y)};
    // Cells past the edge count as taken: nothing stands half off the map.
    if (!m->grid().taken(cell)) continue;
    const SpotRefusal here = !m->grid().inside(cell)  ? SpotRefusal::OffFarm
                             : m->grid().locked(cell) ? SpotRefusal::LockedLand
                                                      : SpotRefusal::Taken;
    if (why == SpotRefusal::None || here < why) why = here;
  }
  return why;
}

void BaseBuild::checkTrung() {
  const SpotRefusal why = spotRefusal();
  if (why != SpotRefusal::None)
    ChuyenMauDo();
  else
    maubt();
  if (DialogMove::isOpen && DialogMove::instance) DialogMove::instance->showRefusal(why);
}

void BaseBuild::ChuyenMauDo() {
  overlap_ = true;
  if (DialogMove::instance && DialogMove::instance->btnYes)
    DialogMove::instance->btnYes->setInteractable(false);
  showFootprintTaken(part(0), true);
}

void BaseBuild::maubt() {
  overlap_ = false;
  if (DialogMove::instance && DialogMove::instance->btnYes)
    DialogMove::instance->btnYes->setInteractable(true);
  showFootprintTaken(part(0), false);
}

// --- Depth ------------------------------------------------------------------------------------

void BaseBuild::SetOder() {
  eng::Node* pic = picture();
  if (!pic) return;
  const int order = pictureOrder();
  // A picture with a sprite of its own takes one order, and its children are left as they are.
  if (pic->sprite()) {
    setOrderOf(pic, order);
    return;
  }
  // A group of sprites: each keeps its place within the building by its own height.
  const int origin = depthOrder(node()->worldPosition().y);
  for (size_t i = 0; i < pic->childCount(); ++i) {
    eng::Node* c = pic->child(i);
    // If the building's order is 50, its origin gives 40 and this child's height gives 43, the
    // child is drawn at 53.
    setOrderOf(c, order + depthOrder(c->worldPosition().y) - origin);
  }
}

int BaseBuild::pictureOrder() const { return depthOrder(footprint().depthHeight(placement())); }

void BaseBuild::SetOderBuild() {
  const int order = pictureOrder();
  // A part drawn by one sprite is its own only sub-part.
  auto apply = [&](eng::Node* n, bool skipFours) {
    if (!n) return;
    setOrderOf(n, order);
    for (size_t i = 0; i < n->childCount(); ++i)
      if (!skipFours || n->child(i)->name() != "4") setOrderOf(n->child(i), order);
  };
  // In the site a child named "4" keeps the order it has; in the sign each direct child takes the
  // building's order.
  apply(site(), true);
  apply(sign(), false);
}

void BaseBuild::orderCompletionIcon() {
  // The icon stands over the finished sign and rises from it: it draws in front of it.
  eng::Node* icon = completeIcon();
  if (!icon) return;
  const int order = pictureOrder() + 1;
  setOrderOf(icon, order);
  for (size_t i = 0; i < icon->childCount(); ++i) setOrderOf(icon->child(i), order);
}

void BaseBuild::setPictureLayer(const std::string& layer, int order) {
  eng::Node* pic = picture();
  if (!pic) return;
  auto set = [&](eng::Node* n) {
    if (auto* s = n ? n->sprite() : nullptr) {
      s->setLayer(layer);
      s->setOrder(order);
    }
  };
  if (pic->sprite())
    set(pic);
  else
    for (size_t i = 0; i < pic->childCount(); ++i) set(pic->child(i));
}

// --- Moving -----------------------------------------------------------------------------------

void BaseBuild::BeginMove() {
  // The detail bar of the building tapped last stands where the move bar opens.
  if (Detail::instance) Detail::instance->Close();
  // Set even when there is no bar, because onPointerDown reads it to keep a second building from
  // starting a move.
  DialogMove::isOpen = true;
  DialogMove* bar = DialogMove::instance;
  if (bar) bar->Open();
  // The mirror and the place at the start are kept so that ButtonNo can bring both back.
  if (mBuildingID) isRotatedMoveBegin = mBuildingID->isRotated;
  DialogMove::posOld = node()->position();
  if (bar) {
    // The bar outlives the building, so its listeners hold a NodeRef and look the building up at
    // each press; a press after it is gone does nothing.
    eng::NodeRef self(node());
    auto call = [self](void (BaseBuild::*op)()) {
      return [self, op] {
        if (eng::Node* n = self.get())
          if (auto* b = n->get<BaseBuild>()) (b->*op)();
      };
    };
    if (bar->btnYes) bar->btnYes->addListener(call(&BaseBuild::ButtonYes));
    if (bar->btnNo) bar->btnNo->addListener(call(&BaseBuild::ButtonNo));
    if (bar->btnRotate) bar->btnRotate->addListener(call(&BaseBuild::ButtonRotate));
    if (bar->btnDelete) {
      // The bar is shared, so the button is set both ways here and does not keep what the previous
      // building left.
      bar->btnDelete->setInteractable(traits().canDelete);
      if (traits().canDelete) bar->btnDelete->addListener(call(&BaseBuild::ButtonDelete));
    }
  }
  if (eng::Node* f = part(0)) {
    f->setActive(true);
    // Over the picture, which covers its own ground: the tint must show.
    if (auto* s = f->sprite()) {
      s->setLayer("canvas");
      // The picture goes to order 1 of the same layer further down, so 2 keeps the footprint in
      // front of it.
      s->setOrder(2);
    }
  }
  checkDiChuyen = true;
  if (Manager* m = ctx::mgr()) {
    // With the camera locked, a drag moves the building and not the map. onPointerUp unlocks it,
    // and the next press on the moving building locks it again.
    m->LockCam();
    m->BatLuoi();
  }
  setPictureLayer("canvas", 1);
  // A moving building holds no cells (it never collides with itself). The bar shows this
  // building's place from the start, not what the last move left on the button.
  clearFootprint();
  checkTrung();
  onMoveStart();
}

// The long press: a finger held for one second begins the move. If it lifts sooner, onPointerUp
// stops this routine through move_.
eng::Routine BaseBuild::diChuyen() {
  co_await eng::wait(1.0);
  // The wait is over, so the handle is cleared first; otherwise it would block the next hold,
  // which starts only while move_ is 0.
  move_ = 0;
  BeginMove();
  clearFootprint();
}

void BaseBuild::onPointerDown(const eng::PointerEvent&) {
  if (traits().tapTest) downTime = ui::frameTime();
  if (checkDiChuyen) {
    if (Manager* m = ctx::mgr()) m->LockCam();
    return;
  }
  if (!DialogMove::isOpen && !move_) move_ = startRoutine(diChuyen());
}

void BaseBuild::onPointerDrag(const eng::PointerEvent& e) {
  if (!checkDiChuyen) return;
  Manager* m = ctx::mgr();
  if (!m) return;
  eng::Vec3 p;
  // This kind snaps through posStart and lies at z 0; the others snap through posNew and take its
  // z as well.
  if (kind_ == BuildKind::ManuFactory) {
    Vec2f s = m->posStart(ctx::toGrid(e.world));
    p = {s.x, s.y, 0};
  } else {
    Vec3f s = m->posNew(ctx::toGrid(e.world));
    p = {s.x, s.y, s.z};
  }
  // False means the snapped place is unchanged, so the tutorial hand and the hook below follow
  // only a real step.
  if (!dragTo(p)) return;
  if (traits().tutorialDragStep && ctx::tutorialStep() == traits().tutorialDragStep)
    if (Manager* mgr = ctx::mgr()) mgr->SinhBanTayCanvas(ui::find("DialogDiChuyen/btnYes"));
  onDragTested();
}

bool BaseBuild::dragTo(eng::Vec3 p) {
  if (!checkDiChuyen) return false;
  eng::Vec3 before = node()->position();
  node()->setPosition(p);
  const float dx = p.x - before.x, dy = p.y - before.y;
  // Many drag events snap to the same place. A squared distance below 1e-10, a move of less than
  // 0.00001, ends here and spares the overlap test.
  if (dx * dx + dy * dy < 1e-10f) return false;
  checkTrung();
  // An unconfirmed building keeps where the player last put it, so a restart brings it back
  // there; a placed one keeps its old place in the record until Confirm.
  if (mBuildingID && mBuildingID->checkXayDung) {
    Vec2f at = mapPos();
    mBuildingID->mX = at.x;
    mBuildingID->mY = at.y;
  }
  return true;
}

void BaseBuild::onPointerUp(const eng::PointerEvent& e) {
  if (!checkDiChuyen && move_) {
    stopRoutine(move_);
    move_ = 0;
  }
  if (Manager* m = ctx::mgr()) m->UnlockCam();
  if (!traits().tapTest || !mBuildingID) return;
  posNew = ctx::toGrid(e.world);
  const bool unconfirmed = mBuildingID->checkXayDung;
  if (e.overUI && !(kind_ == BuildKind::Odat && unconfirmed)) return;
  // How far the finger went on the screen, in map units: a glide of the camera the game makes
  // meanwhile (to a building, home) moves the map under a still finger, and is no drag.
  const float dist = e.movedWorld;
  const double held = ui::frameTime() - downTime;
  const double limit = traits().tapSeconds;
  // A pan keeps the map point under the finger, so its distance says nothing: it is no tap.
  const bool tap = !e.panned && (kind_ == BuildKind::MainHouse ? (dist < 0.2f && held < limit)
                                                               : (dist <= 0.2f && held <= limit));
  const bool barChecks = kind_ != BuildKind::ChuongVatNuoi;  // the pen's taps skip this test

  if (unconfirmed) {
    if (unconfirmedReleaseRecentres(kind_, dist, held)) moveCamHere();
    return;
  }
  if (kind_ == BuildKind::CayLauNam && checkDiChuyen) {
    moveCamHere();
    return;
  }
  if (traits().hasConstruction && mBuildingID->mTimeXayDung > 0) {
    if (barChecks && DialogMove::isOpen) return;
    if (!tap) return;
    moveCamHere();
    if (mBuildingID->mTimeXayDung <= ctx::now()) {
      HoanThanhXay();
      onCompletionTap();
    } else {
      openBubble();
    }
    return;
  }
  if (!checkDiChuyen) {
    if (barChecks && DialogMove::isOpen) return;
    if (!tap) return;
    moveCamHere();
    onTapBuilt();
    return;
  }
  moveCamHere();
}

void BaseBuild::onClick(const eng::PointerEvent& e) {
  // These kinds are handled in onPointerUp; acting on the click as well would answer one tap
  // twice.
  if (traits().tapTest) return;
  if (e.overUI) return;
  onBuildingClick();
}

// --- Move bar buttons -------------------------------------------------------------------------

void BaseBuild::ButtonYes() {
  if (!checkDiChuyen) return;
  // Never on a taken place, whatever the button showed.
  if (footprintTaken()) {
    checkTrung();
    return;
  }
  if (fromBox()) {
    confirmFromBox();
    return;
  }
  const bool wasNew = mBuildingID && mBuildingID->checkXayDung;
  // A new building is paid here: refused (the price or the workers are missing by now, after a
  // restart or other spending), the bar stays open and says why.
  if (wasNew && !startConstruction()) return;
  const eng::Vec3 movedFrom = DialogMove::posOld;
  const bool rotatedBefore = isRotatedMoveBegin;
  DialogMove::CloseBar();
  if (Manager* m = ctx::mgr()) m->TatLuoi();
  if (eng::Node* f = part(0)) f->setActive(false);
  eng::Vec3 p = node()->position();
  node()->setPosition({p.x, p.y, 0});
  checkDiChuyen = false;
  markFootprint();
  if (wasNew)
    showConstructionStarted();
  else
    onPlacedAgain(false);
  if (mBuildingID) {
    Vec2f at = mapPos();
    mBuildingID->mX = at.x;
    mBuildingID->mY = at.y;
  }
  if (kind_ == BuildKind::VatTrangTri) {
    SetOderBuild();
    SetOder();
  } else {
    SetOder();
    SetOderBuild();
  }
  if (traits().tutorialBuiltStep && ctx::tutorialStep() == traits().tutorialBuiltStep) {
    if (Manager* m = ctx::mgr()) m->mmmClearTutorial();
    // The tutorial waits on the construction: the bubble says so, and the timer is in view.
    if (QenTutorialTalk::mIns)
      QenTutorialTalk::mIns->mmmChangeText(QenLanguage::mmmTranslation("tutorialbuilding"));
    openBubble();
  }
  onConfirmed(wasNew);
  if (!ctx::tutorialRuns() && mBuildingID) {
    if (wasNew)
      UndoPlacement::offerBought(objectName(), receipt_);
    else
      UndoPlacement::offerMoved(objectName(), movedFrom, rotatedBefore);
  }
}

void BaseBuild::confirmFromBox() {
  PlayerInfo* p = ctx::player();
  if (!p || !mBuildingID) return;
  const Vec2f at = mapPos();
  const auto out = model::takeOut(*p, static_cast<size_t>(boxSlot_), {at.x, at.y},
                                  mBuildingID->isRotated, ctx::now());
  DialogMove::CloseBar();
  if (Manager* m = ctx::mgr()) m->TatLuoi();
  // The building the box gave back starts as any restored one: its timers, views and loops.
  boxSlot_ = -1;
  node()->destroy();
  if (!out) return;
  if (BaseBuild* b = spawnBuilding(out->record)) {
    outside().soundXayNha();
    if (!ctx::tutorialRuns()) UndoPlacement::offerFromBox(b->objectName());
  }
}

bool BaseBuild::putAwayNow() {
  PlayerInfo* p = ctx::player();
  const Catalog* c = ctx::catalog();
  Manager* m = ctx::mgr();
  if (!p || !c || !mBuildingID || checkDiChuyen || ctx::tutorialRuns()) return false;
  const auto done = model::putAway(*p, *c, *mBuildingID, ctx::now());
  if (!done) {
    if (m && !done.notice().empty()) m->ThongBaoCanvas(ui::tr(done.notice()));
    return false;
  }
  if (Detail::instance) Detail::instance->Close();
  if (DialogInfo::instance) DialogInfo::instance->Close();
  if (m) m->ThongBaoCanvas(ui::tr("storedone"));
  leaveFarm();
  return true;
}

void BaseBuild::leaveFarm() {
  UndoPlacement::forget(objectName());
  if (DialogTimeXay::isShowing(objectName())) DialogTimeXay::Close();
  clearFootprint();
  if (const auto owned = storeKeys(); !owned.empty() && host::services().store) {
    host::StoreBatch batch(host::store());
    for (const std::string& k : owned) host::store().deleteKey(k);
  }
  node()->destroy();
}

bool BaseBuild::returnTo(eng::Vec3 pos, bool rotated) {
  if (!mBuildingID || checkDiChuyen) return false;
  const eng::Vec3 here = node()->position();
  const bool rotatedHere = mBuildingID->isRotated;
  clearFootprint();
  node()->setPosition(pos);
  mBuildingID->isRotated = rotated;
  applyRotation();
  const bool free = !footprintTaken();
  if (!free) {
    node()->setPosition(here);
    mBuildingID->isRotated = rotatedHere;
    applyRotation();
  }
  markFootprint();
  const Vec2f at = mapPos();
  mBuildingID->mX = at.x;
  mBuildingID->mY = at.y;
  SetOder();
  SetOderBuild();
  onPlacedAgain(true);
  return free;
}

void BaseBuild::discardUnconfirmed() {
  DialogMove::CloseBar();
  if (Manager* m = ctx::mgr()) m->TatLuoi();
  // One taken out of the storage box stays in it: its record was never the farm's.
  if (PlayerInfo* p = ctx::player(); p && !fromBox())
    p->mBuildingData.mmmBaseRemove(mBuildingID->emBuildType, mBuildingID->mID, mBuildingID->mIndex);
  node()->destroy();
}

void BaseBuild::ButtonNo() {
  if (traits().tutorialBlocksCancel && ctx::tutorialRuns()) return;
  if (!mBuildingID) return;
  if (mBuildingID->checkXayDung || fromBox()) {
    discardUnconfirmed();
    return;
  }
  // Cancel undoes the whole move: place and mirror.
  if (isRotatedMoveBegin != mBuildingID->isRotated) {
    mBuildingID->isRotated = isRotatedMoveBegin;
    applyRotation();
  }
  DialogMove::CloseBar();
  if (Manager* m = ctx::mgr()) m->TatLuoi();
  node()->setPosition(DialogMove::posOld);
  if (eng::Node* f = part(0)) f->setActive(false);
  checkDiChuyen = false;
  markFootprint();
  SetOder();
  SetOderBuild();
  onPlacedAgain(true);
}

void BaseBuild::ButtonRotate() {
  if (!mBuildingID) return;
  // The record is flipped at once, not at the confirm; ButtonNo undoes it from isRotatedMoveBegin.
  mBuildingID->isRotated = !mBuildingID->isRotated;
  applyRotation();
  checkTrung();
}

void BaseBuild::ButtonDelete() {
  if (!traits().canDelete || !mBuildingID) return;
  const bool tutorial = ctx::tutorialRuns();
  if (traits().tutorialBlocksDelete && tutorial) return;
  if (mBuildingID->checkXayDung || fromBox()) {
    discardUnconfirmed();
    return;
  }
  if (traits().tutorialNoDemolition && tutorial) return;
  if (DialogPhaHuy::instance)
    DialogPhaHuy::instance->HienThongTin(traits().phaHuy, catalogRow(), objectName(), mBuildingID);
}

void BaseBuild::checkUsd(bool check) {
  usd = check;
  if (mBuildingID) mBuildingID->usd = check;
}

// --- Construction -----------------------------------------------------------------------------

bool BaseBuild::startConstruction() {
  PlayerInfo* p = ctx::player();
  const Catalog* c = ctx::catalog();
  if (!p || !c || !mBuildingID) return false;
  // The rule is the model's: the price, the workers, the experience and the build missions in
  // one action, with the kind's own record fields set inside it.
  const auto done = model::startConstruction(*p, *c, *mBuildingID, kind_, catalogRow(), usd,
                                             ctx::now(), [this] { onConstructionStart(); });
  if (!done) {
    if (Manager* m = ctx::mgr(); m && !done.notice().empty())
      m->ThongBaoCanvas(ui::tr(done.notice()));
    return false;
  }
  // What an undo gives back: exactly what this start changed.
  receipt_ = done->receipt;
  return true;
}

void BaseBuild::showConstructionStarted() {
  if (Manager* m = ctx::mgr(); m && receipt_.exp > 0) m->showFlyExp(receipt_.exp, pictureMapPos());
  xayDung();
}

void BaseBuild::xayDung() {
  if (!mBuildingID) return;
  const double shortened = traits().tutorialBuildSeconds;
  // During the tutorial a kind may trade the deadline just set for one a fixed number of seconds
  // from now.
  if (shortened > 0 && ctx::tutorialRuns()) mBuildingID->mTimeXayDung = ctx::now() + shortened;
  if (eng::Node* icon = completeIcon()) icon->setPosition(iconHome_);
  // The site shows until the loop's first pass, even when the deadline is already due (a
  // construction time of 0): the finished sign comes one second later.
  forceSite_ = true;
  applyBuildView();
  forceSite_ = false;
  onXayDung();
  startLoop();
  outside().soundXayNha();
}

void BaseBuild::startLoop() {
  // Stopping the old loop first keeps two of them from both ending the same construction.
  if (loop_) stopRoutine(loop_);
  loop_ = startRoutine(xay());
}

// Looks at the deadline once a second. While time is left it refreshes the bubble if that shows
// this building; afterwards it shows the finished sign, runs the hook and ends. The deadline is
// read anew at each pass, so a change made by xaynhanh takes effect at the next one.
eng::Routine BaseBuild::xay() {
  while (true) {
    co_await eng::wait(1.0);
    if (!mBuildingID) co_return;
    if (mBuildingID->mTimeXayDung > ctx::now()) {
      if (DialogTimeXay::isShowing(objectName())) mmmDialogTimeXay();
      continue;
    }
    if (loopEndClosesBubble(kind_, DialogTimeXay::mStringNameOb, objectName()))
      DialogTimeXay::Close();
    // Cleared before the view and the hook run, so that they find no loop and a new one can be
    // started without stopping this one.
    loop_ = 0;
    applyBuildView();
    if (traits().tutorialBuiltStep && ctx::tutorialStep() == traits().tutorialBuiltStep)
      if (BaseBuild* built = findBuilding(traits().tutorialBuilt))
        if (Manager* m = ctx::mgr()) m->SinhBanTay(built->groundMiddle());
    onConstructionEnded();
    co_return;
  }
}

void BaseBuild::openBubble() {
  DialogTimeXay::show(objectName(), pictureMapPos());
  mmmDialogTimeXay();
}

void BaseBuild::mmmDialogTimeXay() {
  DialogTimeXay* d = DialogTimeXay::instance;
  if (!d || !mBuildingID) return;
  // A deadline of 1060 at time 1000 leaves 60, which becomes the text and, against
  // totalBuildSeconds(), the fill.
  const int r = saturatedInt(mBuildingID->mTimeXayDung - ctx::now());
  d->setTime(timeText(r));
  d->setFill(bubbleFill(kind_, r, totalBuildSeconds()));
}

int BaseBuild::totalBuildSeconds() const {
  const double shortened = traits().tutorialBuildSeconds;
  if (shortened > 0 && ctx::tutorialRuns()) return static_cast<int>(shortened);
  return costs().timexay;
}

void BaseBuild::xaynhanh() {
  if (!mBuildingID) return;
  UndoPlacement::forgetPurchase(objectName());
  if (traits().finishBuff)
    if (Manager* m = ctx::mgr()) m->buff(node());
  // A building restored after a restart has no loop running: start one so the sign appears.
  if (!loop_) startLoop();
}

void BaseBuild::HoanThanhXay() {
  if (completing_) return;
  UndoPlacement::forgetPurchase(objectName());
  completing_ = true;
  startRoutine(completionSequence());
}

void BaseBuild::onCompletionBegin() { outside().soundNhaMoi(); }

void BaseBuild::onCompletionReveal() {
  if (eng::Node* s = sign()) s->setActive(false);
  if (eng::Node* p = picture()) p->setActive(true);
}

eng::Routine BaseBuild::completionSequence() {
  if (!traits().completionClearsLate) model::completeConstruction(*mBuildingID, ctx::now());
  if (loop_) {
    stopRoutine(loop_);
    loop_ = 0;
  }
  onCompletionBegin();
  eng::Node* icon = completeIcon();
  if (icon && !phaoHoa.empty())
    if (auto* lib = templates(); lib && lib->has(phaoHoa))
      if (eng::Node* parent = node()->parent()) {
        // On the map beside the building, in front of it.
        eng::Vec3 at = icon->worldPosition();
        eng::Node* fx = parent->addChild(lib->instantiate(phaoHoa));
        fx->setWorldPosition({at.x, at.y + 1.0f, 0});
        const int order = pictureOrder() + 2;
        fx->walk([order](eng::Node& n) {
          if (auto* d = n.get<eng::Drawable>()) {
            d->setLayer("Default");
            d->setOrder(order);
          }
        });
      }
  onCompletionReveal();
  if (icon) {
    icon->setActive(true);
    orderCompletionIcon();
    const double end = ui::frameTime() + 2.0;
    while (ui::frameTime() < end) {
      co_await eng::wait(0.01);
      eng::Vec3 p = icon->position();
      icon->setPosition({p.x, p.y + 0.01f, p.z});
    }
    icon->setActive(false);
    icon->setPosition(iconHome_);
  }
  if (eng::Node* s = sign()) s->setActive(false);
  completing_ = false;
  applyBuildView();
  onCompleted();
}

eng::Routine BaseBuild::hideHandFor(double seconds) {
  Manager* m = ctx::mgr();
  // The hand may be destroyed during the wait; the NodeRef then gives null and nothing is shown
  // again.
  eng::NodeRef hand = m ? m->obj : eng::NodeRef();
  if (eng::Node* h = hand.get()) h->setActive(false);
  co_await eng::wait(seconds);
  if (eng::Node* h = hand.get()) h->setActive(true);
}

BuildState BaseBuild::viewState() const {
  // A building without a record, or of a kind that is not constructed, shows as complete whatever
  // the clock says.
  if (!mBuildingID || !traits().hasConstruction) return BuildState::Complete;
  if (forceSite_) return BuildState::UnderConstruction;
  return buildState(*mBuildingID, ctx::now());
}

void BaseBuild::applyBuildView() {
  if (!mBuildingID) return;
  const BuildState st = viewState();
  auto show = [](eng::Node* n, bool on) {
    if (n) n->setActive(on);
  };
  // During a move the footprint has to stay in sight, since it shows whether the place is free.
  if (!checkDiChuyen) show(part(0), false);
  const bool building = st == BuildState::UnderConstruction;
  const bool finished = st == BuildState::Finished;
  // While a completion runs, its own steps decide which parts show; the hook below is still told
  // the state.
  if (!completing_) {
    show(picture(), !building && !finished);
    show(site(), building);
    show(sign(), finished);
    show(completeIcon(), finished);
    if (finished) orderCompletionIcon();
  }
  onViewState(st);
}

// --- Demolition -------------------------------------------------------------------------------

void BaseBuild::DestroyOb() {
  if (!mBuildingID) return;
  // Worked out first, from the level in the record, because mmmDestroyFarm removes that record.
  const Refund r = demolitionRefund(kind_, costs(), mBuildingID->mLv);
  DialogPhaHuy::Close();
  if (Manager* m = ctx::mgr()) {
    m->TangUsd(r.usd);
    if (r.workers) m->tangCongNhan(r.workers);
  }
  mmmDestroyFarm();
}

void BaseBuild::mmmDestroyFarm() {
  DialogMove::CloseBar();
  if (Manager* m = ctx::mgr()) m->TatLuoi();
  if (PlayerInfo* p = ctx::player(); p && mBuildingID)
    p->mBuildingData.mmmBaseRemove(mBuildingID->emBuildType, mBuildingID->mID, mBuildingID->mIndex);
  leaveFarm();
}

// --- Start-up ---------------------------------------------------------------------------------

eng::Routine BaseBuild::startUp() {
  const double delay = traits().startDelay;
  if (delay > 0) co_await eng::wait(delay);
  if (!mBuildingID) {
    base::logLine("BaseBuild no record for " + objectName());
    co_return;
  }
  Manager* m = ctx::mgr();
  applyRotation();
  if (mBuildingID->checkXayDung) {
    if (m) {
      eng::Vec3 cur = node()->position();
      Vec3f s = m->posNew({cur.x, cur.y});
      node()->setPosition({s.x, s.y, s.z});
      if (traits().writesSnappedPos) {
        mBuildingID->mX = s.x;
        mBuildingID->mY = s.y;
      }
      // The test the shop ran was before the snap: the bar must show the snapped place.
      if (checkDiChuyen) checkTrung();
    }
    applyBuildView();
    // One restored from a closed game stands among the others: it needs its depth.
    if (!checkDiChuyen) SetOder();
  } else {
    if (m) {
      Vec2f s = m->posStart({mBuildingID->mX, mBuildingID->mY});
      node()->setPosition({s.x, s.y, 0});
    }
    applyBuildView();
    SetOder();
    SetOderBuild();
    // Every kind picks its timer up again, so the finished sign appears at the deadline.
    if (traits().hasConstruction && mBuildingID->mTimeXayDung > ctx::now()) startLoop();
  }
  if (!checkDiChuyen) markFootprint();
  restored_ = true;
  // A preview of a building from the storage box runs none of its work (growth, production):
  // the building placed on Confirm does.
  if (!fromBox()) onRestored();
}

}  // namespace olv
