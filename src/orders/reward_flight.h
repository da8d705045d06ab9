#pragma once
// A flying reward (RecieveCoin): pops up where something was earned, waits 1.5 s, then flies
// along a curve to its HUD counter, accelerating, and makes the counter bump when it arrives.
// The amount is credited by the creator when it is earned, not by the flight.
#include <string>
#include <vector>

#include "world/flying_reward.h"

namespace olv {

class RecieveCoin final : public FlyingReward {
 public:
  // What flies: 0 experience, 1 money, 2 coins, 3 energy (credits nothing), 4 goods to the barn.
  int id = 0;
  int numberCoin = 0;
  std::string productIcon;  // kind 4: the good's icon
  int numberPointsCoin = 15;
  float speed = 0.5f;
  int indexArrayCoin = 0;
  bool isRun = false;
  bool PointedCoin = false;
  // The curve's control point, relative to the start.
  eng::Vec2 pointerRight{2.5f, 2.0f};
  // Icons by kind.
  std::string exp = "ui/icon_exp", money = "ui/icon_usd", coin = "ui/icon_coin",
              energy = "ui/icon_energy";

  std::string typeName() const override { return "RecieveCoin"; }
  void configure(eng::TemplateArgs& args) override;
  void carry(int kind, int amount, const std::string& icon) override {
    id = kind;
    numberCoin = amount;
    productIcon = icon;
  }
  void start() override;
  void update(double dt) override;

  // The HUD or map object a kind flies to ("ImgExp", "ImgUsdGoc", "ImgCoinGoc", "imgEnergy",
  // "NhaKho").
  static const char* targetName(int kind);
  const std::vector<eng::Vec2>& path() const { return positionCoin; }

 private:
  eng::Routine popThenFly();
  eng::Routine accelerate();
  bool targetPosition(eng::Vec2& out) const;
  void computePath();
  void arrive();

  eng::Vec2 start_{};
  std::vector<eng::Vec2> positionCoin;
  eng::Node* Coin = nullptr;
  eng::Node* NumberCoinText = nullptr;
};

}  // namespace olv
