#pragma once
// The store's in-app review and opening an external link (the store page).
#include <functional>
#include <string>

namespace host {

class StoreReview {
 public:
  virtual ~StoreReview() = default;
  // Prepares a review flow; ok false when the service cannot give one. Answers later.
  virtual void requestReviewFlow(std::function<void(bool ok)> done) = 0;
  // Launches the prepared flow; ok false on an error. Answers later.
  virtual void launchReviewFlow(std::function<void(bool ok)> done) = 0;
};

// A desktop has no in-app review: every request answers with an error, so the game falls back
// to the store page.
class NoStoreReview final : public StoreReview {
 public:
  void requestReviewFlow(std::function<void(bool)> done) override {
    if (done) done(false);
  }
  void launchReviewFlow(std::function<void(bool)> done) override {
    if (done) done(false);
  }
};

class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // Hands the link to the system. true only says the request was passed on: a desktop may
  // report success with nothing able to open it.
  virtual bool open(const std::string& url) = 0;
};

// Headless runs: opens nothing and only logs the link.
class LoggingLinkOpener final : public LinkOpener {
 public:
  bool open(const std::string& url) override;
};

// The services in use (nullptr: none).
StoreReview* storeReview();
void setStoreReview(StoreReview* r);
LinkOpener* linkOpener();
void setLinkOpener(LinkOpener* o);

}  // namespace host
