#pragma once
// The long-lived services of the loading scene, as behaviours on the engine's persistent root:
// they survive the change to the farm scene and hear the host's lifecycle events.
#include <memory>

#include "core/localization.h"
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

// Owns QenLanguage: loads the player's language once the document is handed over.
class QenLanguageService final : public eng::Behaviour {
 public:
  std::string typeName() const override { return "QenLanguageService"; }
  void awake() override;

 private:
  std::unique_ptr<QenLanguage> language_;
};

// A label that shows the translation of its key (mKey) and follows language changes. It writes
// the Label of its own node, or of the child at `label`.
class QenUILanguageBehaviour final : public eng::Behaviour {
 public:
  std::string typeName() const override { return "QenUILanguage"; }
  void configure(eng::TemplateArgs& args) override;
  void onEnable() override;
  void onDisable() override;
  QenUILanguage& logic() { return logic_; }

 private:
  std::string labelPath_;
  QenUILanguage logic_;
};

}  // namespace olv
