#pragma once
// The farm's timer dialogs: the construction bubble DialogTimeXay (finish now for 5 coins or a
// video), the growing-crop dialog DialogXemTime, the pen timer DialogHienTime and the coin
// confirmation DialogDungVang. A dialog that shows a running timer publishes the object name of
// its building ("a" when closed); the building's own one-second routine fills it.
#include <memory>
#include <string>

#include "engine/behaviour.h"
#include "engine/components.h"
#include "model/crop_rules.h"
#include "world/map_grid.h"

namespace olv {

struct BuildingID;

class DialogTimeXay : public eng::Behaviour {
 public:
  static DialogTimeXay* instance;
  static std::string mStringNameOb;
  static constexpr double kAutoCloseSeconds = 3;

  std::string typeName() const override { return "DialogTimeXay"; }
  void awake() override;
  void onDestroy() override;
  void update(double dt) override;

  // Opens the bubble at a map point for the building of that object name.
  static void show(const std::string& name, Vec2f pos);
  static void Close();
  // Finish now for 5 coins / for a rewarded video.
  void xaynhanh();
  void xaynhanhAd();
  // Whether the timer of the building or parcel named `name` has run out by now.
  static bool deadlinePassed(const std::string& name);
  // Written by the building's refresh.
  void setTime(const std::string& text);
  void setFill(float f);
  static bool isShowing(const std::string& name) { return mStringNameOb == name; }

  eng::Label* txtTime = nullptr;
  eng::Sprite* imgFill = nullptr;

 private:
  eng::Routine autoClose();
  eng::TaskId hien_ = 0;
  Vec2f anchor_{};
};

class DialogXemTime : public eng::Behaviour {
 public:
  static DialogXemTime* instance;
  static std::string chonodat;

  std::string typeName() const override { return "DialogXemTime"; }
  void awake() override;
  void onDestroy() override;
  void update(double dt) override;

  void Open(int id, const std::string& name, std::shared_ptr<BuildingID> record);
  void Close();
  void ChonPhanBon();
  void btnDungPhanBon();
  void btnSkip();
  void btnSkipAd();
  // Whether the plot's crop is ripe by the record and the game time of this moment.
  bool ripeNow() const;
  void mmmBtnInfo();

  eng::Label *txtTime = nullptr, *txtCoinSkip = nullptr, *txtNamePhanBon = nullptr,
             *txtSlPhanBon = nullptr;
  eng::Sprite *imgIconCay = nullptr, *imgFill = nullptr, *IconSanPham = nullptr;
  int idcaytrong = 0;
  std::string tenDoiTuong;
  int vang = 0;
  std::shared_ptr<BuildingID> mBuildingID;
};

class DialogHienTime : public eng::Behaviour {
 public:
  enum class Loai { caylaunam = 0, vatnuoi = 1 };
  static DialogHienTime* instance;
  static std::string mKey;

  std::string typeName() const override { return "DialogHienTime"; }
  void awake() override;
  void onDestroy() override;

  void hienTime(Loai loai, int id, const std::string& name, std::shared_ptr<BuildingID> record);
  void Close();
  void skip();
  void mmmBtnInfo();
  // The pen's refresh: r seconds left of timegoc.
  void refresh(double secondsLeft, int timegoc);

  eng::Label *txtName = nullptr, *txtTime = nullptr, *txtCoin = nullptr;
  eng::Sprite* imgFill = nullptr;
  int coin = 0;
  std::string tenOB;
  std::shared_ptr<BuildingID> buildingID;
};

class DialogDungVang : public eng::Behaviour {
 public:
  static DialogDungVang* instance;

  std::string typeName() const override { return "DialogDungVang"; }
  void awake() override;
  void onDestroy() override;

  void Open(const std::string& text);
  void Close();

  eng::Label* txtThongBao = nullptr;
  eng::Button* btnCo = nullptr;  // the caller connects its own handler
};

}  // namespace olv
