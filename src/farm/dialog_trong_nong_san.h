#pragma once
// The planting dialog, opened by a tap on an empty crop plot: one seed button per crop (locked
// ones show a padlock until the player's level reaches them), the selected crop's details and
// the plant button, which plants on that one plot. The selection stays between openings.
#include <memory>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/components.h"
#include "farm/drag_tool.h"

namespace olv {

struct BuildingID;

class DialogTrongNongSan : public eng::Behaviour {
 public:
  static DialogTrongNongSan* instance;

  std::string typeName() const override { return "DialogTrongNongSan"; }
  void awake() override;
  void onDestroy() override;

  void HienDialogTrongNongSan(const std::string& nameOdat, std::shared_ptr<BuildingID> record);
  void ChonHatGiong(int id);
  void Open(std::shared_ptr<BuildingID> record);
  void Close();
  // Hides the dialog without giving the camera and HUD back (the tutorial keeps them).
  void dong();
  void checkCapDohatGiong();
  void mmmBtnUpgrade();
  void mmmBtnInfo();
  bool isOpen() const;
  // A seed or the sickle is being dragged over the map: the dialog is out of sight, and a
  // close the plot asks for waits for the release.
  bool dragging() const { return duringDrag_.dragging(); }

  eng::Node *txtNameandAmount = nullptr, *txtPrice = nullptr, *txtTime = nullptr,
            *txtSanLuong = nullptr, *txtExp = nullptr;
  eng::Sprite* icon = nullptr;
  std::vector<eng::Node*> mangIconUnlockHatGiong;  // seed buttons, one per crop
  eng::Button* btnTrong = nullptr;
  int idCayTrong = 0;
  std::shared_ptr<BuildingID> buildingID;
  std::string tenOB;

 private:
  void showParts(bool on);
  void attachTools();

  DialogDuringDrag duringDrag_;
};

}  // namespace olv
