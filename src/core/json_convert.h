#pragma once
// Diagnostic: logs a text and whether it parses as a T.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "base/log.h"

namespace olv {

template <class T>
std::optional<T> mmmJsonConvert(const std::string& text) {
  base::logLine("Error " + text);
  try {
    return nlohmann::json::parse(text).get<T>();
  } catch (const std::exception& e) {
    base::logLine(std::string("mmmJsonConvert failed: ") + e.what());
    return std::nullopt;
  }
}

}  // namespace olv
