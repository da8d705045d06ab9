#pragma once
// Where the game's authored data lives, and the template library built over it. Set once at
// start by the app (or a test fixture).
#include <optional>
#include <string>
#include <vector>

#include "engine/templates.h"

namespace olv {

// assets/ of the source tree (content, languages, templates, our own sprites).
std::string assetDir();
// The build's generated assets (rasterized sprites, sounds); looked up before assetDir().
std::string buildAssetDir();
// Points both at another place (an installed game); until then they are the build tree's.
void setAssetDirs(std::string authored, std::string generated);

// The ids of an id list (sprite-ids.txt, sound-ids.txt): the first field of every line that is
// not empty or a comment, up to a tab or space, in order. nullopt when the file cannot be read.
std::optional<std::vector<std::string>> readIdList(const std::string& file);

eng::TemplateLibrary* templates();
void setTemplates(eng::TemplateLibrary* library);

}  // namespace olv
