#pragma once
// The tutorial's talk bubble: shows the text of the current tutorial step and a skip button.
// The step itself is the ledger counter HuongDan; the farm controller owns the hands.
#include <string>

#include "engine/behaviour.h"

namespace olv {

class QenTutorialTalk final : public eng::Behaviour, public eng::SingleInstance<QenTutorialTalk> {
 public:
  std::string typeName() const override { return "QenTutorialTalk"; }
  void awake() override;
  void start() override;
  void update(double dt) override;

  // The bubble's text key for a tutorial step; empty where the bubble is hidden.
  static std::string textKeyForStep(int step);

  // Shows the bubble with text, or hides it for an empty text.
  void mmmChangeText(const std::string& text);
  // The special text of the current step (8: "tutorial82"; 18, 28: "tutorial5"; else hidden).
  void mmmChangeTextNext();
  // The skip button: ends the tutorial at once.
  void mmmBtnSkip();

  eng::Node* mTalk = nullptr;
  eng::Node* mTextTalk = nullptr;
  int mID_HuongDan = 0;
  bool isCheck = false;

 private:
  eng::Routine waitForPlayer();
};

}  // namespace olv
