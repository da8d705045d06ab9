#pragma once
// The land expansion dialog: the prices of the next parcel in money and coins, the level lock
// when every parcel the level allows is bought, and the two buy buttons. A purchase takes the
// price, raises both prices, starts the parcel's clearing and saves the farm with the store
// keys in one transaction.
#include <string>

#include "engine/behaviour.h"
#include "engine/components.h"

namespace olv {

class DialogMoROng final : public eng::Behaviour {
 public:
  static DialogMoROng* instance;

  std::string typeName() const override { return "DialogMoROng"; }
  void awake() override;
  void onDestroy() override;

  void Open(const std::string& name);
  void Close();
  void showDetail();
  void btnusd();
  void btnCoin();
  bool isOpen() const;

  std::string tenOdat;
  eng::Label *txtUnLockLV = nullptr, *txtCoin = nullptr, *txtUSD = nullptr, *txtTotalCoin = nullptr,
             *txtTotalUSD = nullptr;
  eng::Node* imgIcon = nullptr;
  eng::Node* obLock = nullptr;
  std::string iconLock = "ui/lock", iconUnLock = "land/for_sale";

 private:
  // Both buttons: the level test, the currency test, then the purchase.
  void buy(bool withUsd);
};

}  // namespace olv
