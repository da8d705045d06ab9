#include "core/assets.h"

namespace olv {
namespace {
eng::TemplateLibrary* g_templates = nullptr;
}

std::string assetDir() { return OLV_ASSET_DIR; }
std::string buildAssetDir() { return OLV_BUILD_ASSET_DIR; }

eng::TemplateLibrary* templates() { return g_templates; }
void setTemplates(eng::TemplateLibrary* library) { g_templates = library; }

}  // namespace olv
