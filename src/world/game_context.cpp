#include "world/game_context.h"

#include "content/game_content.h"
#include "core/qen_system.h"
#include "state/game_data.h"
#include "state/player_info.h"
#include "world/manager.h"

namespace olv::ctx {

Manager* mgr() { return Manager::instance; }
PlayerInfo* player() { return GameData::mPlayer(); }
const Catalog* catalog() { return content(); }
double now() { return QenSystem::mTimeSystem; }

int amount(Items kind) {
  PlayerInfo* p = player();
  return p ? p->mmmItemGetAmount(kind) : 0;
}

int tutorialStep() { return amount(Items::HuongDan); }

}  // namespace olv::ctx
