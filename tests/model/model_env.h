#pragma once
// The model's rules on a fresh farm without a scene: host services, a new player document in
// the farm scene (so an action's save writes it), a small catalog the test fills, and the
// count of document writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "content/catalog.h"
#include "model/outcome.h"
#include "state/game_data.h"
#include "state/player_document.h"
#include "support/game_env.h"

namespace olvtest {

struct ModelEnv : GameEnv {
  std::unique_ptr<olv::GameData> data;
  olv::Catalog catalog;

  void SetUp() override {
    GameEnv::SetUp();
    data = std::make_unique<olv::GameData>();
    data->start();
    olv::setActiveSceneIndex(olv::kSceneFarm);
  }
  void TearDown() override {
    data.reset();
    GameEnv::TearDown();
  }
  olv::PlayerInfo& player() { return *olv::GameData::mPlayer(); }
  // Each case of a table after the first on a fresh farm (the fixture's own SetUp included).
  void startOver(bool first) {
    if (first) return;
    TearDown();
    SetUp();
  }
  int saves() const {
    return static_cast<int>(std::count(logs.begin(), logs.end(), "GameData mmmSave "));
  }
  // No goods held, `used` units counted as used of `capacity`.
  void emptyWarehouse(int used, int capacity) {
    olv::PlayerInfo& p = player();
    for (olv::BaseItem* inv :
         {&p.mBaseItemNongSan, &p.mBaseItemQua, &p.mBaseItemVatNuoi, &p.mBaseItemNhamay})
      inv->arrItemNode.clear();
    p.succhua = used;
    p.succhuamax = capacity;
  }
  // A refusal with `notice` that left the document as `before` and wrote nothing since the
  // count of writes was `savedBefore`.
  template <typename T>
  void expectRefused(const olv::model::Outcome<T>& done, const char* notice,
                     const std::string& before, int savedBefore) {
    ASSERT_FALSE(done);
    EXPECT_EQ(done.notice(), notice);
    EXPECT_EQ(olv::playerDocumentText(player()), before);
    EXPECT_EQ(saves(), savedBefore);
  }
};

}  // namespace olvtest
