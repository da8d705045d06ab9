#pragma once
// Experience and level-ups: the requirement of each level, the fixed gifts of a few levels and
// what reaching a level gives (its store counters, coins and money). A level reached is part of
// the action that brought the experience: it joins that action's transaction.
#include <functional>
#include <optional>

namespace olv {
class PlayerInfo;
}

namespace olv::model {

inline constexpr int kLevelGiftAmount = 10;
inline constexpr int kLevelUpCoins = 5;
inline constexpr int kLevelUpUsd = 200;

// The factory good given on reaching `level`, or -1.
int levelGift(int level);
// What completing a level adds to the next requirement, by the level completed.
int requirementStep(int completedLevel);

// A level reached and what it gave.
struct LevelReached {
  int level = 0;
  int giftGood = -1;  // factory good, or -1 at levels without a gift
  int giftAmount = 0;
  int coins = kLevelUpCoins;
  int usd = kLevelUpUsd;
};

struct ExperienceGain {
  int amount = 0;
  std::optional<LevelReached> levelUp;
};

// Adds experience; one level per gain at most (any excess waits for the next gain). Saves only
// when a level is reached, or as part of the action it runs in.
ExperienceGain gainExperience(PlayerInfo& p, int amount);
// Applies what the player's current level gives on being reached: its gift, its two store
// counters, the coins and the money; then the level reactions run, all in one transaction.
LevelReached reachLevel(PlayerInfo& p);

// What the views do when a level is reached inside an action (the level-up dialog, the mission
// list's offers), filled by the farm controller. It runs inside the action's transaction, so
// what it stores lands with the level.
std::function<void(const LevelReached&)>& onLevelReached();

}  // namespace olv::model
