#pragma once
// The buildings with little behaviour of their own: the small house (workers), the main house
// (stands from the first start, moves but is never removed), the barn (the warehouse building,
// upgraded for capacity), the manufactory (built, not yet producing) and the market house, a
// fixed scenery object that opens the order board.
#include <string>

#include "buildings/base_build.h"

namespace olv {

class SmallHouse : public BaseBuild {
 public:
  SmallHouse() : BaseBuild(BuildKind::SmallHouse) {}
  std::string typeName() const override { return "SmallHouse"; }
  void configure(eng::TemplateArgs& args) override;

  // Starts the next level's construction (the upgrade dialog took its price first).
  void nangCap();
  void DestroyOb() override;
  bool invoke(const std::string& op) override;

  std::string nhaCap2 = "buildings/ct_1_lv2";  // picture of an upgraded house

 protected:
  void onTapBuilt() override;
  void onViewState(BuildState st) override;
  void onConfirmed(bool wasNew) override;
};

class MainHouse : public BaseBuild {
 public:
  MainHouse() : BaseBuild(BuildKind::MainHouse) {}
  std::string typeName() const override { return "MainHouse"; }
  void awake() override;

 protected:
  void onTapBuilt() override;
};

class Barn : public BaseBuild {
 public:
  static constexpr int kUpgradeSeconds = 60;
  static constexpr int kCapacityPerUpgrade = 200;
  Barn() : BaseBuild(BuildKind::Barn) {}
  std::string typeName() const override { return "Barn"; }
  void configure(eng::TemplateArgs& args) override;
  void awake() override;

  void nangCap();
  bool invoke(const std::string& op) override;
  // Opens the upgrade dialog for the barn.
  void mmmBtnUpgrade();
  // The warehouse opened on its upgrade, as a tap on the barn and on its upgrade button would;
  // while the barn is being upgraded, what a tap on it shows.
  void openOnUpgrade();

  int timegoc = kUpgradeSeconds;
  std::string barnCap2 = "buildings/barn_lv2";

 protected:
  void onBuildingClick() override;
  void onViewState(BuildState st) override;
  int totalBuildSeconds() const override { return timegoc; }
};

class ManuFactory : public BaseBuild {
 public:
  ManuFactory() : BaseBuild(BuildKind::ManuFactory) {}
  std::string typeName() const override { return "ManuFactory"; }
  int catalogRow() const override;
  // No finish-now: the bubble never opens for it.
  bool invoke(const std::string& op) override { return op != "xaynhanh" && BaseBuild::invoke(op); }

 protected:
  void onBuildingClick() override;
  void onConstructionStart() override;
};

class NhaCho : public eng::Behaviour {
 public:
  std::string typeName() const override { return "NhaCho"; }
  void onClick(const eng::PointerEvent& e) override;
};

}  // namespace olv
