/*
 * Binds each behaviour class of the farm and loading scenes to the type name that templates refer
 * to it by.
 */
#include "world/register.h"

#include "world/farm_ground.h"
#include "world/hands_overlay.h"
#include "world/hud_layout.h"
#include "world/load_scenes.h"
#include "world/manager.h"
#include "world/map_objects.h"
#include "world/tutorial.h"

namespace olv {

void registerWorldBehaviours(eng::BehaviourRegistry& r) {
  r.addOnce<LoadScenes>("LoadScenes");
  r.addOnce<FarmGround>("FarmGround");
  r.addOnce<Manager>("Manager");
  r.addOnce<HandsOverlay>("HandsOverlay");
  r.addOnce<HudLayout>("HudLayout");
  r.addOnce<ProhibitedZone>("ProhibitedZone");
  r.addOnce<MapDepth>("MapDepth");
  // The key matches GridOverlay's typeName(), which is "test" rather than the class name.
  r.addOnce<GridOverlay>("test");
  r.addOnce<QenTutorialTalk>("QenTutorialTalk");
}

}  // namespace olv
