// A save killed at a random moment leaves one whole document: the last one committed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "host/sqlite/sqlite_store.h"
#include "state/store_keys.h"
#include "support/game_env.h"
#include "support/large_farm.h"
#include "support/temp_dir.h"

namespace {

// Child side: save the large farm over and over, each save with a new warehouse fill.
[[noreturn]] void saveForever(const std::string& path, int readyFd) {
  try {
    host::SqliteStore store(path);
    host::VirtualClock clock(olvtest::GameEnv::kStartMs);
    olvtest::FixedDevice device;
    base::Random random(1);
    // The services hold pointers to these locals, which stay alive because the loop below never
    // ends normally.
    host::services() = host::Services{&clock, &store, &device, &random, ""};
    base::logToStderr(false);
    eng::Scheduler sched;
    eng::Scheduler::setCurrent(&sched);
    olv::GameData data;
    data.start();
    olv::setActiveSceneIndex(olv::kSceneFarm);
    *olv::GameData::mPlayer() = olvtest::largeFarm();
    for (int i = 1;; ++i) {
      // A different fill for each save lets the parent tell which save it found and rebuild that
      // exact document.
      olv::GameData::mPlayer()->succhua = i;
      olv::GameData::mmmSave();
      // The byte goes out after the first save has returned, so the parent never kills a child
      // that has saved nothing.
      if (i == 1 && write(readyFd, "x", 1) != 1) _exit(2);
    }
  } catch (...) {
    // Ends the child without running the exit handlers and test teardown it inherited through
    // fork.
    _exit(1);
  }
}

struct SaveKill : olvtest::GameEnv {};

TEST_F(SaveKill, AKilledSaveLeavesAWholeDocument) {
  std::mt19937 rng(std::random_device{}());
  for (int round = 0; round < 4; ++round) {
    olvtest::TempDir dir;
    const std::string path = dir.file("store.sqlite");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      saveForever(path, fds[1]);
    }
    // With the parent's write end closed, a child that dies early makes the read return 0 instead
    // of blocking forever.
    close(fds[1]);
    char c = 0;
    ASSERT_EQ(read(fds[0], &c, 1), 1) << "the saving process did not start";
    close(fds[0]);
    usleep(std::uniform_int_distribution<useconds_t>(0, 150000)(rng));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // False if the child left through _exit, so a save that failed by itself is not mistaken for a
    // kill.
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

    host::SqliteStore store(path);
    // The document is found in two steps: this key holds the user id, and that id is the key of
    // the document.
    const std::string key = store.getString(olv::keys::kUserId);
    ASSERT_EQ(key, "device-1");
    const std::string text = store.getString(key);
    olv::PlayerInfo read;
    std::string error;
    std::vector<std::string> problems;
    ASSERT_TRUE(olv::readPlayerDocument(text, read, error, &problems)) << error;
    EXPECT_TRUE(problems.empty());
    ASSERT_GE(read.succhua, 1);
    // Exactly the document the child wrote for that fill.
    olv::PlayerInfo expected = olvtest::largeFarm();
    expected.succhua = read.succhua;
    // The child's virtual clock starts at kStartMs and its loop never advances it, so the saved
    // online time is known.
    expected.mTimeOnline = static_cast<double>(kStartMs);
    EXPECT_EQ(text, olv::playerDocumentText(expected)) << "round " << round;
    EXPECT_TRUE(store.hasKey("IDUserSaveServer"));
  }
}

}  // namespace
