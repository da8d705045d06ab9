#pragma once
// The persistent key-value store of ints and strings. A key read before it was written reads
// 0 or "". Writes become durable at flush(); a batch groups several writes and their flushes
// into one transaction, so a kill in the middle leaves the previous state whole.
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace host {

using StoreValue = std::variant<int64_t, std::string>;

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual int64_t getInt(const std::string& key) const = 0;
  virtual std::string getString(const std::string& key) const = 0;
  virtual void setInt(const std::string& key, int64_t value) = 0;
  virtual void setString(const std::string& key, const std::string& value) = 0;
  virtual bool hasKey(const std::string& key) const = 0;
  virtual void deleteKey(const std::string& key) = 0;
  virtual void deleteAll() = 0;
  // Makes every write so far durable (inside a batch: deferred to the end of the batch).
  virtual void flush() = 0;
  // Every key and its value, sorted by key (store export, the script driver's dump).
  virtual std::map<std::string, StoreValue> all() const = 0;

  // Nested batches count; the outermost end commits.
  virtual void beginBatch() = 0;
  virtual void endBatch() = 0;

  // Whether writes since the last good commit failed to reach the disk (disk full, read-only
  // data folder); a commit that lands clears it.
  virtual bool writeFailed() const { return false; }
  // Whether writes are refused for good because another game took the data folder: retrying
  // cannot help, and the player must close this game.
  virtual bool writeRefused() const { return false; }
};

// RAII helper for a batch.
class StoreBatch {
 public:
  explicit StoreBatch(KeyValueStore& s) : s_(s) { s_.beginBatch(); }
  ~StoreBatch() { s_.endBatch(); }
  StoreBatch(const StoreBatch&) = delete;
  StoreBatch& operator=(const StoreBatch&) = delete;

 private:
  KeyValueStore& s_;
};

// For tests and tools: lives in memory only.
class MemoryStore final : public KeyValueStore {
 public:
  int64_t getInt(const std::string& key) const override;
  std::string getString(const std::string& key) const override;
  void setInt(const std::string& key, int64_t value) override { values_[key] = value; }
  void setString(const std::string& key, const std::string& value) override {
    values_[key] = value;
  }
  bool hasKey(const std::string& key) const override { return values_.count(key) != 0; }
  void deleteKey(const std::string& key) override { values_.erase(key); }
  void deleteAll() override { values_.clear(); }
  void flush() override { ++flushes_; }
  std::map<std::string, StoreValue> all() const override { return values_; }
  void beginBatch() override {}
  void endBatch() override {}
  int flushCount() const { return flushes_; }
  bool writeFailed() const override { return failing || refusing; }
  bool writeRefused() const override { return refusing; }
  // Tests set them to play a store whose disk refuses writes, or whose folder another game took.
  bool failing = false;
  bool refusing = false;

 private:
  std::map<std::string, StoreValue> values_;
  int flushes_ = 0;
};

}  // namespace host
