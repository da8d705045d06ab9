/*
 * Ties a scratch folder's life to one object, which creates it, builds file names inside it and
 * deletes it with its contents.
 */
#pragma once
// A fresh folder under the system temp folder, removed afterwards.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace olvtest {

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "olv-test-XXXXXX").string();
    // An empty path marks a failed creation, and the destructor then removes nothing.
    path_ = mkdtemp(tmpl.data()) ? tmpl : std::string();
  }
  ~TempDir() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  // A copy would delete the folder while the other object still uses it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace olvtest
