#include "world/farm_ground.h"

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
}

const std::string& FarmGround::tileFor(int x, int z) const {
  // A small integer hash: neighbouring cells differ, the same cell always matches.
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(z) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return tiles[h % tiles.size()];
}

void FarmGround::awake() {
  for (int x = 0; x < sizeX; ++x)
    for (int z = 0; z < sizeZ; ++z) {
      eng::Node* cell = node()->createChild("tile");
      Vec2f p = metrics.nodeToLocalPos(x, z);
      cell->setPosition({p.x, p.y, 1000});  // behind everything standing on the map
      auto* s = cell->add<eng::Sprite>(tileFor(x, z));
      s->setPixelsPerUnit(tilePixelsPerUnit);
      s->setPivot({0.5f, 0.0f});  // the cell's corner node is the diamond's bottom corner
      s->setOrder(-1000);
      s->setRaycastTarget(false);
    }
}

}  // namespace olv
