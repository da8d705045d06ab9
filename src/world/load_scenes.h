#pragma once
// The loading screen: a random gameplay tip, the mascot after 0.8 s, and a bar that fills by
// 0.005 every 0.02 s of elapsed time (several steps in one slow frame); when it is full the farm
// scene loads. Meanwhile the farm's pictures are made, a few each frame.
#include <string>
#include <vector>

#include "engine/behaviour.h"

namespace olv {

class LoadScenes final : public eng::Behaviour {
 public:
  std::string typeName() const override { return "LoadScenes"; }
  void configure(eng::TemplateArgs& args) override;
  void start() override;
  void update(double dt) override;

  float progress() const { return i; }

  // Authored: the tip panels (children names), the mascot and the bar's fill image.
  std::vector<std::string> mangTIP;
  std::string bongbay = "bongbay";
  std::string imgFill = "imgFill";

 private:
  eng::Routine run();
  eng::Routine showMascot();
  float i = 0;
  // The farm's art, loaded a few pictures a frame while the bar fills, so the farm's first frame
  // does not make them all at once.
  std::vector<std::string> toLoad_;
  size_t loaded_ = 0;
  bool listed_ = false;
};

}  // namespace olv
