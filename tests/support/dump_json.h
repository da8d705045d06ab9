#pragma once
// Reading the script driver's dumps ({"player": the saved document, "store": every key}).
#include <nlohmann/json.hpp>

namespace olvtest {

// Units of good `id` in one saved inventory (an id may appear in several entries).
inline int dumpGoods(const nlohmann::json& inv, int id) {
  int sum = 0;
  for (const auto& n : inv["arrItemNode"])
    if (n["id"] == id) sum += n["mAmount"].get<int>();
  return sum;
}

// Every unit in the four inventories of a dump: what used space must equal.
inline int dumpStored(const nlohmann::json& d) {
  int sum = 0;
  for (const char* inv :
       {"mBaseItemNongSan", "mBaseItemQua", "mBaseItemVatNuoi", "mBaseItemNhamay"})
    for (const auto& n : d["player"][inv]["arrItemNode"]) sum += n["mAmount"].get<int>();
  return sum;
}

}  // namespace olvtest
