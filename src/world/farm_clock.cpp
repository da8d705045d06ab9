/*
 * Gathers the live player, content, game time, local time and randomness and hands them to the
 * model's advance.
 */
#include "world/farm_clock.h"

#include "host/services.h"
#include "model/advance.h"
#include "world/game_context.h"

namespace olv {

void advanceFarm() {
  PlayerInfo* p = ctx::player();
  const Catalog* c = ctx::catalog();
  if (!p || !c || !host::services().clock) return;
  model::advance(*p, *c, ctx::now(), host::clock().localNowMs(), host::random());
}

}  // namespace olv
