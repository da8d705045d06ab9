/*
 * Turns text keys into wording in the player's chosen language. Start polls until the player
 * document is present, settles on a language code, reads that code's file through the host's
 * readText, merges its entries into the service's table and then calls the change listeners,
 * through which labels fetch their text again. The service and the picker share one LanguageHost,
 * so mmmSetHost has to connect it before Start can get past its wait. Until a player is loaded,
 * the code is kept in mLanguageDefault.
 */
#include "core/localization.h"

#include <fstream>
#include <sstream>

#include "base/log.h"
#include "engine/engine.h"
#include "host/language_codes.h"

namespace olv {
namespace {

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && isSpace(s[b])) ++b;
  while (e > b && isSpace(s[e - 1])) --e;
  // For " a b " b stops at 1 and e at 4, giving "a b"; a blank string ends with b == e and gives
  // an empty one.
  return s.substr(b, e - b);
}

std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

LanguageHost& hostRef() {
  static LanguageHost h;
  return h;
}

bool hasPlayer() {
  const auto& h = hostRef();
  return h.isPlayerLoaded && h.isPlayerLoaded();
}

}  // namespace

bool isLanguageCode(const std::string& code) {
  for (const char* c : kLanguageCodes)
    if (code == c) return true;
  return false;
}

std::string languageKey(const std::string& key) { return lower(trim(key)); }

void parseLanguageText(const std::string& text, std::map<std::string, std::string>& into) {
  std::string body = text;
  // A byte-order mark would otherwise become part of the first key.
  if (body.rfind("\xEF\xBB\xBF", 0) == 0) body.erase(0, 3);
  std::istringstream in(body);
  std::string line;
  while (std::getline(in, line, '\n')) {
    size_t eq = line.find('=');
    // "a=b=c" is skipped whole, so a text cannot contain "=".
    if (eq == std::string::npos || line.find('=', eq + 1) != std::string::npos) continue;
    // trim also removes the carriage return left by Windows line ends. When a key occurs twice,
    // the later line wins.
    into[languageKey(line.substr(0, eq))] = trim(line.substr(eq + 1));
  }
}

std::function<std::optional<std::string>(const std::string&)> languageFileReader(
    std::string assetDir) {
  return [dir = std::move(assetDir)](const std::string& path) -> std::optional<std::string> {
    const std::string prefix = "lg/";
    if (path.rfind(prefix, 0) != 0 || !isLanguageCode(path.substr(prefix.size())))
      return std::nullopt;
    std::ifstream f(dir + "/" + path, std::ios::binary);
    if (!f) return std::nullopt;
    std::stringstream ss;
    // An empty file puts ss in a failed state, yet str() still gives "", so the file counts as
    // found with no entries.
    ss << f.rdbuf();
    return ss.str();
  };
}

QenLanguage* QenLanguage::mIns = nullptr;
std::string QenLanguage::mLanguageDefault;
int QenLanguage::nextEvent_ = 1;

void QenLanguage::mmmSetHost(LanguageHost host) { hostRef() = std::move(host); }
const LanguageHost& QenLanguage::host() { return hostRef(); }

QenLanguage::QenLanguage() {
  if (!mIns) mIns = this;
}

QenLanguage::~QenLanguage() {
  stopAllRoutines();
  if (mIns == this) mIns = nullptr;
}

void QenLanguage::Start() {
  if (!alive() || started_) return;
  started_ = true;
  startRoutine(waitForPlayer());
}

eng::Routine QenLanguage::waitForPlayer() {
  while (!mmmStartStep()) co_await eng::wait(0.5);
}

bool QenLanguage::mmmStartStep() {
  if (!hasPlayer()) return false;
  // The getter falls back to mLanguageDefault and stores it, so the region is asked only when both
  // are empty.
  if (mLanguagePath().empty()) {
    // The region stands in for the language: "vn" in Vietnam, "jp" in Japan, "us" elsewhere.
    const auto& h = hostRef();
    mLanguagePath(lower(h.regionCode ? h.regionCode() : std::string()));
  }
  // Must follow the region step: a region such as "us" is no accepted code, and this call replaces
  // it with "en".
  mmmLanguageLoads();
  return true;
}

std::string QenLanguage::mLanguagePath() {
  if (!hasPlayer()) return mLanguageDefault;
  auto& h = hostRef();
  std::string v = h.playerLanguage ? h.playerLanguage() : std::string();
  // Reading has a side effect: an empty player language is filled with the default, so a code set
  // before the player loaded is carried over.
  if (v.empty()) {
    if (h.setPlayerLanguage) h.setPlayerLanguage(mLanguageDefault);
    v = mLanguageDefault;
  }
  return v;
}

void QenLanguage::mLanguagePath(const std::string& value) {
  if (!hasPlayer()) {
    mLanguageDefault = value;
    return;
  }
  auto& h = hostRef();
  if (h.setPlayerLanguage) h.setPlayerLanguage(value);
  base::logDebug("QenLanguage mLanguagePath Set Value= " + value);
}

std::string QenLanguage::mmmTranslation(const std::string& mKey) {
  if (!mIns) {
    base::logWarning("Return Null ----- ");
    return mKey;
  }
  auto it = mIns->mLanguage.find(languageKey(mKey));
  if (it != mIns->mLanguage.end()) return it->second;
  base::logWarning("Translation not found for key: " + mKey);
  return mKey;
}

int QenLanguage::mmmEventAdd(std::function<void()> callback) {
  if (!mIns || !callback) return 0;
  int id = nextEvent_++;
  mIns->events_[id] = std::move(callback);
  return id;
}

void QenLanguage::mmmEventSub(int handle) {
  if (!mIns) return;
  mIns->events_.erase(handle);
}

void QenLanguage::raiseEvents() {
  // A listener may add or remove listeners while it runs.
  auto copy = events_;
  // Runs in order of registration, since handles grow. The count check skips a listener removed by
  // an earlier one; one added meanwhile waits for the next change.
  for (auto& [id, fn] : copy)
    if (events_.count(id)) fn();
}

void QenLanguage::mmmLanguageChange(const std::string& language) {
  mLanguagePath(language);
  base::logDebug("mmmLanguageChange " + language);
  base::logDebug("mmmLanguageChange File " + mPathLoads + language);
  const auto& h = hostRef();
  std::optional<std::string> text = h.readText ? h.readText(mPathLoads + language) : std::nullopt;
  if (!text) {
    // The code stays changed and the previous texts stay in place.
    base::logWarning("mmmLanguageChange file not found: " + language);
    return;
  }
  // Merged, never cleared: keys the new file lacks keep the previous language's text.
  parseLanguageText(*text, mLanguage);
  // The renderer draws the shared Han characters in this language's forms.
  if (eng::Engine* e = eng::Engine::current())
    e->renderer().setTextLanguage(host::isoOfGameLanguage(language));
  // Last, so that listeners calling mmmTranslation find the merged table.
  raiseEvents();
}

void QenLanguage::mmmLanguageLoads() {
  if (!isLanguageCode(mLanguagePath())) mLanguagePath("en");
  mmmLanguageChange(mLanguagePath());
}

void QenLanguage::LoadLocalizedText() { raiseEvents(); }

QenUILanguage::~QenUILanguage() { OnDisable(); }

void QenUILanguage::OnEnable() {
  if (!mTextComponent && findLabel) mTextComponent = findLabel();
  // The label's initial text serves as the key. It is taken once: on a second enable the label may
  // already show a translation, which would be the wrong key.
  if (mKey.empty() && mTextComponent && mTextComponent->text) mKey = mTextComponent->text();
  UpdateText();
  // The callback holds this, so the destructor has to unsubscribe. A 0 from a missing service lets
  // the next OnEnable try again.
  if (!handle_) handle_ = QenLanguage::mmmEventAdd([this] { UpdateText(); });
}

void QenUILanguage::UpdateText() {
  if (mTextComponent && mTextComponent->setText && !mKey.empty()) {
    mTextComponent->setText(QenLanguage::mmmTranslation(mKey));
  } else {
    base::logWarning("QenUILanguage  Error nameGo=" + nameGo);
  }
}

void QenUILanguage::OnDisable() {
  if (handle_) QenLanguage::mmmEventSub(handle_);
  handle_ = 0;
}

void UILanguage::mmmBtn(int i) {
  if (i < 0 || static_cast<size_t>(i) >= arrLanguegeCode.size()) return;
  const std::string& code = arrLanguegeCode[static_cast<size_t>(i)];
  const auto& h = hostRef();
  std::string current = hasPlayer() && h.playerLanguage ? h.playerLanguage() : std::string();
  if (lower(code) == lower(current)) return;
  // Stored here as well as through mmmLanguageChange, so the choice is kept when no service
  // exists.
  if (hasPlayer() && h.setPlayerLanguage) h.setPlayerLanguage(code);
  if (QenLanguage::mIns) QenLanguage::mIns->mmmLanguageChange(code);
  mmmImgLoads();
}

void UILanguage::mmmImgLoads() {
  if (!setButtonImage) return;
  const auto& h = hostRef();
  std::string current = lower(hasPlayer() && h.playerLanguage ? h.playerLanguage() : std::string());
  // Unselected buttons are set too, so the earlier highlight goes out.
  for (size_t i = 0; i < arrLanguegeCode.size(); ++i)
    setButtonImage(i, lower(arrLanguegeCode[i]) == current);
}

}  // namespace olv
