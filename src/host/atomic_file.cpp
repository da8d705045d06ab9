#include "host/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace host {

namespace {
// Puts what was written to `path` (a file, or a folder's list of names) on the disk.
bool syncPath(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = fsync(fd) == 0;
  close(fd);
  return ok;
}
}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& text, std::string& error) {
  const std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc | std::ios::binary);
    out << text;
    out.close();
    if (!out) {
      error = "cannot write " + tmp;
      return false;
    }
  }
  // On the disk before the rename: a crash must find the old file or the whole new one.
  if (!syncPath(tmp)) {
    error = "cannot write " + tmp + " to the disk";
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  const std::string parent = std::filesystem::path(path).parent_path().string();
  syncPath(parent.empty() ? "." : parent);  // the rename itself; the file is whole either way
  return true;
}

}  // namespace host
