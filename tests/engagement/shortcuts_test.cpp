// The keys the player chose are read back at the next start through the guarded reader: a kept
// value that names no key (or a number where the name belongs) leaves that shortcut on its
// default and stays in the store as it was, also when the player changes another key.
#include <gtest/gtest.h>

#include "host/services.h"
#include "support/game_fixture.h"

namespace {

using olvtest::GameFixture;

class Shortcuts : public GameFixture {};

TEST_F(Shortcuts, AKeptKeyThatIsNoKeyLeavesTheDefaultAndStays) {
  bootReturning();
  host::store().setString("keybindshop", "NoSuchKey");
  host::store().setInt("keybindorders", 7);
  host::store().setString("keybindmissions", "K");
  host::store().flush();
  boot();
  ASSERT_TRUE(run("key b"));
  wait(0.5);
  EXPECT_TRUE(shown("DialogShop/window")) << "B still opens the shop";
  ASSERT_TRUE(run("key escape"));
  wait(0.5);
  ASSERT_TRUE(run("key k"));
  wait(0.5);
  EXPECT_TRUE(shown("DialogMission/dialog")) << "the readable key is in force";
  ASSERT_TRUE(run("key escape"));
  wait(0.5);
  // Changing another key writes only what the player chose.
  ASSERT_TRUE(run("tap btnSetting\ntap btnShortcuts\ntap row_warehouse/btnKey\nkey j"));
  EXPECT_EQ(text("row_warehouse/btnKey/txt"), "J");
  EXPECT_EQ(text("row_shop/btnKey/txt"), "B");
  EXPECT_EQ(host::store().getString("keybindwarehouse"), "J");
  EXPECT_EQ(host::store().getString("keybindshop"), "NoSuchKey");
  EXPECT_EQ(host::store().getInt("keybindorders"), 7);
  EXPECT_EQ(host::store().getString("keybindmissions"), "K");
}

}  // namespace
