// Store keys holding what their feature cannot use (a string where a number belongs, a number
// past what the game holds) load as 0, the rest of the farm stays, and the value is kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <variant>

#include "farm/dialog_mo_rong.h"
#include "host/services.h"
#include "missions/dialog_mission.h"
#include "orders/boats.h"
#include "orders/order_rules.h"
#include "orders/truck.h"
#include "state/store_keys.h"
#include "support/game_fixture.h"

namespace {

using host::StoreValue;

class StoredValues : public olvtest::GameFixture {
 protected:
  // The values kept under "<user id>.backup.<ms>.<key>".
  std::vector<StoreValue> backupsOf(const std::string& key) {
    std::vector<StoreValue> out;
    const std::string prefix = olv::keys::backupPrefix(host::store().getString(olv::keys::kUserId));
    const std::string suffix = "." + key;
    for (const auto& [k, v] : host::store().all())
      if (k.rfind(prefix, 0) == 0 && k.size() > suffix.size() &&
          k.compare(k.size() - suffix.size(), suffix.size(), suffix) == 0)
        out.push_back(v);
    return out;
  }
};

TEST_F(StoredValues, KeysAFeatureCannotUseLoadAsZeroAndAreKept) {
  struct Case {
    const char* key;
    StoreValue value;
  } cases[] = {
      {"xeusd", int64_t{3'000'000'000}},  // as an int it would be a debt
      {"xeusd", std::string("lots")},    {"xecoin", int64_t{-5}}, {"xeexp", int64_t{1} << 40},
      {"dh0", int64_t{4'294'967'297}},  // as an int it would be order 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    bootReturning();
    const int usd = item(olv::Items::Usd), level = item(olv::Items::Level);
    host::store().setInt(olv::keys::kXechuyen, 3);  // a trip under way: its reward loads
    if (auto* n = std::get_if<int64_t>(&c.value))
      host::store().setInt(c.key, *n);
    else
      host::store().setString(c.key, std::get<std::string>(c.value));
    stop();
    boot();
    run("tap NhaCho\nwait 1.1");
    ASSERT_NE(olv::ControlXe::instance, nullptr);
    EXPECT_GE(olv::ControlXe::instance->usd, 0);
    EXPECT_GE(olv::ControlXe::instance->coin, 0);
    EXPECT_GE(olv::ControlXe::instance->exp, 0);
    EXPECT_LE(olv::ControlXe::instance->usd, 1'000'000);
    EXPECT_NE(host::store().all()[c.key], c.value);  // 0, or what the feature wrote since
    const auto kept = backupsOf(c.key);
    EXPECT_NE(std::find(kept.begin(), kept.end(), c.value), kept.end());
    EXPECT_EQ(item(olv::Items::Usd), usd);  // the rest of the farm stays
    EXPECT_EQ(item(olv::Items::Level), level);
    stop();
  }
}

// The land, the missions and the boats read their counters from the store: a value no feature
// wrote is kept aside and reads 0 instead of blocking the land for good, paying a mission never
// done or asking a boat for billions.
TEST_F(StoredValues, CountersOfLandMissionsAndBoatsKeepABadValueAndReadZero) {
  auto firstMission = [] {
    olv::DialogMission* d = olv::DialogMission::instance;
    for (auto* list : {&d->listnvXaydung, &d->listnvthuhoach, &d->listnvmodat, &d->listnvnangcap,
                       &d->listnvsanxuat})
      if (!list->empty()) return list->front();
    return static_cast<olv::ItemNhiemVu*>(nullptr);
  };
  auto missionKey = [&] {
    olv::ItemNhiemVu* row = firstMission();
    return row ? olv::keys::withIndex(olv::keys::kNhiemvuPrefix, row->idNhiemVu) : "";
  };
  auto landDialog = [&] {
    run("tap MoRong (6)");
    return olv::DialogMoROng::instance;
  };
  auto boat = [&] { return find("Thuyen 0")->get<olv::Thuyen>(); };
  struct Case {
    const char* name;
    std::function<std::string()> key;
    StoreValue value;
    std::function<void()> check;  // reads the key as the feature does, and what it shows
  } cases[] = {
      {"parcels bought past any count", [] { return std::string(olv::keys::kMothemdat); },
       int64_t{1'500'000'000},
       [&] { EXPECT_FALSE(landDialog()->obLock->activeSelf()); }},  // the land can be bought
      {"parcels allowed past a sum's reach", [] { return std::string(olv::keys::kMothemdatmax); },
       int64_t{INT64_MAX}, [&] { landDialog(); }},
      {"a parcel price as text", [] { return std::string(olv::keys::kGiamothemdatusd); },
       std::string("cheap"), [&] { landDialog(); }},
      {"a mission counted past its cap", missionKey, int64_t{1} << 40,
       [&] {
         olv::DialogMission::instance->Open();
         olv::ItemNhiemVu* row = firstMission();
         ASSERT_NE(row, nullptr);
         EXPECT_FALSE(row->checkhoanthanh);  // not done, nothing to collect
       }},
      {"a boat asking for billions", [] { return std::string("slhang0"); }, int64_t{2'000'000'000},
       [&] { EXPECT_LE(boat()->sl, olv::kMaxBoatAmount); }},
      {"a boat's kind past the three", [] { return std::string("loaihang0"); },
       int64_t{4'294'967'297},  // as an int it would be kind 1
       [&] { EXPECT_EQ(boat()->loai, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bootReturning();
    const std::string key = c.key();
    ASSERT_FALSE(key.empty());
    if (auto* n = std::get_if<int64_t>(&c.value))
      host::store().setInt(key, *n);
    else
      host::store().setString(key, std::get<std::string>(c.value));
    stop();
    boot();
    const int usd = item(olv::Items::Usd), level = item(olv::Items::Level);
    c.check();
    EXPECT_NE(host::store().all()[key], c.value);
    const auto kept = backupsOf(key);
    EXPECT_NE(std::find(kept.begin(), kept.end(), c.value), kept.end());
    EXPECT_EQ(item(olv::Items::Usd), usd);
    EXPECT_EQ(item(olv::Items::Level), level);
    stop();
  }
}

}  // namespace
