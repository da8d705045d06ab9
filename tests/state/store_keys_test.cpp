/*
 * Checks how a stored key is matched to its table entry. The longest fitting entry wins, so
 * "timedh4" finds "timedh" and not "time", and an entry that expects a suffix does not match bare,
 * as "time" and "dh" show. The table's keys must also be unique.
 */
#include "state/store_keys.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace olv::keys;

TEST(StoreKeys, EveryStoredKeyFindsItsEntryByTheLongestPrefix) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"FirstRun", "FirstRun"},
      {"mus", "mus"},
      {"time", ""},
      {"timeodat3", "time"},
      {"timethoatodat3", "timethoat"},
      {"timedh4", "timedh"},
      {"timethoatdh4", "timethoatdh"},
      {"timedhx", "time"},  // not an index: a parcel named "dhx"
      {"dh0", "dh"},
      {"dh", ""},
      {"nhiemvu12", "nhiemvu"},
      {"hoanthanhnhiemvu12", "hoanthanhnhiemvu"},
      {"xem2", "xem"},
      {"ngay", "ngay"},
      {"start_notifycom.olvarin.farm", "start_notify"},
      {"unknown", ""},
      {"damoodatodat7", "damoodat"},
  };
  for (const auto& [key, entry] : cases) {
    const StoreKeyInfo* info = describeKey(key);
    EXPECT_EQ(info ? std::string(info->key) : std::string(), entry) << key;
  }
  // The player document is stored under the user's own id, so that key and its backups are
  // recognised when the id is passed along.
  EXPECT_EQ(describeKey("device-1", "device-1")->value, ValueKind::String);
  EXPECT_NE(describeKey("device-1.backup.1798000000000", "device-1"), nullptr);
  EXPECT_EQ(describeKey("device-1"), nullptr);
}

TEST(StoreKeys, TableHasNoDuplicates) {
  std::set<std::string_view> seen;
  for (const auto& e : storeKeyTable()) EXPECT_TRUE(seen.insert(e.key).second) << e.key;
}

}  // namespace
