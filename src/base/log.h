#pragma once
// One-line log messages to stderr and the log file: each line starts with its local time (ISO
// 8601, milliseconds and offset) and its level. Debug lines (what a developer chasing a fault
// wants, not a player) are dropped unless the log is verbose (--verbose).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace base {

enum class LogLevel { Debug, Info, Warning, Error };

// Writes one line. Embedded newlines are replaced so each message stays one line.
void logLine(std::string_view message, LogLevel level = LogLevel::Info);
inline void logDebug(std::string_view message) { logLine(message, LogLevel::Debug); }
inline void logWarning(std::string_view message) { logLine(message, LogLevel::Warning); }
inline void logError(std::string_view message) { logLine(message, LogLevel::Error); }
// Debug lines are written only while verbose (listeners hear them always).
void logVerbose(bool enabled);
bool logIsVerbose();
// "debug", "info", "warning", "error".
const char* logLevelName(LogLevel level);
// "2027-01-03T10:14:07.123+01:00": the local time of a Unix time in milliseconds.
std::string logTimestamp(int64_t unixMs);

// The log file never grows without end: a line that would take it past maxBytes first renames it
// PATH.1 (older ones move to PATH.2 ... PATH.keptFiles, the oldest is dropped) and a new one
// starts.
struct LogRotation {
  long maxBytes = 1 << 20;
  int keptFiles = 3;
};
// Sends every later line also to this file (appending). Empty path closes it.
void logToFile(const std::string& path, LogRotation rotation = {});
// Silences stderr (tests keep their output readable); the file and listeners still get lines.
void logToStderr(bool enabled);
// A listener sees every line; tests use it to check the log messages the game promises.
using LogListener = std::function<void(std::string_view line, LogLevel level)>;
int logListen(LogListener listener);
void logUnlisten(int id);

// "length=N fnv1a=HEX" of a text: what a log line says of a large text instead of quoting it.
std::string textFingerprint(std::string_view text);

}  // namespace base
