#pragma once
// The host services the game runs on, chosen once at start (desktop, headless or a test fixture).
// Game code reaches them through host::services(); nothing here owns them.
#include "base/random.h"
#include "host/ad_network.h"
#include "host/clock.h"
#include "host/device.h"
#include "host/kv_store.h"

namespace host {

struct Services {
  Clock* clock = nullptr;
  KeyValueStore* store = nullptr;
  Device* device = nullptr;
  base::Random* random = nullptr;
  std::string dataDir;  // where the store, the device id and the log file live
  // Ad network, its consent service and analytics; null where the platform has none.
  AdNetwork* ads = nullptr;
  ConsentService* consent = nullptr;
  AnalyticsSdk* analytics = nullptr;
};

Services& services();
inline Clock& clock() { return *services().clock; }
inline KeyValueStore& store() { return *services().store; }
inline Device& device() { return *services().device; }
inline base::Random& random() { return *services().random; }

}  // namespace host
