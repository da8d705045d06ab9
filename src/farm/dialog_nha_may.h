#pragma once
// The factory dialog, opened by a tap on a factory with nothing to collect: the factory's
// products (locked ones by level, with the amount held of each), the selected product's recipe
// and the produce button, the queue with the time left on the running entry, finishing it early
// for coins or a video, buying the second and third queue slot, and an information panel with
// a product's recipe.
//
// Children by position: 0 dim, 1 product list, 2 queue and produce panel (shown together), 3 the
// information panel.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/components.h"

namespace olv {

struct BuildingID;
struct Catalog;
class NhaMay;

class DialogNhaMay : public eng::Behaviour {
 public:
  static DialogNhaMay* instance;
  // The factory the dialog was last opened for ("a" before the first opening); the factory's
  // production loop writes the time left while the dialog shows it.
  static std::string mStringChon;

  std::string typeName() const override { return "DialogNhaMay"; }
  void awake() override;
  void onDestroy() override;

  void OpenDialog(int id, const std::string& name, std::shared_ptr<BuildingID> record);
  void Close();
  bool isOpen() const;
  // Whether the dialog is open on the factory named `name`.
  bool shows(const std::string& name) const { return isOpen() && tenNhaMay == name; }

  void btnChonSanPham(int j);
  void ShowThongTin(int j);
  void SanXuat();
  void MoO2();
  void MoO3();
  void btnYesMoO();
  void btnDungVang();
  void btnViewAD();
  // The rewarded video's finish-now: the queue moves forward without coins.
  void mmmSpeedup();
  // What a finish-now shows: the factory's buff, and the dialog closes.
  void showSpedUp();
  void showDetail();
  void btnNangCap();
  void mmmBtnInfo();
  // The factory's one-second loop writes the running entry's time left.
  void setTime(double secondsLeft);

  // --- State --------------------------------------------------------------------------------
  int idNhaMay = 0;
  std::string tenNhaMay;
  std::shared_ptr<BuildingID> mBuildingID;
  int idtrongNM = 0;
  int mIDPos = -1;
  bool check = false;
  bool isEnoughMaterial = true;
  int vangMoO = 0;

  // --- View ---------------------------------------------------------------------------------
  eng::Node* txtName = nullptr;
  eng::Node* txtTime = nullptr;
  std::array<eng::Node*, 3> arrSxImage{};   // queue slots
  eng::Sprite* spImage = nullptr;           // arrSpImage[0]: the selected product
  std::array<eng::Node*, 2> arrSpAmount{};  // yield, experience
  std::vector<eng::Node*> mangItemSx;       // product buttons
  std::vector<eng::Node*> recipeRows;       // the selected product's ingredients
  std::vector<eng::Node*> arrUIOrderItem;   // the information panel's ingredients
  eng::Node *txtTen = nullptr, *txtTTTime = nullptr, *txtCapMo = nullptr;
  eng::Node *btnMo2 = nullptr, *btnMo3 = nullptr;
  eng::Node *btndungVang = nullptr, *btnDungAd = nullptr, *btnTatSx = nullptr;

 private:
  NhaMay* factory() const;
  const Catalog* content() const;
  void ShowInfo();
  void showParts(bool on);
  void fillIngredients(const std::vector<eng::Node*>& rows, int j, bool markShort);
  // Shows what an entry took (the model took it with the entry).
  void truNguyenLieu();
  void playWorkSound() const;
  void refreshCovers();
  void offerSlot(int openNow, int coins, const char* question);
  eng::Routine tutorialFollowUp();
};

}  // namespace olv
