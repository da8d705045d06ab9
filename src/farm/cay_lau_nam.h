#pragma once
// Orchard. Placement and construction come from BaseBuild; the fruit cycles are the orchard's
// own: a cycle starts when the construction is completed and after every harvest, the tree
// grows through gd1 / gd2 to gd3 on the game clock, and a ripe tree gives its fruit and silo
// leaves into the warehouse when they fit. Everything lives in the record (timeTrong,
// isPhanbon, mLv), so the cycle runs on while the game is closed.
//
// View parts by position: 0 footprint marker, 1 tree, 2 fertiliser marker, 3 construction
// site, 4 finished sign, 5 completion icon, 6 harvest icon (IconThuHoach).
#include <string>

#include "buildings/base_build.h"

namespace cat {
struct CayLauNam;
}

namespace olv {

class CayLauNam : public BaseBuild {
 public:
  static constexpr size_t kFertiliserPart = 2, kHarvestPart = 6;

  CayLauNam() : BaseBuild(BuildKind::CayLauNam) {}
  std::string typeName() const override { return "CayLauNam"; }
  bool invoke(const std::string& op) override;
  void SetOder() override;
  void DestroyOb() override;

  // Starts a growth cycle (free).
  void trongcay();
  // Harvests a ripe tree when fruit and leaves fit, and starts the next cycle.
  void thuhoach();
  // Takes one orchard fertiliser: one more fruit, and the cycle ends 20 s sooner.
  void DungPhanBon();
  // The dialog took the coins or a video was watched: ripe now.
  void Skip();
  // The upgrade dialog took the price: rebuild one level up (the running cycle is dropped).
  void nangCap();
  // Fills the orchard dialog when it shows this orchard.
  void mmmDialogTrongCayLauNam();

  bool growing() const;
  bool ripe() const;
  bool growthRunning() const { return growth_ != 0; }
  int timeTrongXong() const;
  eng::Node* tree() const { return picture(); }

 protected:
  void onViewState(BuildState st) override;
  void onTapBuilt() override;
  void onRestored() override;
  void onXayDung() override;
  // The tap that completes the construction also starts the first cycle.
  void onCompletionTap() override { trongcay(); }
  void onCompleted() override;

 private:
  eng::Routine cayLon();
  void startGrowth();
  void stopGrowth();
  void setTree(const std::string& texture);
  // The stage the clock gives: gd1 / gd2 while growing, gd3 when ripe or never started.
  void showStage();
  // The view of a cycle just started: the young tree, no markers, the growth loop.
  void showNewCycle();
  void closeDialog();
  const cat::CayLauNam* row() const;

  eng::TaskId growth_ = 0;
};

}  // namespace olv
