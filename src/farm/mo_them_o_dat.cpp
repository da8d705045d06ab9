/*
 * Takes a land parcel from locked through sale and clearing to open land, and passes each opening
 * on to its neighbours. start() marks the parcel's cells, looks at the neighbours and then replays
 * the store; a purchase comes in through invoke(), runs MoXayDung() and the one-second routine
 * DemNguoc(), and ends in hoanthanh(), which frees the cells and calls checkUnLock() on the
 * parcels listing this one. Neighbours are found by name through an index shared by the parcels.
 * The countdown is stored with a time stamp, so a restart or a pause can subtract the seconds in
 * which the routine did not run.
 */
#include "farm/mo_them_o_dat.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "base/log.h"
#include "buildings/base_build.h"
#include "buildings/dialog_move.h"
#include "buildings/outside_calls.h"
#include "buildings/timer_dialogs.h"
#include "core/formats.h"
#include "core/year_clock.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/templates.h"
#include "farm/dialog_mo_rong.h"
#include "host/clock.h"
#include "host/kv_store.h"
#include "host/services.h"
#include "state/game_data.h"
#include "state/store_keys.h"
#include "ui/sound.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/manager.h"
#include "world/map_objects.h"
#include "world/tutorial_steps.h"

namespace olv {
namespace {

constexpr size_t kCoverPart = 0, kClearingPart = 1, kOpenPart = 2, kSalePart = 3;
constexpr double kTapSeconds = 0.2;
constexpr float kTapDistance = 0.2f;

bool haveStore() { return host::services().store != nullptr; }
int64_t localNowMs() { return host::services().clock ? host::clock().localNowMs() : 0; }

}  // namespace

namespace {

// Bumped by every parcel made or gone: the index below is then found again.
uint64_t g_parcelGeneration = 0;

// The farm's parcels by name, and the parcels that list each one as a neighbour: found with one
// walk of the scene and kept while no parcel comes or goes. A farm has hundreds of parcels;
// looking each neighbour up by name over the whole tree, for every parcel opening, made the
// farm's first frame after loading take a fifth of a second.
struct ParcelIndex {
  uint64_t generation = 0;
  const eng::Scene* scene = nullptr;
  bool built = false;
  std::unordered_map<std::string, std::vector<MoThemODat*>> byName, listedBy;
};

// Rebuilds only when a parcel was made or destroyed or the scene changed. A changed node name or
// tg list alone does not refresh it, so both have to be settled before the first lookup.
ParcelIndex& parcelIndex() {
  static ParcelIndex index;
  auto* e = eng::Engine::current();
  const eng::Scene* scene = e ? e->scene() : nullptr;
  // The index holds raw pointers; the destructor raises the generation, so a list naming a
  // destroyed parcel is rebuilt here before it is used.
  if (index.built && index.generation == g_parcelGeneration && index.scene == scene) return index;
  index.byName.clear();
  index.listedBy.clear();
  for (MoThemODat* p : allParcels()) {
    index.byName[p->node()->name()].push_back(p);
    for (const MoThemODat::tiepGiap& t : p->tg) index.listedBy[t.ob].push_back(p);
  }
  index.generation = g_parcelGeneration;
  index.scene = scene;
  index.built = true;
  return index;
}

// The parcel a neighbour's name means, as a lookup by name finds it: the first active one, else
// the first.
MoThemODat* parcelNamed(const std::string& name) {
  const ParcelIndex& index = parcelIndex();
  auto it = index.byName.find(name);
  if (it == index.byName.end()) return nullptr;
  for (MoThemODat* p : it->second)
    if (p->node()->activeInHierarchy()) return p;
  // front() has an element here: a name enters the map only together with a parcel pushed under
  // it.
  return it->second.front();
}

}  // namespace

MoThemODat::MoThemODat() { ++g_parcelGeneration; }
MoThemODat::~MoThemODat() { ++g_parcelGeneration; }

std::vector<MoThemODat*> allParcels() {
  std::vector<MoThemODat*> out;
  auto* e = eng::Engine::current();
  if (eng::Scene* s = e ? e->scene() : nullptr)
    s->root().walk([&](eng::Node& n) {
      if (auto* p = n.get<MoThemODat>()) out.push_back(p);
    });
  return out;
}

void MoThemODat::configure(eng::TemplateArgs& args) {
  readFootprint(args, sizeX, sizeZ, cellSize, W_H_RATE);
  unLock = args.getInt("unLock", unLock);
  // state() casts unLock to ParcelState without a check, so a number outside the enum has to be
  // stopped here.
  if (unLock < 0 || unLock > static_cast<int>(ParcelState::Open))
    args.fail("field 'unLock' must be 0 to 4");
  hangRaoNangCap1 = args.getString("hangRaoNangCap1", hangRaoNangCap1);
  haangRaoNangCap2 = args.getString("haangRaoNangCap2", haangRaoNangCap2);
  if (args.has("tg")) {
    const auto& list = args.raw("tg");
    if (!list.is_array()) args.fail("field 'tg' must be a list of {vitri, ob}");
    for (const auto& e : list) {
      if (!e.is_object() || !e.contains("vitri") || !e.contains("ob") ||
          !e["vitri"].is_number_integer() || !e["ob"].is_string())
        args.fail("field 'tg' entries need an integer 'vitri' and a string 'ob'");
      tg.push_back({e["vitri"].get<int>(), e["ob"].get<std::string>()});
    }
  }
}

// The node's name is part of the stored key: renaming a parcel cuts it off from its saved state,
// and two parcels of one name would share theirs.
std::string MoThemODat::key(const char* prefix) const {
  return keys::withName(prefix, node()->name());
}

// Null for a negative side, which would otherwise turn into a huge child index, and for a parcel
// without an open part.
eng::Node* MoThemODat::fence(int vitri) const {
  eng::Node* open = node()->child(kOpenPart);
  return open && vitri >= 0 ? open->child(static_cast<size_t>(vitri)) : nullptr;
}

// Reads the view and not unLock: a parcel counts as open to its neighbours once its open part is
// switched on, which hoanthanh() does before it calls them.
bool MoThemODat::showsOpenLand() const {
  eng::Node* open = node()->child(kOpenPart);
  return open && open->activeSelf();
}

// The order matters: the position is set before the footprint is marked from it, and the cells are
// marked before restore(), whose hoanthanh() may free them again. Marked afterwards, a parcel
// restored as open would end up locked on the grid.
void MoThemODat::start() {
  timeGoc = kClearingSeconds;
  time = kClearingSeconds;
  Manager* m = ctx::mgr();
  if (m) {
    eng::Vec3 p = node()->position();
    Vec2f s = m->posStart({p.x, p.y});
    node()->setPosition({s.x, s.y, p.z});
  }
  // A parcel authored as open never takes its cells and needs no taps; the others hold theirs
  // until hoanthanh() undoes both marks.
  if (state() == ParcelState::Open) {
    if (auto* t = node()->get<eng::TapArea>()) t->enabled = false;
  } else if (m) {
    footprint().mark(m->grid(), placementOf(*node()));
    footprint().markLocked(m->grid(), placementOf(*node()), true);
  }
  checkUnLock();
  restore();
  if (haveStore() && keys::readIntKey(keys::kHangrao) == 1) nangcap();
}

void MoThemODat::restore() {
  if (!haveStore()) return;
  host::KeyValueStore& s = host::store();
  // Tested before the countdown, because opening leaves the countdown's keys in the store and they
  // would otherwise be taken for a clearing still going on.
  if (s.hasKey(key(keys::kDamoodatPrefix))) {
    hoanthanh();
    return;
  }
  // No stored time means the clearing never began. restoreClearing() answers a missing time with
  // "opens", so such a parcel must not get that far.
  if (!s.hasKey(key(keys::kTimePrefix))) return;
  const ClearingRestore r = restoreClearing(storedNumber(s, key(keys::kTimePrefix)),
                                            storedNumber(s, key(keys::kTimethoatPrefix)),
                                            localNowMs(), GameData::secondsSinceSave());
  if (r.opens) {
    unLock = static_cast<int>(ParcelState::Cleared);
    hoanthanh();
    s.setInt(key(keys::kDamoodatPrefix), 1);
    return;
  }
  time = r.time;
  // Resumes from the reduced time and stores it with a fresh stamp, so the seconds already
  // subtracted are not subtracted again at the next start.
  MoXayDung();
}

// --- Neighbours and fences ---------------------------------------------------------------------

void MoThemODat::checkUnLock() {
  for (const tiepGiap& t : tg) {
    // A name that matches no parcel counts as land that is not open: the fence on that side stays
    // up.
    MoThemODat* parcel = parcelNamed(t.ob);
    const bool open = parcel && parcel->showsOpenLand();
    if (eng::Node* f = fence(t.vitri)) f->setActive(!open);
    // Only a locked parcel moves on, so repeated calls do not put a clearing or open one back on
    // sale. The change is not stored; it is worked out again from the neighbours at each start.
    if (open && state() == ParcelState::Locked) {
      unLock = static_cast<int>(ParcelState::Purchasable);
      ui::show(node()->child(kSalePart), true);
    }
  }
  holdFenceCells();
}

void MoThemODat::holdFenceCells() {
  Manager* m = ctx::mgr();
  if (!m) return;
  MapGrid& grid = m->grid();
  std::vector<Cell> cells;
  for (Vec2f p : footprint().cornerPoints(placementOf(*node()))) cells.push_back(grid.cellAt(p));
  if (cells.empty()) return;
  // The smallest x and z among the footprint's cells mark the two near edges. With cells from x 4
  // to 7 and z 10 to 13, side 2 holds the row z = 10 and side 3 the column x = 4.
  int minX = cells[0].x, minZ = cells[0].z;
  for (const Cell& c : cells) {
    minX = std::min(minX, c.x);
    minZ = std::min(minZ, c.z);
  }
  // Group 2 runs along the -z side, group 3 along the -x side.
  for (int g = 0; g < 2; ++g) {
    const int vitri = 2 + g;
    eng::Node* f = fence(vitri);
    const bool hold = showsOpenLand() && f && f->activeSelf();
    // Acts only when the answer differs from the remembered one, so each take is matched by one
    // release however often the neighbours cause a recheck.
    if (hold == fenceCellsHeld_[g]) continue;
    fenceCellsHeld_[g] = hold;
    for (const Cell& c : cells)
      if (vitri == 2 ? c.z == minZ : c.x == minX) {
        if (hold)
          grid.take(c);
        else
          grid.release(c);
      }
  }
}

void MoThemODat::nangcap() {
  eng::Node* open = node()->child(kOpenPart);
  if (!open) return;
  // Only the first four children are fence groups to repaint; anything after them under the open
  // part keeps its look.
  for (size_t g = 0; g < open->childCount() && g < 4; ++g) {
    const std::string& look = (g == 0 || g == 3) ? hangRaoNangCap1 : haangRaoNangCap2;
    eng::Node* group = open->child(g);
    for (size_t k = 0; k < group->childCount(); ++k)
      if (eng::Node* f = group->child(k)) {
        // A fence piece may hold its sprite itself or on its picture child.
        eng::Sprite* s = f->sprite() ? f->sprite() : f->getInChildren<eng::Sprite>();
        if (s) s->setTexture(look);
      }
  }
}

// --- Clearing ---------------------------------------------------------------------------------

void MoThemODat::MoXayDung() {
  // Expects `time` to be set by the caller: the full length for a purchase, the remainder for a
  // restored parcel.
  ui::show(node()->child(kCoverPart), false);
  ui::show(node()->child(kClearingPart), true);
  ui::show(node()->child(kSalePart), false);
  unLock = static_cast<int>(ParcelState::Clearing);
  // Stored before the first second has passed, so a game closed right after the purchase still
  // finds the clearing under way.
  storeCountdown();
  // Two routines running at once would each take a second off and the clearing would go at double
  // speed.
  if (countdown_) stopRoutine(countdown_);
  countdown_ = startRoutine(DemNguoc());
  if (ctx::tutorialStep() == tut::kParcelOpening) startRoutine(tutorialToPlot());
  ui::playSfx("land");
}

// The two values belong together: the seconds left are only right as of the stamp. Writing one
// without the other would make the next restore subtract too much or too little.
void MoThemODat::storeCountdown() {
  if (!haveStore()) return;
  host::KeyValueStore& s = host::store();
  s.setInt(key(keys::kTimePrefix), time);
  s.setInt(key(keys::kTimethoatPrefix), secondsOfLocalYear(localNowMs()));
}

eng::Routine MoThemODat::DemNguoc() {
  while (true) {
    co_await eng::wait(1.0);
    time -= 1;
    refreshBubble();
    if (time <= 0) {
      // Zeroed first, so that hoanthanh() does not try to stop the very routine that is calling
      // it.
      countdown_ = 0;
      unLock = static_cast<int>(ParcelState::Cleared);
      hoanthanh();
      // hoanthanh() writes nothing to the store itself, so the opened mark is set here.
      if (haveStore()) host::store().setInt(key(keys::kDamoodatPrefix), 1);
      co_return;
    }
    storeCountdown();
  }
}

// While the game was paused the routine did not run: the stored moment says how long it was.
void MoThemODat::resyncCountdown() {
  if (state() != ParcelState::Clearing || !haveStore()) return;
  host::KeyValueStore& s = host::store();
  const ClearingRestore r = restoreClearing(storedNumber(s, key(keys::kTimePrefix)),
                                            storedNumber(s, key(keys::kTimethoatPrefix)),
                                            localNowMs(), GameData::secondsSinceSave());
  // The smaller value wins, so a resync can shorten the countdown but not lengthen it. With 40 s
  // stored and 25 s away, 15 remain; when the time has run out it becomes 0 and the routine
  // finishes on its next second.
  time = r.opens ? 0 : std::min(time, r.time);
  // At 0 the old pair is left in place: read again later, it still yields a finished clearing.
  if (time > 0) storeCountdown();
}

void MoThemODat::onApplicationPause(bool paused) {
  // Pause and focus may both report the same return. The first resync stores a new stamp, so the
  // second subtracts only what has passed since then.
  if (!paused) resyncCountdown();
}

void MoThemODat::onApplicationFocus(bool focused) {
  if (focused) resyncCountdown();
}

bool MoThemODat::xaynhanh() {
  if (state() != ParcelState::Clearing) return false;
  // Does not open the parcel itself: the running routine counts this to -1 within a second and
  // goes through its normal finish. A stored 0 makes restoreClearing() open the parcel if the game
  // closes before that.
  time = 0;
  // Stored in the finish's action: a restart finds the clearing over, as it was paid.
  storeCountdown();
  if (Manager* m = ctx::mgr()) m->buff(node()->child(kClearingPart));
  return true;
}

void MoThemODat::hoanthanh() {
  // Needed when the opening comes from outside the routine, as through invoke(); left running, the
  // countdown would finish the parcel a second time.
  if (countdown_) {
    stopRoutine(countdown_);
    countdown_ = 0;
  }
  if (DialogTimeXay::isShowing(node()->name())) DialogTimeXay::Close();
  ui::show(node()->child(kCoverPart), false);
  ui::show(node()->child(kClearingPart), false);
  ui::show(node()->child(kSalePart), false);
  ui::show(node()->child(kOpenPart), true);
  unLock = static_cast<int>(ParcelState::Open);
  if (auto* t = node()->get<eng::TapArea>()) t->enabled = false;
  // The cells are freed before checkUnLock() below, which takes back the rows under standing
  // fences. The other way round, this clear would free those rows too.
  if (Manager* m = ctx::mgr()) {
    footprint().clear(m->grid(), placementOf(*node()));
    footprint().markLocked(m->grid(), placementOf(*node()), false);
  }
  // Its open land changes the fences and the sale of the parcels that have it as a neighbour.
  checkUnLock();
  const ParcelIndex& index = parcelIndex();
  // Walks a copy of the list: checkUnLock() looks up names through parcelIndex(), which may
  // rebuild and clear the very list being walked.
  if (auto it = index.listedBy.find(node()->name()); it != index.listedBy.end())
    for (MoThemODat* p : std::vector<MoThemODat*>(it->second)) p->checkUnLock();
}

eng::Routine MoThemODat::tutorialToPlot() {
  co_await eng::wait(2.0);
  // Looked up after the wait, since the manager or the plot may have changed during those two
  // seconds.
  Manager* m = ctx::mgr();
  BaseBuild* plot = findBuilding("ct0i0");
  if (!m || !plot) co_return;
  m->MoveCam(plot->mapPos());
  m->SinhBanTay(plot->groundMiddle());
}

// --- Timer bubble -----------------------------------------------------------------------------

void MoThemODat::refreshBubble() {
  // The bubble is shared between objects, so it is written to only while it shows this parcel's
  // name.
  if (!DialogTimeXay::isShowing(node()->name()) || !DialogTimeXay::instance) return;
  DialogTimeXay::instance->setTime(mmmTimeDisplay(std::chrono::seconds(time)));
  DialogTimeXay::instance->setFill(clearingFill(time));
}

void MoThemODat::openBubble() {
  eng::Node* at = node()->child(kSalePart) ? node()->child(kSalePart) : node();
  // The bubble stands over the parcel: the camera comes to it, as to a tapped building.
  if (Manager* m = ctx::mgr()) m->MoveCam(ctx::mapPosOf(at));
  DialogTimeXay::show(node()->name(), ctx::mapPosOf(at));
  // Fills the bubble at once; otherwise it would wait for the routine's next second.
  refreshBubble();
}

// --- Taps -------------------------------------------------------------------------------------

void MoThemODat::onPointerDown(const eng::PointerEvent&) { pressTime_ = ui::frameTime(); }

// The parcel that receives the event need not be the one that is tapped: this handler checks that
// the press was short and still, then hands it to the parcel owning the cell under the press
// point.
void MoThemODat::onPointerUp(const eng::PointerEvent& e) {
  if (e.overUI || DialogMove::isOpen || state() == ParcelState::Open) return;
  // Measured on the screen: the camera gliding meanwhile is not the finger moving, and the
  // parcel meant is the one the finger pressed.
  if (e.movedWorld >= kTapDistance) return;
  const Vec2f at = ctx::toGrid(e.pressWorld);
  if (ui::frameTime() - pressTime_ >= kTapSeconds) return;
  // Tap areas are rectangles around diamonds and overlap at their corners: the parcel whose
  // cells hold the point takes the tap.
  Manager* m = ctx::mgr();
  if (!m) return;
  const Cell cell = m->grid().cellAt(at);
  for (MoThemODat* p : allParcels())
    if (p->covers(cell)) {
      // An open parcel that owns the cell still ends the search, so the tap does not fall through
      // to another one.
      if (p->state() != ParcelState::Open) p->onTap();
      return;
    }
}

bool MoThemODat::covers(Cell c) const {
  Manager* m = ctx::mgr();
  if (!m) return false;
  for (Vec2f pt : footprint().centerPoints(placementOf(*node())))
    if (m->grid().cellAt(pt) == c) return true;
  return false;
}

void MoThemODat::onTap() {
  const int step = ctx::tutorialStep();
  Manager* m = ctx::mgr();
  // While the tutorial runs, parcels react only at its parcel step; a step of 0 or less leaves
  // taps free.
  if (step > 0 && step != tut::kParcelTapped) return;
  switch (state()) {
    case ParcelState::Locked:
      if (step <= 0 && m) {
        eng::Node* at = node()->child(kSalePart) ? node()->child(kSalePart) : node();
        m->ThongBao(ui::tr("unadjexpan"), ctx::mapPosOf(at));
      }
      break;
    case ParcelState::Purchasable:
      if (DialogMoROng::instance) DialogMoROng::instance->Open(node()->name());
      if (step == tut::kParcelTapped && m)
        m->SinhBanTayCanvas(ui::find("DialogMoROng/dialog/btnUSD"));
      break;
    case ParcelState::Clearing:
      openBubble();
      break;
    // In the clearing flow this state passes straight into Open within one call, so a tap meets it
    // on a parcel authored with unLock 3.
    case ParcelState::Cleared:
      hoanthanh();
      break;
    case ParcelState::Open:
      break;
  }
}

bool MoThemODat::invoke(const std::string& op) {
  if (op == "MoXayDung") {
    // Refuses a second start, which would set a clearing already under way back to its full
    // length.
    if (state() != ParcelState::Purchasable) return false;
    time = timeGoc;
    MoXayDung();
  } else if (op == "xaynhanh")
    return xaynhanh();
  else if (op == "hoanthanh")
    hoanthanh();
  else if (op == "nangcap")
    nangcap();
  else
    return false;
  return true;
}

}  // namespace olv
