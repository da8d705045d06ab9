#pragma once
// The pier and its five boats (from level 10). Each boat asks for one raw good in a fixed
// amount; a delivery takes the goods, pays twice their sale price, and the boat is away for
// 105 s of real time while it carries them off. Requests live in the store.
#include <cstdint>
#include <string>
#include <vector>

#include "core/localization.h"
#include "engine/behaviour.h"

namespace olv {

class Thuyen;

// The pier: locked sign until level 10, then the boat group.
class BenTau : public eng::Behaviour {
 public:
  std::string typeName() const override { return "BenTau"; }
  void start() override;
  void onClick(const eng::PointerEvent& e) override;
  // Opens the pier when the level is above 9.
  void bat();
  eng::Node* controlThuyen = nullptr;
};

class ControlTHuyen : public eng::Behaviour {
 public:
  static ControlTHuyen* instance;
  std::string typeName() const override { return "ControlTHuyen"; }
  void awake() override;
  void onDestroy() override;
  void checkSanPham();
  void giaoHang(int i);
  std::vector<Thuyen*> mangThuyen;
};

class Thuyen : public eng::Behaviour {
 public:
  std::string typeName() const override { return "Thuyen"; }
  void configure(eng::TemplateArgs& args) override;
  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;

  void Show();
  void checkSL();
  void giaoHang();
  void LoadIDNew();
  void mmmUIText();
  // Away after a delivery (until the device clock passes the moment).
  bool checkgiaoHang() const;

  int id = 0;
  int loai = 0, idvp = 0, sl = 0;
  bool check = false;
  int tien = 0;
  float scaX = 1;
  std::string ok = "ui/btn_green", unok = "ui/btn_disabled";
  std::string thungOpen = "boats/crate", thungLock = "ui/lock";
  eng::Node *icon = nullptr, *txtName = nullptr, *txtSL = nullptr, *btnok = nullptr,
            *thung = nullptr, *posHieuUng = nullptr;

 private:
  eng::Routine loading(std::string goodIcon);
  int held() const;
  std::string goodIcon() const;
  // Device-clock moment of the return; a clock set back pulls it in (see checkgiaoHang).
  mutable int64_t awayUntilMs_ = 0;
  LanguageListener language_;
};

// A boat's hull: a tap on it is a delivery with its boat.
class ThuyenCon : public eng::Behaviour {
 public:
  std::string typeName() const override { return "ThuyenCon"; }
  void onClick(const eng::PointerEvent& e) override;
};

}  // namespace olv
