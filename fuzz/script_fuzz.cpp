// The script parser: any text parses or names its bad line; never a crash.
#include <cstdint>
#include <string>

#include "app/script.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto commands = olv::parseScript(text, error);
  if (!commands) FUZZ_CHECK(error.rfind("line ", 0) == 0);
  return 0;
}
