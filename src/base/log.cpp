/*
 * Formats log messages and hands them to stderr, a size-bounded file and registered listeners, all
 * through one process-wide LogState. logLine is the centre: it flattens the message, adds time and
 * level, rotates the file if needed, writes, and calls the listeners last. The setters change that
 * shared state and take effect from the next line.
 */
#include "base/log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <string>

namespace base {
namespace {
struct LogState {
  std::FILE* file = nullptr;
  std::string path;
  // Bytes in the open file, counted along with the writes so that logLine need not ask the file
  // system.
  long size = 0;
  LogRotation rotation;
  bool toStderr = true;
  bool verbose = false;
  int nextId = 1;
  std::map<int, LogListener> listeners;
  ~LogState() {
    if (file) std::fclose(file);
  }
};
// Built on first use, so logging already works from other files' static initialisers.
LogState& state() {
  static LogState s;
  return s;
}

void openFile(LogState& s) {
  s.file = std::fopen(s.path.c_str(), "a");
  s.size = 0;
  // An appended file may already hold lines from an earlier run; they count towards the bound.
  if (s.file && std::fseek(s.file, 0, SEEK_END) == 0) s.size = std::ftell(s.file);
  if (s.size < 0) s.size = 0;
}

// olvarin.log becomes olvarin.log.1, .1 becomes .2 and so on; the oldest is dropped.
void rotate(LogState& s) {
  std::fclose(s.file);
  s.file = nullptr;
  const int keep = s.rotation.keptFiles;
  if (keep <= 0) {
    std::remove(s.path.c_str());
  } else {
    std::remove((s.path + "." + std::to_string(keep)).c_str());
    // Goes from the highest number down so no file lands on one still to be moved: with 3 kept, .3
    // is removed, .2 becomes .3, .1 becomes .2, then the log becomes .1.
    for (int i = keep - 1; i >= 1; --i)
      std::rename((s.path + "." + std::to_string(i)).c_str(),
                  (s.path + "." + std::to_string(i + 1)).c_str());
    std::rename(s.path.c_str(), (s.path + ".1").c_str());
  }
  openFile(s);
}
// Listeners (tests) hear every line, debug ones too.
void hear(LogState& s, const std::string& line, LogLevel level) {
  // Copy so a listener may unlisten itself.
  auto listeners = s.listeners;
  // A listener removed by another during this round still hears the current line.
  for (auto& [id, fn] : listeners) fn(line, level);
}
}  // namespace

const char* logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

std::string logTimestamp(int64_t unixMs) {
  const std::time_t secs = static_cast<std::time_t>(unixMs / 1000);
  std::tm local{};
  localtime_r(&secs, &local);
  char date[32], zone[8];
  std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
  std::strftime(zone, sizeof zone, "%z", &local);  // +0100
  char out[48];
  // %z has no colon, so the offset is cut in two: "+0100" gives "+01" and "00", printed as
  // "+01:00".
  std::snprintf(out, sizeof out, "%s.%03d%.3s:%.2s", date, static_cast<int>(unixMs % 1000), zone,
                zone + 3);
  return out;
}

void logVerbose(bool enabled) { state().verbose = enabled; }
bool logIsVerbose() { return state().verbose; }

void logLine(std::string_view message, LogLevel level) {
  auto& s = state();
  std::string line(message);
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  if (level == LogLevel::Debug && !s.verbose) {
    hear(s, line, level);
    return;
  }
  const int64_t nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
  const std::string text = logTimestamp(nowMs) + " " + logLevelName(level) + " " + line + "\n";
  if (s.toStderr) std::fputs(text.c_str(), stderr);
  // An empty file takes a line of any length, or an oversized one would rotate for nothing. With
  // maxBytes 100 and 80 bytes written, a 20-byte line still fits; a 21-byte one rotates first.
  if (s.file) {
    // The line goes into the next file when it would take this one past the bound.
    if (s.size > 0 && s.size + static_cast<long>(text.size()) > s.rotation.maxBytes) rotate(s);
    // Tested again because rotate() leaves file null when the new one cannot be opened.
    if (s.file && std::fputs(text.c_str(), s.file) >= 0) s.size += static_cast<long>(text.size());
    if (s.file) std::fflush(s.file);
  }
  // Listeners get the flattened message without time, level or line end.
  hear(s, line, level);
}

void logToFile(const std::string& path, LogRotation rotation) {
  auto& s = state();
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
  s.path = path;
  s.rotation = rotation;
  // With a bound of 1, each line after the first starts a new file.
  if (s.rotation.maxBytes < 1) s.rotation.maxBytes = 1;
  if (!path.empty()) openFile(s);
}

void logToStderr(bool enabled) { state().toStderr = enabled; }

int logListen(LogListener listener) {
  auto& s = state();
  int id = s.nextId++;
  s.listeners[id] = std::move(listener);
  return id;
}

void logUnlisten(int id) { state().listeners.erase(id); }

std::string textFingerprint(std::string_view text) {
  // FNV-1a, 64 bits: enough to tell two saved documents apart in a log.
  uint64_t h = 14695981039346656037ull;
  // Unsigned, so bytes above 127 are not sign-extended into the upper bits of the hash.
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char hex[17];
  // Padded to 16 digits, which with the end mark fill hex exactly.
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return "length=" + std::to_string(text.size()) + " fnv1a=" + hex;
}

}  // namespace base
