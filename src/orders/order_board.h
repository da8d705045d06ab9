#pragma once
// The order board: up to eight order cards (DonHang), each showing one order drawn from the
// authored templates, a detail panel with six requirement rows (UIOrderItem) and the ship and
// discard buttons. Shipping takes the goods at once and loads the reward onto the truck; a
// discarded slot waits six minutes (kept in the store against the local clock) or 5 coins.
// The board's rules and what it stores are the model's (model/orders.h).
#include <string>
#include <vector>

#include "content/catalog.h"
#include "core/localization.h"
#include "engine/behaviour.h"
#include "model/orders.h"

namespace olv {

class DialogDonHang;

// One requirement row of the detail panel.
class UIOrderItem : public eng::Behaviour {
 public:
  std::string typeName() const override { return "UIOrderItem"; }
  void awake() override;

  void mmmInit(const std::string& sprite, const std::string& mText, bool isEnough, cat::Loai loaiX,
               int mIDX);
  // The money icon with a text and no help button.
  void mmmInfoHidden(const std::string& mAmountString);
  // Closes the board and shows where the good is made.
  void mmmBtnInfo();

  eng::Sprite* mImgIcon = nullptr;
  eng::Node* mTextAmount = nullptr;
  eng::Node* mGO_Ticked = nullptr;
  eng::Node* mGO_Info = nullptr;
  cat::Loai loai = cat::Loai::nongsan;
  int mID = 0;

 private:
  void bind();
  bool bound_ = false;
};

// One order slot card: its first child is the order face, its second the waiting face.
class DonHang : public eng::Behaviour {
 public:
  std::string typeName() const override { return "DonHang"; }
  void configure(eng::TemplateArgs& args) override;
  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onApplicationPause(bool paused) override;
  void onApplicationFocus(bool focused) override;

  void ganDonHang();
  void mmmUITextUpdate();
  void checkHoanThanh();
  void loadDhMoi();
  // The card was tapped: this slot becomes the selected one.
  void chon();
  void Ban();
  void Xoa();

  int id = 0;
  int iddh = 0;
  bool hoanThanh = false;
  bool checkXoa = false;
  int time = 0;
  int dem = 0;
  eng::Node *txtName = nullptr, *txtTimeCho = nullptr, *usd = nullptr, *coin = nullptr,
            *exp = nullptr, *tick = nullptr;

 private:
  eng::Routine xoa();
  void showFace(bool waiting);
  void startCountdown();
  // The clock ended the wait: the model draws the slot's new order.
  void endWait();
  // The wait is over (by the clock or by coins): the card shows the slot's new order.
  void showWaitEnded();
  // Re-reads the wait the model keeps (after a restart or a pause).
  void resyncWait();
  const cat::mangDonHang* order() const;
  eng::TaskId countdown_ = 0;
  LanguageListener language_;
};

class DialogDonHang : public eng::Behaviour {
 public:
  static DialogDonHang* instance;

  std::string typeName() const override { return "DialogDonHang"; }
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  void Open();
  void Close();
  bool isOpen() const;
  int checkSoDh();
  void CheckDonHang();
  // The board's badge on the map: shown while at least one open slot's order can be shipped.
  void showReadyBadge();
  void HienDetail(int i);
  void checkTotal();
  void mmmUIUpdate();
  // Shows the detail or the waiting panel and the ship or skip face for the selected slot.
  void showSelectedPanel(bool waiting);
  // The selected slot's countdown text on the waiting panel.
  void setWaitText(const std::string& text);
  DonHang* selected() const;
  void select(int slot);

  std::vector<DonHang*> dsDH;
  std::vector<UIOrderItem*> arrUIOrderItem;
  eng::Node *txtName = nullptr, *usd = nullptr, *exp = nullptr, *coin = nullptr;
  eng::Node *btnBan = nullptr, *btnDel = nullptr, *detail = nullptr, *wait = nullptr;
  eng::Node *iconComplete = nullptr, *totalUsd = nullptr, *totalCoin = nullptr;
  eng::Node* panel = nullptr;  // scaled to 1 to show the board and to 0 to hide it
  eng::Node* dim = nullptr;
  int mIndex = 0;
  int iddhDachon = 0;

 private:
  void showOrderFields(const cat::mangDonHang& o, eng::Node* name, eng::Node* usd, eng::Node* exp,
                       eng::Node* coin);
  friend class DonHang;
  int selected_ = 0;
  LanguageListener language_;
};

}  // namespace olv
