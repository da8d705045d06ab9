#include "world/load_scenes.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>

#include "content/game_content.h"
#include "core/app_state.h"
#include "core/assets.h"
#include "engine/animation.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "engine/templates.h"
#include "host/services.h"
#include "state/game_data.h"
#include "world/manager.h"

namespace olv {

void LoadScenes::configure(eng::TemplateArgs& args) {
  mangTIP = args.getStringList("mangTIP");
  bongbay = args.getString("bongbay", bongbay);
  imgFill = args.getString("imgFill", imgFill);
}

void LoadScenes::start() {
  eng::Node* self = node();
  for (const auto& name : mangTIP)
    if (eng::Node* tip = self->findPath(name)) tip->setActive(false);
  if (!mangTIP.empty()) {
    const auto& pick = mangTIP[host::random().range(0, static_cast<int>(mangTIP.size()))];
    if (eng::Node* tip = self->findPath(pick)) tip->setActive(true);
  }
  if (eng::Node* mascot = self->findPath(bongbay)) mascot->setActive(false);
  startRoutine(showMascot());
  startRoutine(run());
}

void LoadScenes::update(double) {
  auto* e = eng::Engine::current();
  // Only when the game draws (a headless run makes pictures for its screenshots only), once the
  // farm is read: the farm scene's art and that of the buildings it holds.
  if (!listed_ && e && e->renderEnabled() && GameData::mPlayer() && content()) {
    listed_ = true;
    if (eng::TemplateLibrary* lib = templates()) {
      std::set<std::string> art = lib->texturesOf("scenes/farm"), kinds;
      for (const auto& rec : GameData::mPlayer()->mBuildingData.arrBuildingID)
        if (rec) kinds.insert(buildingTemplate(*content(), *rec));
      for (const std::string& kind : kinds)
        if (!kind.empty()) art.merge(lib->texturesOf(kind));
      toLoad_.assign(art.begin(), art.end());
    }
  }
  if (loaded_ >= toLoad_.size() || !e) return;
  // A few milliseconds a frame: the bar and the mascot keep moving.
  using Clock = std::chrono::steady_clock;
  const auto until = Clock::now() + std::chrono::milliseconds(4);
  while (loaded_ < toLoad_.size() && Clock::now() < until)
    e->renderer().hasTexture(toLoad_[loaded_++]);
}

eng::Routine LoadScenes::showMascot() {
  co_await eng::wait(0.8);
  if (eng::Node* mascot = node()->findPath(bongbay)) {
    mascot->setActive(true);
    eng::playAnimation(mascot, "pop");
  }
}

eng::Routine LoadScenes::run() {
  eng::Node* fillNode = node()->findPath(imgFill);
  eng::Image* fill = fillNode ? fillNode->get<eng::Image>() : nullptr;
  if (fill) fill->setFillAmount(0);
  // Counted in whole steps so the bar takes exactly 200 of them, whatever float rounding does.
  // Every step whose time has come is taken at once, so a slow frame (a machine drawing 10
  // frames a second) does not stretch the 4 s fill: the bar follows the time since it started.
  constexpr int kSteps = 200;
  constexpr double kStepSeconds = 0.02;
  i = 0;
  const double t0 = eng::Scheduler::current().now();
  for (int step = 0; step < kSteps;) {
    co_await eng::wait(t0 + kStepSeconds * (step + 1) - eng::Scheduler::current().now());
    const double since = eng::Scheduler::current().now() - t0;
    const int due = static_cast<int>(std::floor(since / kStepSeconds + 1e-6));
    step = std::min(kSteps, std::max(step + 1, due));
    i = step < kSteps ? static_cast<float>(step) * 0.005f : 1.0f;
    if (fill) fill->setFillAmount(i);
  }
  if (auto* e = eng::Engine::current()) e->loadScene(kSceneFarm);
}

}  // namespace olv
