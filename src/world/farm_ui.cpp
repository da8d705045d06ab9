/*
 * Small helpers the farm's features call to find scene objects, write labels, build templates and
 * play sounds. The only state kept here is the button action table; animations go into the
 * engine's global registry. Both are keyed by name, so a name is the whole link between the code
 * that registers and the code that runs. Without an engine, node or label a call simply ends
 * early.
 */
#include "world/farm_ui.h"

#include <cmath>
#include <map>

#include "core/assets.h"
#include "core/localization.h"
#include "engine/animation.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "host/kv_store.h"
#include "base/log.h"
#include "host/services.h"
#include "state/store_keys.h"

namespace olv {
namespace {

std::map<std::string, std::function<void()>>& hudActions() {
  // Built on first use, so registration does not depend on the order in which static objects are
  // set up.
  static std::map<std::string, std::function<void()>> actions;
  return actions;
}

eng::Label* labelOf(eng::Node* n) {
  if (!n) return nullptr;
  if (eng::Label* l = n->label()) return l;
  return n->getInChildren<eng::Label>();
}

}  // namespace

eng::Node* findInScene(std::string_view path) {
  auto* e = eng::Engine::current();
  return e ? e->find(path) : nullptr;
}

void setLabelText(eng::Node* n, const std::string& text) {
  if (eng::Label* l = labelOf(n)) l->setText(text);
}

void setTranslatedText(eng::Node* n, const std::string& key) {
  if (eng::Label* l = labelOf(n)) {
    l->setLanguage(QenLanguage::mLanguagePath());
    l->setText(QenLanguage::mmmTranslation(key));
  }
}

eng::Node* instantiateUnder(eng::Node* parent, const std::string& templateId) {
  eng::TemplateLibrary* lib = templates();
  if (!parent || !lib || !lib->has(templateId)) {
    base::logWarning("instantiate: no template '" + templateId + "'");
    return nullptr;
  }
  return parent->addChild(lib->instantiate(templateId));
}

void playSfx(const std::string& name) {
  auto* e = eng::Engine::current();
  if (!e || !e->audio()) return;
  // A missing key counts as sounds on: only a stored 0 mutes.
  if (host::services().store && host::store().hasKey(keys::kSound) &&
      host::store().getInt(keys::kSound) == 0)
    return;
  e->audio()->play(eng::AudioChannel::Effects, "sfx/" + name, false);
}

void registerFarmAnimations() {
  auto& r = eng::AnimationRegistry::global();
  // The find() tests keep an animation already registered under the name, so a second call changes
  // nothing.
  if (!r.find("imgExp"))
    r.add("imgExp", {0.25, false, [](eng::Node& n, const eng::Pose& b, float t) {
                       // For t from 0 to 1 the sine goes 0, 1, 0: the scale peaks at 1.25 times
                       // the base pose at t = 0.5.
                       const float k = 1 + 0.25f * std::sin(t * 3.14159265f);
                       n.setScale({b.scale.x * k, b.scale.y * k});
                     }});
  if (!r.find("tap"))
    r.add("tap", {0.8, true, [](eng::Node& n, const eng::Pose& b, float t) {
                    // Towards the fingertip (up-left) and back.
                    const float k = 0.5f - 0.5f * std::cos(t * 2 * 3.14159265f);
                    // Canvas and map nodes use different units, so the nudge is 10 in one and 0.12
                    // in the other.
                    const float unit = n.inCanvas() ? 10.0f : 0.12f;
                    n.setPosition({b.position.x - unit * k, b.position.y + unit * k, b.position.z});
                  }});
}

void setHudAction(const std::string& button, std::function<void()> action) {
  hudActions()[button] = std::move(action);
}

void clearHudAction(const std::string& button) { hudActions().erase(button); }

bool runHudAction(const std::string& button) {
  auto it = hudActions().find(button);
  if (it == hudActions().end() || !it->second) return false;
  auto action = it->second;  // an action may re-register itself
  action();
  return true;
}

}  // namespace olv
