#pragma once
// The feeding dialog DialogChoVatNuoiAn, opened on a hungry pen: the feeds of the six animals
// (locked ones by the player's level), the selected feed's stock, time, the feed a meal takes,
// both yields on this pen and the experience, and the feed button, which feeds the pen when
// the selected feed is its own.
//
// IconSanPham sits on the product icon above a ready pen: tapping it collects.
//
// View parts by position: 0 dim, 1 the feeds, 2 the selected feed's detail; shown together.
#include <array>
#include <memory>
#include <string>

#include "engine/behaviour.h"
#include "engine/components.h"
#include "farm/drag_tool.h"

namespace olv {

struct BuildingID;

class DialogChoVatNuoiAn : public eng::Behaviour {
 public:
  static constexpr int kFeeds = 6;
  static DialogChoVatNuoiAn* instance;

  std::string typeName() const override { return "DialogChoVatNuoiAn"; }
  void awake() override;
  void onDestroy() override;

  void Open(const std::string& name, std::shared_ptr<BuildingID> buildingIDX);
  void chonThucAn(int id);
  void btnChoAn();
  // Close: kept on screen while the tutorial runs; dong: hidden whatever the step.
  void Close();
  void dong();
  void CheckUnLock();
  void mmmUpgrade();
  void mmmBtnInfo();
  bool isOpen() const;
  // A feed is being dragged over the pens.
  bool dragging() const { return duringDrag_.dragging(); }

  eng::Label *txtName = nullptr, *txttime = nullptr, *txtslNl = nullptr, *txtslSP1 = nullptr,
             *txtslSP2 = nullptr, *txtExp = nullptr;
  eng::Sprite *imgNL = nullptr, *imgSP1 = nullptr;
  std::array<eng::Sprite*, kFeeds> mangIcon{};
  int idChuong = 0;
  int idthucan = 0;
  std::string tenChuong;
  std::shared_ptr<BuildingID> buildingID;

 private:
  void showParts(bool on);
  void attachFeeds();

  DialogDuringDrag duringDrag_;
};

class IconSanPham : public eng::Behaviour {
 public:
  std::string typeName() const override { return "IconSanPham"; }
  void onClick(const eng::PointerEvent& e) override;
};

}  // namespace olv
