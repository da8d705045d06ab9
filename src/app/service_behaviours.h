#pragma once
// The long-lived services of the loading scene, as behaviours on the engine's persistent root:
// they survive the change to the farm scene and hear the host's lifecycle events.
#include <memory>

#include "core/qen_system.h"
#include "engine/behaviour.h"
#include "state/game_data.h"

namespace olv {

// Owns GameData: reads the document at start and saves it at every host save trigger.
class GameDataService final : public eng::Behaviour {
 public:
  std::string typeName() const override { return "GameDataService"; }
  void awake() override;
  void onDestroy() override;
  void onApplicationPause(bool paused) override;
  void onApplicationFocus(bool focused) override;
  void onApplicationQuit() override;
  GameData* data() { return data_.get(); }

 private:
  std::unique_ptr<GameData> data_;
};

// Owns QenSystem: the event bus, tick registries and game clock, advanced every frame.
class QenSystemService final : public eng::Behaviour {
 public:
  std::string typeName() const override { return "QenSystemService"; }
  void awake() override;
  void update(double dt) override;
  void onDestroy() override;

 private:
  std::unique_ptr<QenSystem> system_;
};

}  // namespace olv
