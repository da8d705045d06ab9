/*
 * Keeps a non-owning pointer to the catalog; the caller must keep it alive.
 */
#include "content/game_content.h"

namespace olv {
namespace {
const Catalog* g_content = nullptr;
}

const Catalog* content() { return g_content; }
void setContent(const Catalog* catalog) { g_content = catalog; }

}  // namespace olv
