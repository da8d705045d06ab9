#pragma once
// One-line log messages to stderr and the log file in the data folder.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace base {

enum class LogLevel { Info, Warning };

// Writes one line. Embedded newlines are replaced so each message stays one line.
void logLine(std::string_view message, LogLevel level = LogLevel::Info);
inline void logWarning(std::string_view message) { logLine(message, LogLevel::Warning); }

// The log file never grows without end: past maxBytes it is renamed PATH.1 (older ones move to
// PATH.2 ... PATH.keptFiles, the oldest is dropped) and a new one starts.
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
