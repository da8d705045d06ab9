// The store import file: malformed text changes nothing; an accepted one replaces the store
// whole and exports as text that imports to the same store.
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "host/kv_store.h"
#include "host/store_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  host::MemoryStore store;
  store.setInt("FirstRun", 1);
  store.setString("mus", "device-1");
  const auto before = store.all();
  std::string error;
  if (!host::storeFromJson(store, text, error)) {
    FUZZ_CHECK(!error.empty());
    FUZZ_CHECK(store.all() == before);
    return 0;
  }
  const std::string exported = host::storeToJson(store);
  host::MemoryStore again;
  FUZZ_CHECK(host::storeFromJson(again, exported, error));
  FUZZ_CHECK(again.all() == store.all());
  return 0;
}
