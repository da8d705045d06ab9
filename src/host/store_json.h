#pragma once
// Store export and import: every key as one JSON object {"key": int or string}.
#include <nlohmann/json.hpp>
#include <string>

#include "host/kv_store.h"

namespace host {

// The whole store as one JSON object (keys sorted).
nlohmann::ordered_json storeToJsonValue(const KeyValueStore& store);
// The same as text (two-space indent).
std::string storeToJson(const KeyValueStore& store);

// Replaces the store's whole content with the object in `text`, in one transaction. Malformed
// input (not JSON, not an object, a value that is neither an integer nor a string) changes
// nothing and returns false with a message in `error`.
bool storeFromJson(KeyValueStore& store, const std::string& text, std::string& error);

// File forms of the two above; errors name the file.
bool exportStoreFile(const KeyValueStore& store, const std::string& path, std::string& error);
bool importStoreFile(KeyValueStore& store, const std::string& path, std::string& error);

}  // namespace host
