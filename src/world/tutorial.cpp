// The tutorial's machinery: the pointing hands, the start and the end, and the talk bubble.
#include "world/tutorial.h"

#include "base/log.h"
#include "core/localization.h"
#include "engine/components.h"
#include "engine/engine.h"
#include "state/game_data.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/manager.h"
#include "world/tutorial_steps.h"

namespace olv {
namespace {

// Moves the tutorial on by adding one HuongDan item to the ledger; with no player loaded it does
// nothing.
void addStep() {
  if (PlayerInfo* p = ctx::player()) p->mmmItemAdd(Items::HuongDan, 1);
}

// Where the hand goes on a control, from the control's centre (the hand's picture is centred
// there, its finger up and to the left). On a button that says something the text stays
// readable: a price button is touched on its icon, left of the price; a button with only a word
// near its lower right end, the hand hanging below. Other controls are touched in the middle.
eng::Vec3 handOn(const eng::Node& target) {
  bool saysSomething = false;
  for (size_t i = 0; i < target.childCount(); ++i)
    if (const eng::Node* c = target.child(i); c && c->label() && !c->label()->text().empty())
      saysSomething = true;
  if (!saysSomething) return {0, 0, 0};
  if (const eng::Node* icon = target.findChild("icon")) return {icon->position().x, 0, 0};
  // A little inside the edges, so the tap lands on the button.
  const float inset = 6.0f, fromEnd = 16.0f;
  const eng::Vec2 size = target.rectSize();
  return {size.x / 2 - fromEnd, -size.y / 2 + inset, 0};
}

}  // namespace

// --- Farm controller side ---------------------------------------------------------------------

void Manager::setShopScrolling(bool on) {
  eng::Node* shop = ui::find("DialogShop");
  if (!shop) return;
  // The walk reaches scroll views at whatever depth they sit under DialogShop, so the caller need
  // not know the dialog's layout.
  shop->walk([on](eng::Node& n) {
    if (auto* sv = n.get<eng::ScrollView>()) sv->setEnabled(on);
  });
}

// Puts the first hand on the shop button, which takes the counter from 1 to 2. The camera lock and
// the stopped shop scrolling last until XongHuongDan() or mmmBtnSkip() releases them.
void Manager::batdauhuongdan() {
  SinhBanTayCanvas(ui::find("btnShop"));
  LockCam();
  setShopScrolling(false);
}

// Either handle may give null, so this can be called with no hand showing or twice in a row. Both
// are emptied afterwards, ready for the next hand.
void Manager::mmmClearTutorial() {
  if (eng::Node* n = obj2.get()) n->destroy();
  if (eng::Node* n = obj.get()) n->destroy();
  obj = {};
  obj2 = {};
}

void Manager::SinhBanTayCanvas(eng::Node* target) {
  if (ctx::tutorialStep() <= 0) return;
  mmmClearTutorial();
  addStep();
  if (target) {
    // The highlight goes in first so the hand draws over it.
    const eng::Vec3 at = handOn(*target);
    obj2 = ui::instantiateUnder(target, hieuung);
    if (eng::Node* glow = obj2.get()) glow->setPosition(at);
    eng::Node* hand = ui::instantiateUnder(target, BanTay);
    if (hand) {
      hand->setScale(1.0f);
      hand->setPosition(at);
    }
    obj = hand;
  } else {
    base::logWarning("Manager SinhBanTayCanvas: no target for the hand");
  }
  base::logDebug(".. HuongDan= " + std::to_string(ctx::tutorialStep()));
}

void Manager::SinhBanTay(Vec2f pos) {
  if (ctx::tutorialStep() <= 0) return;
  mmmClearTutorial();
  addStep();
  eng::Node* parent = node()->scene() ? &node()->scene()->root() : node();
  if (eng::Node* hand = ui::instantiateUnder(parent, BanTayMap)) {
    hand->setWorldPosition({pos.x, pos.y, -8});
    obj = hand;
    // The step's camera move starts with the hand: until the camera has arrived the hand would
    // point at a place still sliding across the screen. Its picture waits (its scale and active
    // flag belong to its animation and to the steps that hide it for a moment).
    if (eng::Sprite* s = hand->sprite()) {
      s->setVisible(false);
      startRoutine(showHandOnArrival(hand));
    }
  }
  const int now = ctx::tutorialStep();
  base::logDebug(".. HuongDan= " + std::to_string(now));
  if (now == 8 && QenTutorialTalk::mIns) QenTutorialTalk::mIns->mmmChangeTextNext();
}

eng::Routine Manager::showHandOnArrival(eng::NodeRef hand) {
  co_await eng::nextFrame();
  co_await eng::waitUntil([] {
    eng::Engine* e = eng::Engine::current();
    return !e || !e->camera().moving();
  });
  if (eng::Node* n = hand.get())
    if (eng::Sprite* s = n->sprite()) s->setVisible(true);
}

// Swaps the current hand for the dragging one without moving the counter, since the drag belongs
// to the step already reached. The bubble follows that step: at 28 it shows "tutorial5", at 34 it
// hides.
void Manager::SinhBanTaykeo(eng::Node* target) {
  if (ctx::tutorialStep() <= 0) return;
  mmmClearTutorial();
  if (target) obj = ui::instantiateUnder(target, BanTaykeo);
  if (QenTutorialTalk::mIns) QenTutorialTalk::mIns->mmmChangeTextNext();
}

// Hands and shop scrolling are dealt with at once; the counter and the camera follow a second
// later in tutorialEndRoutine().
void Manager::XongHuongDan() {
  mmmClearTutorial();
  setShopScrolling(true);
  ThongBaoCanvas(QenLanguage::mmmTranslation("tutorial0"));
  startRoutine(tutorialEndRoutine());
}

eng::Routine Manager::tutorialEndRoutine() {
  co_await eng::wait(1.0);
  // Until this write the counter still reads as a running tutorial. The zero is also what makes
  // the talk bubble's update() switch its node off.
  if (PlayerInfo* p = ctx::player()) p->mmmItemSet(Items::HuongDan, 0);
  UnlockCam();
  // The hook goes first when one is set; the mUIDaily node is only the fallback, so the two never
  // open together.
  if (openDailyPopup)
    openDailyPopup();
  else if (mUIDaily)
    mUIDaily->setActive(true);
}

void Manager::btnNext() {
  if (!scrol) return;
  eng::Vec3 p = scrol->position();
  scrol->setPosition({p.x + 20, p.y, p.z});
}

void Manager::btnPre() {
  if (!scrol) return;
  eng::Vec3 p = scrol->position();
  scrol->setPosition({p.x - 20, p.y, p.z});
}

// --- Talk bubble ------------------------------------------------------------------------------

std::string QenTutorialTalk::textKeyForStep(int s) {
  // Steps that repeat an earlier action share its key: the shop opening for the house, the pen and
  // the mill (16, 26, 32) all give "tutorial16".
  switch (s) {
    case 2:
      return "tutorial2";
    case 3:
      return "tutorial3";
    case 4:
    case 7:
    case 18:
    case 28:
    case 34:
      return "tutorial4";
    case 5:
    case 19:
    case 29:
    case 35:
      return "tutorial5";
    case 6:
      return "tutorial6";
    case 8:
    case 30:
      return "tutorial81";
    case 9:
      return "tutorial9";
    case 10:
      return "tutorial10";
    case 11:
      return "tutorial11";
    case 12:
      return "tutorial12";
    case 13:
      return "tutorial13";
    case 14:
      return "tutorial14";
    case 15:
      return "tutorial15";
    case 16:
    case 26:
    case 32:
      return "tutorial16";
    case 17:
      return "tutorial17";
    case 20:
      return "tutorial20";
    case 21:
    case 22:
    case 23:
    case 24:
      return "tutorial21";
    case 25:
      return "tutorial25";
    case 27:
      return "tutorial27";
    case 31:
      return "tutorial31";
    case 33:
    case 36:
      return "tutorial33";
    case 37:
      return "tutorial37";
    case 38:
      return "tutorial38";
    case 39:
      return "tutorial39";
    // Step 1 and values outside the table land here; update() turns the empty key into a hidden
    // bubble.
    default:
      return {};
  }
}

void QenTutorialTalk::awake() {
  // A bubble that cannot claim the single instance stops here, with no skip listener added and no
  // child nodes looked up.
  if (!claimInstance(this)) return;
  isCheck = false;
  mID_HuongDan = 0;
  mTalk = node()->findChild("mTalk");
  mTextTalk = node()->find("mTextTalk");
  if (eng::Node* skip = node()->find("btnSkip"))
    if (skip->button()) skip->button()->addListener([this] { mmmBtnSkip(); });
  // Hides the mTalk child only. The node itself stays active until the tutorial is known to be
  // over.
  if (mTalk) mTalk->setActive(false);
}

void QenTutorialTalk::start() { startRoutine(waitForPlayer()); }

// Polls every half second until a player exists, because the step cannot be judged before the
// ledger is there. The first look comes after 0.5 s, not at once.
eng::Routine QenTutorialTalk::waitForPlayer() {
  do {
    co_await eng::wait(0.5);
  } while (!ctx::player());
  if (ctx::tutorialStep() <= 0) {
    node()->setActive(false);  // for good: the tutorial does not come back in this run
    co_return;
  }
  if (mTalk) mTalk->setActive(true);
  // Opens the gate for update(), which does nothing until then.
  isCheck = true;
}

// Follows the counter by comparing it with the last step handled, so code that moves the counter
// need not tell the bubble. The text is translated only when the step changes, not on each frame.
void QenTutorialTalk::update(double) {
  if (!isCheck) return;
  const int s = ctx::tutorialStep();
  if (s <= 0) {
    isCheck = false;
    node()->setActive(false);
    return;
  }
  if (s != mID_HuongDan) {
    mID_HuongDan = s;
    const std::string key = textKeyForStep(s);
    mmmChangeText(key.empty() ? std::string() : QenLanguage::mmmTranslation(key));
  }
}

void QenTutorialTalk::mmmChangeText(const std::string& text) {
  if (!mTalk) return;
  if (text.empty()) {
    mTalk->setActive(false);
    return;
  }
  mTalk->setActive(true);
  if (eng::Label* l = mTextTalk ? mTextTalk->label() : nullptr) {
    // Set with each new text, so a language changed during the tutorial reaches the bubble with
    // the next step.
    l->setLanguage(QenLanguage::mLanguagePath());
    l->setText(text);
  }
}

void QenTutorialTalk::mmmChangeTextNext() {
  const int s = ctx::tutorialStep();
  // The special text stands for this step: the per-frame check must not put the step's
  // ordinary text back over it on the next frame.
  mID_HuongDan = s;
  // These texts differ from the ordinary ones: at 18 textKeyForStep() gives "tutorial4", here the
  // bubble says "tutorial5".
  if (s == tut::kEmptyPlotTapped)
    mmmChangeText(QenLanguage::mmmTranslation("tutorial82"));
  else if (s == tut::kHouseBought || s == tut::kPenDragged)
    mmmChangeText(QenLanguage::mmmTranslation("tutorial5"));
  else
    mmmChangeText({});
}

// Releases what the normal end releases, but without the one second wait, the closing notice or
// the daily popup. Clearing isCheck first keeps update() out. The scrolling call is static, so it
// works even when no Manager exists.
void QenTutorialTalk::mmmBtnSkip() {
  isCheck = false;
  if (mTalk) mTalk->setActive(false);
  Manager* m = Manager::instance;
  if (m) m->mmmClearTutorial();
  Manager::setShopScrolling(true);
  if (PlayerInfo* p = ctx::player()) p->mmmItemSet(Items::HuongDan, 0);
  if (m) m->UnlockCam();
  node()->setActive(false);
}

}  // namespace olv
