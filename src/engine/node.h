#pragma once
// The scene graph: named nodes with ordered children, a local transform, an active flag and
// components. Every map object, effect, dialog and HUD control is a node.
//
// Tree changes (add, remove, reparent, destroy, reorder) to nodes in a scene requested while a
// walk is running (TreeWalk below: behaviour updates, input dispatch, lifecycle hooks, visitor
// helpers) are queued and applied when the outermost walk ends, so walks never see a
// half-changed child list. Detached trees (a template being built) change at once. Destroyed nodes
// leave the tree at once (outside a walk) but their memory is freed only at the end of the
// frame, so raw pointers held during a frame stay valid.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace eng {

class Node;
class Scene;
class Behaviour;
class Sprite;
class Label;
class Button;
class TapArea;
class Drawable;

// Counters bumped by every change that affects what is drawn (visual) or the draw list
// (structure, activity, layer, order, depth). The engine redraws and re-sorts only when they move.
namespace changes {
uint64_t visual();
uint64_t structure();  // nodes, components, activity
uint64_t order();      // layers, orders, depths
// The whole frame changed (the camera, a new scene, input).
void markVisual();
// What n and its subtree draw changed: only their areas of the frame are drawn again.
void markVisual(const Node& n);
void markStructure();
void markOrder();
// One drawable's layer or order changed: the engine moves just it in the sorted list (a
// walker re-sorting 3000 sprites every frame was most of a frame's cost).
void markReordered(Drawable& d);
// The drawables marked since the engine last sorted; the engine clears it.
std::vector<Drawable*>& reordered();

// The engine keeps its lists of live components (draw list, behaviours, tap areas) in step
// with the tree through these calls, instead of walking the whole tree after every change
// (an animal's first animation re-collected and re-sorted the whole farm). markStructure()
// is left for what changes many nodes at once (a scene, a canvas root, a clipping view).
class TreeListener {
 public:
  virtual ~TreeListener() = default;
  // n stops being live (deactivated, destroyed, detached): its own components leave at once.
  virtual void nodeLeft(Node& n) = 0;
  // n became live, or a live n got a component or a new place among its siblings: its
  // components are listed before the lists are next used.
  virtual void nodeJoined(Node& n) = 0;
};
void setTreeListener(TreeListener* listener);
TreeListener* treeListener();
}  // namespace changes

class Component {
 public:
  virtual ~Component() = default;
  Node* node() const { return node_; }
  // Kind tags, so hot loops avoid dynamic_cast.
  Drawable* asDrawable() const { return drawableSelf_; }
  Behaviour* asBehaviour() const { return behaviourSelf_; }
  enum class Kind : uint8_t { Other, Sprite, Emitter, ScrollView };
  Kind kind() const { return kind_; }

 protected:
  void setKind(Kind k) { kind_ = k; }
  // What it draws changed: its node's area of the frame is drawn again.
  void markChanged() const {
    if (node_) changes::markVisual(*node_);
  }
  // Called once when the component is added to its node.
  virtual void onAttached() {}

 private:
  friend class Node;
  friend class Drawable;
  friend class Behaviour;
  Node* node_ = nullptr;
  Drawable* drawableSelf_ = nullptr;
  Behaviour* behaviourSelf_ = nullptr;
  Kind kind_ = Kind::Other;
};

// Runs a walk over the tree: tree changes made while any TreeWalk is alive are deferred.
class TreeWalk {
 public:
  TreeWalk();
  ~TreeWalk();
  TreeWalk(const TreeWalk&) = delete;
  TreeWalk& operator=(const TreeWalk&) = delete;
  static bool active();
};

// A reference to a node that turns null when the node is freed (tweens, input, game fields).
class NodeRef {
 public:
  NodeRef() = default;
  NodeRef(const Node* n);  // NOLINT: implicit on purpose
  Node* get() const;
  Node* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  uint64_t id() const { return id_; }
  bool operator==(const NodeRef& o) const { return id_ == o.id_; }

 private:
  uint64_t id_ = 0;
};

namespace changes {
// What changed since the engine last drew: the whole frame, or the nodes listed (a short list;
// past its cap the whole frame, and `lost` says the list no longer holds every changed node).
struct Damage {
  bool whole = true;
  bool lost = true;
  std::vector<NodeRef> nodes;
};
Damage& damage();
// Forgets the listed nodes (the engine has taken them).
void clearDamage();
}  // namespace changes

class Node {
 public:
  explicit Node(std::string name = {});
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  static Node* byId(uint64_t id);

  uint64_t id() const { return id_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  // Names from this node up to its tree's root, "Canvas/DialogShop/bg" (error messages, logs).
  std::string path() const;

  // --- Tree ---------------------------------------------------------------------------------
  Node* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  Node* child(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
  }
  int siblingIndex() const;
  // Adds a child at index (-1 or past the end: last). Returns the child.
  Node* addChild(std::unique_ptr<Node> child, int index = -1);
  Node* createChild(std::string name, int index = -1);
  // Moves this node under newParent at index, keeping its local transform.
  void setParent(Node* newParent, int index = -1);
  void setSiblingIndex(int index);
  void setAsLastSibling() { setSiblingIndex(-1); }
  // Destroys the node with its subtree, now or after delay seconds of frame time. A destroyed
  // node is inactive at once, is skipped by lookups and input, and leaves its parent.
  void destroy(double delaySeconds = 0);
  bool isDestroyed() const { return destroyed_; }
  // The scene whose root this node is under (nullptr: a detached tree).
  Scene* scene() const;
  Node* root();

  // Calls fn for each direct child / each node of the subtree (pre-order, this node first),
  // inside a TreeWalk.
  void forEachChild(const std::function<void(Node&)>& fn);
  void walk(const std::function<void(Node&)>& fn);

  // --- Lookup -------------------------------------------------------------------------------
  // The first direct child of that name, preferring active ones.
  Node* findChild(std::string_view name) const;
  // Depth-first in the subtree (this node excluded): the first active node of that name, else
  // the first inactive one.
  Node* find(std::string_view name) const;
  // "A/B/C": A is found as by find() (or is this node's direct child when the path starts with
  // "/"), then each next part as a direct child of the previous one.
  Node* findPath(std::string_view path) const;

  // --- Transform ----------------------------------------------------------------------------
  // Local position (x, y) and depth z; scale (negative x mirrors); rotation in degrees about
  // the viewing axis (counter-clockwise); rotationY in degrees about the vertical axis.
  Vec3 position() const { return pos_; }
  void setPosition(Vec3 p);
  void setPosition(float x, float y) { setPosition({x, y, pos_.z}); }
  Vec2 scale() const { return scale_; }
  void setScale(Vec2 s);
  void setScale(float s) { setScale({s, s}); }
  float rotation() const { return rot_; }
  void setRotation(float degrees);
  float rotationY() const { return rotY_; }
  void setRotationY(float degrees);

  // Screen-space UI: anchor (0..1 of the parent's rect), the node's rect size and pivot. The
  // local position is relative to the anchor point (an anchored position).
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 a);
  Vec2 rectSize() const { return coversScreen_ ? screenCoverSize() : rectSize_; }
  void setRectSize(Vec2 s);
  // A modal's backdrop: under a canvas, the node's rect is the whole screen whatever its shape
  // and wherever the parent sits (its own size and position are ignored); the parents' scale
  // still applies, so a parent hidden by scale hides it too.
  void setCoversScreen(bool on);
  bool coversScreen() const { return coversScreen_; }
  // A dialog under a canvas: the engine draws it at the interface size where the window holds
  // it, else at the largest size that does (never below the fitted size), through fitScale(),
  // which multiplies into its own scale (scale() stays the game's: shown, hidden, mirrored).
  void setFitsWindow(bool on);
  bool fitsWindow() const { return fitsWindow_; }
  float fitScale() const { return fitScale_; }
  void setFitScale(float k);
  // Every node that fits the window, live or not (the engine looks at the live ones).
  static const std::vector<Node*>& windowFitted();
  Vec2 rectPivot() const { return rectPivot_; }
  void setRectPivot(Vec2 p);
  // The node's rect in its own local units (empty when it has no size).
  RectF localRect() const;

  // Local-to-space matrix (space: world units, or canvas units for UI nodes).
  const Affine& worldMatrix() const;
  Vec3 worldPosition() const;
  void setWorldPosition(Vec3 p);
  float worldZ() const;
  // Signed world scale (x negative when mirrored an odd number of times).
  Vec2 worldScale() const;

  // Group opacity: multiplies into every drawable of the subtree (fades).
  float alpha() const { return alpha_; }
  void setAlpha(float a);
  float effectiveAlpha() const;

  // Marks this node as the root of a screen-space canvas: its subtree is laid out in canvas
  // units (reference 1280 x 720, scaled to the output) and drawn after the world.
  void setCanvas(bool canvas);
  bool isCanvasRoot() const { return canvasRoot_; }
  bool inCanvas() const;

  // --- Activity -----------------------------------------------------------------------------
  bool activeSelf() const { return active_; }
  void setActive(bool active);
  // Active itself and every ancestor.
  bool activeInHierarchy() const;
  // Active in hierarchy, not destroyed, and in a loaded scene: behaviours run.
  bool live() const { return live_; }

  // --- Components ---------------------------------------------------------------------------
  template <typename T, typename... Args>
  T* add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    addComponent(std::move(c));
    return raw;
  }
  Component* addComponent(std::unique_ptr<Component> c);
  template <typename T>
  T* get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // First in this node or its descendants (pre-order), active or not.
  template <typename T>
  T* getInChildren() const {
    if (auto* t = get<T>()) return t;
    for (auto& ch : children_)
      if (!ch->destroyed_)
        if (auto* t = ch->getInChildren<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Fast access to the first component of the common kinds.
  Sprite* sprite() const { return sprite_; }
  Label* label() const { return label_; }
  Button* button() const { return button_; }
  TapArea* tapArea() const { return tapArea_; }

 private:
  friend class Scene;
  friend class TreeWalk;
  friend void changes::markVisual(const Node&);
  friend void changes::clearDamage();
  friend class Behaviour;
  friend struct TreeOps;

  void attachChild(std::unique_ptr<Node> child, int index);
  std::unique_ptr<Node> detachFromParent();
  void markWorldDirty() const;
  void refreshLive();
  void markDestroyedTree();
  void notifyDestroyTree();

  uint64_t id_;
  std::string name_;
  Node* parent_ = nullptr;
  mutable uint32_t siblingHint_ = 0;  // this node's place among its siblings, when still right
  Scene* sceneOfRoot_ = nullptr;      // set on a scene's root node only
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Sprite* sprite_ = nullptr;
  Label* label_ = nullptr;
  Button* button_ = nullptr;
  TapArea* tapArea_ = nullptr;

  Vec3 pos_{};
  Vec2 scale_{1, 1};
  float rot_ = 0, rotY_ = 0;
  Vec2 anchor_{0.5f, 0.5f}, rectSize_{0, 0}, rectPivot_{0.5f, 0.5f};
  float alpha_ = 1;
  bool active_ = true;
  bool live_ = false;
  bool destroyed_ = false;
  bool destroyNotified_ = false;
  bool canvasRoot_ = false;
  bool coversScreen_ = false;
  bool fitsWindow_ = false;
  float fitScale_ = 1;
  bool pendingDelayedDestroy_ = false;
  mutable bool damaged_ = false;  // listed in changes::damage()

  const Node* canvasRootAbove() const;
  Vec2 screenCoverScale() const;
  Vec2 screenCoverSize() const;

  mutable uint64_t alphaStamp_ = 0;
  mutable float effAlpha_ = 1;
  mutable bool worldDirty_ = true;
  mutable Affine world_{};
  mutable float worldZ_ = 0;
};

// Applies queued tree changes when the last walk ends and frees destroyed nodes; the engine
// calls it at the end of every frame. Delayed destroys that are due at routine time `now` run.
namespace tree {
void flushDestroyed();
// Delayed destroys count routine time (Scheduler::current().now()).
void runDueDestroys(double now);
size_t pendingDestroyCount();
}  // namespace tree

}  // namespace eng
