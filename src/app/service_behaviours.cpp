#include "app/service_behaviours.h"

namespace olv {

void GameDataService::awake() {
  data_ = std::make_unique<GameData>();
  if (data_->isDuplicate()) {
    data_.reset();
    node()->destroy();
    return;
  }
  data_->start();
}

void GameDataService::onDestroy() {
  if (data_) data_->destroy();
  data_.reset();
}

void GameDataService::onApplicationPause(bool paused) {
  if (!data_) return;
  if (paused)
    data_->onPause();
  else
    data_->onResume();
}

void GameDataService::onApplicationFocus(bool focused) {
  if (!data_) return;
  if (focused)
    data_->onFocusGained();
  else
    data_->onFocusLost();
}

void GameDataService::onApplicationQuit() {
  if (data_) data_->onQuit();
}

void QenSystemService::awake() {
  system_ = std::make_unique<QenSystem>();
  if (system_->isDuplicate()) {
    system_.reset();
    node()->destroy();
    return;
  }
  system_->start();
}

void QenSystemService::update(double dt) {
  if (system_) system_->update(dt);
}

void QenSystemService::onDestroy() {
  if (system_) system_->destroy();
  system_.reset();
}

}  // namespace olv
