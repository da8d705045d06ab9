/*
 * Registers the engagement behaviours under their names in one place, so the engine's registry can
 * tie each name to its class.
 */
#include "engagement/register.h"

#include "engagement/daily.h"
#include "engagement/notifications_manager.h"
#include "engagement/online_gift.h"
#include "engagement/popups.h"
#include "engagement/rate.h"
#include "engagement/settings.h"
#include "engagement/shortcuts_dialog.h"
#include "engagement/statistics_view.h"
#include "engagement/ui_backups.h"

namespace olv {

// For the classes declared here the string equals what typeName() returns; keep the two the same
// when renaming. A new engagement behaviour needs its own line in this list.
void registerEngagementBehaviours(eng::BehaviourRegistry& r) {
  r.addOnce<UIItem>("UIItem");
  r.addOnce<UIReward>("UIReward");
  r.addOnce<UIRequest>("UIRequest");
  r.addOnce<UIDailyItem>("UIDailyItem");
  r.addOnce<UIDaily>("UIDaily");
  r.addOnce<UIOnline>("UIOnline");
  r.addOnce<UIOnlineButton>("UIOnlineButton");
  r.addOnce<UIRate>("UIRate");
  r.addOnce<btnSetting>("btnSetting");
  r.addOnce<UISetting>("UISetting");
  r.addOnce<DialogShortcuts>("DialogShortcuts");
  r.addOnce<UIBackups>("UIBackups");
  r.addOnce<UIStatistics>("UIStatistics");
  r.addOnce<NotificationsManager>("NotificationsManager");
}

}  // namespace olv
