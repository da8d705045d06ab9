#pragma once
// Where the game's authored data lives, and the template library built over it. Set once at
// start by the app (or a test fixture).
#include <string>

#include "engine/templates.h"

namespace olv {

// assets/ of the source tree (content, languages, templates, our own sprites).
std::string assetDir();
// The build's generated assets (rasterized sprites, sounds); looked up before assetDir().
std::string buildAssetDir();

eng::TemplateLibrary* templates();
void setTemplates(eng::TemplateLibrary* library);

}  // namespace olv
