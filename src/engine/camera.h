#pragma once
// The map camera: orthographic, in world units (y up). It shows orthoSize world units above and
// below its centre inside its viewport (a part of the output, for letterboxing), pans and zooms
// within authored bounds and zoom limits, and can be locked against touch pan and zoom.
#include <functional>
#include <optional>

#include "engine/geometry.h"
#include "engine/tween.h"

namespace eng {

// The viewport (normalised, x and y from the top-left) that fits a fixed aspect into the output:
// bands above and below on narrower screens, left and right on wider ones.
RectF fitAspectViewport(float outputW, float outputH, float aspect);

class Camera {
 public:
  Vec2 position() const { return pos_; }
  void setPosition(Vec2 p);
  float orthoSize() const { return ortho_; }
  void setOrthoSize(float size);

  void setZoomLimits(float minOrtho, float maxOrtho);
  float minOrtho() const { return minOrtho_; }
  float maxOrtho() const;  // also limited by the bounds
  // World rectangle the view stays inside (as far as it fits).
  void setBounds(RectF worldBounds);
  void clearBounds() { bounds_.reset(); }
  std::optional<RectF> bounds() const { return bounds_; }

  // While locked, touches neither pan nor zoom (programmatic moves still work).
  bool locked() const { return locked_; }
  void setLocked(bool l) { locked_ = l; }

  // Normalised viewport; a fixed aspect (0: none) recomputes it whenever the output changes.
  void setViewport(RectF normalised);
  RectF viewport() const { return viewport_; }
  void setFixedAspect(float aspect);
  float fixedAspect() const { return fixedAspect_; }
  void setOutputSize(Vec2 px);
  Vec2 outputSize() const { return output_; }
  RectF viewportPx() const;
  Color background{0x6f, 0xa8, 0x4a, 255};

  float pixelsPerUnit() const;
  float aspect() const;
  Vec2 worldToScreen(Vec2 world) const;
  Vec2 screenToWorld(Vec2 px) const;
  Affine worldToScreenMatrix() const;
  // The world rectangle on screen.
  RectF visibleWorld() const;

  // Touch gestures (ignored while locked): keep the world point under the finger under it.
  void panScreen(Vec2 fromPx, Vec2 toPx);
  // factor > 1 zooms in; the world point under screenPx stays there.
  void zoomAt(Vec2 screenPx, float factor);

  // A tweened move of the centre; stops any running one first.
  void moveTo(Vec2 target, double seconds, Ease ease = Ease::Linear,
              std::function<void()> onDone = {});
  void stopMove();
  bool moving() const { return move_.active; }
  void tick(double dt);

 private:
  void clamp();
  Vec2 pos_{0, 0};
  float ortho_ = 5;
  float minOrtho_ = 1, maxOrtho_ = 50;
  std::optional<RectF> bounds_;
  bool locked_ = false;
  RectF viewport_{0, 0, 1, 1};
  float fixedAspect_ = 0;
  Vec2 output_{1280, 720};
  struct Move {
    bool active = false;
    Vec2 from{}, to{};
    double t = 0, duration = 0;
    Ease ease = Ease::Linear;
    std::function<void()> done;
  } move_;
};

}  // namespace eng
