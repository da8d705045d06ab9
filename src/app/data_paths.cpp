/*
 * Finds an installed game's data folders from the running executable's path and hands them to the
 * asset layer. Without a usable install, the folders already set there stay in force.
 */
#include "app/data_paths.h"

#include <filesystem>
#include <system_error>

#include "core/assets.h"

namespace olv {

namespace fs = std::filesystem;

std::optional<AssetDirs> installedAssetDirs(const std::string& exePath) {
  if (exePath.empty()) return std::nullopt;
  std::error_code ec;
  // Two parents up: /usr/bin/olvarin leads to /usr/share/olvarin.
  const fs::path share = fs::path(exePath).parent_path().parent_path() / "share" / "olvarin";
  const fs::path authored = share / "assets";
  const fs::path generated = share / "generated";
  // With ec passed, a missing folder counts as absent instead of throwing.
  if (!fs::is_directory(authored / "content", ec) || !fs::is_directory(authored / "templates", ec))
    return std::nullopt;
  return AssetDirs{authored.lexically_normal().string(), generated.lexically_normal().string()};
}

std::string executablePath() {
  std::error_code ec;
  fs::path p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : p.string();
}

AssetDirs useInstalledAssetsIfAny() {
  if (auto dirs = installedAssetDirs(executablePath())) {
    setAssetDirs(dirs->authored, dirs->generated);
    return *dirs;
  }
  return {assetDir(), buildAssetDir()};
}

}  // namespace olv
