#pragma once
// Components that draw (Sprite, Image, Label) and UI controls (Button, ScrollView, PagedList),
// plus TapArea, the touch area of a map object.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/render.h"

namespace eng {

// Sorting layers in draw order. "Default" is the map, "canvas" draws above it; game code may
// append more. Unknown names rank -1.
int sortingLayerRank(std::string_view name);
void addSortingLayer(std::string name);

// What a drawable needs to draw itself: the backend and the matrix from its node's local
// units to output pixels.
struct DrawContext {
  RenderBackend& renderer;
  Affine toPx;
  float alpha = 1;                    // the node's effective group alpha
  Color tintMul{255, 255, 255, 255};  // button state
  const RectF* cull = nullptr;        // skip what falls outside (output pixels)
};

inline Color multiply(Color a, Color b) {
  return {static_cast<uint8_t>(a.r * b.r / 255), static_cast<uint8_t>(a.g * b.g / 255),
          static_cast<uint8_t>(a.b * b.b / 255), static_cast<uint8_t>(a.a * b.a / 255)};
}
inline Color withAlpha(Color c, float alpha) {
  float a = c.a * alpha;
  c.a = static_cast<uint8_t>(a < 0 ? 0 : a > 255 ? 255 : a + 0.5f);
  return c;
}

class Drawable : public Component {
 public:
  Drawable() { drawableSelf_ = this; }
  ~Drawable() override;
  const std::string& layer() const { return layer_; }
  // Returns false (and keeps the layer) for an unknown layer name.
  bool setLayer(const std::string& name);
  int layerRank() const { return layerRank_; }
  int order() const { return order_; }
  void setOrder(int order);
  bool visible() const { return visible_; }
  void setVisible(bool v);
  // Whether a UI drawable blocks pointers (counts for "is the pointer over UI").
  bool raycastTarget() const { return raycast_; }
  void setRaycastTarget(bool r) { raycast_ = r; }
  // It lies under everything on the map and draws the same until its node changes (a ground
  // tile): the engine keeps it in its backdrop from the start, not only once it has held still.
  bool staticGround() const { return ground_; }
  void setStaticGround(bool g);

  // What it covers, in its node's local units; false when it draws nothing.
  virtual bool localBounds(RenderBackend& r, RectF& out) const = 0;
  // What it covers in output pixels, given its node-to-pixel matrix.
  virtual bool screenBounds(RenderBackend& r, const Affine& toPx, RectF& out) const;
  // Every pixel it may touch when drawn, in output pixels (its bounds unless it draws past them):
  // the engine redraws just that area when it changes.
  virtual bool paintBounds(RenderBackend& r, const Affine& toPx, RectF& out) const {
    return screenBounds(r, toPx, out);
  }
  virtual void draw(DrawContext& ctx) = 0;
  // Its own opacity (tint or colour alpha), 0..1.
  virtual float ownAlpha() const { return 1; }

 private:
  friend class Engine;
  friend void changes::markReordered(Drawable&);
  uint32_t drawIndex_ = UINT32_MAX;  // position in the engine's draw order
  bool reorderPending_ = false;      // listed in changes::reordered()
  // Kept by the engine: the pixels it covered when last drawn, while drawnEpoch_ is the
  // engine's (0: not drawn).
  uint32_t drawnEpoch_ = 0;
  RectF drawnPx_{};
  // Engine time of its node's last change, and the backdrop it was drawn into (the engine's
  // current one: it is not drawn in frames).
  double changedAt_ = -1e300;
  uint32_t backdropId_ = 0;
  std::string layer_ = "Default";
  int layerRank_ = 0;
  int order_ = 0;
  bool visible_ = true;
  bool raycast_ = true;
  bool ground_ = false;
};

enum class FillMethod { None, Horizontal, Vertical };

// A textured (or, without a texture, flat-coloured) rectangle. Size in node units; a zero size
// takes the texture's pixel size divided by pixelsPerUnit.
class Sprite : public Drawable {
 public:
  Sprite() { setKind(Kind::Sprite); }
  explicit Sprite(std::string texture, Vec2 size = {}) : texture_(std::move(texture)), size_(size) {
    setKind(Kind::Sprite);
  }

  const std::string& texture() const { return texture_; }
  void setTexture(std::string id);
  RectF region() const { return region_; }
  void setRegion(RectF r);
  Vec2 size() const { return size_; }
  void setSize(Vec2 s);
  Vec2 pivot() const { return pivot_; }
  void setPivot(Vec2 p);
  Color tint() const { return tint_; }
  void setTint(Color c);
  float pixelsPerUnit() const { return ppu_; }
  void setPixelsPerUnit(float ppu);

  // Nine-slice borders in texture pixels (left, right, top, bottom): corners keep their size,
  // edges and middle stretch. All zero: the texture stretches as a whole.
  struct Slice {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool any() const { return left > 0 || right > 0 || top > 0 || bottom > 0; }
  };
  const Slice& slice() const { return slice_; }
  void setSlice(Slice s);

  float fillAmount() const { return fill_; }
  void setFillAmount(float f);
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod m);

  // The size it draws at (resolving a zero size from the texture).
  Vec2 drawSize(RenderBackend& r) const;
  // Whether it draws an opaque pixel at a point in its node's local units (a flat quad or a
  // nine-slice counts by its rect).
  bool opaqueAt(RenderBackend& r, Vec2 local) const;
  bool localBounds(RenderBackend& r, RectF& out) const override;
  void draw(DrawContext& ctx) override;
  float ownAlpha() const override { return tint_.a / 255.0f; }

 protected:
  virtual Vec2 resolveSize(RenderBackend& r) const;
  Vec2 texturePixels(RenderBackend& r) const;

  std::string texture_;
  RectF region_{};
  Vec2 size_{};
  Vec2 pivot_{0.5f, 0.5f};
  Color tint_{};
  float ppu_ = 100;
  float fill_ = 1;
  FillMethod fillMethod_ = FillMethod::None;
  Slice slice_{};
  mutable Vec2 texPx_{-1, -1};
};

// A UI picture: fills its node's rect when the node has one; a zero size with no rect (or
// setNativeSize) draws at the texture's pixel size in canvas units.
class Image : public Sprite {
 public:
  Image() { ppu_ = 1; }
  explicit Image(std::string texture) : Sprite(std::move(texture)) { ppu_ = 1; }
  void setNativeSize();

 protected:
  Vec2 resolveSize(RenderBackend& r) const override;
  bool native_ = false;
};

// How a label keeps its text inside its box: Shrink lays it on one line (explicit breaks kept) and
// lowers the font size until it fits; Wrap breaks it at the box width first, then lowers the size.
enum class TextMode { Shrink, Wrap };

// Text in a box. fontSize and box are in node units (canvas units for UI); a zero box takes the
// node's rect, or the measured text when the node has none. The text is drawn at the largest
// size up to fontSize that fits the box (fitText); minFontSize is the smallest size still
// readable, 0 meaning kDefaultMinScale of fontSize.
class Label : public Drawable {
 public:
  Label() { setRaycastTarget(false); }
  explicit Label(std::string text, float fontSize = 28)
      : text_(std::move(text)), fontSize_(fontSize) {
    setRaycastTarget(false);
  }
  const std::string& text() const { return text_; }
  void setText(std::string t);
  float fontSize() const { return fontSize_; }
  void setFontSize(float s);
  Color color() const { return color_; }
  void setColor(Color c);
  HAlign halign() const { return halign_; }
  VAlign valign() const { return valign_; }
  void setAlignment(HAlign h, VAlign v);
  static constexpr float kDefaultMinScale = 0.6f;
  TextMode mode() const { return mode_; }
  void setMode(TextMode m);
  bool wrap() const { return mode_ == TextMode::Wrap; }
  void setWrap(bool w) { setMode(w ? TextMode::Wrap : TextMode::Shrink); }
  float minFontSize() const { return minFontSize_; }
  void setMinFontSize(float s);
  float effectiveMinFontSize() const {
    return minFontSize_ > 0 ? minFontSize_ : fontSize_ * kDefaultMinScale;
  }
  bool bold() const { return bold_; }
  void setBold(bool b);
  void setOutline(Color c, float widthUnits);
  Color outlineColor() const { return outline_; }
  float outlineWidth() const { return outlineWidth_; }
  Vec2 box() const { return box_; }
  void setBox(Vec2 b);
  const std::string& language() const { return language_; }
  void setLanguage(std::string code);

  bool localBounds(RenderBackend& r, RectF& out) const override;
  bool screenBounds(RenderBackend& r, const Affine& toPx, RectF& out) const override;
  void draw(DrawContext& ctx) override;
  float ownAlpha() const override { return color_.a / 255.0f; }

  // The label as it would be drawn through toPx: its box in output pixels, the fitted size and
  // the text's extent (what the layout check compares).
  struct Fitted {
    RectF boxPx{};
    float minPx = 0;  // the readable minimum at this scale
    TextFit fit;
  };
  Fitted fitted(RenderBackend& r, const Affine& toPx) const;
  // Where its text shows through toPx, in output pixels: the letters and their outline, as the
  // backend draws them (empty when nothing shows).
  RectF inkPx(RenderBackend& r, const Affine& toPx) const;

 private:
  RectF boxRect(RenderBackend& r, float unitsToPx) const;
  TextStyle style(float unitsToPx) const;
  // The style it draws with at the fitted size.
  TextStyle fittedStyle(const Fitted& f, const Affine& toPx) const;
  std::string text_;
  float fontSize_ = 28;
  float minFontSize_ = 0;
  Color color_{};
  HAlign halign_ = HAlign::Center;
  VAlign valign_ = VAlign::Middle;
  TextMode mode_ = TextMode::Shrink;
  bool bold_ = false;
  // The last fit, kept while nothing it depends on changes (labels draw every frame).
  mutable std::string fitText_;
  mutable float fitWantPx_ = -1, fitMinPx_ = -1;
  mutable Vec2 fitBox_{};
  mutable TextFit fitCache_{};
  Color outline_{0, 0, 0, 0};
  float outlineWidth_ = 0;
  Vec2 box_{};
  std::string language_;
};

// A clickable control: an ordered list of handlers run on click. The sprite on the same node
// shows the pressed and disabled looks.
class Button : public Component {
 public:
  using Handler = std::function<void()>;
  int addListener(Handler h);
  void removeListener(int id);
  void removeAllListeners();
  size_t listenerCount() const { return handlers_.size(); }
  // Runs the handlers in order (a copy: a handler may rewire the button).
  void click();

  bool interactable() const { return interactable_; }
  void setInteractable(bool i);
  bool pressed() const { return pressed_; }
  void setPressed(bool p);
  // Colour multiplied into the node's sprite for the current state.
  Color stateTint() const;
  Color pressedTint{200, 200, 200, 255};
  Color disabledTint{170, 170, 170, 200};

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int nextId_ = 1;
  bool interactable_ = true;
  bool pressed_ = false;
};

// The touch area of a map object (or any node), in local units. Without a rect the node's drawn
// bounds (its subtree's) are used.
//
// With hit = Shape the object is hit where the player sees it: an opaque pixel of a sprite of
// its subtree, or a point inside its outline (a polygon in local units, for flat ground
// objects). The rect is then only a generous fallback, used when no object's shape is under
// the pointer.
class TapArea : public Component {
 public:
  enum class Hit { Bounds, Shape };
  TapArea() = default;
  explicit TapArea(RectF r) : rect_(r), hasRect_(true) {}
  Hit hit = Hit::Bounds;
  std::vector<Vec2> outline;
  bool outlineContains(Vec2 local) const;
  // Bounds of the outline (false: it has none).
  bool outlineBounds(RectF& out) const;
  bool hasRect() const { return hasRect_; }
  RectF rect() const { return rect_; }
  void setRect(RectF r) {
    rect_ = r;
    hasRect_ = true;
  }
  void clearRect() { hasRect_ = false; }
  bool enabled = true;

 private:
  RectF rect_{};
  bool hasRect_ = false;
};

// Something a drag on the UI moves (scroll views, paged lists). Deltas in the node's local units.
class DragReceiver : public Component {
 public:
  virtual void beginDrag() {}
  virtual void dragBy(Vec2 delta) = 0;
  virtual void endDrag() {}
  bool enabled() const { return enabled_; }
  void setEnabled(bool e) { enabled_ = e; }

 private:
  bool enabled_ = true;
};

// A viewport (this node's rect) over a content node that the player drags. Content outside the
// viewport is clipped.
class ScrollView : public DragReceiver {
 public:
  ScrollView() { setKind(Kind::ScrollView); }
  // The content: a node set here, else the child path given (default "Content"), else the first
  // child.
  void setContent(Node* content) { content_ = content; }
  void setContentPath(std::string path) { contentPath_ = std::move(path); }
  Node* content() const;
  bool horizontal = false;
  bool vertical = true;
  bool clip = true;

  void dragBy(Vec2 delta) override;
  // Keeps the content covering the viewport (or at its start when smaller).
  void clampContent();
  void scrollToStart();

 private:
  NodeRef content_;
  std::string contentPath_ = "Content";
};

// Pages side by side under a content node; a swipe turns one page, a short drag snaps back.
class PagedList : public DragReceiver {
 public:
  void setContent(Node* content) { content_ = content; }
  void setContentPath(std::string path) { contentPath_ = std::move(path); }
  Node* content() const;
  float pageWidth = 0;  // 0: the node's rect width
  // Fraction of a page the finger must travel to turn it.
  float turnFraction = 0.15f;
  double turnSeconds = 0.25;

  int page() const { return page_; }
  int pageCount() const;
  void setPage(int index, bool animate = true);
  void next() { setPage(page_ + 1); }
  void prev() { setPage(page_ - 1); }
  std::function<void(int)> onPageChanged;

  void beginDrag() override;
  void dragBy(Vec2 delta) override;
  void endDrag() override;

 private:
  float width() const;
  NodeRef content_;
  std::string contentPath_ = "Content";
  int page_ = 0;
  float dragStartX_ = 0;
};

}  // namespace eng
