#pragma once
// The delivery truck's view: a shipped order sends the goods truck along the outbound road, then
// the money truck back along the return road, and the returned truck "XeVang" waits at the depot
// until the player taps it; only then is the order paid. The trip, its reward and its payment
// are the model's (model/truck.h); a restart shows the truck back at the depot.
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "model/truck.h"

namespace olv {

class ControlXe : public eng::Behaviour {
 public:
  static ControlXe* instance;

  std::string typeName() const override { return "ControlXe"; }
  void configure(eng::TemplateArgs& args) override;
  void awake() override;
  void start() override;
  void update(double dt) override;
  void onDestroy() override;

  // Starts a trip carrying this reward (the order board took the goods already); nothing when
  // the truck is out.
  void batdauVanchuyen(int usd, int coin, int exp);
  // Shows a trip the model started: the trucks set off.
  void showTripStarted(const model::TruckTrip& trip);
  // Collects the returned truck if it is showing.
  void mmmThuHoachXe();
  // The trip ends at once: the returned truck shows (the tutorial).
  void xongnhanh();
  // Back to idle after a collection.
  void thuTien();
  bool returnedShowing() const;

  std::vector<eng::Vec2> posChuyenHang;  // outbound road, driven by the goods truck
  std::vector<eng::Vec2> PosCHuyenTien;  // return road, driven by the money truck
  eng::Node *xekhong = nullptr, *xechohang = nullptr, *xechotien = nullptr, *xevang = nullptr;
  int i = 0, j = 0;
  bool chohang = false;
  bool chotien = false;
  bool checkHoatDong = false;
  int usd = 0, coin = 0, exp = 0;  // what the trip carries, as the model stored it

 private:
  static void showVariant(eng::Node* truck, int variant);
  // The HUD's truck button shows while the returned truck waits (it may stand off screen); a
  // tap on it brings the camera to the truck.
  void showHudButton();
  void toTheTruck();
  eng::Node* hudButton_ = nullptr;
  void showLoad(const model::TruckLoad& load);
  void park();
};

// The returned truck the player taps to collect the order's pay.
class XeVang : public eng::Behaviour {
 public:
  static XeVang* mIns;
  std::string typeName() const override { return "XeVang"; }
  void awake() override;
  void onDestroy() override;
  void onClick(const eng::PointerEvent& e) override;
  void mmmCollect();

  eng::Node* fx = nullptr;
};

// Draw order of a truck sprite by its height on the map; id 0 follows it every frame.
class setOderXe : public eng::Behaviour {
 public:
  std::string typeName() const override { return "setOderXe"; }
  void configure(eng::TemplateArgs& args) override;
  void start() override;
  void update(double dt) override;
  int id = 0;

 private:
  void apply();
};

}  // namespace olv
