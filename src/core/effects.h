#pragma once
// Small shared pieces: the building mirror, clearing a UI container, positioning a scroll list,
// starting a routine safely, particle shortcuts, the screen-edge touch test, and four tiny
// components (spin, twinkle, self-removal, fixed 16:9 picture).
#include <vector>

#include "engine/behaviour.h"
#include "engine/components.h"
#include "engine/particles.h"
#include "engine/templates.h"

namespace olv {

// Mirrors t left-to-right by a negative horizontal scale when isRotated; undoes it otherwise.
void mmmUpdateRotated(bool isRotated, eng::Node* t);

// Destroys every child of parent, last to first.
void mmmRemoveAllChildFromTranform(eng::Node* parent);

// Moves a scrolling list so item sits at offset: content x becomes offset.x minus item x unless
// offset.x is 0 (then unchanged); the same for y. Anchored (local) positions.
void mmmScrollViewChild(eng::Node* content, eng::Node* item, eng::Vec2 offset);

// Starts routine on runner when runner is active and enabled, stopping previous (one of
// runner's routines, 0 for none) first; otherwise the routine is dropped unstarted.
eng::TaskId mmmCorotineStart(eng::TaskId previous, eng::Routine routine, eng::Behaviour* runner);

void mmmParticleStop(eng::ParticleEmitter* p);
void mmmParticlePlay(eng::ParticleEmitter* p);  // clears, then plays from the start
void mmmParticleStop(const std::vector<eng::ParticleEmitter*>& ps);
void mmmParticlePlay(const std::vector<eng::ParticleEmitter*>& ps);

// The screen-edge band of touches: an eighth of the width on the left and right, a quarter of
// the height at the top and bottom (integer divisions of the screen size).
struct TouchEdgeBand {
  int mXLeft, mXRight, mYBottom, mYTop;
  static TouchEdgeBand forScreen(int width, int height);
};
bool isTouchSpam(eng::Vec2 pointer, const TouchEdgeBand& band);
bool isTouchSpam(eng::Vec2 pointer, eng::Vec2 screenSize);

// Spins its node while enabled: type 0 a full turn about the viewing axis (towards -360 degrees)
// every second; type 1 a full turn about the vertical axis every 2 s; other types nothing.
class EffRotation : public eng::Behaviour {
 public:
  int mType = 0;
  std::string typeName() const override { return "EffRotation"; }
  void configure(eng::TemplateArgs& args) override;
  void update(double dt) override;
};

// Blinks an image's opacity from its colour's alpha down to minAlpha in blinkDuration and back,
// forever; disabling restores the colour it had when the blinking began. maxAlpha is kept for
// templates but the blink tops out at the colour's own alpha.
class DotTwinkEffect : public eng::Behaviour {
 public:
  eng::Sprite* targetImage = nullptr;  // default: the node's own sprite or image
  float blinkDuration = 0.5f;
  float minAlpha = 0.2f;
  float maxAlpha = 1.0f;
  std::string typeName() const override { return "DotTwinkEffect"; }
  void configure(eng::TemplateArgs& args) override;
  void onEnable() override;
  void update(double dt) override;
  void onDisable() override;

 private:
  eng::Sprite* target() const;
  eng::Color original_{};
  double t_ = 0;
  bool blinking_ = false;
};

// Counts mTimeDestroy down by frame time and removes its node when it runs out; 0 or less
// never removes it.
class VpTha : public eng::Behaviour {
 public:
  float mTimeDestroy = 3;
  std::string typeName() const override { return "VpTha"; }
  void configure(eng::TemplateArgs& args) override;
  void awake() override { armed_ = mTimeDestroy > 0; }
  void update(double dt) override;

 private:
  bool armed_ = false;
};

// Fits the engine's camera to a 16:9 picture with bands (see fitAspectViewport).
class TestResolustion : public eng::Behaviour {
 public:
  std::string typeName() const override { return "TestResolustion"; }
  void awake() override;
};

// The game's own small behaviours above, by the type names the templates use.
void registerCoreBehaviours(eng::BehaviourRegistry& r);

}  // namespace olv
