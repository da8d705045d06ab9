#pragma once
// Runs a shell command (the real olvarin binary) and collects its output and exit status.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace olvtest {

struct RunResult {
  int status = -1;  // the exit status, or 128 + the signal that ended it
  std::string output;
};

inline RunResult runShell(const std::string& cmd) {
  RunResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) r.output += buf;
  const int st = pclose(p);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + (WIFSIGNALED(st) ? WTERMSIG(st) : 0);
  return r;
}

}  // namespace olvtest
