#pragma once
// Factory with a production queue. Placement and construction come from BaseBuild; production
// is the factory's own: the queue in the record (arrNhamaySX, front first) runs entry after
// entry on game time, each finished entry becomes a batch in the tray (mNhamayHT), and a tap
// collects every batch into the warehouse when they all fit. Deadlines are absolute game times,
// so production goes on while the game is closed and picks up where the clock says.
//
// Its view parts beyond the shared ones: 5 the finished-goods slots, 6 the idle marker
// (mGo_Sleep), 7 the working marker (mGo_Active) with its smoke.
#include "buildings/base_build.h"

namespace olv {

class NhaMay : public BaseBuild {
 public:
  static constexpr size_t kSlotsPart = 5, kStatusPart = 6;

  NhaMay() : BaseBuild(BuildKind::NhaMay) {}
  std::string typeName() const override { return "NhaMay"; }
  void configure(eng::TemplateArgs& args) override;
  void awake() override;
  void SetOder() override;
  bool invoke(const std::string& op) override;
  void DestroyOb() override;

  // The view parts from the construction state, with the idle and working markers.
  void mmmUIXayCheck();
  void applyBuildView() override { mmmUIXayCheck(); }
  // The idle and working markers from the queue (both hidden while construction is pending).
  void mmmUIUpdate();
  // The finished-goods slots: slot i shows the icon of batch i.
  void mmmUINhamayHT();

  // Product idVp is being made (the dialog queued the first entry): the loop runs.
  void sanxuat(int idVp);
  // Collects every finished batch into the warehouse, all or nothing.
  void ThuHoach();
  // The upgrade dialog took the price: rebuild one level up (every product 10 s faster).
  void nangCap();

  bool producing() const { return loop_ != 0; }
  // Construction (or an upgrade) is pending: production waits for it.
  bool constructionPending() const;
  int mIdSanXuat = -1;  // the product being made

  eng::Node* mGo_Sleep = nullptr;
  eng::Node* mGo_Active = nullptr;

 protected:
  void onConstructionStart() override;
  std::vector<std::string> storeKeys() const override;
  void onXayDung() override;
  void onCompletionReveal() override;
  void onCompletionTap() override;
  void onCompleted() override;
  void onRestored() override;
  void onTapBuilt() override;
  void onMoveStart() override;
  void onPlacedAgain(bool cancelled) override;

 private:
  eng::Routine sx();
  void startProductionLoop();
  void stopProductionLoop();
  // Shows the entries the model finished: the tray, the markers, the next product.
  void showFinished();
  std::string sleepName_ = "sleep", activeName_ = "active";
  eng::TaskId loop_ = 0;
};

}  // namespace olv
