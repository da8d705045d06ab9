/*
 * Moves stores to JSON and back. A successful import replaces the whole content in a single
 * transaction, while a failed one returns false with a message and leaves the store as it was.
 */
#include "host/store_json.h"

#include <gtest/gtest.h>

#include "host/sqlite/sqlite_store.h"
#include "support/temp_dir.h"

namespace {

using host::StoreValue;

TEST(StoreJson, ExportThenImportGivesTheSameStore) {
  host::MemoryStore src;
  src.setInt("FirstRun", 1);
  src.setInt("negative", -42);
  src.setInt("big", int64_t{1} << 53);
  src.setString("mus", "device-1");
  // A string that happens to hold JSON must come back as that string, not as a nested object.
  src.setString("device-1", R"({"mLanguage":"vn","arrItem":[]})");
  src.setString("name", "Nhập tên");
  src.setString("digits", "7");
  olvtest::TempDir dir;
  std::string error;
  ASSERT_TRUE(host::exportStoreFile(src, dir.file("out.json"), error)) << error;

  host::SqliteStore dst(dir.file("store.sqlite"));
  dst.setInt("stale", 9);  // not in the file: goes away
  dst.flush();
  ASSERT_TRUE(host::importStoreFile(dst, dir.file("out.json"), error)) << error;
  EXPECT_EQ(dst.all(), src.all());
}

TEST(StoreJson, ImportIsOneTransaction) {
  olvtest::TempDir dir;
  host::SqliteStore s(dir.file("store.sqlite"));
  // Taken after opening, so commits made while setting up the file do not count.
  const int before = s.commitCount();
  std::string error;
  ASSERT_TRUE(host::storeFromJson(s, R"({"a":1,"b":"x","c":3})", error)) << error;
  EXPECT_EQ(s.commitCount(), before + 1);
}

TEST(StoreJson, MalformedInputChangesNothing) {
  // In the case with "b": true the valid "a" comes first and still must not be stored, so the
  // whole input has to be checked before anything is written. 18446744073709551615 is 2^64 - 1,
  // too large for a signed 64-bit value.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"not json", "not valid JSON"},
      {"[1, 2]", "object"},
      {R"({"a": 1.5})", "\"a\""},
      {R"({"a": 1, "b": true})", "\"b\""},
      {R"({"a": null})", "\"a\""},
      {R"({"a": {"b": 1}})", "\"a\""},
      {R"({"a": 18446744073709551615})", "\"a\""},
      {R"({"a": 1)", "not valid JSON"},
  };
  for (const auto& [text, mention] : cases) {
    host::MemoryStore s;
    s.setInt("keep", 1);
    std::string error;
    EXPECT_FALSE(host::storeFromJson(s, text, error)) << text;
    EXPECT_NE(error.find(mention), std::string::npos) << text << " -> " << error;
    EXPECT_EQ(s.all(), (std::map<std::string, StoreValue>{{"keep", int64_t{1}}})) << text;
  }
}

TEST(StoreJson, ImportErrorsNameTheFile) {
  host::MemoryStore s;
  std::string error;
  EXPECT_FALSE(host::importStoreFile(s, "/nonexistent/olv/import.json", error));
  EXPECT_NE(error.find("/nonexistent/olv/import.json"), std::string::npos);
}

}  // namespace
