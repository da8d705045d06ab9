#pragma once
// Every text the player reads is looked up by key in the table of the chosen language.
// QenLanguage is the long-lived service holding that table; QenUILanguage keeps one label
// translated (also after a language change); UILanguage is the language picker.
//
// The service does not know the player document or the device itself: the game connects them
// through LanguageHost (see mmmSetHost), so this file depends on nothing but the engine's routines.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine.h"

namespace olv {

// The accepted language codes (lower case), in picker order.
inline constexpr std::array<const char*, 12> kLanguageCodes = {"en", "vn", "id", "in", "es", "it",
                                                               "tr", "ru", "fr", "de", "jp", "cn"};
bool isLanguageCode(const std::string& code);

// Reads a language file's text into `into`: each line split at every "="; a line with exactly
// two parts is an entry (key trimmed and lower-cased, text trimmed). Lines with no "=" or more
// than one are ignored. Existing keys are overwritten, others kept.
void parseLanguageText(const std::string& text, std::map<std::string, std::string>& into);

// Lookup form of a key: trimmed and lower-cased.
std::string languageKey(const std::string& key);

// What the service needs from the rest of the game.
struct LanguageHost {
  // The player document exists and has been handed over (GameData.isPlayerLoads).
  std::function<bool()> isPlayerLoaded;
  // PlayerInfo.mLanguage, read and written (only called while a player document exists).
  std::function<std::string()> playerLanguage;
  std::function<void(const std::string&)> setPlayerLanguage;
  // The first start's language: the device's two-letter region code (any case), which the
  // game reads as a language code where it is one; a desktop gives its language settings' code.
  std::function<std::string()> regionCode;
  // Text resource by path ("lg/vn"); nullopt when it does not exist.
  std::function<std::optional<std::string>(const std::string& path)> readText;
};

// Reads "lg/<code>" from <assetDir>/lg/<code>. Only the twelve accepted codes are files: any other
// path (a code from a tampered save, a path with "/" or "..") reads as missing.
std::function<std::optional<std::string>(const std::string&)> languageFileReader(
    std::string assetDir);

class QenLanguage : public eng::RoutineOwner {
 public:
  static QenLanguage* mIns;             // the single live service
  static std::string mLanguageDefault;  // the code used while no player document exists

  std::map<std::string, std::string> mLanguage;  // lower-case key -> text
  std::string mPathLoads = "lg/";

  // Connects the service to the player document and device. Kept across services.
  static void mmmSetHost(LanguageHost host);
  static const LanguageHost& host();

  // The first service becomes mIns; a later one is a duplicate (alive() false) and does nothing.
  QenLanguage();
  ~QenLanguage() override;
  bool alive() const { return mIns == this; }

  // Start: waits in steps of 0.5 s for the player hand-over, picks the language and loads it.
  void Start();

  // The chosen language code (see the property rules in the .cpp).
  static std::string mLanguagePath();
  static void mLanguagePath(const std::string& value);

  static std::string mmmTranslation(const std::string& mKey);

  // Language-change listeners; ignored (returning 0) while no service exists.
  static int mmmEventAdd(std::function<void()> callback);
  static void mmmEventSub(int handle);

  void mmmLanguageChange(const std::string& language);
  void mmmLanguageLoads();
  void LoadLocalizedText();

  // Runs the hand-over check once (what Start does every 0.5 s); true once the language loaded.
  bool mmmStartStep();

 private:
  eng::Routine waitForPlayer();
  void raiseEvents();

  std::map<int, std::function<void()>> events_;
  static int
      nextEvent_;  // shared, so a handle from an earlier service never names a later listener
  bool started_ = false;
};

// A view's hold on the language-change event: on() listens once, off() (or the end of the
// holder) stops listening.
class LanguageListener {
 public:
  LanguageListener() = default;
  LanguageListener(const LanguageListener&) = delete;
  LanguageListener& operator=(const LanguageListener&) = delete;
  ~LanguageListener() { off(); }
  void on(std::function<void()> callback) {
    if (!handle_) handle_ = QenLanguage::mmmEventAdd(std::move(callback));
  }
  void off() {
    if (handle_) QenLanguage::mmmEventSub(handle_);
    handle_ = 0;
  }

 private:
  int handle_ = 0;
};

// A label that shows the translation of its key and follows language changes.
class QenUILanguage {
 public:
  struct Label {
    std::function<std::string()> text;
    std::function<void(const std::string&)> setText;
  };

  std::string mKey;
  std::optional<Label> mTextComponent;
  std::string nameGo;                               // object name, for the warning
  std::function<std::optional<Label>()> findLabel;  // how to find the label when it is not set

  ~QenUILanguage();
  void OnEnable();
  void UpdateText();
  void OnDisable();

 private:
  int handle_ = 0;
};

// The language picker of the settings screen.
class UILanguage {
 public:
  std::vector<std::string> arrLanguegeCode;  // one code per button
  // Shows the selected (true) or unselected image on button i (arrSpriLanguage[i] = mSpr_On /
  // mSpr_Off).
  std::function<void(size_t i, bool selected)> setButtonImage;

  void mmmBtn(int i);
  void mmmImgLoads();
};

}  // namespace olv
