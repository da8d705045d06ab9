// A language file: any text gives entries whose keys are trimmed, lower-cased lookups without
// "=", and every entry is found again by its key written in capitals with spaces around it.
#include <cctype>
#include <cstdint>
#include <map>
#include <string>

#include "core/localization.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::map<std::string, std::string> entries;
  olv::parseLanguageText(text, entries);
  for (const auto& [key, value] : entries) {
    FUZZ_CHECK(key.find('=') == std::string::npos);
    FUZZ_CHECK(value.find('=') == std::string::npos);
    FUZZ_CHECK(key.find('\n') == std::string::npos);
    FUZZ_CHECK(olv::languageKey(key) == key);
    std::string shouted = " " + key + " ";
    for (char& c : shouted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    FUZZ_CHECK(entries.count(olv::languageKey(shouted)) == 1);
  }
  // A second file over the first keeps what it does not name.
  std::map<std::string, std::string> layered = entries;
  olv::parseLanguageText("zz_fuzz_key = x\n", layered);
  FUZZ_CHECK(layered.size() >= entries.size());
  return 0;
}
