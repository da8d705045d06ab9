#pragma once
// The build shop's storage tab: the buildings put away, each with its picture, name and level;
// the one selected is placed again (at no cost) with the Place button.
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/components.h"

namespace olv {

class ShopStorage : public eng::Behaviour {
 public:
  static ShopStorage* instance;
  std::string typeName() const override { return "ShopStorage"; }
  void awake() override;
  void onEnable() override;
  void onDestroy() override;

  // Lists the box again.
  void refresh();
  void select(size_t slot);
  // Closes the shop and opens the move bar for the selected building.
  void place();

 private:
  eng::Node* content_ = nullptr;
  eng::Node* offer_ = nullptr;
  std::vector<eng::Node*> tiles_;
  size_t selected_ = 0;
};

}  // namespace olv
