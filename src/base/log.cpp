/*
 * Writes each message as one line to stderr, to an optional file and to the registered listeners.
 * The functions share one LogState and take no lock. The file's size is counted as lines are
 * written, and a full file is rotated in the same call, before the listeners hear the line.
 */
#include "base/log.h"

#include <cstdio>
#include <map>
#include <string>

namespace base {
namespace {
struct LogState {
  std::FILE* file = nullptr;
  std::string path;
  long size = 0;
  LogRotation rotation;
  bool toStderr = true;
  int nextId = 1;
  std::map<int, LogListener> listeners;
  ~LogState() {
    if (file) std::fclose(file);
  }
};
LogState& state() {
  // Built on the first call, so logging also works from the constructors of other static objects.
  static LogState s;
  return s;
}

void openFile(LogState& s) {
  // Append mode keeps earlier lines, so counting starts at the file's present end. If opening
  // fails, file stays null and logLine skips it.
  s.file = std::fopen(s.path.c_str(), "a");
  s.size = 0;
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
    // With keptFiles 3: .3 is removed, .2 becomes .3, .1 becomes .2 and the log becomes .1.
    // Working downwards keeps a rename from landing on a file not yet moved.
    std::remove((s.path + "." + std::to_string(keep)).c_str());
    for (int i = keep - 1; i >= 1; --i)
      std::rename((s.path + "." + std::to_string(i)).c_str(),
                  (s.path + "." + std::to_string(i + 1)).c_str());
    std::rename(s.path.c_str(), (s.path + ".1").c_str());
  }
  openFile(s);
}
}  // namespace

void logLine(std::string_view message, LogLevel level) {
  std::string line(message);
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  auto& s = state();
  const char* prefix = level == LogLevel::Warning ? "warning: " : "";
  if (s.toStderr) std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
  if (s.file) {
    const int n = std::fprintf(s.file, "%s%s\n", prefix, line.c_str());
    std::fflush(s.file);
    if (n > 0) s.size += n;
    if (s.size >= s.rotation.maxBytes) rotate(s);
  }
  // Copy so a listener may unlisten itself.
  auto listeners = s.listeners;
  for (auto& [id, fn] : listeners) fn(line, level);
}

void logToFile(const std::string& path, LogRotation rotation) {
  auto& s = state();
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
  s.path = path;
  s.rotation = rotation;
  // With a limit of 0 the test in logLine would hold even for an empty file.
  if (s.rotation.maxBytes < 1) s.rotation.maxBytes = 1;
  if (!path.empty()) openFile(s);
}

void logToStderr(bool enabled) { state().toStderr = enabled; }

int logListen(LogListener listener) {
  auto& s = state();
  // Ids are not handed out again, so an old id cannot remove a newer listener.
  int id = s.nextId++;
  s.listeners[id] = std::move(listener);
  return id;
}

void logUnlisten(int id) { state().listeners.erase(id); }

std::string textFingerprint(std::string_view text) {
  // FNV-1a, 64 bits: enough to tell two saved documents apart in a log.
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 1099511628211ull;
  }
  // Sixteen hex digits and the closing zero.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return "length=" + std::to_string(text.size()) + " fnv1a=" + hex;
}

}  // namespace base
