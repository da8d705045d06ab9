#pragma once
// The engine: one loaded scene plus a persistent root, the camera, tweens, input routing and
// the frame loop. Headless and windowed runs use the same path; only the backend differs.
//
// One frame (frame(dt)):
//   pending scene load -> host events (input routing, lifecycle, back) -> long presses ->
//   behaviour start/update -> Scheduler::current().tick(dt) -> tweens, camera move, particles ->
//   due delayed destroys, freeing destroyed nodes -> render (skipped when nothing changed and
//   setSkipUnchangedFrames(true)).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio.h"
#include "engine/behaviour.h"
#include "engine/camera.h"
#include "engine/components.h"
#include "engine/host_event.h"
#include "engine/pad_pointer.h"
#include "engine/particles.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/tween.h"

namespace eng {

struct InputConfig {
  float clickSlopPx = 12;        // in canvas reference pixels (scaled with the UI)
  double clickMaxSeconds = 0.5;  // map objects; UI buttons click however long they are held
  double longPressSeconds = 1.0;
  float wheelZoomStep = 1.1f;   // zoom factor per wheel notch
  float wheelScrollUnits = 60;  // UI scroll per notch, canvas units
  float keyZoomStep = 1.25f;    // zoom factor per press of + or -
  float keyPanFraction = 0.1f;  // of the visible map's height: the least a tap of a pan key moves
  float scrollPanPx = 40;       // canvas reference pixels per unit of a touchpad's scroll
  bool panFromObjects = true;   // a drag that starts on a map object pans too (unless locked)
};

class Engine : private changes::TreeListener {
 public:
  static constexpr float kReferenceWidth = 1280, kReferenceHeight = 720;

  explicit Engine(RenderBackend& renderer, AudioBackend* audio = nullptr);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine being run (set by the constructor, cleared by the destructor).
  static Engine* current();

  RenderBackend& renderer() { return renderer_; }
  AudioBackend* audio() { return audio_; }
  Camera& camera() { return camera_; }
  TweenManager& tweens() { return tweens_; }
  InputConfig& inputConfig() { return input_; }

  // --- Scenes -------------------------------------------------------------------------------
  SceneRegistry& scenes() { return registry_; }
  // Replaces the loaded scene at the start of the next frame (the persistent root stays).
  void loadScene(int buildIndex);
  // Loads at once (start-up and tests).
  bool loadSceneNow(int buildIndex);
  Scene* scene() { return scene_.get(); }
  // Long-lived services live here; it survives scene loads.
  Node& persistentRoot() { return persistent_->root(); }

  // --- Frames -------------------------------------------------------------------------------
  void pushEvent(const HostEvent& e) { events_.push_back(e); }
  // Runs one frame of dt seconds. Returns whether it drew.
  bool frame(double dt);
  void setRenderEnabled(bool on) { renderEnabled_ = on; }
  bool renderEnabled() const { return renderEnabled_; }
  void setSkipUnchangedFrames(bool skip) { skipUnchanged_ = skip; }
  // Something changed since the last drawn frame (on screen or not: the next frame finds out).
  bool needsRedraw() const;
  // Draws a whole frame.
  void render();
  Color clearColor{0, 0, 0, 255};

  double time() const { return time_; }
  double deltaTime() const { return dt_; }
  // Looping ambient motion (pulsing icons, animals, factory smoke) steps at this rate, all of it
  // in the same frames: a frame drawn for one pulse then serves every other.
  static constexpr double kAmbientHz = 20;
  // Whether this frame is one of the ambient clock's steps.
  bool ambientStep() const { return ambientStep_; }
  // Whether n may be seen now or within its own size of the view (what an ambient animation
  // moves it by), by its sprites' bounds as last measured. True when that is not known: not
  // drawing, nothing drawn yet, a node with no sprite or not yet in the draw list.
  bool nearView(const Node& n);
  uint64_t frameCount() const { return frames_; }

  // Non-pointer host events (back, focus, pause, resume, quit, resize, text) after behaviours
  // got theirs. Returns an id for removeListener.
  int addListener(std::function<void(const HostEvent&)> fn);
  void removeListener(int id);
  bool quitRequested() const { return quit_; }
  void requestQuit() { quit_ = true; }

  // --- Coordinates --------------------------------------------------------------------------
  // From a node's space (world or canvas units) to output pixels.
  Affine spaceToPx(const Node& n) const;
  Affine nodeToPx(const Node& n) const { return spaceToPx(n) * n.worldMatrix(); }
  float canvasScale() const;
  RectF canvasRectPx() const;
  // The player's interface scale: the canvas (HUD and dialogs, not the map) drawn at `factor`
  // times its fitted size. A node that fits the window (a dialog) takes less where the window
  // does not hold it at that size (fitDialogs()).
  void setInterfaceScale(float factor);
  float interfaceScale() const { return uiScale_; }
  // A dialog's size in force, as a factor of the fitted size (its fitScale() times the
  // interface scale).
  float dialogScale(const Node& dialog) const { return dialog.fitScale() * uiScale_; }

  // --- Queries (script driver, tests) -------------------------------------------------------
  // A path "A/B/C" or a single name (first active node of that name), in the scene, then the
  // persistent root; inactive nodes are found when no active one matches.
  Node* find(std::string_view path);
  // Its TapArea (the outline of a shaped one), else its rect (UI), else the drawn bounds of its
  // subtree, in output pixels.
  std::optional<RectF> tapRectPx(const Node& n);
  // Shown as the player sees it: active in a scene, non-zero world scale, non-zero alpha, and
  // on screen.
  bool isShown(const Node& n);
  // Its Label's text, else its first Label descendant's; nullopt when it has none.
  std::optional<std::string> labelText(const Node& n) const;
  // The topmost UI node under a point (nullptr: none) / the map object (TapArea) under it: the
  // front-most one seen there (TapArea::Hit::Shape), else the front-most whose area holds it.
  Node* uiHit(Vec2 px);
  Node* mapHit(Vec2 px);
  // The front-most map object seen at a point (no fallback areas), `except` left out.
  Node* mapSeen(Vec2 px, const Node* except = nullptr);
  bool isPointerOverUI(Vec2 px) { return uiHit(px) != nullptr; }
  // Over UI at the last known position of a pointer (mouse 0 by default).
  bool isPointerOverUI(int pointerId = 0);

  // Event helpers: queue pointer and key events for the next frame.
  void injectPointerDown(Vec2 px, int pointerId = 0);
  void injectPointerMove(Vec2 px, int pointerId = 0);
  void injectPointerUp(Vec2 px, int pointerId = 0);
  void injectWheel(Vec2 px, float notches);
  void injectBack();
  void injectKey(const std::string& key);

  // Clicks n as a tap on it would when the player could tap it now: a UI button that is shown,
  // takes taps and is not covered where it is drawn; a map object while no UI covers it (or,
  // off screen, the middle of the map view). False when it could not be tapped.
  bool clickIfReachable(Node& n);
  bool canTap(Node& n) { return tapPoint(n).has_value(); }

  // --- Hands: hover, held keys, touchpad, controller (engine_hands.cpp) ------------------
  // What a click at the mouse (or the controller's pointer) would tap now: a button free to
  // tap, else the map object under it when no UI is; drawn lit. nullptr: nothing.
  Node* hovered() { return hovered_.get(); }
  // How long the pointer has rested on hovered() (tooltips wait for it).
  double hoveredFor() const { return time_ - hoverSince_; }
  // Where the mouse or the controller's pointer is, when the window has one.
  std::optional<Vec2> pointerPx() const;
  // The controller's pointer while a controller is plugged in.
  bool padConnected() const { return !pads_.empty(); }
  std::optional<Vec2> padPointer() const {
    if (!padConnected() || !padPointerShown_) return std::nullopt;
    return padPointer_;
  }
  PadConfig& padConfig() { return pad_; }

  // Counts for benchmarks and tests.
  size_t drawListSize() {
    prepareDrawList();
    return draw_.size();
  }
  size_t liveBehaviourCount() {
    collectBehaviours();
    return behaviours_.size();
  }
  // Frames drawn in part (only the areas that changed) and whole, since the start.
  uint64_t partialFrameCount() const { return partialFrames_; }
  uint64_t wholeFrameCount() const { return wholeFrames_; }
  // The draw items handed to the renderer in the last frame drawn.
  size_t drawnItemCount() const { return drawnItems_; }
  // How often the backdrop (what holds still on the map, kept between frames) was drawn, and
  // how many items it holds.
  uint64_t backdropDrawCount() const { return backdropDraws_; }
  // Off: every frame draws every item (a reference for tests).
  void setBackdropEnabled(bool on) {
    backdropOn_ = on;
    backdropValid_ = backdropValid_ && on;
  }
  size_t backdropItemCount() const { return backdropValid_ ? backdropItems_.size() : 0; }
  // How often the whole draw list was sorted (a moving walker or a new node must not cause one).
  uint64_t fullSortCount() const { return fullSorts_; }
  // How often the whole tree was walked to collect the lists (a scene load, a new canvas root;
  // not a node or component coming or going).
  uint64_t collectionCount() const { return collections_; }
  // Whether the lists kept in step with the tree equal a fresh collection of it, in the same
  // order (tests; logs the first difference).
  bool listsMatchTree();

 private:
  struct DrawItem {
    Drawable* d;
    Node* n;
    Node* clip;  // nearest clipping scroll view
    bool canvas;
    bool sprite;
    uint32_t seq;
    float z;
    int layer, order;  // copied before sorting
    // A sprite's bounds in its space (world or canvas units), kept until its node changes:
    // culling an item off screen reads only this list.
    RectF space{};
    uint8_t spaceState = 0;  // 0: to measure, 1: measured, 2: draws nothing
  };
  struct Press {
    int id = 0;
    Vec2 start{}, last{}, now{};
    Vec2 startWorld{};
    Vec2 cameraAtStart{};  // the camera's centre at the press
    double t0 = 0;
    float maxMoved = 0;
    NodeRef target;  // behaviours get pointer events here
    NodeRef button;
    NodeRef drag;  // node of the DragReceiver
    bool ui = false, dragging = false, panning = false, cancelled = false, longFired = false;
  };

  void applySceneLoad();
  void handleEvent(const HostEvent& e);
  void injectPointer(HostEvent::Type type, Vec2 px, int pointerId, float wheel = 0);
  void pointerDown(const HostEvent& e);
  void pointerMove(const HostEvent& e);
  void pointerUp(const HostEvent& e);
  void wheel(const HostEvent& e);
  void lifecycle(const HostEvent& e);
  void key(const HostEvent& e);
  void keyUp(const HostEvent& e);
  void scroll(const HostEvent& e);
  void pinch(const HostEvent& e);
  void padEvent(const HostEvent& e);
  // Once a frame: held pan keys, the sticks and the triggers, the hover.
  void hands(double dt);
  // What a click at px would tap (see hovered()).
  Node* clickTarget(Vec2 px);
  void setHovered(Node* n);
  void updateHover();
  // The pad's pointer moved (or snapped) to p: a mouse move there.
  void movePadPointer(Vec2 p);
  // Snaps the resting pad pointer onto the nearest thing that can be tapped.
  void snapPadPointer();
  // What the pad's pointer can go to now: the buttons and map objects a tap would reach, each
  // with its tap area (empty where it cannot be tapped) and the point a tap lands on.
  void padTargets(std::vector<RectF>& rects, std::vector<Vec2>& points);
  // A press of the d-pad: the pointer goes to the next thing that can be tapped that way.
  void stepPadPointer(Vec2 dir);
  // Whether the camera may move for input now: not locked, no dialog over the map.
  bool cameraFree();
  void releaseHeld();
  // Where clickIfReachable taps n, nullopt when the player could not tap it now.
  std::optional<Vec2> tapPoint(Node& n);
  // Lets go of every press without a click, as when the app loses focus.
  void cancelPresses();
  // Where a key zoom centres: the mouse when it is over the map view, else the view's middle.
  Vec2 keyFocusPx() const;
  void checkLongPresses();
  PointerEvent makeEvent(const Press& p) const;
  void deliver(Node* target, const std::function<void(Behaviour&)>& fn);
  void forLiveBehaviours(const std::function<void(Behaviour&)>& fn);
  void collectBehaviours();
  void prepareDrawList();
  // Takes what changed since the last drawn frame: whether anything on screen changed, the
  // areas that did (damage_) or the whole frame (wholeFrame_).
  bool takeDamage();
  void damageSubtree(Node& n, size_t& budget);
  // An area of the frame to draw again, output pixels.
  void addDamage(RectF px);
  // The pixels a draw item covers now (false: it draws nothing), for culling and damage.
  bool currentPx(DrawItem& it, RectF& out);
  // A sprite item's bounds in its space (measured once after its node changes); false: it draws
  // nothing.
  bool measureSpace(DrawItem& it);
  // A looping emitter whose particles could reach the view from where it stands.
  bool emitterNearView(const ParticleEmitter& e);
  bool drawnNow(const Drawable& d) const { return d.drawnEpoch_ == epoch_; }
  // Draws the frame: whole, or only the damaged areas over the last frame's pixels.
  void paint(bool partial);
  // What the frame's pixels depend on besides the items: the view and the colours under them.
  struct View {
    Affine world{};
    RectF viewport{};
    Vec2 output{};
    Color background{}, clear{};
    bool operator==(const View&) const = default;
  };
  bool inBackdrop(const Drawable& d) const {
    return backdropValid_ && d.backdropId_ == backdropId_;
  }
  // Whether the backdrop is good for this frame as this view shows the map, drawing it again
  // when one of its items changed, something that changed now reaches one drawn over it, the
  // view changed (not while the view moves: the map is then drawn in the frame) or items have
  // held still since that could join it.
  bool backdropReady(const View& view, bool letterbox, bool backgroundIsClear);
  // Whether a changed item not in the backdrop now reaches one drawn in front of it there.
  bool backdropOverlapped();
  // How many map items on screen have held still but are not in the backdrop.
  size_t settledOutside() const;
  // Draws item i of the list as the frame does, inside clip (output pixels).
  void drawItem(size_t i, const RectF& clip);
  // Moves one item whose layer or order changed to its place in the sorted list.
  void moveInDrawList(size_t i);
  // Moves several such items (depth changes too) to their places at once.
  void moveManyInDrawList(const std::vector<Drawable*>& moved);
  void collect(Node& n, bool canvas, Node* clip, uint32_t& seq);
  // After a re-collection: the previous order reused, new items inserted; false to sort.
  bool keepPreviousOrder();
  void syncOutputSize();
  // Gives each live dialog the largest fitScale() up to 1 at which what it shows stays inside
  // the window (engine_fit.cpp).
  void fitDialogs();
  // changes::TreeListener: a node's components leave the lists at once / join them at the next
  // prepareDrawList().
  void nodeLeft(Node& n) override;
  void nodeJoined(Node& n) override;
  // Removes the emptied slots and merges the joined nodes' components in order.
  void applyJoinsAndLeaves();
  // Tree (pre-order) position: whether component ca of a comes before cb of b, the scene before
  // the persistent root; a null component stands for the node itself.
  bool treeBefore(const Node* a, const Component* ca, const Node* b, const Component* cb) const;
  bool drawsBefore(const DrawItem& a, const DrawItem& b) const;
  float slopPx() const;
  bool subtreeBoundsPx(const Node& n, RectF& out);
  // A shaped tap node drawn (or outlined) at a world point.
  bool shapeHit(const Node& n, Vec2 world);
  Node* mapHitImpl(Vec2 px, const Node* except, bool withFallback);
  // Its position in the draw order: the larger, the more in front.
  long frontKey(const Node& n) const;

  RenderBackend& renderer_;
  AudioBackend* audio_;
  Camera camera_;
  TweenManager tweens_;
  InputConfig input_;
  SceneRegistry registry_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Scene> persistent_;
  std::optional<int> pendingLoad_;

  std::vector<HostEvent> events_;
  std::map<int, Press> presses_;
  std::map<int, Vec2> lastPointer_;
  bool pinching_ = false;
  float pinchDist_ = 0;
  Vec2 pinchMid_{};

  // Held camera keys, by direction (left, right, up, down): a tap moves at least the owed
  // pixels, a hold keeps moving with frame time.
  struct HeldPan {
    bool held = false;
    float owedPx = 0;
  };
  HeldPan heldPan_[4];
  NodeRef hovered_;
  double hoverSince_ = 0;
  bool mouseInside_ = false;
  PadConfig pad_;
  std::set<int> pads_;
  Vec2 padPointer_{};
  bool padPointerShown_ = false;
  Vec2 leftStick_{}, rightStick_{};
  float leftTrigger_ = 0, rightTrigger_ = 0;
  bool padMoving_ = false, padPressed_ = false;
  bool movingPad_ = false;  // the pointer move being handled comes from the pad

  std::vector<std::pair<int, std::function<void(const HostEvent&)>>> listeners_;
  int nextListener_ = 1;
  bool quit_ = false;

  std::vector<DrawItem> draw_;
  std::vector<const Drawable*> previous_;  // the last list's drawables, in order (compared only)
  std::vector<uint32_t> slots_, fresh_;
  std::vector<DrawItem> kept_;
  std::vector<ParticleEmitter*> emitters_;
  std::vector<NodeRef> canvasRoots_;
  std::vector<Node*> tapNodes_;
  uint64_t drawStructure_ = 0, drawOrder_ = 0, fullSorts_ = 0, collections_ = 0;
  std::vector<Behaviour*> behaviours_;  // live ones, collected with the draw list
  std::vector<NodeRef> joined_;         // nodes whose components join the lists
  bool leftSlots_ = false;              // draw_ or behaviours_ hold emptied slots

  bool renderEnabled_ = true, skipUnchanged_ = false;
  bool everDrawn_ = false;
  std::vector<RectF> damage_;  // areas of the frame to draw again, output pixels
  bool wholeFrame_ = true;     // or all of it
  std::vector<RectF> itemPx_;  // each draw item's pixels in the frame being drawn
  std::vector<uint8_t> itemShown_;
  Affine worldPx_{}, canvasPx_{};  // space to output pixels, for the frame being drawn
  RectF viewPx_{};                 // and the view's pixels
  float uiScale_ = 1;
  // What the dialogs' fits were last worked out for: the change counters, the canvas, the size.
  struct FitStamp {
    uint64_t visual = 0, structure = 0;
    RectF view{};
    float scale = 0;
    bool operator==(const FitStamp& o) const {
      return visual == o.visual && structure == o.structure && view.x == o.view.x &&
             view.y == o.view.y && view.w == o.view.w && view.h == o.view.h && scale == o.scale;
    }
  };
  FitStamp fitStamp_;
  uint64_t partialFrames_ = 0, wholeFrames_ = 0;
  uint32_t epoch_ = 1;  // a whole frame starts a new one: what it does not draw is not drawn
  size_t drawnItems_ = 0;
  // The backdrop: the items it holds, in order, and the view it was drawn for; the view of the
  // last frame painted (a view that changed since is moving).
  std::vector<Drawable*> backdropItems_;
  std::vector<Drawable*> touched_;  // drawables changed since the last frame painted
  std::vector<RectF> aheadPx_;      // while drawing the backdrop: items left out of it so far
  View backdropView_{}, lastView_{};
  bool backdropOn_ = true;
  bool backdropValid_ = false;
  bool backdropDirty_ = false;  // one of its items changed
  uint32_t backdropId_ = 0;
  double backdropAt_ = 0, refreshCheckAt_ = 0;
  size_t settledOutside_ = 0;  // when it was drawn
  uint64_t backdropDraws_ = 0;
  double time_ = 0, dt_ = 0;
  uint64_t frames_ = 0;
  bool ambientStep_ = true;
  int64_t ambientIndex_ = -1;
};

}  // namespace eng
