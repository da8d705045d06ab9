/*
 * Checks how the desktop host works out region, language and per-user folders from environment
 * variables, and what a device remembers between starts. The environment tests share a fixture
 * that puts the variables back afterwards, so they can set and unset them step by step, with later
 * checks building on values left by earlier ones. The device tests work in temporary folders and
 * compare the device's answers with what lies on disk.
 */
#include "host/desktop_device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/log.h"
#include "support/saved_env.h"
#include "support/temp_dir.h"

namespace {

TEST(DesktopDevice, RegionFromLocaleNames) {
  // The region is the territory after the underscore, lower-cased, with any encoding or modifier
  // cut off: zh_CN.GB2312 gives cn. A name without a territory, or with digits for one as in
  // es_419, gives an empty string.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"vi_VN.UTF-8", "vn"},
      {"ja_JP", "jp"},
      {"en_US", "us"},
      {"de_DE@euro", "de"},
      {"zh_CN.GB2312", "cn"},
      {"C", ""},
      {"POSIX", ""},
      {"en", ""},
      {"C.UTF-8", ""},
      {"sr_RS@latin", "rs"},
      {"", ""},
      {"es_419", ""},
  };
  for (const auto& [locale, region] : cases)
    EXPECT_EQ(host::regionFromLocale(locale), region) << locale;
}

// Restores the locale variables a test changes.
struct LocaleEnv : ::testing::Test {
  // gtest builds a new fixture for each test, so the values are saved before the body runs and put
  // back after it. A test that sets a further variable needs it listed here, or the change leaks
  // into later tests.
  olvtest::SavedEnv saved{"LANGUAGE",      "LC_ALL",          "LC_MESSAGES",    "LANG",
                          "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "HOME"};
  static void set(const char* k, const char* v) { olvtest::SavedEnv::set(k, v); }
};

TEST_F(LocaleEnv, RegionFollowsLcAllThenLcMessagesThenLang) {
  set("LC_ALL", "ja_JP.UTF-8");
  set("LC_MESSAGES", "de_DE.UTF-8");
  set("LANG", "vi_VN.UTF-8");
  // All three variables are set here; each step below takes the leading one out of play and
  // uncovers the next.
  EXPECT_EQ(host::regionFromEnvironment(), "jp");
  set("LC_ALL", nullptr);
  EXPECT_EQ(host::regionFromEnvironment(), "de");
  set("LC_MESSAGES", "C");  // names no territory: the next variable decides
  EXPECT_EQ(host::regionFromEnvironment(), "vn");
  set("LANG", nullptr);
  set("LC_MESSAGES", nullptr);
  EXPECT_EQ(host::regionFromEnvironment(), "us");
}

TEST_F(LocaleEnv, DataDirFollowsXdgElseHome) {
  // The per-user folder is created on the way, so the homes are temporary folders.
  olvtest::TempDir xdg, home;
  set("XDG_DATA_HOME", xdg.path().c_str());
  EXPECT_EQ(host::defaultDataDir(), xdg.path() + "/olvarin");
  set("XDG_DATA_HOME", nullptr);
  set("HOME", home.path().c_str());
  const std::string inHome = home.path() + "/.local/share/olvarin";
  EXPECT_EQ(host::defaultDataDir(), inHome);
  // Only the path was asked for, so finding the folder shows that the call made it, missing
  // parents included.
  EXPECT_TRUE(std::filesystem::is_directory(inHome));
  set("XDG_DATA_HOME", "relative/path");  // not absolute: ignored
  EXPECT_EQ(host::defaultDataDir(), inHome);
}

TEST_F(LocaleEnv, FirstStartLanguageFollowsLanguageThenTheLocaleThenTheRegion) {
  struct Case {
    const char *language, *lcAll, *lcMessages, *lang, *want;
  };
  // The region decides only where no variable names a language the game speaks.
  const Case cases[] = {
      {nullptr, nullptr, nullptr, "en_IN.UTF-8", "en"},
      {nullptr, nullptr, nullptr, "en_DE.UTF-8", "en"},
      {nullptr, nullptr, nullptr, "fr_CA.UTF-8", "fr"},
      {nullptr, nullptr, nullptr, "es_US.UTF-8", "es"},
      {nullptr, nullptr, nullptr, "de_AT.UTF-8", "de"},
      {nullptr, nullptr, nullptr, "hi_IN", "in"},
      {nullptr, nullptr, nullptr, "ja_JP.UTF-8", "jp"},
      {nullptr, nullptr, nullptr, "zh_TW.UTF-8", "cn"},
      {nullptr, nullptr, nullptr, "vi_VN", "vn"},
      {nullptr, nullptr, nullptr, "pt_BR.UTF-8", "br"},  // no Portuguese: the region, then English
      {nullptr, nullptr, nullptr, "pl_DE.UTF-8", "de"},
      {"ja:en", nullptr, nullptr, "en_US.UTF-8", "jp"},
      {"pt_BR:fr", nullptr, nullptr, "en_US.UTF-8", "fr"},  // the first spoken of the list
      {"pt", nullptr, nullptr, "de_DE.UTF-8", "de"},
      {nullptr, "ru_RU.UTF-8", "de_DE.UTF-8", "it_IT.UTF-8", "ru"},
      {nullptr, nullptr, "tr_TR.UTF-8", "it_IT.UTF-8", "tr"},
      {"", "", "", "id_ID.UTF-8", "id"},  // empty variables are unset ones
      {nullptr, nullptr, nullptr, "C.UTF-8", "us"},
  };
  // Each row sets all four variables, null meaning unset, so nothing carries over from the row
  // before.
  for (const Case& c : cases) {
    set("LANGUAGE", c.language);
    set("LC_ALL", c.lcAll);
    set("LC_MESSAGES", c.lcMessages);
    set("LANG", c.lang);
    // A spoken language beats the territory: en_IN gives en, not in. Polish is not spoken, so
    // pl_DE falls to its territory, de. C.UTF-8 names neither and ends at the default region, us.
    EXPECT_EQ(host::languageFromEnvironment(), c.want)
        << (c.language ? c.language : "-") << " " << (c.lang ? c.lang : "-");
  }
}

TEST_F(LocaleEnv, ConfigAndStateFoldersFollowXdgElseHome) {
  set("HOME", "/home/player");
  set("XDG_CONFIG_HOME", nullptr);
  set("XDG_STATE_HOME", nullptr);
  // Only the returned strings are compared, so these made-up homes need not exist.
  EXPECT_EQ(host::defaultConfigDir(), "/home/player/.config/olvarin");
  EXPECT_EQ(host::defaultStateDir(), "/home/player/.local/state/olvarin");
  set("XDG_CONFIG_HOME", "/xdg/config");
  set("XDG_STATE_HOME", "/xdg/state");
  EXPECT_EQ(host::defaultConfigDir(), "/xdg/config/olvarin");
  EXPECT_EQ(host::defaultStateDir(), "/xdg/state/olvarin");
  set("XDG_CONFIG_HOME", "relative");
  set("XDG_STATE_HOME", "relative");
  EXPECT_EQ(host::defaultConfigDir(), "/home/player/.config/olvarin");
  EXPECT_EQ(host::defaultStateDir(), "/home/player/.local/state/olvarin");
}

TEST(DesktopDevice, IdIsGeneratedOnceAndKeptInTheDataFolder) {
  olvtest::TempDir dir;
  std::string first;
  {
    // The block ends this device before the file is read and a second device is opened, so the
    // match below rests on what was stored.
    host::DesktopDevice d(dir.path());
    first = d.uniqueId();
    // xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx, lower-case hex, y one of 8, 9, a, b.
    ASSERT_EQ(first.size(), 36u) << first;
    for (size_t i = 0; i < first.size(); ++i) {
      // Groups of 8, 4, 4, 4 and 12 digits put the dashes at 8, 13, 18 and 23.
      if (i == 8 || i == 13 || i == 18 || i == 23)
        EXPECT_EQ(first[i], '-') << first;
      else
        EXPECT_NE(std::string("0123456789abcdef").find(first[i]), std::string::npos) << first;
    }
    // Index 14 opens the third group and holds the UUID version; index 19 opens the fourth, whose
    // top two bits are fixed at 10, which leaves 8, 9, a or b.
    EXPECT_EQ(first[14], '4') << first;
    EXPECT_NE(std::string("89ab").find(first[19]), std::string::npos) << first;
    EXPECT_EQ(d.uniqueId(), first);
  }
  std::ifstream in(dir.file("device-id"));
  std::string stored;
  std::getline(in, stored);
  EXPECT_EQ(stored, first);
  host::DesktopDevice again(dir.path());
  EXPECT_EQ(again.uniqueId(), first);
  EXPECT_NE(host::newDeviceId(), first);
}

TEST(DesktopDevice, OverridesAndSettings) {
  olvtest::TempDir dir;
  host::DesktopDevice d(dir.path());
  // Set before the first uniqueId() call, so the file check below can show that no id was
  // generated and stored.
  d.overrideUniqueId("test-device");
  d.overrideRegion("vn");
  EXPECT_EQ(d.uniqueId(), "test-device");
  EXPECT_EQ(d.regionCode(), "vn");
  EXPECT_FALSE(std::ifstream(dir.file("device-id")).good());  // an override writes nothing
  EXPECT_EQ(d.packageId(), "com.olvarin.farm");
  EXPECT_EQ(d.installerId(), "");
  d.setScreenSize({1920, 1080});
  EXPECT_EQ(d.screenSize().width, 1920);
  bool applied = false;
  d.onKeepAwakeChanged([&](bool on) { applied = on; });
  d.setKeepAwake(true);
  EXPECT_TRUE(d.keepAwake());
  EXPECT_TRUE(applied);
}

TEST(DesktopDevice, EnsureDirCreatesNestedFolders) {
  olvtest::TempDir dir;
  std::string error;
  EXPECT_TRUE(host::ensureDir(dir.file("a/b/c"), error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("a/b/c")));
  std::ofstream(dir.file("plain")) << "x";
  // A plain file stands where a parent folder is needed, so creation must fail and the error must
  // name the path.
  EXPECT_FALSE(host::ensureDir(dir.file("plain/sub"), error));
  EXPECT_NE(error.find("plain/sub"), std::string::npos);
}

}  // namespace
