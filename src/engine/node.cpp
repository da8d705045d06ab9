/*
 * Keeps the scene graph: each parent owns its children, and an id table lets NodeRef handles
 * notice when a node has been freed. An edit requested during a walk on a node in a scene is
 * stored as a closure and run when the outermost TreeWalk ends; otherwise it runs at once.
 * Attaching, detaching, activating and destroying all end in refreshLive(), which tells the
 * engine's listener and runs the behaviour hooks. World matrices and group alphas are computed on
 * reading and cached, the first behind a dirty flag, the second behind a global counter. destroy()
 * moves an attached node to the graveyard, and flushDestroyed() frees it later.
 */
#include "engine/node.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "base/log.h"
#include "engine/behaviour.h"
#include "engine/components.h"
#include "engine/routine.h"
#include "engine/scene.h"

namespace eng {

namespace {
// These start at 1 while a node's alphaStamp_ starts at 0, so the first effectiveAlpha() on a new
// node computes instead of trusting the empty cache.
uint64_t g_visual = 1, g_structure = 1, g_order = 1, g_alpha = 1;
// Id 0 is the null NodeRef, so ids start at 1. They are never reused, which is why a reference to
// a freed node cannot resolve to a newer one.
uint64_t g_nextId = 1;
std::unordered_map<uint64_t, Node*>& registry() {
  static std::unordered_map<uint64_t, Node*> r;
  return r;
}
int g_walkDepth = 0;
bool g_applying = false;
std::vector<std::function<void()>>& pending() {
  static std::vector<std::function<void()>> p;
  return p;
}
std::vector<std::unique_ptr<Node>>& graveyard() {
  static std::vector<std::unique_ptr<Node>> g;
  return g;
}
std::multimap<double, uint64_t>& delayed() {
  static std::multimap<double, uint64_t> d;
  return d;
}
// Runs with the walk depth back at 0, so the queued edits take their immediate path. An edit can
// open and close walks of its own, whose end calls this again; g_applying turns that call away and
// the loop below picks up whatever was queued meanwhile.
void applyPending() {
  if (g_applying) return;
  g_applying = true;
  auto& p = pending();
  for (size_t i = 0; i < p.size(); ++i) {
    // Moved out before it runs, because the edit may queue another and make the vector reallocate
    // under it. For the same reason the loop goes by index and reads the size again each round.
    auto op = std::move(p[i]);
    op();
  }
  p.clear();
  g_applying = false;
}
}  // namespace

namespace changes {
uint64_t visual() { return g_visual; }
uint64_t structure() { return g_structure; }
uint64_t order() { return g_order; }
void markOrder() {
  ++g_order;
  ++g_visual;
}
Damage& damage() {
  static Damage d;
  return d;
}
void markVisual() {
  ++g_visual;
  damage().whole = true;
}
// Lists n at most once between two clearDamage() calls, with damaged_ as the marker. The counter
// moves even when nothing is listed.
void markVisual(const Node& n) {
  ++g_visual;
  // What is not live draws nothing; what left took its drawn areas with it (nodeLeft).
  if (!n.live_ || n.damaged_) return;
  Damage& d = damage();
  if (d.lost) return;
  // A frame with this many changes is drawn whole; the list stops growing.
  constexpr size_t kMaxListed = 256;
  // With 256 nodes listed, the next one sets both flags and is not listed itself, so its damaged_
  // stays false and clearDamage() needs to reset only the nodes in the list.
  if (d.nodes.size() >= kMaxListed) {
    d.whole = d.lost = true;
    return;
  }
  n.damaged_ = true;
  d.nodes.emplace_back(&n);
}
void clearDamage() {
  Damage& d = damage();
  for (const NodeRef& r : d.nodes)
    if (Node* n = r.get()) n->damaged_ = false;
  d.nodes.clear();
  d.whole = d.lost = false;
}
std::vector<Drawable*>& reordered() {
  static std::vector<Drawable*> r;
  return r;
}
// reorderPending_ keeps a drawable from being listed twice, however often its order changes before
// the engine's next sort.
void markReordered(Drawable& d) {
  if (d.node()) markVisual(*d.node());
  if (d.reorderPending_) return;
  d.reorderPending_ = true;
  reordered().push_back(&d);
}
void markStructure() {
  ++g_structure;
  markVisual();
  ++g_alpha;  // a reparented node has a new alpha chain
}
namespace {
TreeListener* g_listener = nullptr;
// A node came, went or moved: redraw, and alpha chains may differ; the listener keeps the
// engine's lists.
void markTree() {
  ++g_visual;
  ++g_alpha;
}
}  // namespace
void setTreeListener(TreeListener* listener) { g_listener = listener; }
TreeListener* treeListener() { return g_listener; }
}  // namespace changes

TreeWalk::TreeWalk() { ++g_walkDepth; }
TreeWalk::~TreeWalk() {
  // Nested walks only lower the count; queued edits wait for the outermost one, when no loop over
  // a child list is left running.
  if (--g_walkDepth == 0) applyPending();
}
bool TreeWalk::active() { return g_walkDepth > 0; }

NodeRef::NodeRef(const Node* n) : id_(n ? n->id() : 0) {}
Node* NodeRef::get() const {
  if (!id_) return nullptr;
  return Node::byId(id_);
}

// Tree edits that may have to wait for the end of a walk.
struct TreeOps {
  static void graveyardPush(Node* n) {
    // No parent means the node has already been taken out of the tree, so a second request does
    // nothing.
    if (!n->parent_) return;
    graveyard().push_back(n->detachFromParent());
  }
};

Node::Node(std::string name) : id_(g_nextId++), name_(std::move(name)) { registry()[id_] = this; }

// The order matters. Leaving the fitted list first keeps that list free of dangling pointers. The
// onDestroy hooks run next, while the whole subtree still exists and this node can still be found
// by id. The listener is told while the components are still there to be taken off its lists.
Node::~Node() {
  setFitsWindow(false);
  notifyDestroyTree();
  registry().erase(id_);
  if (live_ && changes::g_listener) changes::g_listener->nodeLeft(*this);
  changes::markTree();
  // Children go before components, so a behaviour never outlives the nodes under it in use.
  children_.clear();
  components_.clear();
}

Node* Node::byId(uint64_t id) {
  auto it = registry().find(id);
  return it == registry().end() ? nullptr : it->second;
}

// Collects names upwards and joins them in reverse. A scene's root is left out of the path, while
// the top node of a detached tree is included.
std::string Node::path() const {
  std::vector<const Node*> chain;
  for (const Node* n = this; n && !n->sceneOfRoot_; n = n->parent_) chain.push_back(n);
  std::string s;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!s.empty()) s += '/';
    s += (*it)->name_;
  }
  return s;
}

int Node::siblingIndex() const {
  if (!parent_) return 0;
  const auto& v = parent_->children_;
  // The remembered place holds until a sibling comes or goes before it; then every sibling's
  // place is written again at once, so ordering many nodes of one big parent (the draw list's
  // joins) reads each place in constant time instead of scanning the children.
  if (siblingHint_ < v.size() && v[siblingHint_].get() == this)
    return static_cast<int>(siblingHint_);
  for (size_t i = 0; i < v.size(); ++i) v[i]->siblingHint_ = static_cast<uint32_t>(i);
  return v[siblingHint_].get() == this ? static_cast<int>(siblingHint_) : 0;
}

// The returned pointer is usable at once, but during a walk the child has no parent until the
// queue runs. It counts as a detached tree until then, so children added to it go in immediately.
Node* Node::addChild(std::unique_ptr<Node> child, int index) {
  if (!child) return nullptr;
  Node* raw = child.get();
  if (TreeWalk::active() && scene()) {
    // std::function needs a copyable closure and a unique_ptr is not copyable, so a shared holder
    // carries the ownership.
    auto holder = std::make_shared<std::unique_ptr<Node>>(std::move(child));
    NodeRef self(this);
    pending().push_back([self, holder, index] {
      Node* parent = self.get();
      if (!parent) return;  // parent freed: the child goes with it
      // destroy() on a waiting child finds no parent and leaves the freeing to its owner, which is
      // this holder; the child goes to the graveyard instead of into the tree.
      if ((*holder)->destroyed_) {
        graveyard().push_back(std::move(*holder));
        return;
      }
      parent->attachChild(std::move(*holder), index);
    });
    return raw;
  }
  attachChild(std::move(child), index);
  return raw;
}

Node* Node::createChild(std::string name, int index) {
  return addChild(std::make_unique<Node>(std::move(name)), index);
}

// Does the attachment itself, with no check for a running walk. refreshLive() comes last because
// it reads the new parent's live flag and may run hooks, which must already find the parent link
// and the dirty matrices in place.
void Node::attachChild(std::unique_ptr<Node> child, int index) {
  Node* raw = child.get();
  if (index < 0 || static_cast<size_t>(index) > children_.size())
    index = static_cast<int>(children_.size());
  children_.insert(children_.begin() + index, std::move(child));
  raw->parent_ = this;
  raw->worldDirty_ = false;  // force the recursive mark below
  raw->markWorldDirty();
  changes::markTree();
  raw->refreshLive();
}

std::unique_ptr<Node> Node::detachFromParent() {
  Node* p = parent_;
  if (!p) return nullptr;
  auto it = std::find_if(p->children_.begin(), p->children_.end(),
                         [this](const std::unique_ptr<Node>& c) { return c.get() == this; });
  // Ownership is moved out before the erase, which then removes an empty slot; erasing first would
  // free this node. The caller must keep the returned pointer, or the node dies with it.
  std::unique_ptr<Node> self = std::move(*it);
  p->children_.erase(it);
  parent_ = nullptr;
  worldDirty_ = false;
  markWorldDirty();
  changes::markTree();
  refreshLive();
  return self;
}

// Works as a detach followed by an attach, so a live subtree that lands under a live parent has
// its enabled behaviours disabled and enabled again and its routines stopped. The index counts the
// siblings left after the detach: with A, B, C, moving A under the same parent at 1 gives B, A, C.
// A node without a parent is not moved here; addChild() takes those.
void Node::setParent(Node* newParent, int index) {
  if (!parent_ || !newParent || destroyed_) return;
  // Climbs from the new parent to its root. Meeting this node on the way, or at the start, means
  // the move would make a cycle of parents.
  for (Node* a = newParent; a; a = a->parent_) {
    if (a == this) {
      base::logWarning("Node setParent: " + path() + " cannot go under its own subtree");
      return;
    }
  }
  if (TreeWalk::active() && scene()) {
    NodeRef self(this), to(newParent);
    pending().push_back([self, to, index] {
      // Calls the public method again so that every check is repeated, since edits queued earlier
      // may have changed the ancestors.
      if (self && to && !self->destroyed_) self->setParent(to.get(), index);
    });
    return;
  }
  auto me = detachFromParent();
  newParent->attachChild(std::move(me), index);
}

// The index is the final place, not a gap between siblings: with A, B, C, D, moving B to 2 gives
// A, C, B, D. Unlike setParent(), this runs no behaviour hooks.
void Node::setSiblingIndex(int index) {
  if (!parent_) return;
  if (TreeWalk::active() && scene()) {
    NodeRef self(this);
    pending().push_back([self, index] {
      if (self) self->setSiblingIndex(index);
    });
    return;
  }
  auto& v = parent_->children_;
  int cur = siblingIndex();
  int last = static_cast<int>(v.size()) - 1;
  if (index < 0 || index > last) index = last;
  if (index == cur) return;
  auto me = std::move(v[cur]);
  v.erase(v.begin() + cur);
  v.insert(v.begin() + index, std::move(me));
  changes::markTree();
  // A new place in the draw and update order: the subtree leaves its lists and joins anew.
  if (live_ && changes::g_listener) {
    std::function<void(Node&)> rejoin = [&rejoin](Node& n) {
      // Nothing below a node that is not live can be live, so the subtree is skipped.
      if (!n.live_) return;
      changes::g_listener->nodeLeft(n);
      changes::g_listener->nodeJoined(n);
      for (auto& c : n.children_) rejoin(*c);
    };
    rejoin(*this);
  }
}

// With a delay only the id and the due time are stored: the node stays active until then, and if
// it is freed earlier the entry finds nothing. Without one, the subtree is marked and goes
// inactive at once, so onDisable runs inside this call, while onDestroy waits until the node is
// freed.
void Node::destroy(double delaySeconds) {
  if (destroyed_) return;
  if (delaySeconds > 0) {
    delayed().emplace(Scheduler::current().now() + delaySeconds, id_);
    return;
  }
  if (sceneOfRoot_) {
    base::logWarning("Node destroy: a scene root is removed with its scene");
    return;
  }
  // The whole subtree is marked before refreshLive() runs the hooks, so a lookup made in a hook
  // already skips these nodes.
  markDestroyedTree();
  refreshLive();
  if (!parent_) return;  // a detached tree: its owner frees it
  if (TreeWalk::active() && scene()) {
    NodeRef self(this);
    pending().push_back([self] {
      if (Node* n = self.get()) TreeOps::graveyardPush(n);
    });
  } else {
    TreeOps::graveyardPush(this);
  }
}

void Node::markDestroyedTree() {
  destroyed_ = true;
  for (auto& c : children_) c->markDestroyedTree();
}

// Runs onDestroy for this node before its children, and only for behaviours that were awoken. Each
// child's destructor calls this again later; destroyNotified_ makes that a no-op.
void Node::notifyDestroyTree() {
  if (destroyNotified_) return;
  destroyNotified_ = true;
  for (size_t i = 0; i < components_.size(); ++i) {
    if (auto* b = components_[i]->asBehaviour()) {
      b->stopAllRoutines();
      if (b->awoken_ && !b->destroyCalled_) {
        b->destroyCalled_ = true;
        b->onDestroy();
      }
    }
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->notifyDestroyTree();
}

Scene* Node::scene() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  return n->sceneOfRoot_;
}

Node* Node::root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

void Node::forEachChild(const std::function<void(Node&)>& fn) {
  TreeWalk w;
  for (size_t i = 0; i < children_.size(); ++i)
    if (!children_[i]->destroyed_) fn(*children_[i]);
}

// If fn destroys the node it is given, its children are marked too, and each recursive call then
// returns at the destroyed_ check.
void Node::walk(const std::function<void(Node&)>& fn) {
  TreeWalk w;
  if (destroyed_) return;
  fn(*this);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->walk(fn);
}

Node* Node::findChild(std::string_view name) const {
  Node* fallback = nullptr;
  for (auto& c : children_) {
    if (c->destroyed_ || c->name_ != name) continue;
    if (c->active_) return c.get();
    if (!fallback) fallback = c.get();
  }
  return fallback;
}

namespace {
// Pre-order: a node is tested before its own subtree, and that subtree before the next sibling.
// With activeOnly, an inactive node hides everything under it.
Node* findDeep(const Node& n, std::string_view name, bool activeOnly) {
  for (size_t i = 0; i < n.childCount(); ++i) {
    Node* c = n.child(i);
    if (c->isDestroyed()) continue;
    if (activeOnly && !c->activeSelf()) continue;
    if (c->name() == name) return c;
    if (Node* f = findDeep(*c, name, activeOnly)) return f;
  }
  return nullptr;
}
}  // namespace

Node* Node::find(std::string_view name) const {
  // Under an inactive ancestor nothing is active, so the first pass is skipped. The top of a tree
  // still gets it, even when inactive itself, so that active matches win there too.
  if (activeInHierarchy() || !parent_) {
    if (Node* n = findDeep(*this, name, true)) return n;
  }
  return findDeep(*this, name, false);
}

// Empty parts are skipped, so "A//B" and "A/B/" both mean "A/B", while "" and "/" give nullptr.
// There is no backtracking: if the first A found has no child B, the result is nullptr even when
// another A has one.
Node* Node::findPath(std::string_view path) const {
  bool absolute = !path.empty() && path.front() == '/';
  const Node* cur = this;
  bool first = true;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    start = end + 1;
    if (part.empty()) {
      if (end == path.size()) break;
      continue;
    }
    Node* next = (first && !absolute) ? cur->find(part) : cur->findChild(part);
    if (!next) return nullptr;
    cur = next;
    first = false;
    if (end == path.size()) break;
  }
  return first ? nullptr : const_cast<Node*>(cur);
}

namespace {
// The drawables of n's subtree, listed to move to their new places, while there are at most
// `budget` nodes in it; false (some perhaps listed) when there are more.
bool listSubtreeReordered(const Node& n, int& budget) {
  // The budget is shared by the whole recursion. Starting from 16, the 17th node takes it below
  // zero and ends the listing.
  if (--budget < 0) return false;
  for (auto& c : n.components())
    if (Drawable* d = c->asDrawable()) changes::markReordered(*d);
  for (size_t i = 0; i < n.childCount(); ++i)
    if (!listSubtreeReordered(*n.child(i), budget)) return false;
  return true;
}
}  // namespace

void Node::setPosition(Vec3 p) {
  if (p == pos_) return;
  // Descendants add this z to their own depth, so a change here can move the whole subtree's
  // drawables in the draw order.
  if (p.z != pos_.z) {
    // A walker or a dragged building changes depth: its few items move to their places; a
    // depth change over a big subtree sorts the whole draw list.
    int budget = 16;
    if (!listSubtreeReordered(*this, budget)) changes::markOrder();
  }
  pos_ = p;
  markWorldDirty();
  changes::markVisual(*this);
}

void Node::setScale(Vec2 s) {
  if (s == scale_) return;
  scale_ = s;
  markWorldDirty();
  changes::markVisual(*this);
}

void Node::setRotation(float degrees) {
  if (degrees == rot_) return;
  rot_ = degrees;
  markWorldDirty();
  changes::markVisual(*this);
}

void Node::setRotationY(float degrees) {
  if (degrees == rotY_) return;
  rotY_ = degrees;
  markWorldDirty();
  changes::markVisual(*this);
}

void Node::setAnchor(Vec2 a) {
  if (a == anchor_) return;
  anchor_ = a;
  markWorldDirty();
  changes::markVisual(*this);
}

void Node::setRectSize(Vec2 s) {
  if (s == rectSize_) return;
  rectSize_ = s;
  markWorldDirty();  // children's anchor points move
  changes::markVisual(*this);
}

void Node::setRectPivot(Vec2 p) {
  if (p == rectPivot_) return;
  rectPivot_ = p;
  markWorldDirty();
  changes::markVisual(*this);
}

// The pivot is the local origin: a 200 x 100 rect with pivot (0.5, 0) runs from x -100 to 100 and
// from y 0 to 100. A screen cover is centred on its origin whatever its pivot.
RectF Node::localRect() const {
  if (coversScreen_ && canvasRootAbove()) {
    Vec2 s = screenCoverSize();
    return {-s.x / 2, -s.y / 2, s.x, s.y};
  }
  return {-rectPivot_.x * rectSize_.x, -rectPivot_.y * rectSize_.y, rectSize_.x, rectSize_.y};
}

void Node::setCoversScreen(bool on) {
  if (on == coversScreen_) return;
  coversScreen_ = on;
  markWorldDirty();
  changes::markVisual();
}

namespace {
std::vector<Node*>& fittedNodes() {
  static std::vector<Node*> nodes;
  return nodes;
}
}  // namespace

const std::vector<Node*>& Node::windowFitted() { return fittedNodes(); }

// The list holds raw pointers, so the destructor calls this with false. Switching off also puts
// the fit factor back to 1.
void Node::setFitsWindow(bool on) {
  if (on == fitsWindow_) return;
  fitsWindow_ = on;
  auto& all = fittedNodes();
  if (on) {
    all.push_back(this);
  } else {
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    setFitScale(1);
  }
}

void Node::setFitScale(float k) {
  // Written as a negation so that NaN is turned away along with zero and negative factors.
  if (!(k > 0) || k == fitScale_) return;
  fitScale_ = k;
  markWorldDirty();
  changes::markVisual();
}

const Node* Node::canvasRootAbove() const {
  for (const Node* n = parent_; n; n = n->parent_)
    if (n->canvasRoot_) return n;
  return nullptr;
}

Vec2 Node::screenCoverScale() const {
  Vec2 s{scale_.x * fitScale_, scale_.y * fitScale_};
  if (parent_) {
    Vec2 p = parent_->worldScale();
    s = {s.x * p.x, s.y * p.y};
  }
  return s;
}

// Divides the canvas size by the scale that will be applied later, so the two cancel: on a canvas
// 1280 wide, a scale of 0.5 gives 2560 local units, drawn as 1280. The absolute value keeps the
// size positive under a mirrored parent.
Vec2 Node::screenCoverSize() const {
  const Node* root = canvasRootAbove();
  if (!root) return rectSize_;
  Vec2 s = screenCoverScale();
  // A zero scale draws nothing at any size.
  if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f) return {0, 0};
  return {root->rectSize_.x / std::fabs(s.x), root->rectSize_.y / std::fabs(s.y)};
}

// Stops at a node that is already dirty, counting on its descendants being dirty too. That holds
// because worldMatrix() brings the parents up to date before it clears a node's own flag; a canvas
// root is the exception, as its matrix ignores its parents.
void Node::markWorldDirty() const {
  if (worldDirty_) return;
  worldDirty_ = true;
  for (auto& c : children_) c->markWorldDirty();
}

// Recomputes matrix and depth together, when dirty, going up through the parents. A canvas root
// gets the identity and depth 0, so its own position, scale and rotation have no effect on its
// subtree.
const Affine& Node::worldMatrix() const {
  if (worldDirty_) {
    if (canvasRoot_) {
      world_ = Affine{};
      worldZ_ = 0;
    } else if (const Node* root = coversScreen_ ? canvasRootAbove() : nullptr) {
      // Centred on the canvas root's rect (the screen), axis-aligned, at the parents' scale.
      Vec2 s = screenCoverScale();
      RectF r = root->localRect();
      world_ = Affine{s.x, 0, 0, s.y, r.x + r.w / 2, r.y + r.h / 2};
      worldZ_ = (parent_ ? parent_->worldZ() : 0) + pos_.z;
    } else {
      Vec2 t{pos_.x, pos_.y};
      if (parent_) {
        const Vec2 ps = parent_->rectSize();
        // Moves the origin to the anchor point, measured from the parent's pivot. With a parent
        // 200 wide, pivot 0.5, anchor 1 and position -10, x is 0.5 * 200 - 10 = 90, ten units
        // inside the right edge at 100.
        t.x += (anchor_.x - parent_->rectPivot_.x) * ps.x;
        t.y += (anchor_.y - parent_->rectPivot_.y) * ps.y;
      }
      constexpr float kDeg = 3.14159265358979f / 180.0f;
      float cr = std::cos(rot_ * kDeg), sr = std::sin(rot_ * kDeg);
      // A turn about the vertical axis is flattened to a change of width: 60 degrees halves it, 90
      // leaves almost nothing and 180 mirrors the node.
      float sx = scale_.x * fitScale_ * (rotY_ == 0 ? 1.0f : std::cos(rotY_ * kDeg));
      float sy = scale_.y * fitScale_;
      Affine local{cr * sx, sr * sx, -sr * sy, cr * sy, t.x, t.y};
      if (parent_) {
        world_ = parent_->worldMatrix() * local;
        worldZ_ = parent_->worldZ() + pos_.z;
      } else {
        world_ = local;
        worldZ_ = pos_.z;
      }
    }
    worldDirty_ = false;
  }
  return world_;
}

float Node::worldZ() const {
  // Called for its side effect, which is to refresh worldZ_ when the node is dirty.
  worldMatrix();
  return worldZ_;
}

Vec3 Node::worldPosition() const {
  const Affine& m = worldMatrix();
  return {m.tx, m.ty, worldZ_};
}

// Reverses the steps of worldMatrix(): through the parent's inverse, then minus the anchor offset
// and the parent's depth. If the parent's matrix has no inverse, inverse() returns zeros and the
// node lands on the parent's origin.
void Node::setWorldPosition(Vec3 p) {
  if (!parent_ || canvasRoot_) {
    setPosition(p);
    return;
  }
  Vec2 local = parent_->worldMatrix().inverse().apply({p.x, p.y});
  const Vec2 ps = parent_->rectSize();
  local.x -= (anchor_.x - parent_->rectPivot_.x) * ps.x;
  local.y -= (anchor_.y - parent_->rectPivot_.y) * ps.y;
  setPosition({local.x, local.y, p.z - parent_->worldZ()});
}

// The lengths of the matrix's two columns, so rotation does not affect them. A negative
// determinant is always reported on x: a node scaled (1, -1) reads as (-1, 1), and (-1, -1) reads
// as (1, 1).
Vec2 Node::worldScale() const {
  const Affine& m = worldMatrix();
  float sx = std::sqrt(m.a * m.a + m.b * m.b);
  float sy = std::sqrt(m.c * m.c + m.d * m.d);
  if (m.det() < 0) sx = -sx;
  return {sx, sy};
}

void Node::setAlpha(float a) {
  if (a == alpha_) return;
  alpha_ = a;
  // One global counter makes every node's cached alpha stale, so nothing has to walk the subtree
  // here.
  ++g_alpha;
  changes::markVisual(*this);
}

float Node::effectiveAlpha() const {
  // Cached until any alpha or the tree changes.
  if (alphaStamp_ != g_alpha) {
    // The parent's value is cached on the way, so siblings read in the same state reuse it. An
    // alpha of 0.5 under a parent at 0.5 gives 0.25.
    effAlpha_ = alpha_ * (parent_ ? parent_->effectiveAlpha() : 1.0f);
    alphaStamp_ = g_alpha;
  }
  return effAlpha_;
}

void Node::setCanvas(bool canvas) {
  if (canvas == canvasRoot_) return;
  canvasRoot_ = canvas;
  markWorldDirty();
  changes::markStructure();
}

bool Node::inCanvas() const {
  for (const Node* n = this; n; n = n->parent_)
    if (n->canvasRoot_) return true;
  return false;
}

// Takes effect at once, even during a walk, because no child list changes. Descendants keep their
// own flags and return to them when this node is active again.
void Node::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  changes::markTree();
  refreshLive();
}

bool Node::activeInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->active_ || n->destroyed_) return false;
  return true;
}

// Brings live_ in line with the flags and the parent, runs this node's hooks, then goes on to the
// children. awake runs once in a behaviour's life, onEnable on each return to life while it is
// enabled, and enabledCalled_ pairs each onEnable with one onDisable. The guard makes tree edits
// from hooks wait until these loops are done.
void Node::refreshLive() {
  TreeWalk guard;
  bool parentLive = parent_ ? parent_->live_ : (sceneOfRoot_ && sceneOfRoot_->loaded());
  bool nowLive = active_ && !destroyed_ && parentLive;
  // The children's state depends on this node's, so when it has not changed there is nothing to
  // pass down.
  if (nowLive == live_) return;
  live_ = nowLive;
  changes::markTree();
  if (changes::g_listener) {
    if (nowLive)
      changes::g_listener->nodeJoined(*this);
    else
      changes::g_listener->nodeLeft(*this);
  }
  for (size_t i = 0; i < components_.size(); ++i) {
    auto* b = components_[i]->asBehaviour();
    if (!b) continue;
    if (nowLive) {
      if (!live_) break;  // an earlier hook deactivated the node again
      if (!b->awoken_) {
        b->awoken_ = true;
        b->awake();
      }
      if (live_ && b->enabled_ && !b->enabledCalled_) {
        b->enabledCalled_ = true;
        b->onEnable();
      }
    } else {
      if (b->enabledCalled_) {
        b->enabledCalled_ = false;
        b->onDisable();
      }
      b->stopAllRoutines();
    }
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshLive();
}

// On a live node awake and onEnable run before this returns; on any other they wait for
// refreshLive(). The pointer must not be null.
Component* Node::addComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->node_ = this;
  components_.push_back(std::move(c));
  // Each shortcut keeps the first component of its kind; later ones do not replace it.
  if (!sprite_) sprite_ = dynamic_cast<Sprite*>(raw);
  if (!label_) label_ = dynamic_cast<Label*>(raw);
  if (!button_) button_ = dynamic_cast<Button*>(raw);
  if (!tapArea_) tapArea_ = dynamic_cast<TapArea*>(raw);
  changes::markTree();
  raw->onAttached();
  // A clipping view over live children changes their clip: the engine collects anew.
  if (live_ && raw->kind() == Component::Kind::ScrollView && childCount() > 0)
    changes::markStructure();
  else if (live_ && changes::g_listener)
    changes::g_listener->nodeJoined(*this);
  if (live_) {
    if (auto* b = dynamic_cast<Behaviour*>(raw)) {
      TreeWalk guard;
      b->awoken_ = true;
      b->awake();
      if (live_ && b->enabled_ && !b->enabledCalled_) {
        b->enabledCalled_ = true;
        b->onEnable();
      }
    }
  }
  return raw;
}

namespace tree {

// Does nothing during a walk, leaving the nodes for a later call. Each node is taken off the list
// before it is freed, because its hooks may push more; the loop goes on until those are freed too.
void flushDestroyed() {
  if (TreeWalk::active()) return;
  auto& g = graveyard();
  while (!g.empty()) {
    std::unique_ptr<Node> n = std::move(g.back());
    g.pop_back();
    n.reset();  // onDestroy hooks run in the destructor and may queue more
  }
}

// The map is sorted by due time, so the loop can stop at the first entry still in the future. The
// entry is erased before destroy(), whose hooks may add new ones.
void runDueDestroys(double now) {
  auto& d = delayed();
  while (!d.empty() && d.begin()->first <= now) {
    uint64_t id = d.begin()->second;
    d.erase(d.begin());
    if (Node* n = Node::byId(id)) n->destroy();
  }
}

// Delayed entries count until they are due, even if their node has already been freed.
size_t pendingDestroyCount() { return graveyard().size() + delayed().size(); }

}  // namespace tree

}  // namespace eng
