#pragma once
// Missions: one-off goals of the content's mission table (build, harvest or collect, open land,
// upgrade, produce). A mission is open from the level that unlocks it until its reward is
// claimed. The actions count their outcomes toward the open missions inside their own
// transaction, so a counter ("nhiemvu" + n) is written with the action that earned it; a reached
// goal pays its reward once, in the claim's transaction ("hoanthanhnhiemvu" + n marks it).
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "model/experience.h"
#include "model/outcome.h"

namespace olv {
struct Catalog;
class PlayerInfo;
}  // namespace olv

namespace olv::model::missions {

// The mission table's kinds (its `loainv`): nvxaydung, nvthuhoach, nvmorongdat, nvnangcap,
// nvsanxuat.
enum class Goal { Build, Harvest, OpenLand, Upgrade, Produce };
std::optional<Goal> goalOf(std::string_view loainv);

// A claim before the goal is reached.
inline constexpr const char* kNoticeNotReached = "younotcommission";

// Mission n's counter (0 when none is stored or the stored one cannot be used), and whether its
// reward was claimed.
int progress(int n);
bool claimed(int n);
// Unlocked at the player's level and not claimed yet.
bool isOpen(const PlayerInfo& p, const Catalog& c, int n);
// Whether n is open and its counter has reached the goal.
bool reached(const PlayerInfo& p, const Catalog& c, int n);

// Counts `amount` toward every open mission of `goal` that names this outcome: `kind` is the
// table's `loai` and `id` its `id` (an open-land mission takes any parcel, a production mission
// any factory that makes good `id`). The counter goes on past the goal, up to
// keys::kMaxMissionProgress.
//
// Every action calls it with its outcome after applying it (after the experience, so a mission
// the action's level-up opens counts it too): harvestCrop (Harvest, "nongsan"),
// collectFactoryTray (Harvest, "spnhamay"), finishFactoryEntry (Produce), startConstruction
// (Build), upgradeBuilding (Upgrade), buyParcel (OpenLand). Called inside the action's
// Transaction its writes join it and land with the document in the same save. Returns the
// missions whose counter changed.
std::vector<int> count(const PlayerInfo& p, const Catalog& c, Goal goal, std::string_view kind,
                       int id, int amount);

// Takes back `amount` from each of the missions `counted` (what count returned for an action
// now undone), never below 0; a claimed mission keeps its counter. Inside the undo's
// transaction.
void takeBack(const std::vector<int>& counted, int amount);

// Starts the counter at 0 of every open mission that has none: the store's record that the
// mission is on the player's list. Reaching a level runs it inside the level's transaction.
void openUnlocked(const PlayerInfo& p, const Catalog& c);

struct MissionClaimed {
  int mission = 0;
  int exp = 0, coin = 0, usd = 0;  // what it paid
  ExperienceGain experience;       // and the level the experience may have reached
};

// Claims mission n's reward: marks it claimed and credits its experience, coins and money, saved
// once at the end. Refused, changing nothing, when n is no open mission (no notice) or its goal
// is not reached yet (kNoticeNotReached).
Outcome<MissionClaimed> claim(PlayerInfo& p, const Catalog& c, int n);

// What the mission list does when a counter changes (shows the row's progress), filled by the
// list; it runs inside the action, after the counter is written.
std::function<void(int mission)>& onProgress();

}  // namespace olv::model::missions
