#include "engine/engine.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/routine.h"

namespace eng {

namespace {
// The engine constructed last. The destructor clears it only while it still points at the engine
// being destroyed, so a newer engine stays current.
Engine* g_engine = nullptr;

// Walks up from n, so a null n gives false and a node counts as its own ancestor. pointerUp uses
// it to accept a release over a button's icon or label.
bool isAncestorOrSelf(const Node* a, const Node* n) {
  for (; n; n = n->parent())
    if (n == a) return true;
  return false;
}

// Searches from n upwards for a component of type T. The canvas root itself is still checked, but
// nothing above it, so a canvas never picks up controls from the tree it hangs in.
template <typename T>
Node* nearestWith(Node* n) {
  for (; n; n = n->parent()) {
    if (n->get<T>()) return n;
    if (n->isCanvasRoot()) break;
  }
  return nullptr;
}

// A disabled receiver is passed over rather than ending the search, so an enabled scroll view
// around a disabled one gets the drag.
Node* nearestDragReceiver(Node* n) {
  for (; n; n = n->parent()) {
    if (auto* d = n->get<DragReceiver>(); d && d->enabled()) return n;
    if (n->isCanvasRoot()) break;
  }
  return nullptr;
}
}  // namespace

// The engine registers itself as tree listener and makes its tween manager current here, and the
// destructor undoes both.
Engine::Engine(RenderBackend& renderer, AudioBackend* audio)
    : renderer_(renderer), audio_(audio), persistent_(std::make_unique<Scene>(-1, "Persistent")) {
  g_engine = this;
  changes::setTreeListener(this);
  TweenManager::setCurrent(&tweens_);
  persistent_->setLoaded(true);
  camera_.setOutputSize(renderer_.outputSize());
}

Engine::~Engine() {
  // The scenes go while this engine is still current engine, tree listener and tween owner, so
  // whatever dying nodes call on the way out still finds them. flushDestroyed then runs before
  // those links are cut.
  scene_.reset();
  persistent_.reset();
  tree::flushDestroyed();
  TweenManager::setCurrent(nullptr);
  if (g_engine == this) g_engine = nullptr;
  if (changes::treeListener() == this) changes::setTreeListener(nullptr);
}

Engine* Engine::current() { return g_engine; }

// --- Scenes ---------------------------------------------------------------------------------

void Engine::loadScene(int buildIndex) { pendingLoad_ = buildIndex; }

bool Engine::loadSceneNow(int buildIndex) {
  // The new scene is built before the old one is dropped, so an unknown index leaves the running
  // scene as it was.
  std::unique_ptr<Scene> next = registry_.build(buildIndex);
  if (!next) {
    base::logWarning("Engine loadScene: no scene with build index " + std::to_string(buildIndex));
    return false;
  }
  // Open presses refer to nodes of the old scene. They are dropped without an onPointerUp or a
  // click, so a finger held across the change does nothing until it is pressed again.
  presses_.clear();
  pinching_ = false;
  scene_.reset();
  tree::flushDestroyed();
  scene_ = std::move(next);
  scene_->setLoaded(true);
  return true;
}

void Engine::applySceneLoad() {
  if (!pendingLoad_) return;
  int idx = *pendingLoad_;
  // Cleared before loading, so a loadScene call made while the new scene is being built is kept
  // for the next frame. Of several requests in one frame the last wins.
  pendingLoad_.reset();
  loadSceneNow(idx);
}

// --- Frame ----------------------------------------------------------------------------------

bool Engine::frame(double dt) {
  dt_ = dt;
  time_ += dt;
  ++frames_;
  const auto ambient = static_cast<int64_t>(std::floor(time_ * kAmbientHz));
  ambientStep_ = ambient != ambientIndex_;
  ambientIndex_ = ambient;
  applySceneLoad();
  syncOutputSize();
  prepareDrawList();

  std::vector<HostEvent> evs;
  evs.swap(events_);
  for (const HostEvent& e : evs) handleEvent(e);
  hands(dt);
  checkLongPresses();

  collectBehaviours();
  {
    TreeWalk walk;
    std::vector<Behaviour*> list = behaviours_;
    for (Behaviour* b : list) {
      if (!b->isActiveAndEnabled()) continue;
      if (!b->started_) {
        b->started_ = true;
        b->start();
        if (!b->isActiveAndEnabled()) continue;
      }
      b->update(dt);
    }
  }

  Scheduler::current().tick(dt);
  tweens_.tick(dt);
  camera_.tick(dt);
  prepareDrawList();
  for (ParticleEmitter* e : emitters_) {
    if (!e->node()->live()) continue;
    if (!e->settings.loop) {
      e->tick(dt);
      continue;
    }
    // Smoke and other endless emitters: on the ambient clock, and still while out of sight.
    e->ambientDt_ += dt;
    if (!ambientStep_) continue;
    if (emitterNearView(*e)) e->tick(e->ambientDt_);
    e->ambientDt_ = 0;
  }

  tree::runDueDestroys(Scheduler::current().now());
  tree::flushDestroyed();

  if (renderEnabled_) syncOutputSize();
  fitDialogs();
  if (!renderEnabled_) return false;
  prepareDrawList();
  // Only what changed on screen is drawn again; a frame where nothing did is not drawn.
  const bool changed = takeDamage();
  if (skipUnchanged_ && !changed) {
    touched_.clear();  // nothing on screen changed: nothing it holds reaches the backdrop
    return false;
  }
  paint(skipUnchanged_ && !wholeFrame_);
  return true;
}

bool Engine::needsRedraw() const {
  const changes::Damage& d = changes::damage();
  if (!everDrawn_ || d.whole || !d.nodes.empty() || wholeFrame_ || !damage_.empty()) return true;
  Vec2 out = renderer_.outputSize();
  if (out.x != camera_.outputSize().x || out.y != camera_.outputSize().y) return true;
  return camera_.moving();
}

void Engine::syncOutputSize() {
  Vec2 out = renderer_.outputSize();
  if (out.x != camera_.outputSize().x || out.y != camera_.outputSize().y)
    camera_.setOutputSize(out);
  float s = canvasScale();
  RectF c = canvasRectPx();
  // Canvas roots get the viewport's size in canvas units. With a reference of 1000 x 500 and a
  // viewport of 2000 x 1500 the scale is min(2, 3) = 2 and the roots become 1000 x 750: one axis
  // matches the reference, the other is at least as long. A zero scale falls back to the reference
  // size to avoid dividing by it.
  Vec2 ref = s > 0 ? Vec2{c.w / s, c.h / s} : Vec2{kReferenceWidth, kReferenceHeight};
  for (const NodeRef& r : canvasRoots_)
    if (Node* n = r.get()) n->setRectSize(ref);
}

float Engine::canvasScale() const {
  RectF c = canvasRectPx();
  return std::min(c.w / kReferenceWidth, c.h / kReferenceHeight) * uiScale_;
}

void Engine::setInterfaceScale(float factor) {
  if (!(factor > 0) || !std::isfinite(factor)) factor = 1;
  if (factor == uiScale_) return;
  uiScale_ = factor;
  changes::damage().whole = true;
  syncOutputSize();
  fitDialogs();
}

RectF Engine::canvasRectPx() const { return camera_.viewportPx(); }

Affine Engine::spaceToPx(const Node& n) const {
  if (n.inCanvas()) {
    float s = canvasScale();
    Vec2 c = center(canvasRectPx());
    // Canvas units have their origin in the middle of the viewport and y pointing up, while pixels
    // count down. With scale 2 and centre (400, 300), the point (10, 5) lands on (420, 290).
    return {s, 0, 0, -s, c.x, c.y};
  }
  return camera_.worldToScreenMatrix();
}

// Behaviours are gathered in the same walk as the drawables, so refreshing the draw list refreshes
// them too.
void Engine::collectBehaviours() { prepareDrawList(); }

// Calls fn in tree order on a copy of the list. The state is tested right before each call, so a
// behaviour that an earlier one switched off is skipped.
void Engine::forLiveBehaviours(const std::function<void(Behaviour&)>& fn) {
  collectBehaviours();
  TreeWalk walk;
  std::vector<Behaviour*> list = behaviours_;
  for (Behaviour* b : list)
    if (b->isActiveAndEnabled()) fn(*b);
}

// Reaches the behaviours on the target node itself; nothing is passed up to its parents. A null or
// no longer live target is ignored, which lets callers hand over a NodeRef's result unchecked.
void Engine::deliver(Node* target, const std::function<void(Behaviour&)>& fn) {
  if (!target || !target->live()) return;
  TreeWalk walk;
  // Goes by index and reads the size again each round, because a handler may add components to
  // this very node, which could move the storage under an iterator.
  for (size_t i = 0; i < target->components().size(); ++i)
    if (auto* b = target->components()[i]->asBehaviour())
      if (b->isActiveAndEnabled()) fn(*b);
}

// Listeners hear keys and lifecycle events, after the behaviours did; pointer and wheel events are
// not passed to them. The returned id is what removeListener takes.
int Engine::addListener(std::function<void(const HostEvent&)> fn) {
  int id = nextListener_++;
  listeners_.emplace_back(id, std::move(fn));
  return id;
}

// Dispatch runs over a copy of the list, so a listener removed in the middle of an event may still
// be called for that one.
void Engine::removeListener(int id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                  [id](const auto& p) { return p.first == id; }),
                   listeners_.end());
}

// --- Draw list and render -------------------------------------------------------------------

namespace {
constexpr uint32_t kNoSeq = UINT32_MAX;        // joined since the last collection
// Both marks lie above any real list position, so the usual test "index < size and the slot holds
// me" fails for them without a special case.
constexpr uint32_t kJoining = UINT32_MAX - 1;  // a drawIndex_/listIndex_ being merged in

// The nearest ancestor (not n itself) whose scroll view clips what is under it.
Node* clipOf(const Node& n) {
  // Starts at the parent, so a scroll view does not clip drawables on its own node. collect hands
  // clips down by the same rule, and the two must agree or a merged item would be clipped
  // differently from a collected one.
  for (Node* p = n.parent(); p; p = p->parent())
    for (auto& c : p->components())
      if (c->kind() == Component::Kind::ScrollView && static_cast<ScrollView*>(c.get())->clip)
        return p;
  return nullptr;
}

// Merges sorted `fresh` into sorted `list` (each fresh item after its equals): a few are
// inserted in place, more in one pass. Returns the first index whose item changed, so only the
// places from there on need writing again.
template <typename T, typename Less>
size_t mergeSorted(std::vector<T>& list, std::vector<T>& fresh, std::vector<T>& scratch,
                   Less less) {
  if (fresh.empty()) return list.size();
  std::sort(fresh.begin(), fresh.end(), less);
  const auto first = std::upper_bound(list.begin(), list.end(), fresh.front(), less);
  const size_t firstIndex = static_cast<size_t>(first - list.begin());
  if (fresh.size() <= 8) {
    auto from = first;
    for (T& f : fresh) from = list.insert(std::upper_bound(from, list.end(), f, less), f) + 1;
  } else {
    scratch.clear();
    scratch.reserve(list.size() + fresh.size());
    auto from = list.begin();
    for (T& f : fresh) {
      auto at = std::upper_bound(from, list.end(), f, less);
      scratch.insert(scratch.end(), from, at);
      scratch.push_back(f);
      from = at;
    }
    scratch.insert(scratch.end(), from, list.end());
    list.swap(scratch);
  }
  fresh.clear();
  return firstIndex;
}

// Takes the emptied slots (null pointer) out of `list`; returns the first index that changed.
template <typename T, typename Empty>
size_t removeEmpty(std::vector<T>& list, Empty empty) {
  const auto first = std::find_if(list.begin(), list.end(), empty);
  const size_t firstIndex = static_cast<size_t>(first - list.begin());
  list.erase(std::remove_if(first, list.end(), empty), list.end());
  return firstIndex;
}
}  // namespace

bool Engine::treeBefore(const Node* a, const Component* ca, const Node* b,
                        const Component* cb) const {
  if (a == b) {
    if (ca == cb) return false;
    for (auto& c : a->components()) {
      if (c.get() == ca) return true;
      if (c.get() == cb) return false;
    }
    return ca == nullptr;
  }
  static thread_local std::vector<const Node*> pa, pb;
  pa.clear();
  pb.clear();
  for (const Node* n = a; n; n = n->parent()) pa.push_back(n);
  for (const Node* n = b; n; n = n->parent()) pb.push_back(n);
  if (pa.back() != pb.back()) return scene_ && pa.back() == &scene_->root();
  size_t i = pa.size() - 1, j = pb.size() - 1;
  while (i > 0 && j > 0 && pa[i - 1] == pb[j - 1]) --i, --j;
  if (i == 0) return true;   // a is an ancestor of b: its components come first
  if (j == 0) return false;  // b is an ancestor of a
  // Siblings under one parent: their places, each read in constant time.
  return pa[i - 1]->siblingIndex() < pb[j - 1]->siblingIndex();
}

// The draw order: world before canvas, then layer, order, depth (farther first), tree order.
bool Engine::drawsBefore(const DrawItem& a, const DrawItem& b) const {
  if (a.canvas != b.canvas) return !a.canvas;
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  if (a.z != b.z) return a.z > b.z;
  // The numbers from the last collection answer quickly. If either item was merged in later it has
  // no number, and the slower comparison by tree position gives the same kind of answer.
  if (a.seq != kNoSeq && b.seq != kNoSeq) return a.seq < b.seq;
  return treeBefore(a.n, a.d, b.n, b.d);
}

void Engine::nodeLeft(Node& n) {
  for (auto& c : n.components()) {
    if (Drawable* d = c->asDrawable()) {
      // What it drew is drawn over.
      if (drawnNow(*d)) addDamage(d->drawnPx_);
      if (inBackdrop(*d)) backdropDirty_ = true;
      std::erase(touched_, d);
      d->drawnEpoch_ = 0;
      if (d->drawIndex_ < draw_.size() && draw_[d->drawIndex_].d == d) {
        draw_[d->drawIndex_].d = nullptr;
        leftSlots_ = true;
      }
      d->drawIndex_ = UINT32_MAX;
      if (d->reorderPending_) {
        d->reorderPending_ = false;
        auto& list = changes::reordered();
        list.erase(std::remove(list.begin(), list.end(), d), list.end());
      }
      if (c->kind() == Component::Kind::Emitter)
        emitters_.erase(std::remove(emitters_.begin(), emitters_.end(), d), emitters_.end());
    } else if (Behaviour* b = c->asBehaviour()) {
      if (b->listIndex_ < behaviours_.size() && behaviours_[b->listIndex_] == b) {
        behaviours_[b->listIndex_] = nullptr;
        leftSlots_ = true;
      }
      b->listIndex_ = UINT32_MAX;
    }
  }
  if (n.tapArea())
    tapNodes_.erase(std::remove(tapNodes_.begin(), tapNodes_.end(), &n), tapNodes_.end());
  if (n.isCanvasRoot())
    canvasRoots_.erase(std::remove_if(canvasRoots_.begin(), canvasRoots_.end(),
                                      [&n](const NodeRef& r) { return r.get() == &n; }),
                       canvasRoots_.end());
}

void Engine::nodeJoined(Node& n) {
  // A whole new collection is due anyway (a new scene): it will find the node.
  if (drawStructure_ != changes::structure()) return;
  joined_.emplace_back(&n);
  changes::markVisual(n);
}

void Engine::applyJoinsAndLeaves() {
  // Only the places from the first changed index on are written again.
  size_t drawFrom = draw_.size(), behaviourFrom = behaviours_.size();
  const auto renumber = [&] {
    for (size_t i = drawFrom; i < draw_.size(); ++i)
      draw_[i].d->drawIndex_ = static_cast<uint32_t>(i);
    for (size_t i = behaviourFrom; i < behaviours_.size(); ++i)
      behaviours_[i]->listIndex_ = static_cast<uint32_t>(i);
  };
  if (leftSlots_) {
    leftSlots_ = false;
    drawFrom = removeEmpty(draw_, [](const DrawItem& it) { return it.d == nullptr; });
    behaviourFrom = removeEmpty(behaviours_, [](const Behaviour* b) { return b == nullptr; });
    renumber();  // the joins below tell listed components by their places
  }
  if (joined_.empty()) return;
  std::vector<DrawItem> freshDraw;
  std::vector<Behaviour*> freshBehaviours, scratchBehaviours;
  const auto treeLess = [this](const Node* a, const Node* b) {
    return treeBefore(a, nullptr, b, nullptr);
  };
  bool newCanvas = false;
  for (const NodeRef& ref : joined_) {
    Node* n = ref.get();
    if (!n || !n->live()) continue;
    const bool canvas = n->inCanvas();
    Node* clip = nullptr;
    bool clipKnown = false;
    for (auto& c : n->components()) {
      if (Drawable* d = c->asDrawable()) {
        if (d->drawIndex_ == kJoining ||
            (d->drawIndex_ < draw_.size() && draw_[d->drawIndex_].d == d))
          continue;
        if (!clipKnown) clip = clipOf(*n), clipKnown = true;
        d->drawIndex_ = kJoining;
        freshDraw.push_back({d, n, clip, canvas, c->kind() == Component::Kind::Sprite, kNoSeq,
                             canvas ? 0 : n->worldZ(), d->layerRank(), d->order()});
        if (c->kind() == Component::Kind::Emitter) {
          auto* e = static_cast<ParticleEmitter*>(d);
          emitters_.insert(
              std::upper_bound(emitters_.begin(), emitters_.end(), e,
                               [&](const ParticleEmitter* x, const ParticleEmitter* y) {
                                 return treeBefore(x->node(), x, y->node(), y);
                               }),
              e);
        }
      } else if (Behaviour* b = c->asBehaviour()) {
        if (b->listIndex_ == kJoining ||
            (b->listIndex_ < behaviours_.size() && behaviours_[b->listIndex_] == b))
          continue;
        b->listIndex_ = kJoining;
        freshBehaviours.push_back(b);
      }
    }
    if (n->tapArea() && std::find(tapNodes_.begin(), tapNodes_.end(), n) == tapNodes_.end())
      tapNodes_.insert(std::upper_bound(tapNodes_.begin(), tapNodes_.end(), n, treeLess), n);
    if (n->isCanvasRoot()) {
      bool listed = false;
      for (const NodeRef& r : canvasRoots_) listed = listed || r.get() == n;
      if (!listed) canvasRoots_.emplace_back(n), newCanvas = true;
    }
  }
  joined_.clear();
  drawFrom = mergeSorted(draw_, freshDraw, kept_, [this](const DrawItem& a, const DrawItem& b) {
    return drawsBefore(a, b);
  });
  behaviourFrom = mergeSorted(behaviours_, freshBehaviours, scratchBehaviours,
                              [this](const Behaviour* a, const Behaviour* b) {
                                return treeBefore(a->node(), a, b->node(), b);
                              });
  renumber();
  if (newCanvas) syncOutputSize();
}

void Engine::moveInDrawList(size_t i) {
  DrawItem& item = draw_[i];
  item.layer = item.d->layerRank();
  item.order = item.d->order();
  item.z = item.canvas ? 0 : item.n->worldZ();
  const auto at = draw_.begin() + static_cast<std::ptrdiff_t>(i);
  const auto less = [this](const DrawItem& a, const DrawItem& b) { return drawsBefore(a, b); };
  size_t lo = i, hi = i + 1;
  if (i > 0 && drawsBefore(item, draw_[i - 1])) {
    auto to = std::upper_bound(draw_.begin(), at, item, less);
    lo = static_cast<size_t>(to - draw_.begin());
    std::rotate(to, at, at + 1);
  } else if (i + 1 < draw_.size() && drawsBefore(draw_[i + 1], item)) {
    auto to = std::lower_bound(at + 1, draw_.end(), item, less);
    hi = static_cast<size_t>(to - draw_.begin());
    std::rotate(at, at + 1, to);
  }
  for (size_t k = lo; k < hi; ++k) draw_[k].d->drawIndex_ = static_cast<uint32_t>(k);
}

void Engine::moveManyInDrawList(const std::vector<Drawable*>& moved) {
  // Moved one by one, each would be placed among others not yet moved: taken out together,
  // the rest stays sorted and they merge back in (O(k log n) comparisons, one pass).
  std::vector<DrawItem> out;
  for (Drawable* d : moved) {
    d->reorderPending_ = false;
    if (d->drawIndex_ >= draw_.size() || draw_[d->drawIndex_].d != d) continue;
    DrawItem& item = draw_[d->drawIndex_];
    item.layer = d->layerRank();
    item.order = d->order();
    item.z = item.canvas ? 0 : item.n->worldZ();
    out.push_back(item);
    item.d = nullptr;
  }
  if (out.empty()) return;
  const size_t removedFrom = removeEmpty(draw_, [](const DrawItem& it) { return it.d == nullptr; });
  const size_t from = std::min(
      removedFrom, mergeSorted(draw_, out, kept_, [this](const DrawItem& a, const DrawItem& b) {
        return drawsBefore(a, b);
      }));
  for (size_t i = from; i < draw_.size(); ++i) draw_[i].d->drawIndex_ = static_cast<uint32_t>(i);
}

// Depth-first walk, parent before children, which makes seq the tree order. A node that is not
// live ends the walk for its whole subtree, and once a canvas root is met everything below counts
// as canvas.
void Engine::collect(Node& n, bool canvas, Node* clip, uint32_t& seq) {
  if (!n.live()) return;
  if (n.isCanvasRoot()) {
    canvas = true;
    canvasRoots_.push_back(&n);
  }
  Node* childClip = clip;
  for (auto& c : n.components()) {
    if (auto* d = c->asDrawable()) {
      const bool isSprite = c->kind() == Component::Kind::Sprite;
      // Depth, layer and order are placeholders; prepareDrawList fills them in before anything is
      // compared.
      draw_.push_back({d, &n, clip, canvas, isSprite, seq++, 0, 0, 0});
      if (c->kind() == Component::Kind::Emitter)
        emitters_.push_back(static_cast<ParticleEmitter*>(d));
    } else if (auto* b = c->asBehaviour()) {
      behaviours_.push_back(b);
    } else if (c->kind() == Component::Kind::ScrollView &&
               static_cast<ScrollView*>(c.get())->clip) {
      // Applies to the children only. Drawables on the scroll view's own node keep the clip that
      // came from above.
      childClip = &n;
    }
  }
  if (n.tapArea()) tapNodes_.push_back(&n);
  for (size_t i = 0; i < n.childCount(); ++i) collect(*n.child(i), canvas, childClip, seq);
}

bool Engine::keepPreviousOrder() {
  // The drawables of the last list keep their sorted places (read from their draw index; only
  // pointers are compared, so one destroyed since is never touched); the few new ones are
  // inserted. If the kept ones are no longer in order (a reparented node, a depth change), or
  // too many are new, the caller sorts.
  const size_t oldN = previous_.size();
  // slots_ maps an old position to the new index. With previous {A, B, C} and a new walk giving
  // {A, D, C}, slots_ becomes {0, none, 2} and fresh_ holds 1: A and C keep their places, and D is
  // inserted by binary search.
  slots_.assign(oldN, UINT32_MAX);
  fresh_.clear();
  for (size_t i = 0; i < draw_.size(); ++i) {
    const Drawable* d = draw_[i].d;
    if (d->drawIndex_ < oldN && previous_[d->drawIndex_] == d)
      slots_[d->drawIndex_] = static_cast<uint32_t>(i);
    else
      fresh_.push_back(static_cast<uint32_t>(i));
  }
  // Each insertion may shift a large part of the list, so beyond this share a full sort is
  // preferred. With 1600 drawables the limit is 32 + 100 = 132.
  if (fresh_.size() > 32 + draw_.size() / 16) return false;
  kept_.clear();
  for (uint32_t i : slots_)
    if (i != UINT32_MAX) kept_.push_back(draw_[i]);
  const auto less = [this](const DrawItem& a, const DrawItem& b) { return drawsBefore(a, b); };
  // The insertions below use binary search, which needs the kept items sorted by their current
  // keys.
  if (!std::is_sorted(kept_.begin(), kept_.end(), less)) return false;
  for (uint32_t i : fresh_)
    kept_.insert(std::upper_bound(kept_.begin(), kept_.end(), draw_[i], less), draw_[i]);
  draw_.swap(kept_);
  return true;
}

void Engine::prepareDrawList() {
  bool recollect = drawStructure_ != changes::structure();
  if (recollect) {
    joined_.clear();
    leftSlots_ = false;
    draw_.erase(std::remove_if(draw_.begin(), draw_.end(),
                               [](const DrawItem& it) { return it.d == nullptr; }),
                draw_.end());
  } else {
    applyJoinsAndLeaves();
  }
  std::vector<Drawable*>& moved = changes::reordered();
  // A handful of changed orders (a walker, a dragged building) move just those items; many, a
  // new tree or a depth change sort the whole list.
  const bool fullSort =
      recollect || drawOrder_ != changes::order() || moved.size() > 32 + draw_.size() / 16;
  if (!fullSort) {
    if (moved.size() == 1) {
      Drawable* d = moved.front();
      d->reorderPending_ = false;
      if (d->drawIndex_ < draw_.size() && draw_[d->drawIndex_].d == d)
        moveInDrawList(d->drawIndex_);
    } else if (!moved.empty()) {
      moveManyInDrawList(moved);
    }
    moved.clear();
    return;
  }
  for (Drawable* d : moved) {
    d->reorderPending_ = false;
    d->drawIndex_ = UINT32_MAX;  // placed anew below, like a new drawable
  }
  moved.clear();
  if (recollect) {
    backdropDirty_ = true;
    previous_.resize(draw_.size());
    for (size_t i = 0; i < draw_.size(); ++i) previous_[i] = draw_[i].d;
    draw_.clear();
    emitters_.clear();
    canvasRoots_.clear();
    tapNodes_.clear();
    behaviours_.clear();
    uint32_t seq = 0;
    ++collections_;
    if (scene_) collect(scene_->root(), false, nullptr, seq);
    collect(persistent_->root(), false, nullptr, seq);
    for (size_t i = 0; i < behaviours_.size(); ++i)
      behaviours_[i]->listIndex_ = static_cast<uint32_t>(i);
  }
  for (DrawItem& it : draw_) {
    it.z = it.canvas ? 0 : it.n->worldZ();
    it.layer = it.d->layerRank();
    it.order = it.d->order();
  }
  if (!recollect || !keepPreviousOrder()) {
    ++fullSorts_;
    std::sort(draw_.begin(), draw_.end(),
              [this](const DrawItem& a, const DrawItem& b) { return drawsBefore(a, b); });
  }
  for (size_t i = 0; i < draw_.size(); ++i) draw_[i].d->drawIndex_ = static_cast<uint32_t>(i);
  drawStructure_ = changes::structure();
  drawOrder_ = changes::order();
  if (recollect) syncOutputSize();
}

// Self-check of the incremental updates: it keeps the present lists, forces a full collection by
// bumping the structure counter and compares. Drawables, behaviours and tap nodes must match in
// order, emitters and canvas roots in number. The collected lists stay in use afterwards.
bool Engine::listsMatchTree() {
  prepareDrawList();
  std::vector<const Drawable*> draws;
  for (const DrawItem& it : draw_) draws.push_back(it.d);
  const std::vector<Behaviour*> behaviours = behaviours_;
  const std::vector<Node*> taps = tapNodes_;
  const size_t emitters = emitters_.size(), canvases = canvasRoots_.size();
  changes::markStructure();
  prepareDrawList();
  bool same = draws.size() == draw_.size() && behaviours == behaviours_ && taps == tapNodes_ &&
              emitters == emitters_.size() && canvases == canvasRoots_.size();
  for (size_t i = 0; i < std::min(draws.size(), draw_.size()); ++i) {
    if (draws[i] != draw_[i].d) {
      base::logWarning("Engine draw list: item " + std::to_string(i) + " is " + draw_[i].n->path() +
                       " after a full collection, " + draws[i]->node()->path() + " before");
      same = false;
      break;
    }
  }
  if (!same && draws.size() != draw_.size())
    base::logWarning("Engine draw list: " + std::to_string(draws.size()) + " kept, " +
                     std::to_string(draw_.size()) + " collected");
  return same;
}

void Engine::render() {
  syncOutputSize();
  prepareDrawList();
  takeDamage();
  paint(false);
}

namespace {
// Some pixels either side of a drawable's bounds: filtering and whole-pixel snapping reach them.
constexpr float kDamageMarginPx = 2;
// Past this many areas they are drawn as the one rect around them all; past this share of the
// view, the whole frame is drawn (cheaper than many passes over the list).
constexpr size_t kMaxDamageAreas = 16;
constexpr float kWholeFrameShare = 0.6f;
// How much of its own colour the hovered object gets added: lit, not washed out.
constexpr float kHoverLight = 0.22f;
// Nodes visited for one frame's changes before the whole frame is taken as changed.
constexpr size_t kDamageWalkBudget = 4096;
}  // namespace

bool Engine::measureSpace(DrawItem& it) {
  // A sprite's bounds in its space change only with its node: most frames move nothing, and
  // one off screen is passed over without touching it.
  if (it.spaceState == 0) {
    RectF local;
    it.spaceState = 2;
    if (it.d->localBounds(renderer_, local)) {
      it.space = transformRect(it.n->worldMatrix(), local);
      it.spaceState = 1;
    }
  }
  return it.spaceState == 1;
}

void Engine::drawItem(size_t i, const RectF& clip) {
  const DrawItem& it = draw_[i];
  Affine m = (it.canvas ? canvasPx_ : worldPx_) * it.n->worldMatrix();
  Color tint{};
  if (Button* btn = it.n->button()) tint = btn->stateTint();
  DrawContext ctx{renderer_, m, it.n->effectiveAlpha(), tint, &clip};
  it.d->draw(ctx);
  if (it.sprite && hovered_ && isAncestorOrSelf(hovered_.get(), it.n)) {
    // What a click would tap is drawn lit: the same picture once more, added on top (in the
    // backdrop too, which a change of what is hovered draws again).
    renderer_.setAdditive(true);
    ctx.alpha *= kHoverLight;
    it.d->draw(ctx);
    renderer_.setAdditive(false);
  }
  it.d->drawnEpoch_ = epoch_;
  it.d->drawnPx_ = itemPx_[i];
  ++drawnItems_;
}

namespace {
// An item unchanged this long may join the backdrop; this often the engine looks whether items
// have held still that could.
constexpr double kSettleSeconds = 4;
constexpr double kRefreshSeconds = 4;
}  // namespace

bool Engine::backdropOverlapped() {
  for (Drawable* t : touched_) {
    const size_t i = t->drawIndex_;
    if (i >= draw_.size() || draw_[i].d != t || !itemShown_[i] || draw_[i].canvas) continue;
    for (Drawable* b : backdropItems_) {
      const size_t j = b->drawIndex_;
      if (j > i && j < draw_.size() && draw_[j].d == b && intersects(itemPx_[i], itemPx_[j])) {
        // Drawn over a moving one from now on: it waits to hold still again with it.
        b->changedAt_ = time_;
        return true;
      }
    }
  }
  return false;
}

size_t Engine::settledOutside() const {
  size_t n = 0;
  for (size_t i = 0; i < draw_.size() && !draw_[i].canvas; ++i) {
    const Drawable& d = *draw_[i].d;
    if (itemShown_[i] && !inBackdrop(d) && !draw_[i].clip &&
        (d.staticGround() || time_ - d.changedAt_ >= kSettleSeconds))
      ++n;
  }
  return n;
}

bool Engine::backdropReady(const View& view, bool letterbox, bool backgroundIsClear) {
  bool good = backdropValid_ && !backdropDirty_ && view == backdropView_ && !backdropOverlapped();
  touched_.clear();
  if (good && time_ - refreshCheckAt_ >= kRefreshSeconds) {
    refreshCheckAt_ = time_;
    good = settledOutside() <= settledOutside_;
  }
  if (good) return true;
  backdropValid_ = false;
  // While the view moves (a pan, a zoom) the map is drawn in each frame; the backdrop is drawn
  // again once the view holds still.
  if (!(view == lastView_)) return false;
  if (!renderer_.beginBackdrop(backgroundIsClear ? camera_.background : clearColor)) return false;
  const RectF& vp = view.viewport;
  if (camera_.background.a > 0 && !backgroundIsClear) {
    Vec2 q[4] = {
        {vp.x, vp.y}, {vp.x + vp.w, vp.y}, {vp.x + vp.w, vp.y + vp.h}, {vp.x, vp.y + vp.h}};
    renderer_.drawQuad(q, camera_.background);
  }
  if (letterbox) renderer_.setClip(&vp);
  if (++backdropId_ == 0) backdropId_ = 1;
  backdropItems_.clear();
  aheadPx_.clear();
  // The map items that hold still, in draw order, each unless an item left out (one that
  // moves, or was left out before it) reaches it: then every pixel gets the backdrop's items
  // first and the rest after, in the order a whole frame draws them.
  size_t settledOut = 0;
  for (size_t i = 0; i < draw_.size() && !draw_[i].canvas; ++i) {
    if (!itemShown_[i]) continue;
    Drawable* d = draw_[i].d;
    const bool settled = d->staticGround() || time_ - d->changedAt_ >= kSettleSeconds;
    bool in = settled && !draw_[i].clip;
    for (size_t k = 0; in && k < aheadPx_.size(); ++k) in = !intersects(aheadPx_[k], itemPx_[i]);
    if (!in) {
      aheadPx_.push_back(itemPx_[i]);
      settledOut += settled && !draw_[i].clip;
      continue;
    }
    d->backdropId_ = backdropId_;
    backdropItems_.push_back(d);
    drawItem(i, vp);
  }
  if (letterbox) renderer_.setClip(nullptr);
  renderer_.endBackdrop();
  backdropView_ = view;
  backdropValid_ = true;
  backdropDirty_ = false;
  backdropAt_ = refreshCheckAt_ = time_;
  settledOutside_ = settledOut;
  ++backdropDraws_;
  return true;
}

bool Engine::currentPx(DrawItem& it, RectF& out) {
  Drawable* d = it.d;
  const Affine& space = it.canvas ? canvasPx_ : worldPx_;
  if (it.sprite) {
    if (!measureSpace(it)) return false;
    const RectF& r = it.space;
    if (space.b == 0 && space.c == 0) {
      // The map and the canvas are only scaled and moved: two corners say where it is.
      const float x0 = space.a * r.x + space.tx, x1 = space.a * (r.x + r.w) + space.tx;
      const float y0 = space.d * r.y + space.ty, y1 = space.d * (r.y + r.h) + space.ty;
      out = {std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
    } else {
      out = transformRect(space, r);
    }
    out = {out.x - kDamageMarginPx, out.y - kDamageMarginPx, out.w + 2 * kDamageMarginPx,
           out.h + 2 * kDamageMarginPx};
    if (!intersects(out, viewPx_)) return false;
    return d->visible() && it.n->effectiveAlpha() > 0;
  }
  if (!d->visible() || it.n->effectiveAlpha() <= 0) return false;
  if (!d->paintBounds(renderer_, space * it.n->worldMatrix(), out)) return false;
  out = {out.x - kDamageMarginPx, out.y - kDamageMarginPx, out.w + 2 * kDamageMarginPx,
         out.h + 2 * kDamageMarginPx};
  return true;
}

void Engine::addDamage(RectF r) {
  if (wholeFrame_) return;
  const RectF vp = camera_.viewportPx();
  // Whole pixels, inside the view.
  float x0 = std::floor(std::max(r.x, vp.x)), y0 = std::floor(std::max(r.y, vp.y));
  float x1 = std::ceil(std::min(r.x + r.w, vp.x + vp.w));
  float y1 = std::ceil(std::min(r.y + r.h, vp.y + vp.h));
  if (!(x1 > x0) || !(y1 > y0)) return;
  r = {x0, y0, x1 - x0, y1 - y0};
  // Overlapping areas become one, so no pixel is drawn twice.
  for (size_t i = 0; i < damage_.size();) {
    if (intersects(damage_[i], r)) {
      r = unite(r, damage_[i]);
      damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  damage_.push_back(r);
  if (damage_.size() > kMaxDamageAreas) {
    RectF all = damage_.front();
    for (const RectF& a : damage_) all = unite(all, a);
    damage_.assign(1, all);
  }
}

void Engine::damageSubtree(Node& n, size_t& budget) {
  if (!n.live() || budget == 0) return;
  --budget;
  for (auto& c : n.components()) {
    Drawable* d = c->asDrawable();
    if (!d) continue;
    d->changedAt_ = time_;
    if (inBackdrop(*d))
      backdropDirty_ = true;  // drawn again before it is copied
    else
      touched_.push_back(d);
    if (drawnNow(*d)) addDamage(d->drawnPx_);
    d->drawnEpoch_ = 0;
    RectF px;
    if (d->drawIndex_ < draw_.size() && draw_[d->drawIndex_].d == d) {
      DrawItem& it = draw_[d->drawIndex_];
      it.spaceState = 0;
      if (currentPx(it, px)) addDamage(px);
    }
  }
  for (size_t i = 0; i < n.childCount() && budget > 0; ++i) damageSubtree(*n.child(i), budget);
}

bool Engine::takeDamage() {
  const float s = canvasScale();
  const Vec2 cc = center(canvasRectPx());
  canvasPx_ = {s, 0, 0, -s, cc.x, cc.y};
  worldPx_ = camera_.worldToScreenMatrix();
  viewPx_ = camera_.viewportPx();
  changes::Damage& dm = changes::damage();
  bool lost = dm.lost;
  if (!everDrawn_ || dm.whole || camera_.moving()) wholeFrame_ = true;
  size_t budget = kDamageWalkBudget;
  if (!lost) {
    for (const NodeRef& ref : dm.nodes)
      if (Node* n = ref.get()) damageSubtree(*n, budget);
    lost = budget == 0;
  }
  changes::clearDamage();
  if (lost) {
    // Which nodes changed is not known: every bound is measured again.
    for (DrawItem& it : draw_) it.spaceState = 0;
    wholeFrame_ = true;
    backdropDirty_ = true;
  }
  if (!wholeFrame_) {
    const RectF vp = camera_.viewportPx();
    float area = 0;
    for (const RectF& r : damage_) area += r.w * r.h;
    if (area > kWholeFrameShare * vp.w * vp.h) wholeFrame_ = true;
  }
  return wholeFrame_ || !damage_.empty();
}

void Engine::paint(bool partial) {
  RectF vp = camera_.viewportPx();
  Vec2 out = camera_.outputSize();
  bool letterbox = vp.x > 0.5f || vp.y > 0.5f || vp.w < out.x - 0.5f || vp.h < out.y - 0.5f;
  // An opaque background over the whole output is the clear colour: a blended full-screen quad
  // costs a software renderer several milliseconds a frame for the same pixels.
  const bool backgroundIsClear = camera_.background.a == 255 && !letterbox;
  // Each item's pixels once; what falls outside every area to draw is skipped unvisited.
  itemPx_.resize(draw_.size());
  itemShown_.resize(draw_.size());
  for (size_t i = 0; i < draw_.size(); ++i) itemShown_[i] = currentPx(draw_[i], itemPx_[i]);
  // Each area draws whole every item that reaches it: when the areas' items come to most of
  // what the whole frame draws (big sprites under many small changes), the whole frame is drawn.
  // What the backdrop holds costs an area one copy, whatever it is.
  const bool kept = backdropValid_ && !backdropDirty_;
  if (partial) {
    const auto onScreen = [&vp](const RectF& r) {
      const float w = std::min(r.x + r.w, vp.x + vp.w) - std::max(r.x, vp.x);
      const float h = std::min(r.y + r.h, vp.y + vp.h) - std::max(r.y, vp.y);
      return w > 0 && h > 0 ? w * h : 0.0f;
    };
    double whole = 0, inPart = 0;
    for (size_t i = 0; i < draw_.size(); ++i)
      if (itemShown_[i] && !(kept && inBackdrop(*draw_[i].d))) whole += onScreen(itemPx_[i]);
    for (const RectF& area : damage_) {
      inPart += area.w * area.h;
      for (size_t i = 0; i < draw_.size(); ++i)
        if (itemShown_[i] && !(kept && inBackdrop(*draw_[i].d)) && intersects(itemPx_[i], area))
          inPart += onScreen(itemPx_[i]);
    }
    if (inPart > kWholeFrameShare * (whole + vp.w * vp.h)) partial = false;
  }
  if (partial && !renderer_.beginPartialFrame()) partial = false;
  if (!partial) {
    damage_.assign(1, vp);
    renderer_.beginFrame(backgroundIsClear ? camera_.background : clearColor);
    if (++epoch_ == 0) epoch_ = 1;  // what this frame does not draw is not drawn
  }
  // The static ground under everything comes from the backdrop when it holds it: one copy
  // instead of every tile blended again.
  drawnItems_ = 0;
  const View view{worldPx_, vp, out, camera_.background, clearColor};
  const bool world = !draw_.empty() && !draw_.front().canvas;
  const bool fromBackdrop =
      world && backdropOn_ && backdropReady(view, letterbox, backgroundIsClear);
  if (!fromBackdrop) touched_.clear();
  lastView_ = view;
  if (!partial && !fromBackdrop && camera_.background.a > 0 && !backgroundIsClear) {
    Vec2 q[4] = {
        {vp.x, vp.y}, {vp.x + vp.w, vp.y}, {vp.x + vp.w, vp.y + vp.h}, {vp.x, vp.y + vp.h}};
    renderer_.drawQuad(q, camera_.background);
  }
  if (fromBackdrop) {
    // Its items count as drawn: what one covered is drawn over when it changes.
    for (Drawable* d : backdropItems_) {
      d->drawnEpoch_ = epoch_;
      d->drawnPx_ = itemPx_[d->drawIndex_];
    }
  }
  bool clipped = false;
  for (const RectF& area : damage_) {
    // An area drawn in part starts as the whole frame does: the clear colour, the background
    // (or the backdrop holding both and the ground). Every item that reaches it is then drawn
    // as in a whole frame (clipped by no area), so its pixels there are the whole frame's.
    if (partial) renderer_.beginArea(area);
    if (fromBackdrop) {
      renderer_.setClip(nullptr);
      renderer_.drawBackdrop(area);
    } else if (partial) {
      renderer_.setClip(nullptr);
      renderer_.fillRect(area, backgroundIsClear ? camera_.background : clearColor);
      if (camera_.background.a > 0 && !backgroundIsClear) {
        Vec2 q[4] = {{area.x, area.y},
                     {area.x + area.w, area.y},
                     {area.x + area.w, area.y + area.h},
                     {area.x, area.y + area.h}};
        renderer_.drawQuad(q, camera_.background);
      }
    }
    if (letterbox) {
      renderer_.setClip(&vp);
      clipped = true;
    }
    Node* curClip = nullptr;
    RectF clipRect = vp;
    for (size_t i = 0; i < draw_.size(); ++i) {
      if (!itemShown_[i] || !intersects(itemPx_[i], area)) continue;
      if (fromBackdrop && inBackdrop(*draw_[i].d)) continue;
      const DrawItem& it = draw_[i];
      if (it.clip != curClip) {
        curClip = it.clip;
        if (curClip) {
          RectF r = transformRect(canvasPx_ * curClip->worldMatrix(), curClip->localRect());
          float x0 = std::max(r.x, vp.x), y0 = std::max(r.y, vp.y);
          float x1 = std::min(r.x + r.w, vp.x + vp.w), y1 = std::min(r.y + r.h, vp.y + vp.h);
          clipRect = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
          renderer_.setClip(&clipRect);
          clipped = true;
        } else {
          clipRect = vp;
          renderer_.setClip(letterbox ? &vp : nullptr);
        }
      }
      if (curClip && !intersects(itemPx_[i], clipRect)) continue;
      drawItem(i, clipRect);
    }
    if (partial) renderer_.commitArea(area);
  }
  if (clipped) renderer_.setClip(nullptr);
  renderer_.endFrame();
  damage_.clear();
  wholeFrame_ = false;
  everDrawn_ = true;
  ++(partial ? partialFrames_ : wholeFrames_);
}

bool Engine::nearView(const Node& n) {
  if (!renderEnabled_ || !everDrawn_) return true;
  const RectF vp = camera_.viewportPx();
  const Affine world = camera_.worldToScreenMatrix();
  const float s = canvasScale();
  const Vec2 cc = center(canvasRectPx());
  const Affine canvas{s, 0, 0, -s, cc.x, cc.y};
  bool measured = false, unknown = false, near = false;
  const std::function<void(const Node&)> visit = [&](const Node& x) {
    if (!x.activeSelf() || x.isDestroyed()) return;
    for (auto& c : x.components()) {
      const Drawable* d = c->asDrawable();
      if (!d || c->kind() != Component::Kind::Sprite) continue;
      if (d->drawIndex_ >= draw_.size() || draw_[d->drawIndex_].d != d) {
        unknown = true;  // joins the draw list at the next frame
        return;
      }
      DrawItem& it = draw_[d->drawIndex_];
      if (!measureSpace(it)) continue;
      measured = true;
      RectF r = transformRect(it.canvas ? canvas : world, it.space);
      const float grow = std::max(r.w, r.h);
      r = {r.x - grow, r.y - grow, r.w + 2 * grow, r.h + 2 * grow};
      if (intersects(r, vp)) near = true;
    }
    for (size_t i = 0; i < x.childCount() && !near && !unknown; ++i) visit(*x.child(i));
  };
  visit(n);
  return near || unknown || !measured;
}

bool Engine::emitterNearView(const ParticleEmitter& e) {
  if (!renderEnabled_ || !everDrawn_) return true;
  const ParticleSettings& p = e.settings;
  // The farthest a particle gets from the emitter in its life, in the emitter's units.
  const float life = std::max(p.lifetimeMin, p.lifetimeMax);
  const float gravity = std::sqrt(p.gravity.x * p.gravity.x + p.gravity.y * p.gravity.y);
  const float reach = std::max(std::fabs(p.spawnHalfExtent.x), std::fabs(p.spawnHalfExtent.y)) +
                      std::max(std::fabs(p.speedMin), std::fabs(p.speedMax)) * life +
                      0.5f * gravity * life * life + std::max(p.sizeStart, p.sizeEnd);
  const RectF px = transformRect(nodeToPx(*e.node()), {-reach, -reach, 2 * reach, 2 * reach});
  return intersects(px, camera_.viewportPx());
}

// --- Queries --------------------------------------------------------------------------------

Node* Engine::find(std::string_view path) {
  if (path.empty()) return nullptr;
  Node* fallback = nullptr;
  Node* roots[2] = {scene_ ? &scene_->root() : nullptr, &persistent_->root()};
  for (Node* r : roots) {
    if (!r) continue;
    Node* n = r->findPath(path);
    if (!n) continue;
    if (n->activeInHierarchy()) return n;
    if (!fallback) fallback = n;
  }
  return fallback;
}

// Joins the pixel bounds of all visible drawables below n. Only each node's own active flag is
// tested, not that of n's ancestors. out is left untouched when nothing draws.
bool Engine::subtreeBoundsPx(const Node& n, RectF& out) {
  bool any = false;
  RectF acc{};
  std::function<void(const Node&)> visit = [&](const Node& x) {
    if (!x.activeSelf() || x.isDestroyed()) return;
    for (auto& c : x.components()) {
      auto* d = c->asDrawable();
      if (!d || !d->visible()) continue;
      RectF b;
      if (d->screenBounds(renderer_, nodeToPx(x), b)) {
        acc = any ? unite(acc, b) : b;
        any = true;
      }
    }
    for (size_t i = 0; i < x.childCount(); ++i) visit(*x.child(i));
  };
  visit(n);
  if (any) out = acc;
  return any;
}

std::optional<RectF> Engine::tapRectPx(const Node& n) {
  syncOutputSize();
  RectF o;
  // From most to least specific: outline, set rect, the node's own rect, then whatever its subtree
  // draws. The outline counts only with shape hits.
  if (TapArea* t = n.tapArea(); t && t->hit == TapArea::Hit::Shape && t->outlineBounds(o))
    return transformRect(nodeToPx(n), o);
  if (TapArea* t = n.tapArea(); t && t->hasRect()) return transformRect(nodeToPx(n), t->rect());
  if (n.rectSize().x != 0 && n.rectSize().y != 0) return transformRect(nodeToPx(n), n.localRect());
  RectF b;
  if (subtreeBoundsPx(n, b)) return b;
  return std::nullopt;
}

bool Engine::isShown(const Node& n) {
  if (n.isDestroyed() || !n.live()) return false;
  Vec2 ws = n.worldScale();
  if (ws.x == 0 || ws.y == 0) return false;
  if (n.effectiveAlpha() <= 0) return false;
  bool hasDrawable = false, anyDrawn = false;
  for (auto& c : n.components()) {
    if (auto* d = c->asDrawable()) {
      hasDrawable = true;
      if (d->visible() && d->ownAlpha() > 0) anyDrawn = true;
    }
  }
  // A node whose own drawables are all invisible counts as hidden even if its children draw. One
  // without drawables is judged by its tap rect below.
  if (hasDrawable && !anyDrawn) return false;
  RectF vp = camera_.viewportPx();
  if (auto r = tapRectPx(n)) return intersects(*r, vp);
  Vec2 p = nodeToPx(n).apply({0, 0});
  // With nothing to measure, the node's origin stands in for it.
  return contains(vp, p);
}

std::optional<std::string> Engine::labelText(const Node& n) const {
  if (Label* l = n.label()) return l->text();
  if (Label* l = n.getInChildren<Label>()) return l->text();
  return std::nullopt;
}

Node* Engine::uiHit(Vec2 p) {
  prepareDrawList();
  float s = canvasScale();
  Vec2 cc = center(canvasRectPx());
  const Affine canvas{s, 0, 0, -s, cc.x, cc.y};
  // From the topmost item down. Canvas items sort after all world items, so the first world item
  // ends the search.
  for (auto it = draw_.rbegin(); it != draw_.rend() && it->canvas; ++it) {
    if (!it->d->visible() || !it->d->raycastTarget()) continue;
    if (it->n->effectiveAlpha() <= 0 || !it->n->live()) continue;
    RectF b;
    // A dialog hidden by a zero scale shrinks to a point (a pixel, once snapped), which holds
    // nothing: it swallowed taps there (the middle of the screen, for most dialogs).
    const Vec2 ws = it->n->worldScale();
    if (ws.x == 0 || ws.y == 0) continue;
    if (!it->d->screenBounds(renderer_, canvas * it->n->worldMatrix(), b) || !contains(b, p))
      continue;
    // A row scrolled out of its list still has bounds; the part outside the viewport must not take
    // the pointer.
    if (it->clip) {
      RectF c = transformRect(canvas * it->clip->worldMatrix(), it->clip->localRect());
      if (!contains(c, p)) continue;
    }
    // This is the node of the drawable, often a label or icon; callers look upwards for the button
    // or scroll view it belongs to.
    return it->n;
  }
  return nullptr;
}

bool Engine::shapeHit(const Node& n, Vec2 world) {
  const TapArea* ta = n.tapArea();
  // The outline needs at least three points to enclose anything. The world point is brought into
  // the node's own units first, as outline and sprite tests work there.
  if (ta && ta->outline.size() >= 3 && ta->outlineContains(n.worldMatrix().inverse().apply(world)))
    return true;
  bool hit = false;
  std::function<void(const Node&)> visit = [&](const Node& x) {
    // Once hit is set the remaining visits return at once. A fully transparent node ends the
    // search for its subtree too.
    if (hit || !x.activeSelf() || x.isDestroyed() || x.effectiveAlpha() <= 0) return;
    for (auto& c : x.components())
      if (auto* s = dynamic_cast<Sprite*>(c.get()))
        if (s->opaqueAt(renderer_, x.worldMatrix().inverse().apply(world))) {
          hit = true;
          return;
        }
    for (size_t i = 0; i < x.childCount(); ++i) visit(*x.child(i));
  };
  visit(n);
  return hit;
}

long Engine::frontKey(const Node& n) const {
  // Its latest-drawn drawable: the object drawn last is the one in front.
  long key = -1;
  std::function<void(const Node&)> visit = [&](const Node& x) {
    for (auto& c : x.components())
      if (auto* d = c->asDrawable())
        if (d->drawIndex_ < draw_.size() && draw_[d->drawIndex_].d == d)
          key = std::max(key, static_cast<long>(d->drawIndex_));
    for (size_t i = 0; i < x.childCount(); ++i) visit(*x.child(i));
  };
  visit(n);
  return key;
}

// For taps: a tap rect may stand in when no object's shape is under the pointer.
Node* Engine::mapHit(Vec2 p) { return mapHitImpl(p, nullptr, true); }

// Only what is really seen counts, and one node can be left out, such as an object being dragged
// over others.
Node* Engine::mapSeen(Vec2 p, const Node* except) { return mapHitImpl(p, except, false); }

Node* Engine::mapHitImpl(Vec2 p, const Node* except, bool withFallback) {
  prepareDrawList();
  Vec2 w = camera_.screenToWorld(p);
  // What the player sees under the pointer wins; a generous tap rect only counts where no
  // object is seen.
  Node* best = nullptr;
  Node* fallback = nullptr;
  long bestKey = -2, fallbackKey = -2;
  for (Node* n : tapNodes_) {
    if (!n->live() || n->inCanvas() || n == except) continue;
    TapArea* ta = n->tapArea();
    if (!ta || !ta->enabled) continue;
    bool seen = false, inRect = false;
    if (ta->hit == TapArea::Hit::Shape) {
      seen = shapeHit(*n, w);
      // The rect is tried only when the shape was missed, so a node is a candidate for one of the
      // two results, never both.
      inRect = withFallback && !seen && ta->hasRect() &&
               contains(ta->rect(), n->worldMatrix().inverse().apply(w));
    } else if (ta->hasRect()) {
      seen = contains(ta->rect(), n->worldMatrix().inverse().apply(w));
    } else {
      RectF b;
      seen = subtreeBoundsPx(*n, b) && contains(b, p);
    }
    if (!seen && !inRect) continue;
    const long key = frontKey(*n);
    // A higher key means drawn later and so in front. On equal keys the node met first in tree
    // order stays.
    if (seen && (!best || key > bestKey)) {
      best = n;
      bestKey = key;
    } else if (inRect && (!fallback || key > fallbackKey)) {
      fallback = n;
      fallbackKey = key;
    }
  }
  return best ? best : fallback;
}

// Uses the pointer's last known position, which is kept after release. An id never seen gives
// false.
bool Engine::isPointerOverUI(int pointerId) {
  auto it = lastPointer_.find(pointerId);
  return it != lastPointer_.end() && uiHit(it->second) != nullptr;
}

void Engine::injectPointer(HostEvent::Type type, Vec2 px, int id, float wheel) {
  HostEvent e;
  e.type = type;
  e.x = px.x, e.y = px.y, e.pointerId = id, e.wheel = wheel;
  // Injected input takes the same queue as host events, so it acts when frame next handles events
  // and not inside this call.
  pushEvent(e);
}
void Engine::injectPointerDown(Vec2 px, int id) {
  injectPointer(HostEvent::Type::PointerDown, px, id);
}
void Engine::injectPointerMove(Vec2 px, int id) {
  injectPointer(HostEvent::Type::PointerMove, px, id);
}
void Engine::injectPointerUp(Vec2 px, int id) { injectPointer(HostEvent::Type::PointerUp, px, id); }
void Engine::injectWheel(Vec2 px, float notches) {
  injectPointer(HostEvent::Type::Wheel, px, 0, notches);
}
void Engine::injectBack() {
  HostEvent e;
  e.type = HostEvent::Type::Back;
  pushEvent(e);
}
void Engine::injectKey(const std::string& key) {
  HostEvent e;
  e.type = HostEvent::Type::Key;
  e.key = key;
  pushEvent(e);
}

std::optional<Vec2> Engine::tapPoint(Node& n) {
  if (!isShown(n)) return std::nullopt;
  const auto rect = tapRectPx(n);
  if (!rect || rect->w <= 0 || rect->h <= 0) return std::nullopt;
  const Vec2 c{rect->x + rect->w / 2, rect->y + rect->h / 2};
  if (Button* b = n.button()) {
    Node* hit = uiHit(c);
    // The topmost UI at the centre must belong to this very button. A dialog above it, or another
    // button nested in it, makes it unreachable.
    if (!hit || nearestWith<Button>(hit) != &n || !b->interactable()) return std::nullopt;
    return c;
  }
  const RectF view = camera_.viewportPx();
  const bool onScreen =
      c.x >= view.x && c.y >= view.y && c.x < view.x + view.w && c.y < view.y + view.h;
  // An object off screen cannot be probed at its own centre, so the middle of the view is tested
  // instead: a dialog there means the map is covered. The point returned may still be off screen.
  const Vec2 probe = onScreen ? c : Vec2{view.x + view.w / 2, view.y + view.h / 2};
  if (uiHit(probe)) return std::nullopt;
  return c;
}

// Clicks without going through a press: slop, duration and other map objects in front play no
// part. The button's handlers run before onClick, as after a real release.
bool Engine::clickIfReachable(Node& n) {
  const auto c = tapPoint(n);
  if (!c) return false;
  PointerEvent ev;
  ev.screen = ev.pressScreen = *c;
  ev.world = ev.pressWorld = camera_.screenToWorld(*c);
  ev.pressTime = time_;
  changes::markVisual();
  if (Button* b = n.button()) b->click();
  deliver(&n, [&](Behaviour& x) { x.onClick(ev); });
  return true;
}

// --- Input ----------------------------------------------------------------------------------

float Engine::slopPx() const { return std::max(1.0f, input_.clickSlopPx * canvasScale()); }

PointerEvent Engine::makeEvent(const Press& p) const {
  PointerEvent e;
  e.pointerId = p.id;
  e.screen = p.now;
  e.world = camera_.screenToWorld(p.now);
  e.pressScreen = p.start;
  e.pressWorld = p.startWorld;
  e.pressTime = p.t0;
  e.duration = time_ - p.t0;
  // movedPx is the farthest the pointer ever got from its start, movedWorld the distance now. A
  // drag out and back ends with a large movedPx and a movedWorld near 0.
  e.movedPx = p.maxMoved;
  float ppu = camera_.pixelsPerUnit();
  e.movedWorld = ppu > 0 ? distance(p.now, p.start) / ppu : 0;
  // uiHit may have to refresh the draw list, hence the cast in a const method.
  e.overUI = const_cast<Engine*>(this)->uiHit(p.now) != nullptr;
  e.panned = p.panning;
  return e;
}

void Engine::handleEvent(const HostEvent& e) {
  using T = HostEvent::Type;
  // Pressed looks, drags and dialogs follow input; a hovering mouse alone changes nothing.
  if (e.type != T::PointerMove || presses_.count(e.pointerId)) changes::markVisual();
  switch (e.type) {
    case T::PointerDown:
      pointerDown(e);
      break;
    case T::PointerMove:
      pointerMove(e);
      break;
    case T::PointerUp:
      pointerUp(e);
      break;
    case T::Wheel:
      wheel(e);
      break;
    case T::Key:
      key(e);
      break;
    case T::KeyUp:
      keyUp(e);
      break;
    case T::Scroll:
      scroll(e);
      break;
    case T::Pinch:
      pinch(e);
      break;
    case T::PointerLeft:
      mouseInside_ = false;
      lastPointer_.erase(0);
      setHovered(nullptr);
      break;
    case T::PadAdded:
    case T::PadRemoved:
    case T::PadButton:
    case T::PadAxis:
      padEvent(e);
      break;
    default:
      lifecycle(e);
      break;
  }
}

void Engine::pointerDown(const HostEvent& e) {
  Vec2 p{e.x, e.y};
  lastPointer_[e.pointerId] = p;
  if (e.pointerId == 0 && !movingPad_) padPointerShown_ = false;  // a click of the mouse
  presses_.erase(e.pointerId);
  Press pr;
  pr.id = e.pointerId;
  pr.start = pr.last = pr.now = p;
  pr.startWorld = camera_.screenToWorld(p);
  pr.cameraAtStart = camera_.position();
  pr.t0 = time_;
  if (Node* hit = uiHit(p)) {
    pr.ui = true;
    Node* b = nearestWith<Button>(hit);
    pr.button = b;
    pr.drag = nearestDragReceiver(hit);
    pr.target = b ? b : hit;
    if (b && b->button()->interactable()) b->button()->setPressed(true);
  } else {
    pr.target = mapHit(p);
  }
  // A second finger on the map turns the gesture into a pinch.
  if (!pr.ui && presses_.size() == 1 && !presses_.begin()->second.ui) {
    Press& o = presses_.begin()->second;
    pinching_ = true;
    o.cancelled = true;
    pr.cancelled = true;
    pinchDist_ = distance(o.now, p);
    pinchMid_ = (o.now + p) * 0.5f;
  }
  presses_[pr.id] = pr;
  PointerEvent ev = makeEvent(pr);
  deliver(pr.target.get(), [&](Behaviour& b) { b.onPointerDown(ev); });
}

void Engine::pointerMove(const HostEvent& e) {
  Vec2 p{e.x, e.y};
  lastPointer_[e.pointerId] = p;
  if (e.pointerId == 0) {
    // The mouse took over from the controller's pointer (or the pad moved it).
    if (!movingPad_) padPointerShown_ = false;
    mouseInside_ = true;
    if (!presses_.count(0)) updateHover();
  }
  auto it = presses_.find(e.pointerId);
  if (it == presses_.end()) return;
  Press& pr = it->second;
  Vec2 last = pr.last;
  pr.now = p;
  pr.last = p;
  pr.maxMoved = std::max(pr.maxMoved, distance(p, pr.start));
  if (pinching_ && presses_.size() >= 2) {
    auto a = presses_.begin();
    auto b = std::next(a);
    float d = distance(a->second.now, b->second.now);
    Vec2 mid = (a->second.now + b->second.now) * 0.5f;
    if (!camera_.locked()) {
      if (pinchDist_ > 0 && d > 0) camera_.zoomAt(mid, d / pinchDist_);
      camera_.panScreen(pinchMid_, mid);
    }
    pinchDist_ = d;
    pinchMid_ = mid;
    return;
  }
  Press snapshot = pr;
  if (pr.ui) {
    Node* dn = pr.drag.get();
    auto* recv = dn ? dn->get<DragReceiver>() : nullptr;
    if (recv && !pr.dragging && pr.maxMoved > slopPx()) {
      pr.dragging = true;
      pr.cancelled = true;
      if (Node* b = pr.button.get()) b->button()->setPressed(false);
      recv->beginDrag();
    }
    if (pr.dragging && recv && recv->enabled()) {
      Vec2 delta = nodeToPx(*dn).inverse().applyVector(p - last);
      recv->dragBy(delta);
    }
    snapshot = pr;
  } else {
    bool mayPan = !camera_.locked() && (!pr.target || input_.panFromObjects) && !pr.cancelled;
    if (mayPan && (pr.panning || pr.maxMoved > slopPx())) {
      pr.panning = true;
      camera_.panScreen(last, p);
    }
    snapshot = pr;
  }
  PointerEvent ev = makeEvent(snapshot);
  deliver(snapshot.target.get(), [&](Behaviour& b) { b.onPointerDrag(ev); });
}

void Engine::pointerUp(const HostEvent& e) {
  Vec2 p{e.x, e.y};
  lastPointer_[e.pointerId] = p;
  auto it = presses_.find(e.pointerId);
  if (it == presses_.end()) return;
  Press pr = it->second;
  presses_.erase(it);
  pr.now = p;
  pr.maxMoved = std::max(pr.maxMoved, distance(p, pr.start));
  bool wasPinch = pinching_;
  if (pinching_ && presses_.size() < 2) {
    pinching_ = false;
    for (auto& [id, o] : presses_) o.cancelled = true;
  }
  PointerEvent ev = makeEvent(pr);
  Node* target = pr.target.get();
  if (pr.ui) {
    Node* dn = pr.drag.get();
    if (pr.dragging && dn)
      if (auto* recv = dn->get<DragReceiver>()) recv->endDrag();
    bool click = false;
    Node* b = pr.button.get();
    Node* under = uiHit(p);
    if (b && b->button()) {
      b->button()->setPressed(false);
      click = !pr.cancelled && b->button()->interactable() && b->live() && under &&
              isAncestorOrSelf(b, under);
    } else if (!pr.button) {
      click = !pr.cancelled && pr.maxMoved <= slopPx() && target && under &&
              isAncestorOrSelf(target, under);
    }
    deliver(target, [&](Behaviour& x) { x.onPointerUp(ev); });
    if (click) {
      if (b && b->button()) b->button()->click();
      deliver(pr.target.get(), [&](Behaviour& x) { x.onClick(ev); });
    }
  } else {
    deliver(target, [&](Behaviour& x) { x.onPointerUp(ev); });
    // A finger that stayed put taps what it pressed, also when a camera glide the game made
    // has moved that object from under it meanwhile.
    const Vec2 cam = camera_.position();
    const bool glided = cam.x != pr.cameraAtStart.x || cam.y != pr.cameraAtStart.y;
    bool click = !pr.cancelled && !wasPinch && pr.maxMoved <= slopPx() &&
                 ev.duration <= input_.clickMaxSeconds && target && (glided || mapHit(p) == target);
    if (click) deliver(pr.target.get(), [&](Behaviour& x) { x.onClick(ev); });
  }
}

void Engine::wheel(const HostEvent& e) {
  Vec2 p{e.x, e.y};
  lastPointer_[e.pointerId] = p;
  if (Node* hit = uiHit(p)) {
    if (Node* dn = nearestDragReceiver(hit))
      if (auto* sv = dn->get<ScrollView>()) sv->dragBy({0, -e.wheel * input_.wheelScrollUnits});
    return;  // the map behind a dialog does not zoom
  }
  // Notches multiply: with a step of 1.1, two notches zoom by 1.21 and one back by 1 / 1.1.
  if (!camera_.locked()) camera_.zoomAt(p, std::pow(input_.wheelZoomStep, e.wheel));
}

void Engine::scroll(const HostEvent& e) {
  const Vec2 p{e.x, e.y};
  const float unit = input_.scrollPanPx * canvasScale();
  const Vec2 by{e.dx * unit, e.dy * unit};
  if (Node* hit = uiHit(p)) {
    // A list under the pointer scrolls with the fingers; the map behind a dialog stays.
    if (Node* dn = nearestDragReceiver(hit))
      if (auto* sv = dn->get<ScrollView>()) sv->dragBy(nodeToPx(*dn).inverse().applyVector(by));
    return;
  }
  if (!camera_.locked()) camera_.panScreen(p, p + by);
}

void Engine::pinch(const HostEvent& e) {
  const Vec2 p{e.x, e.y};
  if (uiHit(p) || camera_.locked() || !(e.wheel > 0)) return;
  camera_.zoomAt(p, e.wheel);
}

Node* Engine::clickTarget(Vec2 p) {
  // The same hit test as a press: the top UI first (a button free to tap, or nothing, as a
  // dialog's backdrop swallows the tap), else what the map shows there.
  if (Node* hit = uiHit(p)) {
    Node* b = nearestWith<Button>(hit);
    return b && b->button()->interactable() ? b : nullptr;
  }
  return mapHit(p);
}

void Engine::checkLongPresses() {
  // The ids are gathered first, because the handlers called below may change presses_.
  std::vector<int> due;
  for (auto& [id, pr] : presses_)
    if (!pr.longFired && !pr.cancelled && pr.maxMoved <= slopPx() &&
        time_ - pr.t0 >= input_.longPressSeconds)
      due.push_back(id);
  for (int id : due) {
    auto it = presses_.find(id);
    if (it == presses_.end()) continue;
    // Set before the handlers run, so a press reports once. It does not cancel the press: whether
    // a click follows is left to the rules in pointerUp.
    it->second.longFired = true;
    Press snapshot = it->second;
    PointerEvent ev = makeEvent(snapshot);
    deliver(snapshot.target.get(), [&](Behaviour& b) { b.onLongPress(ev); });
  }
}

void Engine::cancelPresses() {
  std::vector<int> ids;
  for (auto& [id, pr] : presses_) ids.push_back(id);
  for (int id : ids) {
    auto it = presses_.find(id);
    if (it == presses_.end()) continue;
    // Releases each press through pointerUp with the cancelled mark set, so targets still get
    // onPointerUp, buttons lose their pressed look and drags end, but nothing is clicked.
    it->second.cancelled = true;
    HostEvent up;
    up.type = HostEvent::Type::PointerUp;
    up.x = it->second.now.x, up.y = it->second.now.y, up.pointerId = id;
    pointerUp(up);
  }
  pinching_ = false;
}

// The point that key zooming holds still: the last position of pointer 0 if it lies in the
// viewport, otherwise the middle.
Vec2 Engine::keyFocusPx() const {
  const RectF view = camera_.viewportPx();
  if (auto it = lastPointer_.find(0); it != lastPointer_.end()) {
    const Vec2 p = it->second;
    if (p.x >= view.x && p.y >= view.y && p.x < view.x + view.w && p.y < view.y + view.h) return p;
  }
  return {view.x + view.w / 2, view.y + view.h / 2};
}

void Engine::key(const HostEvent& e) {
  const std::string& k = e.key;
  if (k == keys::kCancel) cancelPresses();
  // The camera keys act as the wheel and a drag do: not while the camera is locked, nor on the
  // map behind a dialog.
  const bool zoom = k == keys::kZoomIn || k == keys::kZoomOut;
  const bool pan =
      k == keys::kPanLeft || k == keys::kPanRight || k == keys::kPanUp || k == keys::kPanDown;
  if (zoom && cameraFree()) {
    const float step = input_.keyZoomStep;
    const RectF view = camera_.viewportPx();
    Vec2 focus = keyFocusPx();
    if (uiHit(focus)) focus = {view.x + view.w / 2, view.y + view.h / 2};
    camera_.zoomAt(focus, k == keys::kZoomIn ? step : 1.0f / step);
  }
  if (pan) {
    // The map glides while the key is held (hands() moves it each frame); a short tap still
    // moves it a step.
    HeldPan& h = heldPan_[k == keys::kPanLeft    ? 0
                          : k == keys::kPanRight ? 1
                          : k == keys::kPanUp    ? 2
                                                 : 3];
    if (!h.held) h.owedPx = camera_.viewportPx().h * input_.keyPanFraction;
    h.held = true;
  }
  forLiveBehaviours([&](Behaviour& b) { b.onKey(k); });
  auto copy = listeners_;
  for (auto& [id, fn] : copy)
    if (fn) fn(e);
}

void Engine::lifecycle(const HostEvent& e) {
  using T = HostEvent::Type;
  // A finger that was down when the app went away is let go, without a click; the back key
  // (Escape) lets go of a drag as well.
  if (e.type == T::FocusLost || e.type == T::Pause || e.type == T::Back) cancelPresses();
  // Keys let go while the window was away never send their release.
  if (e.type == T::FocusLost || e.type == T::Pause) releaseHeld();
  switch (e.type) {
    case T::Back:
      forLiveBehaviours([](Behaviour& b) { b.onBack(); });
      break;
    case T::FocusLost:
      forLiveBehaviours([](Behaviour& b) { b.onApplicationFocus(false); });
      break;
    case T::FocusGained:
      forLiveBehaviours([](Behaviour& b) { b.onApplicationFocus(true); });
      break;
    case T::Pause:
      forLiveBehaviours([](Behaviour& b) { b.onApplicationPause(true); });
      break;
    case T::Resume:
      forLiveBehaviours([](Behaviour& b) { b.onApplicationPause(false); });
      break;
    case T::Quit:
      forLiveBehaviours([](Behaviour& b) { b.onApplicationQuit(); });
      quit_ = true;
      break;
    case T::Resized:
      syncOutputSize();
      break;
    default:
      break;
  }
  auto copy = listeners_;
  for (auto& [id, fn] : copy)
    if (fn) fn(e);
}

}  // namespace eng
