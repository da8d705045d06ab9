/*
 * Exercises the SQLite key-value store against a real file in a temporary directory. Writes wait
 * in the store until a flush, and a flush asked for inside a batch waits until the outermost batch
 * ends. Several tests therefore write, flush and open a second store on the same path to see what
 * reached the disk. Others read the commit counter, which shows whether a flush cost a
 * transaction.
 */
#include "host/sqlite/sqlite_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "base/log.h"
#include "support/temp_dir.h"

namespace {

using host::SqliteStore;
using host::StoreValue;

struct SqliteStoreTest : ::testing::Test {
  olvtest::TempDir dir;
  std::string path() const { return dir.file("store.sqlite"); }
};

TEST_F(SqliteStoreTest, FlushedValuesSurviveReopenWithTheirTypes) {
  {
    SqliteStore s(path());
    EXPECT_EQ(s.getInt("missing"), 0);
    EXPECT_EQ(s.getString("missing"), "");
    s.setInt("level", 12);
    // Text made of digits must come back as text: the comparison with all() below would fail on an
    // integer 12.
    s.setString("digits", "12");
    s.setString("text", "Nông trại \"Olvarin\"");
    s.setInt("big", int64_t{1} << 40);
    s.flush();
  }
  SqliteStore s(path());
  EXPECT_EQ(s.all(),
            (std::map<std::string, StoreValue>{{"big", int64_t{1} << 40},
                                               {"digits", std::string("12")},
                                               {"level", int64_t{12}},
                                               {"text", std::string("Nông trại \"Olvarin\"")}}));
  // Reading a value as the other type gives the empty value, not a conversion.
  EXPECT_EQ(s.getInt("digits"), 0);
  EXPECT_EQ(s.getString("level"), "");
}

TEST_F(SqliteStoreTest, KeysAndValuesWithQuotesAreDataNotSql) {
  // The explicit length 7 keeps the bytes after the NUL; without it the key would end at "nul".
  const std::vector<std::string> keys = {"a'b", "x\"); DROP TABLE kv; --", "'; DELETE FROM kv; '",
                                         std::string("nul\0key", 7), "%_*"};
  {
    SqliteStore s(path());
    for (size_t i = 0; i < keys.size(); ++i)
      s.setString(keys[i], keys[i] + "'" + std::to_string(i));
    s.flush();
  }
  SqliteStore s(path());
  ASSERT_EQ(s.all().size(), keys.size());
  for (size_t i = 0; i < keys.size(); ++i)
    EXPECT_EQ(s.getString(keys[i]), keys[i] + "'" + std::to_string(i));
  s.deleteKey(keys[1]);
  s.flush();
  // The first store is still open here, so the second sees the delete only because the flush
  // committed it.
  SqliteStore again(path());
  EXPECT_FALSE(again.hasKey(keys[1]));
  EXPECT_EQ(again.all().size(), keys.size() - 1);
}

TEST_F(SqliteStoreTest, DeletesPersist) {
  {
    SqliteStore s(path());
    s.setInt("a", 1);
    s.setInt("b", 2);
    s.flush();
    s.deleteKey("a");
    s.flush();
  }
  {
    SqliteStore s(path());
    EXPECT_FALSE(s.hasKey("a"));
    EXPECT_TRUE(s.hasKey("b"));
    // Clearing and then setting under one flush must keep that order: "b" goes, "c" stays.
    s.deleteAll();
    s.setInt("c", 3);
    s.flush();
  }
  SqliteStore s(path());
  EXPECT_EQ(s.all(), (std::map<std::string, StoreValue>{{"c", int64_t{3}}}));
}

// A process that ends without closing the store keeps what it flushed and nothing after.
TEST_F(SqliteStoreTest, OnlyFlushedWritesSurviveAnAbruptEnd) {
  // The store is opened only in the child, since an SQLite connection must not be carried across a
  // fork.
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    auto* s = new SqliteStore(path());  // never destroyed: no orderly close
    s->setInt("flushed", 1);
    s->flush();
    s->setInt("pending", 2);
    s->beginBatch();
    s->setInt("batched", 3);
    s->flush();  // deferred to the end of the batch, which never comes
    // _exit runs no destructors or exit handlers, so nothing gets a last chance to write the
    // pending values.
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  SqliteStore s(path());
  EXPECT_EQ(s.getInt("flushed"), 1);
  EXPECT_FALSE(s.hasKey("pending"));
  EXPECT_FALSE(s.hasKey("batched"));
}

TEST_F(SqliteStoreTest, NestedBatchesCommitOnceAtTheOutermostEnd) {
  SqliteStore s(path());
  // Counts are compared with this baseline, so commits made while opening do not matter.
  const int before = s.commitCount();
  s.beginBatch();
  s.setInt("a", 1);
  s.flush();
  s.beginBatch();
  s.setInt("b", 2);
  s.flush();
  s.endBatch();
  EXPECT_EQ(s.commitCount(), before);
  s.endBatch();
  EXPECT_EQ(s.commitCount(), before + 1);
  // A batch without a flush leaves its writes for the next flush.
  s.beginBatch();
  s.setInt("c", 3);
  s.endBatch();
  EXPECT_EQ(s.commitCount(), before + 1);
  s.flush();
  EXPECT_EQ(s.commitCount(), before + 2);
}

TEST_F(SqliteStoreTest, WritingTheSameValueAgainCostsNoTransaction) {
  SqliteStore s(path());
  s.setString("doc", "same");
  s.flush();
  const int commits = s.commitCount();
  s.setString("doc", "same");
  s.flush();
  EXPECT_EQ(s.commitCount(), commits);
  // Same text but now an int: a real change.
  s.setInt("doc", 0);
  s.flush();
  EXPECT_EQ(s.commitCount(), commits + 1);
}

TEST_F(SqliteStoreTest, AFileThatIsNotAStoreIsReportedWithItsPath) {
  {
    // The inner block closes the stream, putting the text on disk before the store opens it.
    std::ofstream out(path());
    out << "this is not a database, just some text long enough to be looked at by sqlite....";
  }
  try {
    SqliteStore s(path());
    FAIL() << "opened a non-database file";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(path()), std::string::npos) << e.what();
  }
}

TEST_F(SqliteStoreTest, AWriteGuardSayingNoKeepsCommitsFromTheDisk) {
  // Declared outside the block because the guard holds it by reference and must not outlive it.
  bool mayWrite = true;
  {
    SqliteStore s(path());
    s.setWriteGuard([&] { return mayWrite; });
    s.setInt("kept", 1);
    s.flush();
    mayWrite = false;  // another game has the folder now
    s.setInt("kept", 2);
    s.setInt("new", 3);
    s.flush();
    EXPECT_TRUE(s.writeFailed());
  }
  // The first store is destroyed by now, so "kept" still at 1 shows that closing did not write the
  // refused values either.
  SqliteStore again(path());
  EXPECT_EQ(again.getInt("kept"), 1);
  EXPECT_FALSE(again.hasKey("new"));
}

}  // namespace
