/*
 * Reads values held in memory; a missing key, or one holding the other type, gives 0 or an empty
 * string, with no conversion.
 */
#include "host/kv_store.h"

namespace host {

int64_t MemoryStore::getInt(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  if (auto* v = std::get_if<int64_t>(&it->second)) return *v;
  return 0;
}

std::string MemoryStore::getString(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return {};
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return {};
}

}  // namespace host
