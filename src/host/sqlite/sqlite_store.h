#pragma once
// The key-value store on one SQLite file. Reads come from an in-memory copy loaded at open;
// writes go into an open transaction that flush() commits (the outermost endBatch() when a
// batch is open), so a kill before the commit leaves the previous committed state whole.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "host/kv_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace host {

// The file at the store's path is there but is no store the game can read: random bytes, a
// file cut short, a 0-byte file, a folder, a database without the table of keys. Unlike a
// store that cannot be opened for want of rights, such a file may be set aside.
class DamagedStore : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SqliteStore final : public KeyValueStore {
 public:
  // Opens (creating if needed) the store file. Throws DamagedStore when the file is not a store,
  // std::runtime_error (naming the file) when it cannot be opened. A store that can only be read (a
  // read-only data folder) opens read-only: reads work, and every write reports writeFailed().
  explicit SqliteStore(const std::string& path);
  // Commits writes not yet flushed: an orderly close keeps them.
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  int64_t getInt(const std::string& key) const override;
  std::string getString(const std::string& key) const override;
  void setInt(const std::string& key, int64_t value) override;
  void setString(const std::string& key, const std::string& value) override;
  bool hasKey(const std::string& key) const override { return cache_.count(key) != 0; }
  void deleteKey(const std::string& key) override;
  void deleteAll() override;
  void flush() override;
  std::map<std::string, StoreValue> all() const override { return cache_; }
  void beginBatch() override { ++batchDepth_; }
  void endBatch() override;

  const std::string& path() const { return path_; }
  bool readOnly() const { return readOnly_; }
  bool writeFailed() const override { return failed_; }
  bool writeRefused() const override { return refused_; }
  // Asked before each commit: false keeps the commit from the disk (rolled back, writeFailed()),
  // as when the data folder's lock was lost to another game.
  void setWriteGuard(std::function<bool()> mayWrite) { mayWrite_ = std::move(mayWrite); }
  // Number of transactions committed so far (tests and the benchmark check batching with it).
  int commitCount() const { return commits_; }

 private:
  void exec(const char* sql);
  sqlite3_stmt* prepare(const char* sql);
  void beginIfNeeded();
  void commit();
  void write(const std::string& key, const StoreValue& value);
  bool put(const std::string& key, const StoreValue& value);
  [[noreturn]] void fail(const char* what);
  [[noreturn]] void raise(int rc, const std::string& message);
  void open(int flags, const std::string& uri);
  void close();

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* put_ = nullptr;
  sqlite3_stmt* del_ = nullptr;
  sqlite3_stmt* delAll_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  std::map<std::string, StoreValue> cache_;
  bool inTxn_ = false;
  int batchDepth_ = 0;
  bool flushPending_ = false;
  int commits_ = 0;
  bool readOnly_ = false;
  bool failed_ = false;      // since the last good commit
  bool writeError_ = false;  // a write of the open transaction failed
  bool rewrite_ = false;     // a commit was lost: the next one writes the whole cache
  std::function<bool()> mayWrite_;
  bool refused_ = false;  // the guard said no: it never says yes again
};

// Opens the store at `path`; a damaged one is first moved aside in its folder (with its side
// files, never deleted) as store.sqlite.damaged-<unixMs>, and a new store starts in its place.
// `setAside` receives the path the damaged file now has ("" when none was). Throws as the
// constructor does when even a new store cannot be opened.
std::unique_ptr<SqliteStore> openStoreSettingAsideDamage(const std::string& path, int64_t unixMs,
                                                         std::string& setAside);

}  // namespace host
