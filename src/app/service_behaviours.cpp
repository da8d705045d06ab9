/*
 * Ties long-lived game objects to the life of engine nodes: a service creates its object in awake
 * and passes the engine's later calls on to it. An instance that finds it is not the first drops
 * its object and destroys its node, which is why the later callbacks test for null. The label
 * behaviour instead joins a translation key to a Label, through callbacks handed to its logic
 * object.
 */
#include "app/service_behaviours.h"

#include "content/game_content.h"
#include "engine/components.h"
#include "engine/templates.h"

namespace olv {

void GameDataService::awake() {
  data_ = std::make_unique<GameData>();
  // A duplicate is dropped before start() and without destroy(); the empty pointer then makes its
  // own onDestroy do nothing.
  if (data_->isDuplicate()) {
    data_.reset();
    node()->destroy();
    return;
  }
  // Set before start() runs; without a catalog start() still runs, with no assets set here.
  if (const Catalog* c = content()) data_->setItemAssets(const_cast<ItemAssets*>(&c->assets));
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

void QenLanguageService::awake() {
  language_ = std::make_unique<QenLanguage>();
  if (!language_->alive()) {
    language_.reset();
    node()->destroy();
    return;
  }
  language_->Start();
}

void QenUILanguageBehaviour::configure(eng::TemplateArgs& args) {
  logic_.mKey = args.getString("mKey", "");
  labelPath_ = args.getString("label", "");
}

void QenUILanguageBehaviour::onEnable() {
  // The label path is resolved anew at each enabling, so a child replaced while the node was
  // disabled is found.
  eng::Node* target = labelPath_.empty() ? node() : node()->findPath(labelPath_);
  logic_.nameGo = node()->name();
  logic_.findLabel = [target]() -> std::optional<QenUILanguage::Label> {
    eng::Label* l = target ? target->get<eng::Label>() : nullptr;
    if (!l) return std::nullopt;
    // The callbacks outlive this call, so they hold a NodeRef: once the node is gone, reading
    // gives an empty text and writing does nothing.
    eng::NodeRef ref(target);
    return QenUILanguage::Label{[ref] {
                                  eng::Label* lab = ref ? ref->get<eng::Label>() : nullptr;
                                  return lab ? lab->text() : std::string();
                                },
                                [ref](const std::string& text) {
                                  eng::Label* lab = ref ? ref->get<eng::Label>() : nullptr;
                                  if (!lab) return;
                                  // The language picks the font chain and shaping (CJK,
                                  // Devanagari).
                                  lab->setLanguage(QenLanguage::mLanguagePath());
                                  lab->setText(text);
                                }};
  };
  logic_.OnEnable();
}

void QenUILanguageBehaviour::onDisable() { logic_.OnDisable(); }

}  // namespace olv
