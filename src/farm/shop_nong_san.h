#pragma once
// The produce shop, a panel of the shop window: finished crops and orchard fruit bought for
// money, straight into the warehouse, at most as many as there is free room for.
#include <string>
#include <vector>

#include "core/qen_system.h"
#include "engine/behaviour.h"
#include "engine/components.h"

namespace olv {

class PlayerInfo;
struct Catalog;

class ShopNongSan : public eng::Behaviour {
 public:
  static ShopNongSan* instance;
  static constexpr int kCrops = 12;  // entries 0..11 are crops 0..11
  static constexpr int kFruits = 7;  // entries 12..18 are fruits 0..6

  ShopNongSan();
  std::string typeName() const override { return "ShopNongSan"; }
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  void selectItem(int id);
  void btnCong();
  void btntru();
  void btnBuy();
  // The unit price of the selected good.
  int unitPrice() const;

  std::vector<eng::Node*> mangNongSan;  // 12 crop entries
  std::vector<eng::Node*> mangQua;      // 7 fruit entries
  eng::Node *txtName = nullptr, *txtslKho = nullptr, *txtSlItem = nullptr, *txtGia = nullptr,
            *txtUsd = nullptr, *txtCoin = nullptr;
  eng::Sprite* iconItem = nullptr;
  int mIndexSel = 0;
  int idchon = 0;
  bool nongSan = true;
  int slMua = 0;
  int tienPhaiTra = 0;

 private:
  eng::Node* entry(int index) const;
  void refreshCounts();
  void refreshCurrencies(const std::any& = {});
  void showQuantity();
  bool listening_ = false;
  bool selectedOnce_ = false;
  QenSystem::Listener uiListener_;
};

}  // namespace olv
