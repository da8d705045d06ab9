#pragma once
// The shop window and its panels: the build panel (ShopBuild with its offer rows ItemBuild),
// the decoration panel ShopDeco and the exchange panel ShopBank. A purchase only tests the
// player's counters and creates an unconfirmed building at the centre of the view; the price is
// taken when the player confirms the placement.
#include <string>
#include <vector>

#include "buildings/building_rules.h"
#include "content/catalog.h"
#include "engine/behaviour.h"
#include "engine/components.h"
#include "state/building_records.h"

namespace olv {

class BaseBuild;

// Creates the unconfirmed building of a shop purchase (kind, catalog row) at a map position and
// opens its move bar; nullptr when the catalog has no template for it.
BaseBuild* mmmInitBuilder(EmBuildType type, int mID, eng::Vec3 pos, bool isCheckUsd);
// Puts a building just created for placing at the free spot nearest `pos` (its record keeps
// the spot) and opens its move bar.
void openPlacement(BaseBuild& b, BuildingID& rec, eng::Vec3 pos);
// Where a new building shows up: the node nearest the middle of the screen (pos) whose footprint
// is free and which the player sees whole, above the move bar; pos itself when there is none.
eng::Vec3 freeSpotNear(const BaseBuild& b, eng::Vec3 pos);
// Creates the object that places the building at `slot` of the storage box, near the middle of
// the view, and opens its move bar; nullptr when the box has no such slot or no template.
BaseBuild* placeFromStorage(size_t slot);
// The class a record's kind and catalog row make.
BuildKind buildKindOf(EmBuildType type, int mID);
// Creates the object of a saved record at its saved place (start-up restore).
BaseBuild* spawnBuilding(std::shared_ptr<BuildingID> record);
// The catalog template of a kind and row ("" when none).
std::string buildingTemplate(EmBuildType type, int mID);

class DialogShop : public eng::Behaviour {
 public:
  static DialogShop* instance;
  std::string typeName() const override { return "DialogShop"; }
  void awake() override;
  void start() override;
  void onDestroy() override;

  void Open();
  void choonshop(int i);
  void Close();
  bool isOpen() const;
  int currentTab() const { return tab_; }

  std::vector<eng::Node*> mangshop;
  std::vector<eng::Node*> mangButton;
  eng::Label* titleShop = nullptr;
  std::vector<std::string> nameENG;

 private:
  int tab_ = 0;
};

class ItemBuild;

class ShopBuild : public eng::Behaviour {
 public:
  static ShopBuild* instance;
  std::string typeName() const override { return "ShopBuild"; }
  void awake() override;
  void start() override;
  void onEnable() override;
  void onDestroy() override;

  void showcoin();
  void mmmUIProductLoads(const std::vector<std::string>& pictures);
  ItemBuild* row(cat::LoaiBuild loai, int id) const;

  eng::Label *txtTotalUsd = nullptr, *txtTotalCoin = nullptr, *txtName = nullptr,
             *txtTimeXay = nullptr, *txtCapDo = nullptr, *txtTruWorker = nullptr,
             *txtBuyCoin = nullptr, *txtBuyUsd = nullptr;
  eng::Button *btnCoin = nullptr, *btnUsd = nullptr;
  eng::Node *tickLevel = nullptr, *tickCongNhan = nullptr, *RequiredWorker = nullptr,
            *PlusWorker = nullptr, *mRegionCoinBuy = nullptr, *mGO_Region_Product = nullptr,
            *mRT_Product = nullptr, *icon = nullptr;
  eng::ScrollView* scrollRect = nullptr;
  std::vector<ItemBuild*> mangSelect;
  int giaMuacoin = 0, giaMuaUsd = 0, slcongnhan = 0, capdomo = 0;
};

class ItemBuild : public eng::Behaviour {
 public:
  std::string typeName() const override { return "ItemBuild"; }
  void configure(eng::TemplateArgs& args) override;
  void awake() override;
  void onEnable() override;

  void SelectItem();
  void IconCHon();
  void MuaBangCoin();
  void MuaBangUsd();
  // A tap on the row.
  void tapRow();
  // Fills the panel and wires the buy buttons to this row; highlight: also mark the row as the
  // selected one (the panel's first fill at start leaves the rows as they are).
  void selectAndWire(bool highlight = true);
  void refreshRow();

  cat::LoaiBuild loai = cat::LoaiBuild::Congtrinh;
  int id = 0;
  int STT = 0;
  eng::Node* mGoLock = nullptr;
};

class ShopDeco : public eng::Behaviour {
 public:
  static ShopDeco* instance;
  std::string typeName() const override { return "ShopDeco"; }
  void awake() override;
  void onEnable() override;
  void onDestroy() override;

  void selectDeco(int id);
  void ButtonBuyByCoin();
  void ButtonBuyByUsd();
  void showBalances();

  eng::Label *txtTotalCoin = nullptr, *txtTotalUsd = nullptr, *txtName = nullptr,
             *txtTimeXay = nullptr, *txtExp = nullptr, *txtLevel = nullptr, *txtUsd = nullptr,
             *txtCoin = nullptr;
  eng::Node *tickLevel = nullptr, *icon = nullptr;
  std::vector<eng::Node*> mangTrangTri;
  int idTrangTri = 0, coin = 0, usd = 0, capmo = 0;
  static int mIDSelect;

 private:
  void buy(bool withUsd);
};

class ShopBank : public eng::Behaviour {
 public:
  static ShopBank* instance;
  std::string typeName() const override { return "ShopBank"; }
  void awake() override;
  void start() override;
  void onEnable() override;
  void onDestroy() override;

  void SelectUSD(int amount);
  void btnBuy();
  void showBalances();

  eng::Label *txtUsd1 = nullptr, *txtUsd2 = nullptr, *txtCoin = nullptr, *txtTotalUSD = nullptr,
             *txtTotalCoin = nullptr;
  int chonsoTien = 0;
  int coin = 0;
};

}  // namespace olv
