/*
 * Small helpers between game code and the engine: they look up nodes, write label texts, build
 * templates and convert map points to canvas points. They tolerate a missing engine, node or label
 * by doing nothing or returning a fallback, so callers can chain them without checks of their own.
 */
#include "ui/widgets.h"

#include "base/log.h"
#include "core/assets.h"
#include "core/localization.h"
#include "engine/engine.h"

namespace olv::ui {
namespace {

// The node's own label wins over one further down.
eng::Label* labelOf(eng::Node* n) {
  if (!n) return nullptr;
  if (eng::Label* l = n->label()) return l;
  return n->getInChildren<eng::Label>();
}

}  // namespace

eng::Node* find(std::string_view path) {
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

std::string tr(const std::string& key) { return QenLanguage::mmmTranslation(key); }

// A null parent, no library and an unknown id all end in the same log line, so the message alone
// does not tell them apart.
eng::Node* instantiateUnder(eng::Node* parent, const std::string& templateId) {
  eng::TemplateLibrary* lib = templates();
  if (!parent || !lib || !lib->has(templateId)) {
    base::logWarning("instantiate: no template '" + templateId + "'");
    return nullptr;
  }
  return parent->addChild(lib->instantiate(templateId));
}

double frameTime() {
  auto* e = eng::Engine::current();
  return e ? e->time() : 0;
}

// Without an engine the point comes back unchanged.
eng::Vec2 mapToCanvas(eng::Vec2 world) {
  auto* e = eng::Engine::current();
  if (!e) return world;
  eng::Vec2 px = e->camera().worldToScreen(world);
  float s = e->canvasScale();
  eng::Vec2 c = eng::center(e->canvasRectPx());
  // Guards the division below against a canvas that has no usable scale.
  if (s <= 0) return {0, 0};
  // Screen y grows downwards, so it is subtracted the other way round. With the centre at (400,
  // 300) and scale 2, pixel (500, 200) gives (50, 50).
  return {(px.x - c.x) / s, (c.y - px.y) / s};
}

}  // namespace olv::ui
