#pragma once
// The move bar (scene object "DialogDiChuyen"): confirm, cancel, rotate and delete for the one
// building being moved. Its buttons are connected to that building by the building itself.
#include "engine/behaviour.h"
#include "engine/components.h"

namespace olv {

// Why the spot under a moved building is refused, worst first: a cell off the farm's grid, a cell
// of land not yet opened, a cell something else stands on.
enum class SpotRefusal { None, OffFarm, LockedLand, Taken };

class DialogMove : public eng::Behaviour {
 public:
  static DialogMove* instance;
  static bool isOpen;       // a move is in progress: no other long press starts
  static eng::Vec3 posOld;  // where the moved building stood when its move began

  std::string typeName() const override { return "DialogMove"; }
  void awake() override;
  void onDestroy() override;
  // A right click undoes the move as the bar's cancel does (and only when that could be tapped).
  void onKey(const std::string& key) override;

  void Open();
  void Close();
  // The hint line says why the spot is refused, or the usual instruction when it is not.
  void showRefusal(SpotRefusal why);
  // The text key the hint line shows for each answer.
  static const char* hintKey(SpotRefusal why);
  // Close() on the instance when there is one; clears isOpen in any case.
  static void CloseBar();

  eng::Button* btnYes = nullptr;
  eng::Button* btnNo = nullptr;
  eng::Button* btnRotate = nullptr;
  eng::Button* btnDelete = nullptr;
};

}  // namespace olv
