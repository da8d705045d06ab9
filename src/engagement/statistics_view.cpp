/*
 * Counts the time played on the farm and shows the running totals in a panel. Each frame adds its
 * duration to the statistics model while the game is in front and the farm scene is active, and an
 * open panel is refilled about once a second from the same model. The panel shares a parent node
 * with the settings dialog, and opening or closing it swaps the two.
 */
#include "engagement/statistics_view.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "core/app_state.h"
#include "core/formats.h"
#include "engagement/settings.h"
#include "model/statistics.h"
#include "ui/widgets.h"

namespace olv {

UIStatistics* UIStatistics::instance = nullptr;

void UIStatistics::awake() {
  instance = this;
  panel_ = ui::child(node(), "DialogStats");
  onClickWithSound(panel_, "btnClose", [this] { Close(); });
  ui::show(panel_, false);
}

void UIStatistics::onDestroy() {
  if (instance == this) instance = nullptr;
}

void UIStatistics::onApplicationPause(bool paused) { paused_ = paused; }
void UIStatistics::onApplicationFocus(bool focused) { unfocused_ = !focused; }

void UIStatistics::update(double dt) {
  // Pause and focus are tracked apart, so regaining one does not restart the clock while the other
  // is still lost.
  if (paused_ || unfocused_ || activeSceneIndex() != kSceneFarm) return;
  model::stats::addPlayTime(dt);
  // The time played ticks on while the panel is open.
  if (isOpen() && (sinceShown_ += dt) >= 1.0) show();
}

bool UIStatistics::isOpen() const { return panel_ && panel_->activeSelf(); }

// The panel takes the settings' place while it is open, and gives it back.
void UIStatistics::Open() {
  ui::show(ui::child(node(), "DialogSetting"), false);
  ui::show(panel_, true);
  show();
}

void UIStatistics::Close() {
  ui::show(panel_, false);
  ui::show(ui::child(node(), "DialogSetting"), true);
}

std::string UIStatistics::dayText(int64_t day) {
  using namespace std::chrono;
  // A day the store holds past the calendar's years shows as its last day.
  constexpr int64_t kLastDay = 2932896;  // 9999-12-31
  // The clamp also lifts negative days to 0. Day 0 gives 1970-01-01 and day 31 gives 1970-02-01.
  const year_month_day d{sys_days{days{std::clamp<int64_t>(day, 0, kLastDay)}}};
  // Ten characters and the terminator fit, since the clamp keeps the year at four digits.
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(d.year()),
                static_cast<unsigned>(d.month()), static_cast<unsigned>(d.day()));
  return buf;
}

// Reads the totals once, so the rows of one refresh agree with each other. A negative best day
// means there is none yet and shows as a dash.
void UIStatistics::show() {
  sinceShown_ = 0;
  const model::stats::Totals t = model::stats::read();
  auto set = [this](const char* name, const std::string& text) {
    ui::setLabelText(ui::child(panel_, name), text);
  };
  set("txtStatDays", std::to_string(t.days));
  set("txtStatTime", mmmTimeDisplay(std::chrono::milliseconds(t.seconds * 1000)));
  set("txtStatHarvested", std::to_string(t.harvested));
  set("txtStatMade", std::to_string(t.made));
  set("txtStatOrders", std::to_string(t.orders));
  set("txtStatBoats", std::to_string(t.boats));
  set("txtStatUsdEarned", std::to_string(t.usdEarned));
  set("txtStatUsdSpent", std::to_string(t.usdSpent));
  set("txtStatCoinEarned", std::to_string(t.coinEarned));
  set("txtStatCoinSpent", std::to_string(t.coinSpent));
  set("txtStatBestDay", t.bestDay < 0
                            ? std::string("-")
                            : std::to_string(t.bestDayUsd) + "  (" + dayText(t.bestDay) + ")");
}

}  // namespace olv
