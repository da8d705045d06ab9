#pragma once
// The move bar (scene object "DialogDiChuyen"): confirm, cancel, rotate and delete for the one
// building being moved. Its buttons are connected to that building by the building itself.
#include "engine/behaviour.h"
#include "engine/components.h"

namespace olv {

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
  // Close() on the instance when there is one; clears isOpen in any case.
  static void CloseBar();

  eng::Button* btnYes = nullptr;
  eng::Button* btnNo = nullptr;
  eng::Button* btnRotate = nullptr;
  eng::Button* btnDelete = nullptr;
};

}  // namespace olv
