/*
 * Fills the grid with one sprite node per cell in awake, from the settings read by configure. A
 * painted area decides the tile first, and the hashed base tile serves where none covers the cell.
 * The settings must be in place before awake, since the nodes are built only there.
 */
#include "world/farm_ground.h"

#include <nlohmann/json.hpp>

#include "engine/components.h"
#include "engine/templates.h"

namespace olv {

void FarmGround::configure(eng::TemplateArgs& args) {
  sizeX = args.getInt("sizeX", sizeX);
  sizeZ = args.getInt("sizeZ", sizeZ);
  metrics.cellSize = args.getInt("cellSize", metrics.cellSize);
  metrics.wHRate = args.getFloat("W_H_RATE", metrics.wHRate);
  if (args.has("tiles")) tiles = args.getStringList("tiles");
  tilePixelsPerUnit = args.getFloat("pixelsPerUnit", tilePixelsPerUnit);
  if (tiles.empty()) args.fail("field 'tiles' must name at least one tile");
  if (args.has("areas")) {
    const auto& list = args.raw("areas");
    if (!list.is_array()) args.fail("field 'areas' must be a list");
    for (const auto& e : list) {
      // The order matters: operator[] on a const json object needs the key to exist, so contains
      // is tested before each access.
      if (!e.is_object() || !e.contains("tile") || !e["tile"].is_string() || !e.contains("cells") ||
          !e["cells"].is_array() || e["cells"].size() != 4)
        args.fail("each area needs a 'tile' and 'cells' [x0, z0, x1, z1]");
      Area a;
      a.tile = e["tile"].get<std::string>();
      a.x0 = e["cells"][0].get<int>();
      a.z0 = e["cells"][1].get<int>();
      a.x1 = e["cells"][2].get<int>();
      a.z1 = e["cells"][3].get<int>();
      a.flip = e.value("flip", false);
      areas.push_back(a);
    }
  }
}

// Needs a non-empty tile list, as the hash is reduced by its size. Cell (0, 0) hashes to 0 and
// takes the first tile.
const std::string& FarmGround::tileFor(int x, int z) const {
  // A small integer hash: neighbouring cells differ, the same cell always matches.
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(z) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return tiles[h % tiles.size()];
}

const FarmGround::Area* FarmGround::areaFor(int x, int z) const {
  // Searched from the back so the later area wins: with x ranges [0, 10) and [5, 15) on the same
  // rows, x 4 takes the first, x 5 the second. The pointer returned goes stale when the list
  // grows.
  for (auto it = areas.rbegin(); it != areas.rend(); ++it)
    if (x >= it->x0 && x < it->x1 && z >= it->z0 && z < it->z1) return &*it;
  return nullptr;
}

void FarmGround::awake() {
  for (int x = 0; x < sizeX; ++x)
    for (int z = 0; z < sizeZ; ++z) {
      eng::Node* cell = node()->createChild("tile");
      Vec2f p = metrics.nodeToLocalPos(x, z);
      cell->setPosition({p.x, p.y, 1000});  // behind everything standing on the map
      const Area* area = areaFor(x, z);
      auto* s = cell->add<eng::Sprite>(area ? area->tile : tileFor(x, z));
      // The mirroring turns about the node's origin; the pivot's middle x below keeps the tile on
      // its cell.
      if (area && area->flip) cell->setScale({-1, 1});
      s->setPixelsPerUnit(tilePixelsPerUnit);
      s->setPivot({0.5f, 0.0f});  // the cell's corner node is the diamond's bottom corner
      s->setOrder(-100000);       // below every depth-ordered map sprite
      s->setRaycastTarget(false);
      s->setStaticGround(true);  // drawn once into the engine's backdrop, not every frame
    }
}

}  // namespace olv
