#pragma once
// What must hold of a farm at any moment, whichever soak plays it: no amount below zero, used
// space equal to the goods held, every store key in the store-key table and no backup made (the
// farm was never found broken), and a document that reads back to the very same text; and what
// both soaks are set with.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/kv_store.h"
#include "state/player_document.h"
#include "state/player_info.h"
#include "state/store_keys.h"

namespace olvtest {

inline constexpr int64_t kNewYear2027 = 1798761600;  // 2027-01-01 00:00:00 UTC

// A whole number from the environment (a soak's length, its seed), or `fallback`.
inline int envInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

// Where two texts part, with a little of each around it (a document runs to kilobytes).
inline std::string firstDifference(const std::string& was, const std::string& now) {
  size_t at = 0;
  while (at < was.size() && at < now.size() && was[at] == now[at]) ++at;
  const size_t from = at > 60 ? at - 60 : 0;
  return "at character " + std::to_string(at) + ": \"" + was.substr(from, 120) + "\" became \"" +
         now.substr(from, 120) + "\"";
}

inline void checkFarmWhole(const olv::PlayerInfo& p, const host::KeyValueStore& store) {
  for (const auto& e : p.arrItem)
    ASSERT_GE(e.mAmount, 0) << "ledger kind " << static_cast<int>(e.mItems);
  int held = 0;
  for (const olv::BaseItem* inv :
       {&p.mBaseItemNongSan, &p.mBaseItemQua, &p.mBaseItemVatNuoi, &p.mBaseItemNhamay})
    for (const auto& n : inv->arrItemNode) {
      ASSERT_GE(n.mAmount, 0) << "good " << n.id;
      held += n.mAmount;
    }
  for (const auto& r : p.mBuildingData.arrBuildingID)
    for (const auto& n : r->mNhamayHT.arrItemNode) ASSERT_GE(n.mAmount, 0) << "tray good " << n.id;
  ASSERT_EQ(p.succhua, held) << "used space against the goods held";

  // Every key the play wrote has its entry in the store-key table (its fallback and range).
  const std::string userId = store.getString(olv::keys::kUserId);
  for (const auto& [key, value] : store.all()) {
    ASSERT_NE(olv::keys::describeKey(key, userId), nullptr) << "store key " << key;
    ASSERT_EQ(key.find(".backup."), std::string::npos) << "a backup was made: " << key;
  }

  const std::string once = olv::playerDocumentText(p);
  olv::PlayerInfo again;
  std::string error;
  std::vector<std::string> problems;
  ASSERT_TRUE(olv::readPlayerDocument(once, again, error, &problems)) << error;
  ASSERT_TRUE(problems.empty()) << problems.front();
  const std::string twice = olv::playerDocumentText(again);
  ASSERT_TRUE(twice == once) << "the document read back differs " << firstDifference(once, twice);
}

}  // namespace olvtest
