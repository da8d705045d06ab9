#pragma once
// The desktop's answers to the game's device questions.
#include <functional>
#include <optional>
#include <string>

#include "host/device.h"

namespace host {

// The per-user data folder (SDL's preference path): $XDG_DATA_HOME/olvarin, else
// ~/.local/share/olvarin. SDL creates it on the way.
std::string defaultDataDir();
// The XDG base folders of the game: settings of this device (the window) in
// $XDG_CONFIG_HOME/olvarin (~/.config/olvarin), the log in $XDG_STATE_HOME/olvarin
// (~/.local/state/olvarin). A relative XDG value is ignored, as the XDG rules say.
std::string defaultConfigDir();
std::string defaultStateDir();
// Creates the folder (and its parents) if needed; false with a message on failure.
bool ensureDir(const std::string& dir, std::string& error);

// Two-letter lower-case region from a locale name ("vi_VN.UTF-8" -> "vn"); empty when the name
// carries no territory ("C", "POSIX", "en").
std::string regionFromLocale(const std::string& locale);
// The region from LC_ALL, LC_MESSAGES, LANG (the first that names a territory), else "us".
std::string regionFromEnvironment();
// The game's language code ("en", "vn", "jp", ...) for a locale's language ("ja_JP.UTF-8",
// "ja", "pt_BR"); empty when the game does not speak it.
std::string gameLanguageOfLocale(const std::string& locale);
// The language a first start speaks: the first of LANGUAGE's list the game speaks, else the
// language of the locale in force (LC_ALL, else LC_MESSAGES, else LANG), else the region
// (which the game reads as a language where it names one: "vn", "jp", "de"; else English).
std::string languageFromEnvironment();

class DesktopDevice final : public Device {
 public:
  explicit DesktopDevice(std::string dataDir, std::string packageId = "");

  // Generated once (random, UUID-like) and kept in the file "device-id" in the data folder.
  std::string uniqueId() override;
  std::string regionCode() override;
  std::string packageId() override { return packageId_; }
  std::string installerId() override { return installerId_; }
  ScreenSize screenSize() override { return screen_; }
  void setKeepAwake(bool on) override;

  // Overrides from the command line (--device-id, --region).
  void overrideUniqueId(std::string id) { idOverride_ = std::move(id); }
  void overrideRegion(std::string region) { regionOverride_ = std::move(region); }
  void setInstallerId(std::string id) { installerId_ = std::move(id); }
  void setScreenSize(ScreenSize s) { screen_ = s; }
  bool keepAwake() const { return keepAwake_; }
  // The window layer applies keep-awake to the real screen through this.
  void onKeepAwakeChanged(std::function<void(bool)> fn) { keepAwakeFn_ = std::move(fn); }

 private:
  std::string dataDir_;
  std::string packageId_;
  std::string installerId_;
  std::optional<std::string> idOverride_;
  std::optional<std::string> regionOverride_;
  std::string id_;
  ScreenSize screen_;
  bool keepAwake_ = false;
  std::function<void(bool)> keepAwakeFn_;
};

// A fresh random identifier in the form xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx.
std::string newDeviceId();

}  // namespace host
