#include "farm/mo_them_o_dat.h"

#include <nlohmann/json.hpp>

#include "engine/templates.h"
#include "host/kv_store.h"
#include "host/services.h"
#include "state/store_keys.h"
#include "world/manager.h"
#include "world/map_objects.h"

namespace olv {

void MoThemODat::configure(eng::TemplateArgs& args) {
  readFootprint(args, sizeX, sizeZ, cellSize, W_H_RATE);
  if (args.has("tg")) {
    const auto& list = args.raw("tg");
    if (!list.is_array()) args.fail("field 'tg' must be a list of {vitri, ob}");
    for (const auto& e : list) {
      if (!e.is_object() || !e.contains("vitri") || !e.contains("ob") || !e["vitri"].is_number_integer() ||
          !e["ob"].is_string())
        args.fail("field 'tg' entries need an integer 'vitri' and a string 'ob'");
      tg.push_back({e["vitri"].get<int>(), e["ob"].get<std::string>()});
    }
  }
}

bool MoThemODat::isOpen() const {
  return host::services().store &&
         host::store().getInt(keys::withName(keys::kDamoodatPrefix, node()->name())) == 1;
}

void MoThemODat::start() {
  Manager* m = Manager::instance;
  if (!m) return;
  if (isOpen()) {
    // Open land: the cover goes, the parcel stays as ground.
    if (eng::Node* cover = node()->child(0)) cover->setActive(false);
    if (eng::Node* sign = node()->child(3)) sign->setActive(false);
    if (eng::Node* open = node()->child(2)) open->setActive(true);
    return;
  }
  footprint().mark(m->grid(), placementOf(*node()));
}

}  // namespace olv
