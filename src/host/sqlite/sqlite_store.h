#pragma once
// The key-value store on one SQLite file. Reads come from an in-memory copy loaded at open;
// writes go into an open transaction that flush() commits (the outermost endBatch() when a
// batch is open), so a kill before the commit leaves the previous committed state whole.
#include <map>
#include <string>

#include "host/kv_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace host {

class SqliteStore final : public KeyValueStore {
 public:
  // Opens (creating if needed) the store file. Throws std::runtime_error with a message naming
  // the file when it cannot be opened or is not a store. A store that can only be read (a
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
  // Number of transactions committed so far (tests and the benchmark check batching with it).
  int commitCount() const { return commits_; }

 private:
  void exec(const char* sql);
  sqlite3_stmt* prepare(const char* sql);
  void beginIfNeeded();
  void commit();
  void write(const std::string& key, const StoreValue& value);
  bool put(const std::string& key, const StoreValue& value);
  void fail(const char* what);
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
};

}  // namespace host
