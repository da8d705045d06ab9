/*
 * Keeps the single Services table, built empty on its first use.
 */
#include "host/services.h"

namespace host {

Services& services() {
  static Services s;
  return s;
}

}  // namespace host
