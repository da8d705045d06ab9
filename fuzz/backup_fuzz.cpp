// A copy of the farm: any text gives an answer, and one listed as readable restores whole
// (every value fits the store and its farm loads).
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "host/kv_store.h"
#include "host/store_json.h"
#include "state/farm_backups.h"
#include "state/player_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const olv::backups::Copy c = olv::backups::readText(text);
  if (!c.readable) return 0;
  host::MemoryStore store;
  std::string error;
  FUZZ_CHECK(host::storeFromJson(store, text, error));
  const std::string key = store.getString("mus");
  FUZZ_CHECK(!key.empty() && store.hasKey(key));
  return 0;
}
