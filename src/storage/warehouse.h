#pragma once
// The warehouse: one capacity shared by the four inventories (crops, fruit, animal products,
// factory goods), the capacity rule every producer applies before bringing goods in, and the
// warehouse dialog DialogKho that lists what is stored and sells it, with a ten-minute lock
// after each sale that coins or a rewarded video end early.
//
// The inventories, the goods' catalog facts, the capacity rule and the used-space counter are
// the model's (model/warehouse_rules.h), and so are the sale and its lock (model/sales.h).
#include <string>
#include <vector>

#include "core/qen_system.h"
#include "engine/behaviour.h"
#include "engine/components.h"
#include "model/sales.h"
#include "model/warehouse_rules.h"

namespace olv {

struct BaseItem;
struct Catalog;
class PlayerInfo;

// "used/capacity" as the dialogs show it.
std::string warehouseFillText(const PlayerInfo& p);

// How many ids of each category the warehouse scans, in its fixed order.
struct WarehouseScan {
  int nongSan = 0, cayLauNam = 0, vatNuoi = 0, nhaMay = 0;
};
// The scan lengths that match the catalog: crops, orchards, animals, factory goods.
WarehouseScan scanOf(const Catalog& c);

// One listed good.
struct WarehouseRow {
  int id = 0;
  std::string loai;
  int amount = 0;
};
// Every good held (amount above 0), crops first, then fruit, animal products, factory goods,
// each by id. Reading an id the inventory never held gives it an entry of 0, as every read does.
std::vector<WarehouseRow> warehouseRows(PlayerInfo& p, const WarehouseScan& scan);

class DialogKho;

// One row of the warehouse list.
class DialogKhoItem : public eng::Behaviour {
 public:
  std::string typeName() const override { return "DialogKhoItem"; }
  void awake() override;

  void mmmInit(int mIDX, const std::string& mLoaiX, int mSTTX, const std::string& mName,
               const std::string& mSpriIcon, const std::string& mItemAmount);
  void mmmBgChange(const std::string& texture);
  void mmmBtn();

  int mID = 0;
  std::string mLoai;
  int mSTT = 0;
  eng::Node* mTextName = nullptr;
  eng::Sprite* mIcon = nullptr;
  eng::Label* mTextAmount = nullptr;
  eng::Sprite* mImgBg = nullptr;

 private:
  void bind();
  bool bound_ = false;
};

class DialogKho : public eng::Behaviour {
 public:
  static DialogKho* instance;

  DialogKho();
  std::string typeName() const override { return "DialogKho"; }
  void configure(eng::TemplateArgs& args) override;
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  void OpenDialogKho();
  void CloseDialogKho();
  bool isOpen() const;
  void SelectItem(int id, const std::string& loai, int stt);
  void Cong();
  void Tru();
  void btnBan();
  void btnSpeedup();
  void btnSpeedupAd();
  void SetItem();
  void checkSoLuong();
  void checkTotal(const std::any& payload = {});
  void mUpdate1S();
  // Opens the shop window on its produce panel (buying more goods to store).
  void btnMuaNongSan();

  int idvatpham = 0;
  std::string loaivp;
  int soluong = 0;
  int soluongmax = 0;
  int gia1item = 0;
  int giatien = 0;
  std::vector<DialogKhoItem*> arrDialogKhoItem;
  std::string select = "ui/panel";
  std::string unselect = "ui/slot";
  std::string rowTemplate = "dialogs/kho_item";
  eng::Node* mPanel = nullptr;  // the dialog panel "dialogDepot"
  eng::Node* mDim = nullptr;
  eng::Node* mGoSell = nullptr;
  eng::Node* mGoSpeepup = nullptr;
  eng::Node* mContent = nullptr;  // the list container the rows go under
  eng::Node* mEmpty = nullptr;    // shown when nothing is stored
  eng::Node* mDetail = nullptr;   // the selected good's panel
  // Lengths of the four scanned lists (authored; the catalog sizes when left at -1).
  int mangNongSan = -1, mangCaylauNam = -1, mangVatNuoi = -1, mangSPNHAMAY = -1;

  eng::Node *txtName = nullptr, *txtSlItem = nullptr, *txtGia = nullptr, *txtSlKho = nullptr,
            *txtTotalCoin = nullptr, *txtTotalUSD = nullptr, *mTextTime = nullptr;
  eng::Sprite* imgIcon = nullptr;

 private:
  void showSelection();
  void refreshCapacity();
  QenSystem::Listener uiListener_;
  QenSystem::TickCallback tick_;
  bool ticking_ = false;
  bool listening_ = false;
};

}  // namespace olv
