/*
 * Lets engine tests run frames without a window and check the outcome as plain data. A test hands
 * load() a content function, which is kept in build and called by scene 0's factory to create the
 * nodes. frames() and tap() then drive the engine, whose drawing ends up in the renderer's calls
 * and clips, while Probe components write the callbacks they get into the fixture's log. SetUp
 * must run first, because it creates the engine.
 */
#pragma once
// A headless engine over a recording renderer, with its own scheduler, and a scene 0 whose
// factory the test fills.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/routine.h"

namespace enginetest {

// One flat record serves all three kinds, and the fields a kind doesn't use keep their defaults: a
// sprite fills quad and src, a quad only its corners and colour, a text box and sizePx.
struct DrawCall {
  enum Kind { Sprite, Quad, Text } kind;
  std::string id;  // texture or text
  eng::Vec2 quad[4];
  eng::RectF src{}, box{};
  eng::Color color{};
  float sizePx = 0;
};

class RecordingRenderer : public eng::RenderBackend {
 public:
  eng::Vec2 outputSize() const override { return size; }
  void beginFrame(eng::Color c) override {
    clear = c;
    // calls holds the latest drawn frame only. clips is not cleared here, so it grows over frames
    // and clips[0] stays the first clip ever set.
    calls.clear();
    ++frames;
  }
  void drawSprite(const std::string& id, eng::RectF src, const eng::Vec2 q[4],
                  eng::Color c) override {
    DrawCall d{DrawCall::Sprite, id, {q[0], q[1], q[2], q[3]}, src, {}, c};
    calls.push_back(d);
  }
  void drawQuad(const eng::Vec2 q[4], eng::Color c) override {
    calls.push_back(DrawCall{DrawCall::Quad, "", {q[0], q[1], q[2], q[3]}, {}, {}, c});
  }
  void drawText(const std::string& s, const eng::TextStyle& st, eng::RectF box) override {
    DrawCall d{DrawCall::Text, s, {}, {}, box, st.color};
    d.sizePx = st.sizePx;
    calls.push_back(d);
  }
  eng::Vec2 measureText(const std::string& s, const eng::TextStyle& st, float) override {
    return {static_cast<float>(s.size()) * st.sizePx * 0.5f, st.sizePx};
  }
  eng::Vec2 textureSize(const std::string&) override { return {64, 64}; }
  bool hasTexture(const std::string&) override { return true; }
  void setClip(const eng::RectF* r) override {
    // A null rect is recorded as four times -1, so calls without a rect keep their place in the
    // sequence.
    clips.push_back(r ? *r : eng::RectF{-1, -1, -1, -1});
  }
  void endFrame() override {}
  bool saveScreenshot(const std::string&) override { return false; }

  // Texture ids of the sprites drawn in the last frame, in order.
  std::vector<std::string> spriteOrder() const {
    std::vector<std::string> v;
    for (auto& c : calls)
      if (c.kind == DrawCall::Sprite) v.push_back(c.id);
    return v;
  }
  eng::Vec2 size{1280, 720};
  std::vector<DrawCall> calls;
  std::vector<eng::RectF> clips;
  eng::Color clear{};
  int frames = 0;
};

struct EngineFixture : ::testing::Test {
  RecordingRenderer renderer;
  eng::Scheduler sched;
  std::unique_ptr<eng::Engine> engine;
  std::function<void(eng::Scene&)> build;  // scene 0's content
  std::vector<std::string> log;            // for Probes; outlives the engine

  void SetUp() override {
    // Made current before the engine is built, and cleared only after the engine is gone.
    eng::Scheduler::setCurrent(&sched);
    engine = std::make_unique<eng::Engine>(renderer);
    engine->scenes().add(0, "Test", [this](eng::Scene& s) {
      if (build) build(s);
    });
  }
  void TearDown() override {
    // Destroyed by hand while the scheduler is still current and the renderer and log still exist,
    // since probes may note their "destroy" into the log during this step.
    engine.reset();
    eng::Scheduler::setCurrent(nullptr);
  }
  eng::Node& root() { return engine->scene()->root(); }
  // Loads scene 0 with the given content.
  void load(std::function<void(eng::Scene&)> content) {
    build = std::move(content);
    // A failed ASSERT returns from load() only; the calling test carries on.
    ASSERT_TRUE(engine->loadSceneNow(0));
  }
  void frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) engine->frame(dt);
  }
  void tap(eng::Vec2 px) {
    // Press and release go into separate frames, 1/60 s apart, short enough to count as a click.
    engine->injectPointerDown(px);
    engine->frame(1.0 / 60);
    engine->injectPointerUp(px);
    engine->frame(1.0 / 60);
  }
};

// A behaviour that logs what happens to it.
class Probe : public eng::Behaviour {
 public:
  explicit Probe(std::vector<std::string>* log = nullptr, std::string tag = "")
      : log_(log), tag_(std::move(tag)) {}
  std::string typeName() const override { return "Probe"; }
  void awake() override { note("awake"); }
  void onEnable() override { note("enable"); }
  void start() override { note("start"); }
  // Counted, not logged, as a note per frame would break the tests that compare the whole log.
  void update(double) override { ++updates; }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
  void onPointerDown(const eng::PointerEvent& e) override { note("down"), last = e; }
  void onPointerDrag(const eng::PointerEvent& e) override { ++drags, last = e; }
  void onPointerUp(const eng::PointerEvent& e) override { note("up"), last = e; }
  void onClick(const eng::PointerEvent& e) override { note("click"), last = e; }
  void onLongPress(const eng::PointerEvent& e) override { note("long"), last = e; }
  void onBack() override { note("back"); }
  void onApplicationPause(bool p) override { note(p ? "pause" : "resume"); }
  void onApplicationFocus(bool f) override { note(f ? "focus" : "unfocus"); }
  void onApplicationQuit() override { note("quit"); }
  int updates = 0, drags = 0;
  eng::PointerEvent last{};

 private:
  void note(const std::string& s) {
    // With the tag "house" a press is logged as "house:down", without a tag as "down"; with no log
    // the note is dropped.
    if (log_) log_->push_back(tag_.empty() ? s : tag_ + ":" + s);
  }
  std::vector<std::string>* log_;
  std::string tag_;
};

inline eng::Node* addSprite(eng::Node& parent, const std::string& name, const std::string& tex,
                            eng::Vec2 pos, eng::Vec2 size, int order = 0,
                            const char* layer = "Default") {
  eng::Node* n = parent.createChild(name);
  n->setPosition(pos.x, pos.y);
  auto* s = n->add<eng::Sprite>(tex, size);
  s->setOrder(order);
  s->setLayer(layer);
  return n;
}

// A canvas root under the scene root.
inline eng::Node* addCanvas(eng::Node& root) {
  eng::Node* c = root.createChild("Canvas");
  c->setCanvas(true);
  return c;
}

}  // namespace enginetest
