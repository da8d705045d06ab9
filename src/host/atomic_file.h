#pragma once
// Writing a small file so a kill never leaves it half-written: write beside, then rename.
#include <string>

namespace host {

// false (with why in error) when the file could not be written or put in place.
bool writeFileAtomically(const std::string& path, const std::string& text, std::string& error);

}  // namespace host
