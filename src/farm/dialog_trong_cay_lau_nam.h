#pragma once
// The orchard dialog DialogTrongCayLauNam, opened on a growing orchard: the tree's name and
// level, the time left with its bar, the coins that finish it now, the orchard fertiliser in
// stock, and fertilise / finish for coins / finish by video / upgrade / info. While open it
// publishes the orchard's object name in mKey ("a" when closed); the orchard's own one-second
// routine fills the time, the bar and the price.
//
// IconThuHoach sits on the harvest icon above a ripe orchard: tapping it harvests.
//
// View parts by position: 0 dim, 1 the dialog, 2 the fertiliser panel (shown on request).
#include <memory>
#include <string>

#include "engine/behaviour.h"
#include "engine/components.h"
#include "farm/drag_tool.h"

namespace olv {

struct BuildingID;

class DialogTrongCayLauNam : public eng::Behaviour {
 public:
  static DialogTrongCayLauNam* instance;
  static std::string mKey;

  std::string typeName() const override { return "DialogTrongCayLauNam"; }
  void awake() override;
  void onDestroy() override;

  void Open(const std::string& name, int id, std::shared_ptr<BuildingID> buildingIDX);
  void Close();
  static bool isOpenOn(const std::string& name) { return mKey == name; }
  void ShowDetail();
  void btnCHonPhanBon();
  void dungPhanBon();
  void dungVang();
  void dungAd();
  void mmmBtnUpgrade();
  void mmmBtnInfo();

  eng::Label *txtName = nullptr, *txtTime = nullptr, *txtCoin = nullptr, *txtSLPhanbon = nullptr;
  eng::Sprite *imgSp = nullptr, *imgFill = nullptr;
  std::string tenCay;
  int idCay = 0;
  int vang = 0;
  std::shared_ptr<BuildingID> buildingID;

 private:
  // The basket dragged over ripe orchards picks each, as a tap on each would.
  void attachBasket();

  DialogDuringDrag duringDrag_;
};

class IconThuHoach : public eng::Behaviour {
 public:
  std::string typeName() const override { return "IconThuHoach"; }
  void onClick(const eng::PointerEvent& e) override;
};

}  // namespace olv
