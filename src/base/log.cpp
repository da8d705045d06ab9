#include "base/log.h"

#include <cstdio>
#include <map>
#include <string>

namespace base {
namespace {
struct LogState {
  std::FILE* file = nullptr;
  bool toStderr = true;
  int nextId = 1;
  std::map<int, LogListener> listeners;
  ~LogState() {
    if (file) std::fclose(file);
  }
};
LogState& state() {
  static LogState s;
  return s;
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
    std::fprintf(s.file, "%s%s\n", prefix, line.c_str());
    std::fflush(s.file);
  }
  // Copy so a listener may unlisten itself.
  auto listeners = s.listeners;
  for (auto& [id, fn] : listeners) fn(line, level);
}

void logToFile(const std::string& path) {
  auto& s = state();
  if (s.file) std::fclose(s.file);
  s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void logToStderr(bool enabled) { state().toStderr = enabled; }

int logListen(LogListener listener) {
  auto& s = state();
  int id = s.nextId++;
  s.listeners[id] = std::move(listener);
  return id;
}

void logUnlisten(int id) { state().listeners.erase(id); }

}  // namespace base
