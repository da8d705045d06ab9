#pragma once
// The console report of a benchmark run that also keeps the fastest repetition's real time per
// iteration of each run by name, for the ratio lines a benchmark prints after its runs: the
// floor is what the machine can do; a slower repetition is noise from elsewhere
// (--benchmark_repetitions=N).
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace olvbench {

inline std::map<std::string, double>& results() {
  static std::map<std::string, double> r;
  return r;
}

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& r : runs) {
      if (r.run_type != Run::RT_Iteration || r.iterations <= 0) continue;
      const double t = r.GetAdjustedRealTime();
      auto [it, added] = results().emplace(r.benchmark_name(), t);
      if (!added && t < it->second) it->second = t;
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace olvbench
