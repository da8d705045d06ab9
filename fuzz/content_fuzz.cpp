// Each content table: the first byte picks the table, the rest replaces its file among the
// shipped ones. Reading reports problems naming the file; a table that reads goes through every
// rule of the validator with the shipped others. Never a crash.
#include <cstdint>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/content_check.h"
#include "base/log.h"
#include "content/catalog.h"
#include "fuzz_check.h"

namespace {
// The shipped tables, read once; each input replaces one table's part of a copy.
struct Shipped {
  olv::Catalog catalog;
  olv::ContentRefs refs;
  Shipped() {
    base::logToStderr(false);
    std::vector<std::string> problems;
    catalog = olv::readCatalog(OLV_ASSET_DIR, problems);
    refs = olv::readContentRefs(OLV_ASSET_DIR, problems);
  }
};

// Moves the part of `from` that `file` fills into `to`.
void takeTable(const std::string& file, olv::Catalog& from, olv::Catalog& to) {
  if (file == "nongsan.json")
    to.ns = std::move(from.ns);
  else if (file == "caylaunam.json")
    to.cln = std::move(from.cln);
  else if (file == "congtrinh.json")
    to.ct = std::move(from.ct);
  else if (file == "vatnuoi.json")
    to.vn = std::move(from.vn);
  else if (file == "trangtri.json")
    to.tt = std::move(from.tt);
  else if (file == "manager.json")
    to.manager = std::move(from.manager);
  else if (file == "missions.json")
    to.missions = std::move(from.missions);
  else if (file == "daily.json")
    to.daily = std::move(from.daily);
  else if (file == "shop.json")
    to.shop = std::move(from.shop);
  else if (file == "itemassets.json")
    to.assets = std::move(from.assets);
  else if (file == "loading.json")
    to.mangTIP = std::move(from.mangTIP);
  else
    FUZZ_CHECK(!"a content file this target does not know");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Shipped shipped;
  if (size == 0) return 0;
  constexpr size_t kFiles = std::size(olv::kContentFiles);
  const std::string file = olv::kContentFiles[data[0] % kFiles];
  const std::map<std::string, std::string> texts{
      {file, std::string(reinterpret_cast<const char*>(data + 1), size - 1)}};
  std::vector<std::string> problems;
  olv::Catalog read = olv::readCatalogTexts(texts, problems);
  bool sound = true;
  for (const auto& p : problems) {
    if (p.rfind(file + ":", 0) == 0) {
      sound = false;
      continue;
    }
    FUZZ_CHECK(p.find(": missing") != std::string::npos);  // the tables not given here
  }
  if (!sound) return 0;
  olv::Catalog c = shipped.catalog;
  takeTable(file, read, c);
  (void)olv::checkCatalog(c, shipped.refs);
  return 0;
}
