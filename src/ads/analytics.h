#pragma once
// The two start-up services of analytics: the SDK's dependency check (the game itself sends no
// analytics events) and the tracking consent flag of the player document.
#include <memory>

#include "engine/routine.h"

namespace olv {

class QenFireBase {
 public:
  static QenFireBase* mIns;
  QenFireBase();
  ~QenFireBase();
  QenFireBase(const QenFireBase&) = delete;
  QenFireBase& operator=(const QenFireBase&) = delete;
  bool isDuplicate() const { return duplicate_; }
  void mmmInit();

 private:
  bool duplicate_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class RequestTracking : public eng::RoutineOwner {
 public:
  static RequestTracking* Instance;
  RequestTracking();
  ~RequestTracking() override;
  bool isDuplicate() const { return duplicate_; }
  // Runs the request (the start runs it twice; the second finds nothing left to do).
  void mmmRequest();
  void start();

 private:
  eng::Routine request();
  bool duplicate_ = false;
};

}  // namespace olv
