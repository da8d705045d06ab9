/*
 * Drives the settings dialog and plays the game's music, ambience and sound effects. awake() finds
 * the controls and wires them, start() connects the outside sound hooks and the exit panel, and
 * onEnable() starts the music and the ambience routine. Most controls store a value first and then
 * redraw from what is stored, so mmmUIReloads() can rebuild the dialog at any time, as it does
 * after a language change. Leaving the game also runs through here: a save, a question, a
 * farewell, a second save and the quit request.
 */
#include "engagement/settings.h"

#include <tuple>

#include "buildings/outside_calls.h"
#include "content/catalog.h"
#include "core/localization.h"
#include "engagement/notifications_manager.h"
#include "engagement/popups.h"
#include "engagement/shortcuts_dialog.h"
#include "engagement/statistics_view.h"
#include "engagement/ui_backups.h"
#include "engine/engine.h"
#include "engine/templates.h"
#include "host/kv_store.h"
#include "host/services.h"
#include "state/game_data.h"
#include "state/player_info.h"
#include "state/store_keys.h"
#include "ui/interface_scale.h"
#include "ui/slider.h"
#include "ui/sound.h"
#include "ui/widgets.h"
#include "world/game_context.h"
#include "world/hud_actions.h"
#include "world/manager.h"

namespace olv {

namespace {
// The position is the effect's number: playEffect() is called with fixed indices, from 0 to 5 for
// animals up to 18 for the boat. Inserting or reordering entries shifts the sounds unless the
// callers further down change too.
constexpr EffectClip kEffects[kEffectCount] = {
    {"sfx/animal_0", 0.7f}, {"sfx/animal_1", 0.7f},    {"sfx/animal_2", 0.7f},
    {"sfx/animal_3", 0.7f}, {"sfx/animal_4", 0.7f},    {"sfx/animal_5", 0.7f},
    {"sfx/levelup", 1.0f},  {"sfx/truck_start", 1.0f}, {"sfx/truck_end", 1.0f},
    {"sfx/harvest", 0.5f},  {"sfx/mission", 0.7f},     {"sfx/land", 0.7f},
    {"sfx/build", 0.7f},    {"sfx/click", 0.7f},       {"sfx/new_building", 0.7f},
    {"sfx/mill", 0.7f},     {"sfx/silo", 0.7f},        {"sfx/fire", 0.7f},
    {"sfx/boat", 0.7f}};

// Null while no engine is running, so callers check the result before using it.
eng::AudioBackend* audio() {
  auto* e = eng::Engine::current();
  return e ? e->audio() : nullptr;
}
// The comfort switches are on until the player turns them off.
bool comfortOn(const char* key) { return keys::readIntKey(key) != 0; }
// Writes the 1 or 0 that comfortOn() reads back and flushes the store right away.
void storeSwitch(const char* key, bool on) {
  keys::setIntKey(key, on ? 1 : 0);
  host::store().flush();
}
constexpr const char* kFlagOn = "ui/tab_on";
constexpr const char* kFlagOff = "ui/tab_off";
}  // namespace

// The instance is looked up at the press, not at wiring time, so fn still runs, without a sound,
// when no btnSetting exists.
void onClickWithSound(eng::Node* root, const char* name, std::function<void()> fn) {
  ui::onClick(root, name, [fn = std::move(fn)] {
    if (btnSetting::instance) btnSetting::instance->click();
    fn();
  });
}

const EffectClip& effectClip(int index) {
  // An index outside the table, such as -1 or kEffectCount, gives entry 13, the click, instead of
  // reading past the array.
  return kEffects[index < 0 || index >= kEffectCount ? 13 : index];
}

btnSetting* btnSetting::instance = nullptr;

void btnSetting::configure(eng::TemplateArgs& args) {
  musicClip = args.getString("musicBG", musicClip);
  // The built-in list stays in place unless the template names its own.
  if (args.has("soundrandom")) soundrandom = args.getStringList("soundrandom");
  On = args.getString("On", On);
  Off = args.getString("Off", Off);
}

void btnSetting::awake() {
  instance = this;
  DialogSetting = ui::child(node(), "DialogSetting");
  mDim = ui::child(node(), "dim");
  btnMusic = ui::child(DialogSetting, "btnMusic");
  btnSound = ui::child(DialogSetting, "btnSound");
  txtMusic = ui::child(btnMusic, "txt");
  txtSound = ui::child(btnSound, "txt");
  // Each entry holds the address of a slider field, so one loop body fills both fields and binds
  // each slider to its own volume setter.
  for (auto [slider, name, set] : {std::tuple{&sliderMusic, "sliderMusic", &ui::setMusicVolume},
                                   {&sliderSound, "sliderSound", &ui::setSoundVolume}}) {
    eng::Node* n = ui::child(DialogSetting, name);
    *slider = n ? n->get<Slider>() : nullptr;
    if (*slider)
      (*slider)->onChange = [this, set](int v) {
        set(v);
        // Both calls read the volume back from ui, so they must come after set(v).
        showVolumes();
        applyVolumes();
      };
  }
  flag = ui::child(DialogSetting, "flag");
  ui::onClick(DialogSetting, "btnMusic", [this] { battatBgMusic(); });
  ui::onClick(DialogSetting, "btnSound", [this] {
    battatSound();
    // The click comes after the switch so that it plays at the new setting: heard when sound was
    // just turned on, muted when it was turned off.
    click();
  });
  btnReminders = ui::child(DialogSetting, "btnReminders");
  btnConfirmSpend = ui::child(DialogSetting, "btnConfirmSpend");
  onClickWithSound(DialogSetting, "btnReminders", [this] { battatReminders(); });
  onClickWithSound(DialogSetting, "btnConfirmSpend", [this] { battatConfirmSpend(); });
  onClickWithSound(DialogSetting, "btnBackup", [this] {
    close();
    if (UIBackups::instance) UIBackups::instance->backUp();
  });
  onClickWithSound(DialogSetting, "btnRestore", [this] {
    close();
    if (UIBackups::instance) UIBackups::instance->open();
  });
  for (const char* code : kLanguageCodes) {
    // The size before the push is the index of the new code: the third code gets 2. The button is
    // pushed even when it is null, so both lists stay in step and picker index i means the same
    // language in each.
    const int i = static_cast<int>(picker.arrLanguegeCode.size());
    picker.arrLanguegeCode.push_back(code);
    eng::Node* b = ui::child(DialogSetting, ("lang_" + std::string(code)).c_str());
    languageButtons.push_back(b);
    if (eng::Button* btn = b ? b->button() : nullptr)
      btn->addListener([this, i] {
        click();
        picker.mmmBtn(i);
      });
  }
  picker.setButtonImage = [this](size_t i, bool selected) {
    // The picker supplies the index, so it is checked against the button list before use.
    eng::Node* b = i < languageButtons.size() ? languageButtons[i] : nullptr;
    if (eng::Sprite* s = b ? b->sprite() : nullptr) s->setTexture(selected ? kFlagOn : kFlagOff);
    ui::show(ui::child(b, "tick"), selected);
  };
  onClickWithSound(DialogSetting, "btnStats", [] {
    if (UIStatistics::instance) UIStatistics::instance->Open();
  });
  for (auto [name, dir] : {std::pair{"btnScaleDown", -1}, {"btnScaleUp", 1}})
    onClickWithSound(DialogSetting, name, [this, dir] {
      // From the size the player sees: smaller always shows at once.
      ui::setInterfaceScale(ui::nextInterfaceScale(ui::interfaceScaleInForce(), dir));
      showInterfaceScale();
    });
  onClickWithSound(DialogSetting, "btnClose", [this] { close(); });
  onClickWithSound(DialogSetting, "btnShortcuts", [] {
    if (DialogShortcuts::instance) DialogShortcuts::instance->Open();
  });
  onClickWithSound(DialogSetting, "btnNotify", [this] {
    close();
    if (UIRequest::mIns) UIRequest::mIns->mmmShow();
  });
  onClickWithSound(DialogSetting, "btnQuit", [this] {
    close();
    modialogThoat();
  });
  ui::show(DialogSetting, false);
  ui::show(mDim, false);
}

void btnSetting::start() {
  // These callbacks go through the static instance and capture nothing, so none of them holds a
  // pointer to a destroyed object.
  setHudAction("btnSetting", [] {
    if (instance) instance->Open();
  });
  outside().soundXayNha = [] {
    if (instance) instance->xaynha();
  };
  outside().soundNhaMoi = [] {
    if (instance) instance->nhamoi();
  };
  outside().soundClick = [] {
    if (instance) instance->click();
  };
  outside().soundThuHoach = [] {
    if (instance) instance->thuHoach();
  };
  // The exit panel the back key opens is this dialog: leaving shows the farewell and waits.
  // Built during the scene's start walk, the farewell joins the panel only after it: it is
  // hidden through the node made, not looked up among the panel's children.
  dialogthoatgame = ui::find("ExitPanel");
  eng::Node* leaving = dialogthoatgame ? dialogthoatgame->findChild("Leaving") : nullptr;
  // A panel that already has a farewell keeps it; a new one is made only when none is found.
  if (dialogthoatgame && !leaving)
    leaving = ui::instantiateUnder(dialogthoatgame, "dialogs/leaving");
  if (leaving) leaving->setActive(false);
  leaving_ = eng::NodeRef(leaving);
  // Drops the listeners a button already has, so that a press runs only the function given here. A
  // path that leads to no button is skipped.
  auto rebind = [](const char* path, std::function<void()> fn) {
    if (eng::Node* n = ui::find(path); n && n->button()) {
      n->button()->removeAllListeners();
      n->button()->addListener(std::move(fn));
    }
  };
  rebind("ExitPanel/dialog/btnYes", [this] {
    click();
    thoat();
  });
  rebind("ExitPanel/dialog/btnNo", [this] {
    click();
    dong();
  });
}

void btnSetting::onEnable() {
  if (auto* a = audio()) a->play(eng::AudioChannel::Music, musicClip, true);
  // Runs after the music starts and ends in applyVolumes(), which puts the stored volume and mute
  // state on the channel.
  mmmUIReloads();
  // A negative handle means not subscribed and a zero ambience_ means no routine, so enabling
  // again adds neither a second listener nor a second loop.
  if (langHandle_ < 0) langHandle_ = QenLanguage::mmmEventAdd([this] { mmmUIReloads(); });
  if (!ambience_) ambience_ = startRoutine(ambienceLoop());
}

void btnSetting::onDisable() {
  if (ambience_) stopRoutine(ambience_);
  ambience_ = 0;
  if (langHandle_ >= 0) QenLanguage::mmmEventSub(langHandle_);
  // Back to the unsubscribed mark, so the next onEnable() subscribes again.
  langHandle_ = -1;
}

void btnSetting::onDestroy() {
  if (instance != this) return;
  instance = nullptr;
  clearHudAction("btnSetting");
  // The sound seams check the instance, so they fall silent with it.
}

void btnSetting::update(double) {
  // The size in force can change by other means than the two buttons; comparing it with the last
  // one drawn limits the redraw to real changes.
  if (isOpen() && ui::interfaceScaleInForce() != scaleShown_) showInterfaceScale();
}

bool btnSetting::isOpen() const { return DialogSetting && DialogSetting->activeSelf(); }

void btnSetting::Open() {
  // While the tutorial runs, the player gets a message and the dialog stays shut, with the camera
  // left unlocked.
  if (ctx::tutorialRuns()) {
    if (Manager* m = Manager::instance) m->ThongBaoCanvas(ui::tr("tutorial1"));
    return;
  }
  ui::show(mDim, true);
  ui::show(DialogSetting, true);
  mmmUIReloads();
  if (Manager* m = Manager::instance) m->LockCam();
}

// Undoes the camera lock taken in Open(). Hide the dialog through this method, because hiding the
// nodes alone would leave the camera locked.
void btnSetting::close() {
  ui::show(DialogSetting, false);
  ui::show(mDim, false);
  if (Manager* m = Manager::instance) m->UnlockCam();
}

void btnSetting::showSwitch(eng::Node* sw, eng::Node* text, bool on) {
  // The members On and Off are texture names, while the quoted words in the next line are
  // translation keys; changing one does not change the other.
  if (eng::Sprite* s = sw ? sw->sprite() : nullptr) s->setTexture(on ? On : Off);
  ui::setTranslatedText(text, on ? "On" : "Off");
}

void btnSetting::showLanguages() {
  ItemAssets* a = GameData::AssetData();
  for (size_t i = 0; i < languageButtons.size(); ++i) {
    auto f = a ? a->mmmArrFlagGet(picker.arrLanguegeCode[i]) : std::nullopt;
    if (eng::Sprite* s = f ? ui::sprite(languageButtons[i], "flag") : nullptr) s->setTexture(*f);
  }
  picker.mmmImgLoads();
  // The flag node's UISetting picks its texture in onEnable(), so calling that directly makes it
  // follow a language change while it is already enabled.
  if (flag)
    for (const auto& c : flag->components())
      if (auto* u = dynamic_cast<UISetting*>(c.get())) u->onEnable();
}

// Called on enabling, on opening and on each language change, so whatever text the dialog
// translates must be set from here.
void btnSetting::mmmUIReloads() {
  showVolumes();
  showInterfaceScale();
  showSwitch(btnReminders, ui::child(btnReminders, "txt"), comfortOn(keys::kReminders));
  showSpendQuestion();
  showLanguages();
  applyVolumes();
}

// The size in force; smaller and larger are greyed at the ends.
void btnSetting::showInterfaceScale() {
  // Remembering the drawn size is what stops update() from redrawing on every frame.
  const int shown = scaleShown_ = ui::interfaceScaleInForce();
  ui::setLabelText(ui::child(DialogSetting, "txtScale"), std::to_string(shown) + "%");
  const bool smaller = shown > ui::kScaleSteps[0];
  // Asking for the next size up and getting the same one back means there is no larger step.
  const bool larger = ui::nextInterfaceScale(shown, 1) != shown;
  for (auto [name, can] : {std::pair{"btnScaleDown", smaller}, {"btnScaleUp", larger}})
    if (eng::Sprite* sp = ui::sprite(DialogSetting, name))
      sp->setTexture(can ? "ui/btn_blue" : "ui/btn_disabled");
}

void btnSetting::applyVolumes() {
  eng::AudioBackend* a = audio();
  if (!a) return;
  const int music = ui::musicVolume(), sound = ui::soundVolume();
  // Volumes are whole percentages, so 40 becomes 0.4.
  a->setVolume(eng::AudioChannel::Music, static_cast<float>(music) / 100.0f);
  a->setMuted(eng::AudioChannel::Music, music == 0);
  a->setMuted(eng::AudioChannel::Ambience, music == 0);
  // Effects are only muted here, because their volume depends on the clip and is set in
  // playEffect(). The ambience follows the music setting and gets its volume in ambienceLoop().
  a->setMuted(eng::AudioChannel::Effects, sound == 0);
}

void btnSetting::showVolumes() {
  const int music = ui::musicVolume(), sound = ui::soundVolume();
  if (sliderMusic) sliderMusic->setValue(music);
  if (sliderSound) sliderSound->setValue(sound);
  for (auto [button, text, v] :
       {std::tuple{btnMusic, txtMusic, music}, {btnSound, txtSound, sound}}) {
    // A volume of 0 shows the off texture, whether the slider or the button caused it.
    if (eng::Sprite* sp = button ? button->sprite() : nullptr) sp->setTexture(v > 0 ? On : Off);
    ui::setLabelText(text, std::to_string(v) + "%");
  }
}

// The buttons beside the sliders switch the sound off and back on at its last volume.
void btnSetting::battatBgMusic() {
  keys::setIntKey(keys::kMusic, ui::musicVolume() > 0 ? 0 : 1);
  showVolumes();
  applyVolumes();
  click();
}

void btnSetting::battatSound() {
  keys::setIntKey(keys::kSound, ui::soundVolume() > 0 ? 0 : 1);
  showVolumes();
  applyVolumes();
}

void btnSetting::battatReminders() {
  const bool on = !comfortOn(keys::kReminders);
  // Must be stored before the manager is called: mmmRequestAndroid() reads the same key and would
  // cancel the reminders if it still found the old value.
  storeSwitch(keys::kReminders, on);
  showSwitch(btnReminders, ui::child(btnReminders, "txt"), on);
  if (NotificationsManager* n = NotificationsManager::instance) {
    if (on)
      n->mmmRequestAndroid();
    else
      n->cancelReminders();
  }
}

void btnSetting::battatConfirmSpend() {
  // Each press moves on to the next choice, and the button is then redrawn from the stored one.
  ui::setSpendQuestion(ui::nextSpendQuestion(ui::spendQuestion()));
  showSpendQuestion();
}

const char* btnSetting::spendQuestionKey(ui::SpendQuestion q) {
  switch (q) {
    case ui::SpendQuestion::Never:
      return "spendnever";
    case ui::SpendQuestion::Every:
      return "spendevery";
    case ui::SpendQuestion::FromTen:
      // Leaves the switch for the return below, which also serves a value that matches no case.
      break;
  }
  return "spendfrom10";
}

void btnSetting::showSpendQuestion() {
  const ui::SpendQuestion q = ui::spendQuestion();
  if (eng::Sprite* s = btnConfirmSpend ? btnConfirmSpend->sprite() : nullptr)
    s->setTexture(q == ui::SpendQuestion::Never ? Off : On);
  ui::setTranslatedText(ui::child(btnConfirmSpend, "txt"), spendQuestionKey(q));
}

eng::Routine btnSetting::ambienceLoop() {
  while (true) {
    co_await eng::wait(static_cast<double>(host::random().range(7, 14)));
    // Goes back to the wait at the top, so an empty list does not make the loop spin.
    if (soundrandom.empty()) continue;
    if (auto* a = audio()) {
      // Set before each clip because applyVolumes() only mutes this channel; a changed music
      // volume therefore reaches the ambience with its next clip.
      a->setVolume(eng::AudioChannel::Ambience, static_cast<float>(ui::musicVolume()) / 100.0f);
      a->play(eng::AudioChannel::Ambience,
              soundrandom[static_cast<size_t>(
                  host::random().range(0, static_cast<int>(soundrandom.size())))],
              false);
    }
  }
}

void btnSetting::modialogThoat() {
  if (dialogthoatgame) {
    // Saves before the question appears, so progress is stored even if the game is closed while
    // the panel is open.
    GameData::mmmSave();
    dialogthoatgame->setActive(true);
  }
}

bool btnSetting::leaving() const {
  // The reference yields null when there is no farewell node, which counts as not leaving.
  eng::Node* n = leaving_.get();
  return n && n->activeSelf();
}

void btnSetting::thoat() {
  // While the farewell shows, another press on yes is ignored and does not start a second leave().
  if (leaving()) return;
  ui::show(ui::child(dialogthoatgame, "dialog"), false);  // the farewell replaces the question
  if (eng::Node* n = leaving_.get()) n->setActive(true);
  startRoutine(leave());
}

eng::Routine btnSetting::leave() {
  // Gives the player time to see the farewell. The save after it catches whatever changed since
  // the one made when the panel opened.
  co_await eng::wait(1.5);
  GameData::mmmSave();
  if (auto* e = eng::Engine::current()) e->requestQuit();
}

void btnSetting::dong() { ui::show(dialogthoatgame, false); }

void btnSetting::playEffect(int index) {
  const EffectClip& c = effectClip(index);
  if (auto* a = audio()) {
    // The clip's own level is scaled by the player's volume: harvest at 0.5 with sound at 80 plays
    // at 0.4. It is set again for each effect because they all share one channel.
    a->setVolume(eng::AudioChannel::Effects,
                 c.volume * static_cast<float>(ui::soundVolume()) / 100.0f);
    a->play(eng::AudioChannel::Effects, c.clip, false);
  }
}

// Numbers outside 0 to 5 fall back to the first animal; passed on unchanged, 7 would play the
// truck start.
void btnSetting::SoundVatnuoi(int i) { playEffect(i >= 0 && i <= 5 ? i : 0); }
// This and the methods below pass fixed positions in kEffects, so they must change together with
// the table.
void btnSetting::quaLevel() { playEffect(6); }
void btnSetting::Carstart() { playEffect(7); }
void btnSetting::Carend() { playEffect(8); }
void btnSetting::thuHoach() { playEffect(9); }
void btnSetting::hoanthanhnv() { playEffect(10); }
void btnSetting::morongdat() { playEffect(11); }
void btnSetting::xaynha() { playEffect(12); }
void btnSetting::click() { playEffect(13); }
void btnSetting::nhamoi() { playEffect(14); }
void btnSetting::nhamayxay() { playEffect(15); }
void btnSetting::siloAndcomposer() { playEffect(16); }
void btnSetting::Fire() { playEffect(17); }
void btnSetting::napthuyen() { playEffect(18); }

void UISetting::onEnable() {
  PlayerInfo* p = GameData::mPlayer();
  ItemAssets* a = GameData::AssetData();
  // Until both the player and the catalog are there, the sprite keeps its current texture; the
  // next onEnable() tries again.
  if (!p || !a) return;
  if (auto f = a->mmmArrFlagGet(p->mLanguage))
    if (eng::Sprite* s = node()->sprite()) s->setTexture(*f);
}

}  // namespace olv
