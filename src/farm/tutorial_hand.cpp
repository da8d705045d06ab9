/*
 * Deactivates the manager's hand node, waits, and asks the reference again before reactivating it,
 * since the node may vanish meanwhile.
 */
#include "farm/tutorial_hand.h"

#include "engine/node.h"
#include "world/game_context.h"
#include "world/manager.h"

namespace olv {

eng::Routine hideTutorialHandFor(double seconds) {
  Manager* m = ctx::mgr();
  eng::NodeRef hand = m ? m->obj : eng::NodeRef();
  if (eng::Node* h = hand.get()) h->setActive(false);
  co_await eng::wait(seconds);
  if (eng::Node* h = hand.get()) h->setActive(true);
}

}  // namespace olv
