#pragma once
// The detail bar (name, level, upgrade and info buttons), the info dialog with its five level
// rows per kind, and the demolition dialog that makes a building demolish itself.
#include <memory>
#include <string>

#include "buildings/building_rules.h"
#include "engine/behaviour.h"
#include "engine/components.h"

namespace olv {

struct BuildingID;

class Detail : public eng::Behaviour {
 public:
  static Detail* instance;
  std::string typeName() const override { return "Detail"; }
  void awake() override;
  void onDestroy() override;

  // eng: the name, already translated.
  void Open(const std::string& eng, bool checkUpgrade, int level,
            std::shared_ptr<BuildingID> record);
  void Close();
  bool isShown() const;
  void mmmBtnUpgrade();
  void mmmBtnInfo();

  eng::Label *txtName = nullptr, *txtLevel = nullptr;
  eng::Node *btnUpgrade = nullptr, *iconDetail = nullptr;
  std::shared_ptr<BuildingID> buildingID;
};

class DialogInfo : public eng::Behaviour {
 public:
  enum class Loai {
    odat = 0,
    nhakho = 1,
    nhadan = 2,
    nhamay = 3,
    chuongvatnuoi = 4,
    caylaunam = 5,
    trangtri = 6
  };
  static DialogInfo* instance;
  std::string typeName() const override { return "DialogInfo"; }
  void awake() override;
  void onDestroy() override;

  // Remembers what the next Open shows (works before the dialog exists, too).
  static void SelectOB(const std::string& name, Loai select, int idchon);
  void Open(std::shared_ptr<BuildingID> record);
  void Close();
  void Next();
  void Prev();

  static Loai loai;
  static int id;
  static std::string tenOB;
  std::shared_ptr<BuildingID> buildingID;
  int idspNhaMay = 0;

  eng::Label* txtName = nullptr;
  eng::Node* section(Loai l) const;

 private:
  void fill();
  // Houses and decorations step through the placed buildings of the kind; false for the rest.
  bool stepPlaced(int delta);
};

class DialogPhaHuy : public eng::Behaviour {
 public:
  static DialogPhaHuy* instance;
  std::string typeName() const override { return "DialogPhaHuy"; }
  void awake() override;
  void onDestroy() override;

  void HienThongTin(PhaHuyLoai loai, int id, const std::string& tenOB,
                    std::shared_ptr<BuildingID> record);
  void phahuy();
  void cancel();
  static void Close();
  bool isShown() const;

  eng::Sprite* icon = nullptr;
  eng::Label *txtmoney = nullptr, *txtcongNhan = nullptr;
  eng::Node* workerLine = nullptr;
  std::string tendoiTuong;
  std::shared_ptr<BuildingID> buildingID;
};

// Removes short-lived effect objects 3 s after they start.
class tuHuy : public eng::Behaviour {
 public:
  std::string typeName() const override { return "tuHuy"; }
  void start() override;
};

}  // namespace olv
