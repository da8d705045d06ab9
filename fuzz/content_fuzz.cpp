// Each content table: the first byte picks the table, the rest replaces its file among the
// shipped ones. Reading and checking report problems (file, row, field) and never crash.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "app/content_check.h"
#include "base/log.h"
#include "content/catalog.h"
#include "fuzz_check.h"

namespace {
struct Shipped {
  std::map<std::string, std::string> texts;
  olv::ContentRefs refs;
  Shipped() {
    base::logToStderr(false);
    for (const char* file : olv::kContentFiles) {
      std::ifstream in(std::string(OLV_ASSET_DIR) + "/content/" + file, std::ios::binary);
      texts[file] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> problems;
    refs = olv::readContentRefs(OLV_ASSET_DIR, problems);
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Shipped shipped;
  if (size == 0) return 0;
  constexpr size_t kFiles = std::size(olv::kContentFiles);
  const std::string file = olv::kContentFiles[data[0] % kFiles];
  std::map<std::string, std::string> texts = shipped.texts;
  texts[file] = std::string(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<std::string> problems;
  olv::Catalog c = olv::readCatalogTexts(texts, problems);
  for (const auto& p : problems) FUZZ_CHECK(p.rfind(file, 0) == 0);  // problems name the file
  if (problems.empty()) (void)olv::checkCatalog(c, shipped.refs);
  return 0;
}
