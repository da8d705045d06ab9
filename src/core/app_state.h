#pragma once
// Which scene is active: the loading screen (0) or the farm (1). The app sets it on each scene
// load; saving and the periodic save read it.

namespace olv {

inline constexpr int kSceneLoading = 0;
inline constexpr int kSceneFarm = 1;

int activeSceneIndex();
void setActiveSceneIndex(int index);

}  // namespace olv
