#include "host/store_json.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "host/atomic_file.h"

namespace host {

nlohmann::ordered_json storeToJsonValue(const KeyValueStore& store) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [key, value] : store.all()) {
    // A value that is not an int64_t has to be a string: std::get would throw on anything else.
    if (auto* i = std::get_if<int64_t>(&value))
      out[key] = *i;
    else
      out[key] = std::get<std::string>(value);
  }
  return out;
}

std::string storeToJson(const KeyValueStore& store) {
  const nlohmann::ordered_json out = storeToJsonValue(store);
  // Replace invalid UTF-8 rather than failing: a stored string is written whatever it holds.
  return out.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool storeFromJson(KeyValueStore& store, const std::string& text, std::string& error) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {  // syntax, numbers out of range, ...
    error = std::string("not valid JSON: ") + e.what();
    return false;
  }
  if (!doc.is_object()) {
    error = "the top level must be a JSON object of keys";
    return false;
  }
  // Check everything before touching the store.
  std::vector<std::pair<std::string, StoreValue>> values;
  values.reserve(doc.size());
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const auto& v = it.value();
    // Unsigned numbers count as integers here, so the upper bound is tested apart:
    // 9223372036854775807 is taken, 9223372036854775808 falls through to the error, and so does a
    // fraction such as 1.5.
    if (v.is_number_integer() &&
        !(v.is_number_unsigned() &&
          v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))) {
      values.emplace_back(it.key(), v.get<int64_t>());
    } else if (v.is_string()) {
      values.emplace_back(it.key(), v.get<std::string>());
    } else {
      error = "key \"" + it.key() + "\": the value must be an integer or a string, not " +
              v.type_name();
      return false;
    }
  }
  {
    // The inner scope ends the batch before writeFailed() is read below, so a failure at its
    // commit is seen too.
    StoreBatch batch(store);
    store.deleteAll();
    for (const auto& [key, value] : values) {
      if (auto* i = std::get_if<int64_t>(&value))
        store.setInt(key, *i);
      else
        store.setString(key, std::get<std::string>(value));
    }
    store.flush();
  }
  if (store.writeFailed()) {
    error = "the store could not be written (read-only or full); it is unchanged";
    return false;
  }
  return true;
}

bool exportStoreFile(const KeyValueStore& store, const std::string& path, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status target = fs::status(path, ec);
  if (fs::exists(target) && !fs::is_regular_file(target)) {
    // Standard output, a pipe, a device: written as a stream, nothing to put in place.
    std::ofstream out(path, std::ios::binary);
    out << storeToJson(store);
    out.close();
    if (!out) error = "cannot write " + path;
    return static_cast<bool>(out);
  }
  // Beside it, then renamed: a kill or a full disk leaves the earlier export whole. Through a
  // link, the file it points to is the one replaced.
  const std::string file = fs::exists(target) ? fs::canonical(path, ec).string() : path;
  if (!writeFileAtomically(ec ? path : file, storeToJson(store), error)) {
    error = "cannot write " + path + " (" + error + ")";
    return false;
  }
  return true;
}

bool importStoreFile(KeyValueStore& store, const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::ostringstream buf;
  // An empty file yields an empty string, which the parser rejects, so the store is left alone.
  buf << in.rdbuf();
  if (!storeFromJson(store, buf.str(), error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

}  // namespace host
