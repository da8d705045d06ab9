/*
 * Shares one unowned pointer, null until set, between setter and readers.
 */
#include "host/key_bindings.h"

namespace host {
namespace {
KeyBindings* g_bindings = nullptr;
}

KeyBindings* keyBindings() { return g_bindings; }
void setKeyBindings(KeyBindings* bindings) { g_bindings = bindings; }

}  // namespace host
