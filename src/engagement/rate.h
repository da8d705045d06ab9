#pragma once
// The rating prompt shown when the level-up dialog of level 5 closes. A high rating asks the
// store's review service and falls back to the game's store page; the page's address is
// configuration read at start.
#include <string>

#include "engine/behaviour.h"

namespace olv {

// Reads the store page address from the settings file shipped with the game ({"storePage":
// "https://..."}); empty when the file or the member is missing or unreadable.
std::string readStorePageAddress(const std::string& file);

class UIRate : public eng::Behaviour {
 public:
  static UIRate* instance;
  // The store's app-details address; the package id is appended. Set once at start.
  static std::string storePage;

  std::string typeName() const override { return "UIRate"; }
  void awake() override;
  void start() override;
  void onDestroy() override;

  void mmmShow();
  void mmmHide();
  bool isOpen() const;
  void RateAndReview();
  void mmmRateLow();
  void mmmRateLater();
  void DirectlyOpen();

  eng::Node *mGoMain = nullptr, *mDim = nullptr;
  eng::Node *mText5Star = nullptr, *mText4Star = nullptr, *mText3Star = nullptr,
            *mText2Star = nullptr, *mText1Star = nullptr;

 private:
  void prepare(bool withFallback, bool thenLaunch);
  void launch();
  bool reviewInfo_ = false;  // the review service gave a flow
  int generation_ = 0;       // a newer preparation makes older answers void
};

}  // namespace olv
