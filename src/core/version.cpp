#include "core/version.h"

namespace olv {
const char* gameVersion() { return OLV_VERSION; }
}  // namespace olv
