#pragma once
// The content validator: every rule the game's code relies on for its authored tables, reported
// as "file: row N: field: problem". Run by `olvarin --check-content`, by start-up (which refuses
// broken content) and by the tests.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/catalog.h"

namespace olv {

// What rows may refer to besides other rows.
struct ContentRefs {
  std::set<std::string> sprites;  // assets/sprite-ids.txt
  std::optional<std::set<std::string>>
      templates;  // ids under assets/templates (nullopt: none authored yet)
  std::map<std::string, std::map<std::string, std::string>>
      languages;  // code -> lower-case key -> text
};

// Reads sprite ids, template ids and the twelve language files of `assetDir`; problems are added.
ContentRefs readContentRefs(const std::string& assetDir, std::vector<std::string>& problems);

// Every rule on a loaded catalog.
std::vector<std::string> checkCatalog(const Catalog& c, const ContentRefs& refs);

// Reads everything under `assetDir` and checks it; empty when the content is sound.
std::vector<std::string> checkContent(const std::string& assetDir);

// Reads and checks the content; throws ContentError naming the first problem (and how many more).
Catalog loadCheckedCatalog(const std::string& assetDir);

// Every translation key the catalog rows name (names, products, feeds, titles, tabs, tips).
std::vector<std::string> contentTranslationKeys(const Catalog& c);

}  // namespace olv
