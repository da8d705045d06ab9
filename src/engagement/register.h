#pragma once
#include "engine/templates.h"

namespace olv {

// Daily reward, online gift, rating prompt, reminders, settings and audio, popups.
void registerEngagementBehaviours(eng::BehaviourRegistry& registry);

}  // namespace olv
