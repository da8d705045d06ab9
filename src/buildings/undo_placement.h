#pragma once
// The undo button offered for ten seconds after a building is placed or moved: a move goes back
// to where it stood (when that spot is still free), a building just bought leaves with its price
// and workers refunded, and one just taken out of the storage box goes back into it.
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

  // What the button undoes, for the building named `name`.
  static void offerMoved(const std::string& name, eng::Vec3 from, bool rotated);
  static void offerBought(const std::string& name, const model::ConstructionReceipt& receipt);
  static void offerFromBox(const std::string& name);
  // The building left the farm (demolished, put away): nothing to undo for it any more.
  static void forget(const std::string& name);
  // The building just bought was finished (early, or its completion looked at): it is built
  // now, and what went into it since is not the purchase's to refund.
  static void forgetPurchase(const std::string& name);
  // The button's tap.
  void undo();
  bool offered() const { return what_ != What::None; }

 private:
  enum class What { None, Moved, Bought, FromBox };
  void offer(What what, const std::string& name);
  void hide();
  // A purchase on offer counted toward a mission whose reward has been claimed since.
  bool rewardClaimed() const;

  What what_ = What::None;
  std::string name_;
  eng::Vec3 from_{};
  bool rotated_ = false;
  model::ConstructionReceipt receipt_;
  double until_ = 0;  // frame time the offer ends
};

}  // namespace olv
