/*
 * Reads id lists and holds the asset folders, which start as build-time paths, and a non-owning
 * template library pointer.
 */
#include "core/assets.h"

#include <fstream>

namespace olv {

std::optional<std::vector<std::string>> readIdList(const std::string& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  std::vector<std::string> ids;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // Stopping at "\r" too keeps Windows line ends out of the ids. Without any separator,
    // find_first_of gives npos and substr takes the whole line.
    std::string id = line.substr(0, line.find_first_of("\t \r"));
    if (!id.empty()) ids.push_back(id);
  }
  return ids;
}
namespace {
eng::TemplateLibrary* g_templates = nullptr;
std::string g_assetDir = OLV_ASSET_DIR;
std::string g_buildAssetDir = OLV_BUILD_ASSET_DIR;
}  // namespace

std::string assetDir() { return g_assetDir; }
std::string buildAssetDir() { return g_buildAssetDir; }
void setAssetDirs(std::string authored, std::string generated) {
  g_assetDir = std::move(authored);
  g_buildAssetDir = std::move(generated);
}

eng::TemplateLibrary* templates() { return g_templates; }
void setTemplates(eng::TemplateLibrary* library) { g_templates = library; }

}  // namespace olv
