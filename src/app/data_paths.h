#pragma once
// Where an installed game finds its data: beside the executable as a Linux install lays it out
// (bin/olvarin, share/olvarin/assets and share/olvarin/generated), else the build tree's
// compiled-in folders, so a game run from the build directory needs no install.
#include <optional>
#include <string>

namespace olv {

struct AssetDirs {
  std::string authored;   // content, languages, templates, our own sprites
  std::string generated;  // rasterized sprites and generated sounds
};

// The installed folders for the executable at exePath, when they are there (their content
// catalogs and templates must both be present: a half-removed install is not used).
std::optional<AssetDirs> installedAssetDirs(const std::string& exePath);
// The running executable's path ("" when it cannot be told).
std::string executablePath();
// Points the game at the installed folders when there are any; returns which were chosen.
AssetDirs useInstalledAssetsIfAny();

}  // namespace olv
