#pragma once
// Environment variables a test changes, put back as they were when it ends.
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace olvtest {

class SavedEnv {
 public:
  explicit SavedEnv(std::initializer_list<const char*> names) {
    for (const char* n : names) {
      const char* cur = std::getenv(n);
      saved_.emplace_back(n, cur ? std::optional<std::string>(cur) : std::nullopt);
    }
  }
  ~SavedEnv() {
    for (auto& [k, v] : saved_) set(k.c_str(), v ? v->c_str() : nullptr);
  }
  SavedEnv(const SavedEnv&) = delete;
  SavedEnv& operator=(const SavedEnv&) = delete;
  // nullptr unsets.
  static void set(const char* name, const char* value) {
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace olvtest
