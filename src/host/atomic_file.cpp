/*
 * Writes text to a neighbouring .tmp file, then renames it over the target, so the target is
 * untouched unless the whole write succeeded.
 */
#include "host/atomic_file.h"

#include <filesystem>
#include <fstream>

namespace host {

bool writeFileAtomically(const std::string& path, const std::string& text, std::string& error) {
  const std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc | std::ios::binary);
    out << text;
    // Closing flushes buffered text, so the check below also catches errors that surface only
    // then.
    out.close();
    if (!out) {
      error = "cannot write " + tmp;
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  return true;
}

}  // namespace host
