#pragma once
// The floor of a store write: one row of a plain SQLite table written and committed (one
// statement is one transaction) with the store's durability settings.
#include <sqlite3.h>

#include <string>

namespace olvbench {

class PlainSqliteRow {
 public:
  explicit PlainSqliteRow(const std::string& file) {
    sqlite3_open(file.c_str(), &db_);
    sqlite3_exec(db_,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; "
                 "CREATE TABLE IF NOT EXISTS kv(k TEXT PRIMARY KEY NOT NULL, v) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv(k, v) VALUES('doc', ?1)", -1, &put_,
                       nullptr);
  }
  ~PlainSqliteRow() {
    sqlite3_finalize(put_);
    sqlite3_close(db_);
  }
  PlainSqliteRow(const PlainSqliteRow&) = delete;
  PlainSqliteRow& operator=(const PlainSqliteRow&) = delete;

  void write(const std::string& text) {
    sqlite3_bind_text(put_, 1, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    sqlite3_step(put_);
    sqlite3_reset(put_);
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* put_ = nullptr;
};

}  // namespace olvbench
