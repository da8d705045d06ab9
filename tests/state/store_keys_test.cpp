#include "state/store_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "support/game_env.h"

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

// Every feature reads a key through its entry: the same fallback, range and handling of a value
// it cannot use. A count kept aside lands under "<user id>.backup.<ms>.<key>" and the key holds
// the fallback; a player's choice reads its fallback and stays as stored.
class StoreKeyReaders : public olvtest::GameEnv {};

TEST_F(StoreKeyReaders, EachKeyReadsItsFallbackAndRangeAndKeepsWhatItCannotUse) {
  using host::StoreValue;
  struct Case {
    const char* key;
    std::optional<StoreValue> stored;  // nullopt: absent
    int64_t reads;
    bool keptAside;
  };
  const int64_t huge = int64_t{1} << 40;
  const Case cases[] = {
      // Counts and amounts: a value no feature wrote is kept aside and reads 0.
      {"nhiemvu3", std::nullopt, 0, false},
      {"nhiemvu3", int64_t{7}, 7, false},
      {"nhiemvu3", int64_t{kMaxMissionProgress}, kMaxMissionProgress, false},
      {"nhiemvu3", huge, 0, true},
      {"nhiemvu3", int64_t{-4}, 0, true},
      {"nhiemvu3", std::string("many"), 0, true},
      {"xeusd", int64_t{2'000'000'000}, 2'000'000'000, false},
      {"xeusd", int64_t{2'000'000'001}, 0, true},
      {"mothemdatmax", int64_t{INT64_MAX}, 0, true},
      {"mothemdatmax", int64_t{INT64_MIN}, 0, true},
      {"loaihang2", int64_t{2}, 2, false},
      {"loaihang2", int64_t{4'294'967'297}, 0, true},  // as a 32-bit int it would be kind 1
      {"xem1", int64_t{6}, 0, true},
      // Volumes: absent is full volume; a bad one is kept and the key holds full volume.
      {"musicvolume", std::nullopt, 100, false},
      {"soundvolume", int64_t{150}, 100, true},
      // Switches and choices: absent or unusable reads the default, the value stays.
      {"music", std::nullopt, 1, false},
      {"sound", int64_t{0}, 0, false},
      {"reminders", int64_t{-1}, 1, false},
      {"confirmspend", int64_t{7}, 1, false},
      {"confirmspend", std::string("yes"), 1, false},
      {"hangrao", int64_t{5}, 0, false},
      // The truck's phase: past the last reads as waiting at the depot (its reward paid).
      {"xechuyen", int64_t{9}, 3, false},
      {"xechuyen", int64_t{-2}, 0, false},
      {"xechuyen", std::string("out"), 0, false},
      // No entry: the caller's fault, read as 0 and left alone.
      {"nosuchkey", int64_t{5}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " holding " +
                 (!c.stored ? std::string("nothing")
                  : std::holds_alternative<int64_t>(*c.stored)
                      ? std::to_string(std::get<int64_t>(*c.stored))
                      : std::get<std::string>(*c.stored)));
    memory.deleteAll();
    memory.setString(kUserId, "device-1");
    if (c.stored) {
      if (auto* n = std::get_if<int64_t>(&*c.stored))
        memory.setInt(c.key, *n);
      else
        memory.setString(c.key, std::get<std::string>(*c.stored));
    }
    EXPECT_EQ(readIntKey(memory, c.key), c.reads);
    std::vector<StoreValue> copies;
    for (const auto& [k, v] : memory.all())
      if (k.rfind("device-1.backup.", 0) == 0) copies.push_back(v);
    if (c.keptAside) {
      ASSERT_EQ(copies.size(), 1u);
      EXPECT_EQ(copies.front(), *c.stored);
      EXPECT_EQ(memory.all()[c.key], StoreValue{c.reads}) << "the key holds its fallback";
      // Read again: the fallback, and no second copy.
      EXPECT_EQ(readIntKey(memory, c.key), c.reads);
      EXPECT_EQ(memory.all().size(), 3u);
    } else {
      EXPECT_TRUE(copies.empty());
      EXPECT_EQ(memory.hasKey(c.key), c.stored.has_value());
      if (c.stored) {
        EXPECT_EQ(memory.all()[c.key], *c.stored) << "the stored value stays";
      }
    }
  }
}

TEST_F(StoreKeyReaders, AWriteOfAKeyWithoutAnEntryStillLandsAndIsLogged) {
  setIntKey("nhiemvu4", 2);
  setIntKey("nosuchkey", 5);
  EXPECT_EQ(memory.getInt("nhiemvu4"), 2);
  EXPECT_EQ(memory.getInt("nosuchkey"), 5);
  const auto named = [&](const std::string& key) {
    return std::count_if(logs.begin(), logs.end(), [&](const std::string& l) {
      return l.find("Store key " + key + " written without an entry") != std::string::npos;
    });
  };
  EXPECT_EQ(named("nhiemvu4"), 0);
  EXPECT_EQ(named("nosuchkey"), 1);
}

}  // namespace
