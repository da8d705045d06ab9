/*
 * Checks the language service, the labels that follow it and the picker that changes it. World
 * stands in for the player, the device region and the files: connect() installs it as the host,
 * and the service reads and writes through those callbacks. A language change saves the code,
 * reads the file of that code under lg, merges its texts and then tells the listeners. The live
 * service is held in the static mIns; without one, lookups return their key, so tests create a
 * QenLanguage before translating.
 */
#include "core/localization.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "base/log.h"

namespace olv {
namespace {

// A player document, a device region and language files, all in memory.
struct World {
  bool loaded = true;
  std::string language;
  std::string region = "us";
  std::map<std::string, std::string> files;
  std::vector<std::string> reads;

  void connect() {
    // The default is static and would otherwise carry over from the test before.
    QenLanguage::mLanguageDefault.clear();
    LanguageHost h;
    // The callbacks capture this, so the World must stay in place and outlive the host; TearDown
    // removes the host before world is destroyed.
    h.isPlayerLoaded = [this] { return loaded; };
    h.playerLanguage = [this] { return language; };
    h.setPlayerLanguage = [this](const std::string& v) { language = v; };
    h.regionCode = [this] { return region; };
    h.readText = [this](const std::string& path) -> std::optional<std::string> {
      // Recorded before the lookup, so a request for a missing file counts as a read too.
      reads.push_back(path);
      auto it = files.find(path);
      if (it == files.end()) return std::nullopt;
      return it->second;
    };
    QenLanguage::mmmSetHost(std::move(h));
  }
};

// Collects warnings and lines the service logs.
struct LogSpy {
  std::vector<std::string> lines;
  int id;
  LogSpy() {
    base::logToStderr(false);
    id = base::logListen([this](std::string_view l, base::LogLevel) { lines.emplace_back(l); });
  }
  // The listener captures this, so it has to be removed before lines is destroyed.
  ~LogSpy() {
    base::logUnlisten(id);
    base::logToStderr(true);
  }
  // Compares whole lines, which is why some tests accept a line with or without the "warning: "
  // prefix.
  bool has(const std::string& s) const {
    return std::find(lines.begin(), lines.end(), s) != lines.end();
  }
};

class Localization : public ::testing::Test {
 protected:
  void SetUp() override {
    world.files["lg/en"] = "hello=Hello\nbye=Goodbye\n";
    world.files["lg/vn"] = "hello=Xin chào\nbye=Tạm biệt\nonlyvn=Chỉ có tiếng Việt\n";
    world.connect();
  }
  void TearDown() override { QenLanguage::mmmSetHost({}); }
  World world;
  LogSpy log;
};

TEST_F(Localization, FileLinesAreTrimmedLowerCasedAndNeedExactlyOneEquals) {
  world.files["lg/en"] =
      "\xEF\xBB\xBF"
      "first=First line after a byte-order mark\n"
      "  Notenoughcoin   =   Not enough coins!   \r\n"
      "a=b=c\n"
      "no equals sign here\n"
      "EMPTY=\n"
      "tabbed\t=\tText with tabs\t\n";
  QenLanguage lang;
  lang.mmmLanguageChange("en");
  struct Case {
    const char* key;
    const char* text;
  } cases[] = {
      {"NOTENOUGHCOIN ", "Not enough coins!"},
      {"notenoughcoin", "Not enough coins!"},
      {"first", "First line after a byte-order mark"},
      {"tabbed", "Text with tabs"},
      {"empty", ""},
      {"a", "a"},  // the line with two "=" is ignored: the key comes back
  };
  // An entry with an empty text is found and gives "", whereas a missing key gives the key itself.
  for (const auto& c : cases) EXPECT_EQ(QenLanguage::mmmTranslation(c.key), c.text) << c.key;
  EXPECT_EQ(lang.mLanguage.count("a"), 0u);
  EXPECT_EQ(lang.mLanguage.count("no equals sign here"), 0u);
}

TEST_F(Localization, AMissingKeyComesBackUnchangedWithAWarning) {
  QenLanguage lang;
  lang.mmmLanguageChange("en");
  // This one is found, not missing: the key is lower-cased to hello, whose text happens to be
  // Hello. The next key has no entry and returns with its space and capitals untouched.
  EXPECT_EQ(QenLanguage::mmmTranslation("Hello"), "Hello");
  EXPECT_EQ(QenLanguage::mmmTranslation(" Unknown Key"), " Unknown Key");
  EXPECT_TRUE(log.has("warning: Translation not found for key:  Unknown Key") ||
              log.has("Translation not found for key:  Unknown Key"));
}

TEST_F(Localization, WithoutTheServiceLookupsReturnTheKey) {
  EXPECT_EQ(QenLanguage::mmmTranslation("hello"), "hello");
  EXPECT_TRUE(log.has("Return Null ----- "));
  EXPECT_EQ(QenLanguage::mmmEventAdd([] {}), 0);
}

TEST_F(Localization, ChangingLanguageKeepsTextsTheNewFileLacks) {
  QenLanguage lang;
  lang.mmmLanguageChange("vn");
  EXPECT_EQ(QenLanguage::mmmTranslation("hello"), "Xin chào");
  // The new file is merged over the loaded texts: hello is replaced, onlyvn stays because lg/en
  // has no such key.
  lang.mmmLanguageChange("en");
  EXPECT_EQ(QenLanguage::mmmTranslation("hello"), "Hello");
  EXPECT_EQ(QenLanguage::mmmTranslation("onlyvn"), "Chỉ có tiếng Việt");
  EXPECT_EQ(world.language, "en");
}

TEST_F(Localization, AMissingFileStillChangesTheCodeAndKeepsTheTexts) {
  QenLanguage lang;
  lang.mmmLanguageChange("vn");
  int events = 0;
  // Added after the first load, so events counts only the change to de; a failed read notifies
  // nobody.
  QenLanguage::mmmEventAdd([&] { ++events; });
  lang.mmmLanguageChange("de");
  EXPECT_EQ(world.language, "de");
  EXPECT_EQ(QenLanguage::mmmTranslation("hello"), "Xin chào");
  EXPECT_EQ(events, 0);
  EXPECT_TRUE(log.has("mmmLanguageChange file not found: de"));
  EXPECT_TRUE(log.has("mmmLanguageChange de"));
  EXPECT_TRUE(log.has("mmmLanguageChange File lg/de"));
}

TEST_F(Localization, StartPicksTheSavedLanguageOrTheRegion) {
  world.files["lg/id"] = "hello=Halo\n";
  world.files["lg/jp"] = "hello=こんにちは\n";
  world.files["lg/fr"] = "hello=Bonjour\n";
  struct Case {
    const char* saved;
    const char* region;
    const char* language;
    const char* hello;
  } cases[] = {
      {"", "US", "en", "Hello"},     // "us" is no language: English
      {"", "ID", "id", "Halo"},      // Indonesia
      {"", "vn", "vn", "Xin chào"},  // the region code is the language code
      {"", "JP", "jp", "こんにちは"},
      {"fr", "VN", "fr", "Bonjour"},  // a saved choice wins over the region
      {"xx", "VN", "en", "Hello"},    // an unknown saved code becomes English
  };
  for (const auto& c : cases) {
    // Each start writes its choice back to the player, so language is set anew per case. The
    // service ends with each pass, which frees mIns for the next one.
    world.language = c.saved;
    world.region = c.region;
    QenLanguage lang;
    EXPECT_TRUE(lang.mmmStartStep());
    EXPECT_EQ(world.language, c.language) << c.saved << "/" << c.region;
    EXPECT_EQ(QenLanguage::mmmTranslation("hello"), c.hello) << c.saved << "/" << c.region;
  }
}

TEST_F(Localization, StartWaitsForThePlayerHandOver) {
  eng::Scheduler s;
  // Start launches a routine on the current scheduler, so one must be set first.
  eng::Scheduler::setCurrent(&s);
  world.loaded = false;
  world.region = "vn";
  {
    QenLanguage lang;
    lang.Start();
    for (int i = 0; i < 10; ++i) s.tick(0.25);
    EXPECT_TRUE(lang.mLanguage.empty());
    EXPECT_TRUE(world.reads.empty());
    world.loaded = true;
    s.tick(0.25);
    s.tick(0.25);
    EXPECT_EQ(world.language, "vn");
    EXPECT_EQ(QenLanguage::mmmTranslation("bye"), "Tạm biệt");
    EXPECT_FALSE(lang.hasRoutines());
  }
  // The inner block has ended the service by now, and the pointer is cleared before s is
  // destroyed.
  eng::Scheduler::setCurrent(nullptr);
}

TEST_F(Localization, WithoutAPlayerTheCodeLivesInTheDefault) {
  world.loaded = false;
  // With an argument mLanguagePath stores the code, without one it returns it. While no player is
  // loaded the static default holds the value; later the getter itself copies that default into an
  // empty saved language.
  QenLanguage::mLanguagePath("vn");
  EXPECT_EQ(QenLanguage::mLanguageDefault, "vn");
  EXPECT_EQ(QenLanguage::mLanguagePath(), "vn");
  EXPECT_TRUE(world.language.empty());
  // Once the player exists, an empty saved language takes the default.
  world.loaded = true;
  EXPECT_EQ(QenLanguage::mLanguagePath(), "vn");
  EXPECT_EQ(world.language, "vn");
  QenLanguage::mLanguagePath("en");
  EXPECT_TRUE(log.has("QenLanguage mLanguagePath Set Value= en"));
}

TEST_F(Localization, OnlyTheFirstServiceLives) {
  auto first = std::make_unique<QenLanguage>();
  QenLanguage second;
  EXPECT_TRUE(first->alive());
  EXPECT_FALSE(second.alive());
  EXPECT_EQ(QenLanguage::mIns, first.get());
  first.reset();
  EXPECT_EQ(QenLanguage::mIns, nullptr);
}

TEST_F(Localization, ListenersRunAfterEachLoadUntilRemoved) {
  QenLanguage lang;
  int calls = 0;
  int id = QenLanguage::mmmEventAdd([&] { ++calls; });
  lang.mmmLanguageChange("vn");
  lang.LoadLocalizedText();
  EXPECT_EQ(calls, 2);
  QenLanguage::mmmEventSub(id);
  lang.mmmLanguageChange("en");
  EXPECT_EQ(calls, 2);
}

TEST_F(Localization, ALabelTranslatesItsKeyAndFollowsChanges) {
  QenLanguage lang;
  lang.mmmLanguageChange("en");
  std::string shown = "hello";  // no key authored: the label's own text is the key
  QenUILanguage label;
  label.nameGo = "txtHello";
  label.findLabel = [&] {
    return std::optional<QenUILanguage::Label>(
        QenUILanguage::Label{[&] { return shown; }, [&](const std::string& t) { shown = t; }});
  };
  // The original text is kept in mKey before the translation replaces it, so a later change still
  // looks up hello and not the text then on screen.
  label.OnEnable();
  EXPECT_EQ(label.mKey, "hello");
  EXPECT_EQ(shown, "Hello");
  lang.mmmLanguageChange("vn");
  EXPECT_EQ(shown, "Xin chào");
  label.OnDisable();
  lang.mmmLanguageChange("en");
  EXPECT_EQ(shown, "Xin chào");
}

TEST_F(Localization, ALabelWithoutKeyOrTextWarnsAndKeepsItsText) {
  QenLanguage lang;
  std::string shown;
  // Counts writes, because writing an empty text would leave shown unchanged and go unnoticed.
  int sets = 0;
  QenUILanguage label;
  label.nameGo = "txtEmpty";
  label.mTextComponent = QenUILanguage::Label{[&] { return shown; },
                                              [&](const std::string& t) {
                                                ++sets;
                                                shown = t;
                                              }};
  label.OnEnable();
  EXPECT_EQ(sets, 0);
  EXPECT_TRUE(log.has("warning: QenUILanguage  Error nameGo=txtEmpty") ||
              log.has("QenUILanguage  Error nameGo=txtEmpty"));
}

TEST_F(Localization, ThePickerChangesOnlyToAnotherLanguage) {
  QenLanguage lang;
  world.language = "EN";
  UILanguage picker;
  picker.arrLanguegeCode = {"en", "vn", "jp"};
  std::vector<bool> images(3, false);
  picker.setButtonImage = [&](size_t i, bool on) { images[i] = on; };
  picker.mmmBtn(0);  // same code in another case: nothing
  EXPECT_TRUE(world.reads.empty());
  EXPECT_EQ(world.language, "EN");
  // The index picks both the code and the button: the code is saved, its file loaded, and only
  // that button's image is switched on.
  picker.mmmBtn(1);
  EXPECT_EQ(world.language, "vn");
  EXPECT_EQ(QenLanguage::mmmTranslation("hello"), "Xin chào");
  EXPECT_EQ(images, (std::vector<bool>{false, true, false}));
}

TEST(LanguageFiles, OnlyTheTwelveCodesAreRead) {
  // Reads the real assets. lg/keys.txt lies in the same folder and is still refused, since the
  // name must be one of the language codes; the path with ".." fails the same rule.
  auto read = languageFileReader(OLV_ASSET_DIR);
  EXPECT_TRUE(read("lg/vn").has_value());
  EXPECT_FALSE(read("lg/xx").has_value());
  EXPECT_FALSE(read("lg/../content/nongsan.json").has_value());
  EXPECT_FALSE(read("lg/keys.txt").has_value());
  EXPECT_FALSE(read("content/nongsan.json").has_value());
}

}  // namespace
}  // namespace olv
