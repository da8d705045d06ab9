#pragma once
// Writing a file so a kill, a crash or a power cut never leaves it half-written: write beside,
// sync to the disk, then rename (and sync the folder).
#include <string>

namespace host {

// false (with why in error) when the file could not be written or put in place.
bool writeFileAtomically(const std::string& path, const std::string& text, std::string& error);

}  // namespace host
