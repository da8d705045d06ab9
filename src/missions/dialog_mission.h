#pragma once
// Missions: one-off goals from the content's mission table (build, harvest or collect, open
// land, upgrade, produce). A mission gets a row once the player's level reaches its unlock
// level. The rules are the model's (model/missions.h): the actions count their outcomes, and
// a reached goal's collect button claims its reward once; the list shows the counters and the
// claim, and a claimed mission leaves it for good. The go button takes the player to
// where the goal can be pursued.
#include <string>
#include <vector>

#include "content/catalog.h"
#include "core/localization.h"
#include "engine/behaviour.h"
#include "engine/components.h"

namespace olv {

class DialogMission;

// One mission row, named "Nhiem vu " + n.
class ItemNhiemVu : public eng::Behaviour {
 public:
  std::string typeName() const override { return "ItemNhiemVu"; }
  void awake() override;
  void onEnable() override;
  void onDisable() override;

  // Fills the texts, the reward and the go / collect buttons from the mission and its progress.
  void setDetail();
  void mmmUIText();
  void BtnCollect();
  void ButtonShow();

  int idNhiemVu = -1;
  std::string loaiNV;
  std::string loai;
  bool checkhoanthanh = false;

  eng::Node *txtName = nullptr, *txtdetail = nullptr, *txtExp = nullptr, *txtCoinOrUsd = nullptr;
  eng::Sprite *icon = nullptr, *iconUSDorCoin = nullptr;
  eng::Node *btnShow = nullptr, *btnCollect = nullptr;
  std::string usd = "ui/icon_usd", coin = "ui/icon_coin";

 private:
  void bind();
  bool bound_ = false;
  LanguageListener language_;
};

class DialogMission : public eng::Behaviour {
 public:
  static DialogMission* instance;

  std::string typeName() const override { return "DialogMission"; }
  void configure(eng::TemplateArgs& args) override;
  void awake() override;
  void start() override;
  void onDestroy() override;

  // Rows of the missions open at the player's level (at start), and of those a level-up opened.
  void sinhNhiemVuDauGame();
  void sinhNhiemvutrongGame();
  void Open();
  void Close();
  bool isOpen() const;
  void setMoney();
  // The "complete" badge: shown while a row waits for its reward (unless "new" shows).
  void checkHoanthanhNV();
  // The collect effect at a canvas point.
  void SinhHieuUng(eng::Vec2 canvasPos);
  // A pointing hand for two seconds: on the map at pos, or (canvas) under the UI object target.
  void sinhbantay(eng::Vec2 pos, bool canvas, eng::Node* target = nullptr);

  // Shows mission n's counter as the model just wrote it.
  void showProgress(int n);

  // The mission of row n (nullptr outside the table).
  static const cat::mangNhiemVu* mission(int n);
  // Rows in list order: reached goals first (outside the tutorial), then the others.
  void layoutRows();
  void removeRow(ItemNhiemVu* row);
  // Where the go button of a row takes the player.
  void goTo(const ItemNhiemVu& row);

  std::vector<ItemNhiemVu*> listnvXaydung, listnvthuhoach, listnvmodat, listnvnangcap,
      listnvsanxuat;
  eng::Node* content = nullptr;  // the list container
  eng::Node* mPanel = nullptr;   // the dialog window
  eng::Node* mDim = nullptr;
  eng::Node* iconnew = nullptr;
  eng::Node* iconComplete = nullptr;
  eng::Node* txtTotalUsd = nullptr;
  eng::Node* txtTotalCoin = nullptr;
  eng::Node* Obj = nullptr;  // the go button's hand now shown
  std::string rowTemplate = "dialogs/mission_item";
  std::string hieuUng = "effects/collect";
  std::string bantay = "effects/hand_map";
  std::string bantayCanvas = "effects/hand";
  float rowHeight = 124;

 private:
  std::vector<ItemNhiemVu*>* listOf(const std::string& loainv);
  std::vector<ItemNhiemVu*> allRows() const;
  void addRow(int n);
  void pointAt(const std::string& objectName, bool atItself, const std::string& noticeWhenMissing);
  void openShopAt(cat::LoaiBuild loai, int id);
  eng::TaskId handTimer_ = 0;
  LanguageListener totalsLanguage_;
};

// The placed building a go-button name stands for: "congtrinh" + id + "0", "chuong" + id + "0"
// and "caylaunam" + id + "0" name the first placed building of that kind and id (its own object
// name is "ct" / "ch" / "cln" + id + "i" + index). nullptr when none is placed.
eng::Node* findMissionTarget(const std::string& name);

}  // namespace olv
