#pragma once
// Upgrades: the one dialog that raises any upgradable building a level (crop plot, orchard, pen,
// factory, small house, barn), driven by the building's record and its catalog row, and the
// fence upgrade with its dialog and the gate on the map.
#include <memory>
#include <string>

#include "buildings/named_operations.h"
#include "engine/behaviour.h"
#include "engine/components.h"
#include "model/upgrade_rules.h"

namespace olv {

struct BuildingID;

class DialogUpgrade final : public eng::Behaviour {
 public:
  static DialogUpgrade* instance;

  std::string typeName() const override { return "DialogUpgrade"; }
  void awake() override;
  void onDestroy() override;

  // What the next Open offers: the building's object name, the improvement, the catalog id and
  // the catalog kind (the building calls this when tapped).
  void Chon(const std::string& name, Loaitang loai2, int id, UpgradeLoai loai);
  void Open(BuildingID& record);
  void CLose();
  void nangcapBangCoin();
  void nangCapBangUsd();
  void ThongBaoChuaMo();
  bool isOpen() const;

  std::string tenOb;
  int idob = 0;
  Loaitang loai1 = Loaitang::tangsanluong;
  UpgradeLoai loaiob = UpgradeLoai::congtrinh;
  int coin = 0, usd = 0;

 private:
  // The record Open was called for, if it still belongs to the player.
  std::shared_ptr<BuildingID> record() const;
  void pay(bool withCoin);

  std::weak_ptr<BuildingID> record_;
  eng::Label *txtLevel1 = nullptr, *txtLevel2 = nullptr, *txtTime = nullptr, *txtExp = nullptr,
             *txtLevelNeed = nullptr, *txtWorker = nullptr, *txtTotalUsd = nullptr,
             *txtTotalCoin = nullptr, *txtUsd = nullptr, *txtCoin = nullptr;
  eng::Node *icon1 = nullptr, *icon2 = nullptr, *available = nullptr, *Kho = nullptr;
  eng::Button *btnCoin = nullptr, *btnUsd = nullptr;
};

// The fence upgrade dialog.
class UpgradeHangRao final : public eng::Behaviour {
 public:
  static UpgradeHangRao* instance;
  std::string typeName() const override { return "UpgradeHangRao"; }
  void awake() override;
  void onDestroy() override;
  void Open();
  void Close();
  void MoBangVang();
  void MoBangTien();
  void thayhangRao();
  bool isOpen() const;

 private:
  void pay(bool withCoin);
};

// The farm's gate: tapped from level 10 it opens the fence dialog; upgraded it shows the new
// gate, and the fence it stands in takes the new look with it.
class NangCapHangRao final : public eng::Behaviour, public NamedOperations {
 public:
  std::string typeName() const override { return "NangCapHangRao"; }
  void configure(eng::TemplateArgs& args) override;
  void start() override;
  void onClick(const eng::PointerEvent& e) override;
  bool invoke(const std::string& op) override;
  void nangcap();

  std::string congNew = "fence/gate_new";
};

// Whether the fence has been upgraded ("hangrao" is 1).
bool fenceUpgraded();

}  // namespace olv
