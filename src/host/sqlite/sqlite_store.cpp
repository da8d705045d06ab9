#include "host/sqlite/sqlite_store.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "base/log.h"

namespace host {

namespace {
// Keys are text; the value column has no declared type, so integers stay integers and strings
// stay strings (a string "12" is not turned into a number).
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv(k TEXT PRIMARY KEY NOT NULL, v) WITHOUT ROWID";
}  // namespace

SqliteStore::SqliteStore(const std::string& path) : path_(path) {
  try {
    open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, path);
  } catch (const DamagedStore&) {
    throw;
  } catch (const std::exception& first) {
    // A folder we may not write to: read the farm as it stands (export, play without saves).
    // Immutable as the last resort, for a WAL store whose side files cannot be made there.
    try {
      open(SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, "file:" + path + "?mode=ro");
    } catch (const std::exception&) {
      try {
        open(SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, "file:" + path + "?immutable=1");
      } catch (const std::exception&) {
        throw std::runtime_error(first.what());
      }
    }
    readOnly_ = true;
    base::logWarning("store: " + path + " opens read-only (" + first.what() +
                     "); the farm cannot be saved");
  }
}

void SqliteStore::open(int flags, const std::string& uri) {
  const bool ro = (flags & SQLITE_OPEN_READONLY) != 0;
  cache_.clear();
  struct stat st {};
  const bool existed = ::stat(path_.c_str(), &st) == 0;
  if (existed && S_ISDIR(st.st_mode))
    throw DamagedStore("the store " + path_ + " is a folder, not a store");
  int rc = sqlite3_open_v2(uri.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    std::string msg =
        "cannot open the store " + path_ + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    sqlite3_close(db_);
    db_ = nullptr;
    throw std::runtime_error(msg);
  }
  try {
    sqlite3_busy_timeout(db_, 2000);
    if (!ro) {
      // A file that was there but lacks the table of keys (0 bytes, another database) is not
      // a store: creating the table would start an empty farm on top of it. Asked before
      // anything is written, so a file set aside is kept as it was found.
      if (existed) {
        sqlite3_stmt* has =
            prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'kv'");
        rc = sqlite3_step(has);
        sqlite3_finalize(has);
        if (rc == SQLITE_DONE) throw DamagedStore("the store " + path_ + " holds no table of keys");
        if (rc != SQLITE_ROW) raise(rc, "cannot read the store " + path_);
      }
      // WAL with FULL sync: a commit is on disk when it returns, and a kill mid-transaction
      // leaves the last commit intact.
      exec("PRAGMA journal_mode=WAL");
      exec("PRAGMA synchronous=FULL");
      exec(kSchema);
      // SQLite opens a file it may not write read-only without saying so.
      if (sqlite3_db_readonly(db_, "main") == 1)
        throw std::runtime_error("cannot write the store " + path_);
    }
    put_ = prepare("INSERT OR REPLACE INTO kv(k, v) VALUES(?1, ?2)");
    del_ = prepare("DELETE FROM kv WHERE k = ?1");
    delAll_ = prepare("DELETE FROM kv");
    begin_ = prepare("BEGIN IMMEDIATE");
    commit_ = prepare("COMMIT");
    rollback_ = prepare("ROLLBACK");
    sqlite3_stmt* sel = prepare("SELECT k, v FROM kv");
    while ((rc = sqlite3_step(sel)) == SQLITE_ROW) {
      std::string key(reinterpret_cast<const char*>(sqlite3_column_text(sel, 0)),
                      static_cast<size_t>(sqlite3_column_bytes(sel, 0)));
      switch (sqlite3_column_type(sel, 1)) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
          cache_[key] = static_cast<int64_t>(sqlite3_column_int64(sel, 1));
          break;
        case SQLITE_NULL:
          cache_[key] = std::string();
          break;
        default: {
          const unsigned char* t = sqlite3_column_text(sel, 1);
          cache_[key] = std::string(reinterpret_cast<const char*>(t),
                                    static_cast<size_t>(sqlite3_column_bytes(sel, 1)));
        }
      }
    }
    sqlite3_finalize(sel);
    if (rc != SQLITE_DONE) fail("read");
  } catch (...) {
    close();
    throw;
  }
}

// Statements go first, because sqlite3_close refuses a connection that still has some. Finalizing
// a null one does nothing, so a half-finished open() can be closed too.
void SqliteStore::close() {
  for (sqlite3_stmt*& s : {std::ref(put_), std::ref(del_), std::ref(delAll_), std::ref(begin_),
                           std::ref(commit_), std::ref(rollback_)}) {
    sqlite3_finalize(s);
    s = nullptr;
  }
  sqlite3_close(db_);
  db_ = nullptr;
}

SqliteStore::~SqliteStore() {
  if (inTxn_) commit();
  close();
}

void SqliteStore::raise(int rc, const std::string& message) {
  const int primary = rc & 0xff;
  if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) throw DamagedStore(message);
  throw std::runtime_error(message);
}

void SqliteStore::fail(const char* what) {
  raise(sqlite3_errcode(db_),
        std::string("store ") + path_ + ": " + what + " failed: " + sqlite3_errmsg(db_));
}

void SqliteStore::exec(const char* sql) {
  char* err = nullptr;
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    std::string msg = "cannot use the store " + path_ + ": " + (err ? err : "unknown error");
    sqlite3_free(err);
    raise(rc, msg);
  }
}

sqlite3_stmt* SqliteStore::prepare(const char* sql) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK) fail("prepare");
  return s;
}

namespace {
// Runs a prepared statement to its end; false (with the statement reset) on failure.
bool run(sqlite3_stmt* s) {
  int rc = sqlite3_step(s);
  // Reset makes the statement usable again, and clearing drops pointers into the caller's strings.
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
  return rc == SQLITE_DONE || rc == SQLITE_ROW;
}
}  // namespace

void SqliteStore::beginIfNeeded() {
  if (inTxn_) return;
  if (!run(begin_)) {
    // Logged once per spell of trouble: failed_ stays set until a commit succeeds.
    if (!failed_)
      base::logWarning(std::string("store: cannot begin a transaction: ") + sqlite3_errmsg(db_));
    failed_ = true;
    return;  // the write then runs in SQLite's own autocommit
  }
  inTxn_ = true;
  writeError_ = false;
}

// SQLITE_STATIC makes no copy of the text, so key and value must outlive the step; run() finishes
// and unbinds before this returns.
bool SqliteStore::put(const std::string& key, const StoreValue& value) {
  sqlite3_bind_text(put_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (auto* i = std::get_if<int64_t>(&value)) {
    sqlite3_bind_int64(put_, 2, *i);
  } else {
    const std::string& s = std::get<std::string>(value);
    sqlite3_bind_text(put_, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
  }
  return run(put_);
}

void SqliteStore::commit() {
  if (!inTxn_) return;
  if (mayWrite_ && !writeError_ && !mayWrite_()) {
    base::logWarning("store: another process holds the data folder; this commit is not written");
    writeError_ = refused_ = true;
  }
  if (rewrite_ && !writeError_) {
    // An earlier commit was lost while the cache moved on: write the whole cache this time.
    bool ok = run(delAll_);
    for (const auto& [key, value] : cache_) ok = ok && put(key, value);
    if (!ok) writeError_ = true;
  }
  if (writeError_) {
    // A half-written transaction is not committed: the last good state stays whole.
    base::logWarning("store: a write failed, writes since the last flush are lost");
    run(rollback_);
    failed_ = true;
  } else if (run(commit_)) {
    ++commits_;
    failed_ = false;
    rewrite_ = false;
    inTxn_ = false;
    return;
  } else {
    failed_ = true;
    base::logWarning(std::string("store: commit failed, writes since the last flush are lost: ") +
                     sqlite3_errmsg(db_));
    run(rollback_);
  }
  rewrite_ = true;
  inTxn_ = false;
  writeError_ = false;
}

void SqliteStore::write(const std::string& key, const StoreValue& value) {
  beginIfNeeded();
  if (!put(key, value)) {
    if (!failed_ && !writeError_)
      base::logWarning("store: cannot write key " + key + ": " + sqlite3_errmsg(db_));
    writeError_ = true;
    failed_ = true;
  }
}

// A missing key and a key holding a string both give 0.
int64_t SqliteStore::getInt(const std::string& key) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return 0;
  if (auto* v = std::get_if<int64_t>(&it->second)) return *v;
  return 0;
}

std::string SqliteStore::getString(const std::string& key) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return {};
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return {};
}

void SqliteStore::setInt(const std::string& key, int64_t value) {
  auto it = cache_.find(key);
  if (it != cache_.end()) {
    // An equal value of the same type costs no write. Replacing the string "5" with the integer 5
    // does count as a change.
    if (auto* v = std::get_if<int64_t>(&it->second); v && *v == value) return;
    it->second = value;
  } else {
    it = cache_.emplace(key, value).first;
  }
  write(key, it->second);
}

void SqliteStore::setString(const std::string& key, const std::string& value) {
  auto it = cache_.find(key);
  if (it != cache_.end()) {
    if (auto* v = std::get_if<std::string>(&it->second); v && *v == value) return;
    it->second = value;
  } else {
    it = cache_.emplace(key, value).first;
  }
  write(key, it->second);
}

void SqliteStore::deleteKey(const std::string& key) {
  // Deleting an absent key opens no transaction.
  if (cache_.erase(key) == 0) return;
  beginIfNeeded();
  sqlite3_bind_text(del_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (!run(del_)) {
    base::logWarning("store: cannot delete key " + key + ": " + sqlite3_errmsg(db_));
    writeError_ = failed_ = true;
  }
}

void SqliteStore::deleteAll() {
  cache_.clear();
  beginIfNeeded();
  if (!run(delAll_)) {
    base::logWarning(std::string("store: cannot delete all keys: ") + sqlite3_errmsg(db_));
    writeError_ = failed_ = true;
  }
}

// Inside a batch the request is only remembered, so several flushes become one commit.
void SqliteStore::flush() {
  if (batchDepth_ > 0) {
    flushPending_ = true;
    return;
  }
  commit();
}

// With two batches nested, the inner end only lowers the depth from 2 to 1; the outer one reaches
// 0 and commits if a flush was asked for meanwhile. Without such a request the transaction stays
// open.
void SqliteStore::endBatch() {
  if (batchDepth_ == 0) return;
  if (--batchDepth_ > 0) return;
  if (flushPending_) {
    flushPending_ = false;
    commit();
  }
}

std::unique_ptr<SqliteStore> openStoreSettingAsideDamage(const std::string& path, int64_t unixMs,
                                                         std::string& setAside) {
  setAside.clear();
  try {
    return std::make_unique<SqliteStore>(path);
  } catch (const DamagedStore& e) {
    namespace fs = std::filesystem;
    std::string aside = path + ".damaged-" + std::to_string(unixMs);
    std::error_code ec;
    for (int n = 2; fs::symlink_status(aside, ec).type() != fs::file_type::not_found; ++n)
      aside = path + ".damaged-" + std::to_string(unixMs) + "-" + std::to_string(n);
    fs::rename(path, aside, ec);
    if (ec)
      throw std::runtime_error(std::string(e.what()) + ", and it cannot be set aside (" +
                               ec.message() + ")");
    // Its journal may hold the last writes: it goes with it, under the name SQLite looks for.
    for (const char* side : {"-wal", "-shm"}) {
      std::error_code sc;
      if (fs::symlink_status(path + side, sc).type() != fs::file_type::not_found)
        fs::rename(path + side, aside + side, sc);
    }
    setAside = aside;
    base::logWarning(std::string("store: ") + e.what() + "; it is kept as " + aside +
                     " and a new store is started");
  }
  return std::make_unique<SqliteStore>(path);
}

}  // namespace host
