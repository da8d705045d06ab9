// A kill right after a level-up leaves the level and its unlocks together: on the next start
// the level's store keys have been applied exactly once for each level the farm has reached.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/sqlite/sqlite_store.h"
#include "support/game_fixture.h"

namespace {

using olv::Items;

class LevelUpKill : public olvtest::GameFixture {};

TEST_F(LevelUpKill, TheLevelAndItsStoreKeysLandTogether) {
  boot();
  tap("btnSkip");
  wait(1.5);
  player().mmmItemSet(Items::KinhNghiem, 29);
  stop();
  const int64_t landBefore = [&] {
    host::SqliteStore s(dir.file("store.sqlite"));
    return s.getInt("mothemdatmax");
  }();

  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    boot();
    if (!olv::Manager::instance) _exit(2);
    manager().TangKinhNghiem(5);
    // Any other feature flushing the store next (a countdown key, a dialog), then the kill.
    app->store().flush();
    _exit(item(Items::Level) == 2 ? 0 : 3);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the child did not level up";

  boot();
  const int level = item(Items::Level);
  const int64_t land = app->store().getInt("mothemdatmax");
  EXPECT_EQ(land - landBefore, level - 1) << "level " << level << ", parcels allowed " << land;
  EXPECT_EQ(app->store().getInt("levelmodat") - 2, level - 1);
}

}  // namespace
