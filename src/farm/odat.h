#pragma once
// Crop plot. Placement and construction come from BaseBuild; planting, growth and harvest are
// the plot's own. Everything that matters lives in the record (idCay, timeTrong, isPhanbon,
// mLv), so a crop planted before the game closed comes back in the stage the clock gives.
//
// View parts by position: 0 footprint marker, 1 crop container (the soil bed with its crop
// sprites as children), 2 construction site, 3 finished sign, 4 completion icon, 5 fertiliser
// marker, 6 empty-plot marker.
#include <string>
#include <vector>

#include "buildings/base_build.h"

namespace olv {

class Odat : public BaseBuild {
 public:
  static constexpr size_t kFertiliserPart = 5;
  static constexpr size_t kEmptyPart = 6;

  Odat() : BaseBuild(BuildKind::Odat) {}
  std::string typeName() const override { return "Odat"; }
  void configure(eng::TemplateArgs& args) override;
  // The plot finishes at once: the completion effect plays without a finished sign.
  void xaynhanh() override;
  bool invoke(const std::string& op) override;
  void DestroyOb() override;

  // Plants crop j (the planting dialog's button): pays the crop's price and starts growing.
  void trongCay(int j);
  // Harvests a ripe crop into the warehouse when it fits.
  void ThuHoach();
  // The growing-crop dialog took one fertiliser: this crop yields one more.
  void DungPhanBon();
  // The growing-crop dialog took the coins or a video was watched: ripe now.
  void DungVangQuaNhanh();
  // The upgrade dialog took the price: rebuild the plot one level up.
  void nangCap();
  // Fills the growing-crop dialog when it shows this plot.
  void mmmCayDangLon();
  // Clears the crop sprites (nothing planted).
  void mmmCanhdongNull();
  // Restore of a planted crop at start-up.
  void LuuGame();

  void SetOder() override;

  // The crop sprites inside the crop container.
  std::vector<eng::Node*> cropSprites() const;
  eng::Node* cropContainer() const { return part(1); }
  bool growing() const;
  bool ripe() const;
  bool growthRunning() const { return growth_ != 0; }

  std::string hieuunggieo = "effects/sow";

  void onPointerUp(const eng::PointerEvent& e) override;

 protected:
  void onConstructionStart() override;
  void onConfirmed(bool wasNew) override;
  void onTapBuilt() override;
  void onViewState(BuildState st) override;
  void onRestored() override;
  void onCompleted() override;
  void onMoveStart() override;
  void onPlacedAgain(bool cancelled) override;

 private:
  eng::Routine tutorialAfterConfirm();
  eng::Routine tutorialHandOnCrop(double delay);
  eng::Routine tutorialToMarket();
  eng::Routine cayLon();
  eng::Routine gieo();
  void startGrowth();
  void stopGrowth();
  void setCropTexture(const std::string& texture, bool sway);
  void showMarker(size_t part, bool on);
  void selectForDialogs();
  void tutorialRelease(const eng::PointerEvent& e);
  const cat::NongSan* crop() const;

  eng::TaskId growth_ = 0;
  eng::TaskId sowing_ = 0;
};

}  // namespace olv
