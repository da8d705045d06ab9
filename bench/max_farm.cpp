// Writes the "max farm" into a data folder that the real game opens with --data-dir: every
// parcel open, the whole grid built up with every kind of building the catalog has (round robin,
// so each kind is there many times, then the smallest fill what is left), every timer running
// (crops, orchards, fed pens, constructions, full factory queues with full trays), a full
// warehouse and a high level. Built by the game itself: it boots headless on an empty folder,
// places the buildings through the farm's own grid and footprints, and saves as the game does.
// Deterministic. Usage: max_farm DATA_DIR
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "app/script.h"
#include "app/script_driver.h"
#include "base/log.h"
#include "buildings/base_build.h"
#include "buildings/dialog_shop.h"
#include "farm/cay_lau_nam.h"
#include "farm/chuong_vat_nuoi.h"
#include "farm/mo_them_o_dat.h"
#include "farm/nha_may.h"
#include "farm/odat.h"
#include "host/services.h"
#include "model/factory_rules.h"
#include "state/game_data.h"
#include "state/store_keys.h"
#include "world/game_context.h"
#include "world/manager.h"

namespace {

using namespace olv;

struct Kind {
  EmBuildType type;
  int mID;
};

// Every (kind, row) the catalog has a template for.
std::vector<Kind> catalogKinds(const Catalog& c) {
  std::vector<Kind> out;
  const std::pair<EmBuildType, size_t> tables[] = {{EmBuildType::Congtrinh, c.ct.data.size()},
                                                   {EmBuildType::Chuong, c.vn.data.size()},
                                                   {EmBuildType::CayLauNam, c.cln.data.size()},
                                                   {EmBuildType::Trangtri, c.tt.data.size()}};
  for (const auto& [type, n] : tables)
    for (size_t id = 0; id < n; ++id)
      if (!buildingTemplate(type, static_cast<int>(id)).empty())
        out.push_back({type, static_cast<int>(id)});
  return out;
}

// The first grid node (row by row) where the building's footprint is free; false when none.
bool firstFreeNode(const MapGrid& grid, const BaseBuild& b, Vec2f& at) {
  const Footprint fp = b.footprint();
  const eng::Vec2 s = b.node()->worldScale();
  for (int x = 0; x < grid.sizeX(); ++x)
    for (int z = 0; z < grid.sizeZ(); ++z) {
      const Vec2f p = grid.nodeToMapPos(x, z);
      if (!fp.taken(grid, Placement{p.x, p.y, s.x, s.y})) {
        at = p;
        return true;
      }
    }
  return false;
}

// Running timers on one record, spread over the length of each so they end at different frames.
void startTimers(BaseBuild& b, const Catalog& c, double now, int i) {
  BuildingID& r = *b.mBuildingID;
  const double part = 0.2 + 0.8 * static_cast<double>((i * 37) % 100) / 100.0;
  r.checkXayDung = false;
  r.mTimeXayDung = 0;
  if (dynamic_cast<Odat*>(&b)) {
    if (c.ns.data.empty()) return;
    r.idCay = i % static_cast<int>(c.ns.data.size());
    r.timeTrongXong = c.ns.data[static_cast<size_t>(r.idCay)].time;
    r.timeTrong = now + r.timeTrongXong * part;
    return;
  }
  // One in seven of the others is still being built (or upgraded): its countdown runs.
  const bool building = i % 7 == 3;
  if (building) r.mTimeXayDung = now + 3600 * part;
  if (dynamic_cast<CayLauNam*>(&b)) {
    const auto row = static_cast<size_t>(std::clamp(r.mID, 0, int(c.cln.data.size()) - 1));
    if (row < c.cln.data.size()) r.timeTrongXong = c.cln.data[row].time;
    r.timeTrong = now + r.timeTrongXong * part;
    r.isPhanbon = i % 2 == 0;
  } else if (dynamic_cast<ChuongVatNuoi*>(&b)) {
    const auto row = static_cast<size_t>(std::clamp(r.mID, 0, int(c.vn.data.size()) - 1));
    if (row < c.vn.data.size()) r.timeTrong = now + c.vn.data[row].time * part;
  } else if (dynamic_cast<NhaMay*>(&b)) {
    const int ctRow = b.catalogRow();
    if (ctRow < 0 || static_cast<size_t>(ctRow) >= c.ct.data.size()) return;
    const auto& products = c.ct.data[static_cast<size_t>(ctRow)].vp;
    if (products.empty()) return;
    r.slosanxuat = kFactorySlotsMax;
    r.arrNhamaySX.clear();
    r.mNhamayHT.mmmClear();
    for (int k = 0; k < kFactorySlotsMax; ++k) {
      const int idVp = (i + k) % static_cast<int>(products.size());
      const olv::cat::VatPham& v = products[static_cast<size_t>(idVp)];
      const int seconds = productSeconds(v.timesanxuat, r.mLv);
      r.arrNhamaySX.push_back({idVp, v.sanluong, queueEntryEnd(r.arrNhamaySX, now, seconds)});
      r.mNhamayHT.mmmItemNodeAdd(ItemNode(idVp, std::max(1, v.sanluong)));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: max_farm DATA_DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  std::filesystem::remove_all(dir);
  CommandLine cl;
  cl.headless = true;
  cl.dataDir = dir;
  cl.seed = 7;
  cl.clockSeconds = 1798000000;
  base::logToStderr(false);
  GameApp app(cl);
  std::string error;
  if (!app.init(error)) {
    std::fprintf(stderr, "max_farm: %s\n", error.c_str());
    return 1;
  }
  auto script = parseScript("wait 5\ntap btnSkip\nwait 2\n", error);
  ScriptDriver driver(app);
  if (!script || !driver.run(*script, error)) {
    std::fprintf(stderr, "max_farm: set-up: %s\n", error.c_str());
    return 1;
  }
  Manager* m = ctx::mgr();
  PlayerInfo* p = ctx::player();
  const Catalog* c = ctx::catalog();
  if (!m || !p || !c) {
    std::fprintf(stderr, "max_farm: no farm after the set-up\n");
    return 1;
  }
  p->mmmItemSet(Items::Level, std::max<int>(1, static_cast<int>(c->manager.mangLVNew.size())));
  p->mmmItemSet(Items::Usd, 50'000'000);
  p->mmmItemSet(Items::Coin, 500'000);
  p->mmmItemSet(Items::Congnhan, 500);
  // Every parcel open, as the store keeps an opened one.
  for (MoThemODat* parcel : allParcels()) {
    host::store().setInt(keys::withName(keys::kDamoodatPrefix, parcel->node()->name()), 1);
    parcel->invoke("hoanthanh");
  }
  app.step(GameApp::kHeadlessFrame);

  std::vector<Kind> open = catalogKinds(*c);
  std::vector<BaseBuild*> placed;
  size_t perKind = 0;
  while (!open.empty()) {
    std::vector<Kind> still;
    for (const Kind& k : open) {
      auto rec = p->mBuildingData.mmmBuildingIDGet(k.type, k.mID);
      rec->checkXayDung = false;
      rec->mX = rec->mY = -10000;  // off the grid until a free place is found
      BaseBuild* b = spawnBuilding(rec);
      Vec2f at;
      if (!b || !firstFreeNode(m->grid(), *b, at)) {
        if (b)
          b->mmmDestroyFarm();
        else
          p->mBuildingData.mmmBaseRemove(k.type, k.mID, rec->mIndex);
        continue;
      }
      b->node()->setPosition({at.x, at.y, 0});
      rec->mX = at.x;
      rec->mY = at.y;
      b->markFootprint();
      placed.push_back(b);
      still.push_back(k);
    }
    open.swap(still);
    ++perKind;
    app.step(GameApp::kHeadlessFrame);  // destroyed objects go, new ones start
  }
  const double now = ctx::now();
  for (size_t i = 0; i < placed.size(); ++i)
    if (placed[i]->mBuildingID) startTimers(*placed[i], *c, now, static_cast<int>(i));

  // A full warehouse: every good in stock, the capacity taken up to the last unit.
  int stocked = 0;
  for (int id = 0; id < static_cast<int>(c->ns.data.size()); ++id, stocked += 60)
    p->mBaseItemNongSan.mmmItemNodeSet(id, 60);
  for (int id = 0; id < static_cast<int>(c->cln.data.size()); ++id, stocked += 40)
    p->mBaseItemQua.mmmItemNodeSet(id, 40);
  for (int id = 0; id < static_cast<int>(c->vn.data.size()); ++id, stocked += 40)
    p->mBaseItemVatNuoi.mmmItemNodeSet(id, 40);
  for (int id = 0; id < static_cast<int>(c->manager.mangSpNhaMay.size()); ++id, stocked += 30)
    p->mBaseItemNhamay.mmmItemNodeSet(id, 30);
  p->succhua = stocked;
  p->succhuamax = stocked;

  if (!app.saveNow()) {
    std::fprintf(stderr, "max_farm: the farm could not be saved\n");
    return 1;
  }
  size_t free = m->grid().freeCount();
  std::printf("max_farm: %zu buildings of %zu kinds (up to %zu rounds), %zu free cells of %d\n",
              placed.size(), catalogKinds(*c).size(), perKind, free,
              m->grid().sizeX() * m->grid().sizeZ());
  return 0;
}
