/*
 * Keeps the active scene index, starting at the loading scene.
 */
#include "core/app_state.h"

namespace olv {

namespace {
int g_scene = kSceneLoading;
}

int activeSceneIndex() { return g_scene; }
void setActiveSceneIndex(int index) { g_scene = index; }

}  // namespace olv
