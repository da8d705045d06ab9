/*
 * Keeps a schedule of reminders in memory and mirrors it to a JSON file. The constructor loads the
 * file; after that memory leads, and a change to the schedule rewrites the whole file through
 * write(), or waits for endBatch() while a batch is open. Channels stay in memory only. New
 * reminders are appended unsorted, so lists are sorted by fire time as they are read or handed
 * out.
 */
#include "host/notification_file.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "base/log.h"
#include "host/atomic_file.h"

namespace host {

namespace {
Notifications*& current() {
  static Notifications* n = nullptr;
  return n;
}

// Stable, so reminders with equal fire times keep their order in the list.
void sortByFireTime(std::vector<Notification>& list) {
  std::stable_sort(list.begin(), list.end(), [](const Notification& a, const Notification& b) {
    return a.fireLocalMs < b.fireLocalMs;
  });
}
}  // namespace

Notifications* notifications() { return current(); }
void setNotifications(Notifications* n) { current() = n; }

FileNotifications::FileNotifications(std::string path) : path_(std::move(path)) {
  scheduled_ = readNotificationFile(path_);
}

void FileNotifications::requestPermission(std::function<void(bool)> answer) {
  // A desktop has nothing to ask: reminders are only listed.
  if (answer) answer(true);
}

void FileNotifications::cancelAllScheduled() {
  scheduled_.clear();
  write();
}

void FileNotifications::deleteChannel(const std::string& id) {
  std::erase_if(channels_, [&](const NotificationChannel& c) { return c.id == id; });
}

// Registering an id again replaces the earlier channel, so ids stay unique.
void FileNotifications::registerChannel(const NotificationChannel& channel) {
  deleteChannel(channel.id);
  channels_.push_back(channel);
}

void FileNotifications::send(const Notification& n) {
  scheduled_.push_back(n);
  write();
}

std::vector<Notification> FileNotifications::pending() const {
  std::vector<Notification> out = scheduled_;
  sortByFireTime(out);
  return out;
}

// A fire time equal to nowLocalMs is due: of 1000, 2000 and 3000, a call at 2000 takes the first
// two. With none due the file is left alone.
std::vector<Notification> FileNotifications::takeDue(int64_t nowLocalMs) {
  std::vector<Notification> due;
  for (const Notification& n : scheduled_)
    if (n.fireLocalMs <= nowLocalMs) due.push_back(n);
  if (due.empty()) return due;
  std::erase_if(scheduled_, [&](const Notification& n) { return n.fireLocalMs <= nowLocalMs; });
  write();
  sortByFireTime(due);
  return due;
}

void FileNotifications::endBatch() {
  // Must drop before write(), which returns at once while the flag is set.
  batch_ = false;
  write();
}

void FileNotifications::write() {
  if (batch_) return;
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& n : scheduled_)
    list.push_back({{"channel", n.channel},
                    {"title", n.title},
                    {"text", n.text},
                    {"smallIcon", n.smallIcon},
                    {"largeIcon", n.largeIcon},
                    {"fireLocalMs", n.fireLocalMs}});
  nlohmann::ordered_json doc = {{"notifications", list}};
  std::string error;
  // Invalid UTF-8 is replaced, as dump() would otherwise throw. A failed write is only logged; the
  // list stays in memory and the next write() tries all of it again.
  if (!writeFileAtomically(
          path_, doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n", error))
    base::logWarning("Notifications: cannot keep the schedule in " + path_ + ": " + error);
}

std::vector<Notification> readNotificationFile(const std::string& path) {
  std::vector<Notification> out;
  std::ifstream in(path, std::ios::binary);
  if (!in) return out;
  std::stringstream ss;
  ss << in.rdbuf();
  // With exceptions off, broken JSON gives a discarded value, which is no object and so ends in
  // the warning below.
  const nlohmann::json doc = nlohmann::json::parse(ss.str(), nullptr, false);
  if (!doc.is_object() || !doc.contains("notifications") || !doc["notifications"].is_array()) {
    base::logWarning("Notifications: unreadable schedule " + path + ", starting empty");
    return out;
  }
  auto str = [](const nlohmann::json& o, const char* k) {
    return o.contains(k) && o[k].is_string() ? o[k].get<std::string>() : std::string();
  };
  for (const auto& e : doc["notifications"]) {
    // A bad entry is skipped and the rest kept; only the fire time is required.
    if (!e.is_object() || !e.contains("fireLocalMs") || !e["fireLocalMs"].is_number_integer())
      continue;
    Notification n;
    n.channel = str(e, "channel");
    n.title = str(e, "title");
    n.text = str(e, "text");
    n.smallIcon = str(e, "smallIcon");
    n.largeIcon = str(e, "largeIcon");
    // 9223372036854775808 would turn negative as int64_t and be due at once, so larger values are
    // capped.
    n.fireLocalMs = e["fireLocalMs"].is_number_unsigned() &&
                            e["fireLocalMs"].get<uint64_t>() > uint64_t(INT64_MAX)
                        ? INT64_MAX
                        : e["fireLocalMs"].get<int64_t>();
    out.push_back(std::move(n));
  }
  sortByFireTime(out);
  return out;
}

// Seconds round down, also before 1970: -1 ms gives second -1, shown as 1969-12-31 23:59.
std::string notificationLine(const Notification& n) {
  // Local time is already in the value: format it as UTC to show it as the device sees it.
  const int64_t secs = n.fireLocalMs / 1000 - (n.fireLocalMs % 1000 < 0 ? 1 : 0);
  std::tm tm{};
  const std::time_t t = static_cast<std::time_t>(secs);
  char buf[40] = "unknown time";
  // Years outside 0 to 9999, such as a capped fire time gives, keep "unknown time".
  if (gmtime_r(&t, &tm) && tm.tm_year + 1900 <= 9999 && tm.tm_year + 1900 >= 0)
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min);
  return std::string(buf) + " " + n.text;
}

}  // namespace host
