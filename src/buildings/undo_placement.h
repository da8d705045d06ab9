#pragma once
// The undo button offered for ten seconds after a building is placed or moved: a move goes back
// to where it stood (when that spot is still free), a building just bought leaves with its price
// and workers refunded, and one just taken out of the storage box goes back into it.
#include <functional>
#include <string>

#include "engine/behaviour.h"
#include "engine/geometry.h"
#include "model/placement_undo.h"

namespace olv {

class UndoPlacement : public eng::Behaviour {
 public:
  static constexpr double kSeconds = 10.0;
  static UndoPlacement* instance;
  std::string typeName() const override { return "UndoPlacement"; }
  void awake() override;
  void onDestroy() override;
  void update(double dt) override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;

  // What the button undoes, for the building named `name`.
  static void offerMoved(const std::string& name, eng::Vec3 from, bool rotated);
  // kept: what the purchase still owes once it is kept (its count for the missions), run when
  // the offer ends without an undo, or when the game is paused or closed meanwhile.
  static void offerBought(const std::string& name, const model::ConstructionReceipt& receipt,
                          std::function<void()> kept);
  static void offerFromBox(const std::string& name);
  // The building left the farm (demolished, put away): nothing to undo for it any more.
  static void forget(const std::string& name);
  // The button's tap.
  void undo();
  bool offered() const { return what_ != What::None; }

 private:
  enum class What { None, Moved, Bought, FromBox };
  void offer(What what, const std::string& name);
  // The offer ends: what a kept purchase owes is settled unless it was undone.
  void hide(bool undone = false);

  What what_ = What::None;
  std::string name_;
  eng::Vec3 from_{};
  bool rotated_ = false;
  model::ConstructionReceipt receipt_;
  std::function<void()> kept_;
  double until_ = 0;  // frame time the offer ends
};

}  // namespace olv
