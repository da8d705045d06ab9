#pragma once
// The authored content the running game reads (loaded and checked once at start).
#include "content/catalog.h"

namespace olv {

// The loaded catalog; nullptr before start-up loaded it (tools and some tests run without).
const Catalog* content();
void setContent(const Catalog* catalog);

}  // namespace olv
