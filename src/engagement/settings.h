#pragma once
// Settings and audio: the background music, the ambience loop and the sound effects, the
// settings dialog with its music and sound switches (kept in the store keys "music" and
// "sound"), the reminder and spend-confirmation switches, the language picker and flag, the
// farm's backups, the named sound effects every feature plays, and the exit dialog.
#include <functional>
#include <string>

#include "core/localization.h"
#include "engine/audio.h"
#include "engine/behaviour.h"
#include "ui/spend_confirm.h"

namespace olv {

// Clip id and volume of each named effect, by its index in the effect list.
struct EffectClip {
  const char* clip;
  float volume;
};
inline constexpr int kEffectCount = 19;
const EffectClip& effectClip(int index);

// Wires the named button under root to play the click and then run fn.
void onClickWithSound(eng::Node* root, const char* name, std::function<void()> fn);

class Slider;

class btnSetting : public eng::Behaviour {
 public:
  static btnSetting* instance;
  std::string typeName() const override { return "btnSetting"; }
  void configure(eng::TemplateArgs& args) override;
  void awake() override;
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  // While open: the interface size shown follows a window resized under it.
  void update(double dt) override;

  void Open();
  void close();
  bool isOpen() const;
  void battatBgMusic();
  void battatSound();
  // Reminders off cancels the pending ones; on schedules them again.
  void battatReminders();
  // The spend question cycles: from 10 coins, every spend, never.
  void battatConfirmSpend();
  void showSpendQuestion();
  static const char* spendQuestionKey(ui::SpendQuestion q);
  void mmmUIReloads();
  void modialogThoat();
  void thoat();
  void dong();
  // Quit was chosen: the farewell shows until the game ends.
  bool leaving() const;

  // The named effects.
  void SoundVatnuoi(int i);
  void quaLevel();
  void Carstart();
  void Carend();
  void thuHoach();
  void hoanthanhnv();
  void morongdat();
  void xaynha();
  void click();
  void nhamoi();
  void nhamayxay();
  void siloAndcomposer();
  void Fire();
  void napthuyen();
  void playEffect(int index);

  std::string musicClip = "music/farm";
  std::vector<std::string> soundrandom{"amb/amb_0", "amb/amb_1", "amb/amb_2", "amb/amb_3"};
  std::string On = "ui/btn_green";
  std::string Off = "ui/btn_red";
  eng::Node *DialogSetting = nullptr, *mDim = nullptr, *btnMusic = nullptr, *btnSound = nullptr;
  eng::Node *txtMusic = nullptr, *txtSound = nullptr, *flag = nullptr;
  eng::Node *btnReminders = nullptr, *btnConfirmSpend = nullptr;
  Slider *sliderMusic = nullptr, *sliderSound = nullptr;
  UILanguage picker;  // the twelve flag buttons
  std::vector<eng::Node*> languageButtons;
  eng::Node* dialogthoatgame = nullptr;

 private:
  eng::Routine ambienceLoop();
  eng::Routine leave();
  eng::NodeRef leaving_;  // the farewell over the exit panel
  void showSwitch(eng::Node* sw, eng::Node* text, bool on);
  // The sliders and the percent on the buttons beside them, and the audio, from the store.
  void showVolumes();
  void showInterfaceScale();
  void applyVolumes();
  void showLanguages();
  eng::TaskId ambience_ = 0;
  int scaleShown_ = 0;
  int langHandle_ = -1;
};

// Shows the player's language flag in the settings dialog.
class UISetting : public eng::Behaviour {
 public:
  std::string typeName() const override { return "UISetting"; }
  void onEnable() override;
};

}  // namespace olv
