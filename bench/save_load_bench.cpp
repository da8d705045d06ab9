// Save and load of a large farm (the whole grid in use), against one plain SQLite write of the
// same number of bytes. Run: ./build/bench/save_load_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "../tests/support/large_farm.h"
#include "base/log.h"
#include "core/app_state.h"
#include "engine/routine.h"
#include "host/clock.h"
#include "host/services.h"
#include "host/sqlite/sqlite_store.h"
#include "plain_sqlite.h"
#include "ratio_reporter.h"
#include "state/game_data.h"
#include "state/player_document.h"

namespace {

class BenchDevice final : public host::Device {
 public:
  std::string uniqueId() override { return "bench-device"; }
  std::string regionCode() override { return "us"; }
  std::string packageId() override { return "com.olvarin.farm"; }
  std::string installerId() override { return ""; }
  host::ScreenSize screenSize() override { return {}; }
  void setKeepAwake(bool) override {}
};

// The static local is set on the first call, so one folder is made per run and each later call
// returns that same path, including the removal at the end of main. mkdtemp writes the final name
// over the X's in place, which is why it is given a writable string.
std::string benchDir() {
  static std::string dir = [] {
    std::string tmpl = (std::filesystem::temp_directory_path() / "olv-bench-XXXXXX").string();
    return std::string(mkdtemp(tmpl.data()));
  }();
  return dir;
}

// The game's services on a SQLite file, with the large farm as the live document.
struct Game {
  host::VirtualClock clock{1798000000000};
  BenchDevice device;
  base::Random random{1};
  eng::Scheduler sched;
  std::unique_ptr<host::SqliteStore> store;
  std::unique_ptr<olv::GameData> data;

  explicit Game(const std::string& file) {
    // A benchmark function may be run several times on the same path while the library settles its
    // iteration count, so each run starts from no file. The -wal and -shm side files have to go
    // too, or SQLite could take up an old log beside the new database.
    std::filesystem::remove(file);
    std::filesystem::remove(file + "-wal");
    std::filesystem::remove(file + "-shm");
    store = std::make_unique<host::SqliteStore>(file);
    // The services hold plain pointers into this object, so they are set before GameData is built
    // and started, and a Game must stay alive while they are in use.
    host::services() = host::Services{&clock, store.get(), &device, &random, benchDir()};
    eng::Scheduler::setCurrent(&sched);
    base::logToStderr(false);
    data = std::make_unique<olv::GameData>();
    data->start();
    olv::setActiveSceneIndex(olv::kSceneFarm);
    *olv::GameData::mPlayer() = olvtest::largeFarm();
  }
  // The document object goes first, while the store, scheduler and services still exist. The two
  // globals are cleared next, because the members they point to are destroyed right after this
  // body.
  ~Game() {
    data.reset();
    eng::Scheduler::setCurrent(nullptr);
    host::services() = host::Services{};
  }
};

void BM_GameDataSave(benchmark::State& state) {
  Game g(benchDir() + "/save.sqlite");
  int i = 0;
  for (auto _ : state) {
    olv::GameData::mPlayer()->succhua = ++i;  // a real change each time
    olv::GameData::mmmSave();
  }
  // Taken after the loop, so this extra serialization is not part of the measured time.
  state.counters["doc_bytes"] =
      static_cast<double>(olv::playerDocumentText(*olv::GameData::mPlayer()).size());
}

void BM_GameDataLoad(benchmark::State& state) {
  Game g(benchDir() + "/load.sqlite");
  // The constructor put the large farm in place after start(), so the store does not hold it yet.
  // Without this save the loop would not be loading the large farm.
  olv::GameData::mmmSave();
  for (auto _ : state) {
    g.data->mmmRead();  // read the store's text, clean it, parse it into a new document
    benchmark::DoNotOptimize(olv::GameData::mPlayer());
  }
}

void BM_DocumentSerialize(benchmark::State& state) {
  const olv::PlayerInfo p = olvtest::largeFarm();
  for (auto _ : state) benchmark::DoNotOptimize(olv::playerDocumentText(p));
}

void BM_DocumentParse(benchmark::State& state) {
  const std::string text = olv::playerDocumentText(olvtest::largeFarm());
  for (auto _ : state) {
    // A new document on each pass keeps one parse from building on the last; making and destroying
    // it is counted in the time.
    olv::PlayerInfo p;
    std::string error;
    benchmark::DoNotOptimize(olv::readPlayerDocument(text, p, error));
  }
}

// The floor: one plain SQLite write of a text of the document's size, committed with the same
// durability settings.
void BM_PlainSqliteWrite(benchmark::State& state) {
  const std::string file = benchDir() + "/plain.sqlite";
  std::filesystem::remove(file);
  std::filesystem::remove(file + "-wal");
  const size_t bytes = olv::playerDocumentText(olvtest::largeFarm()).size();
  std::string text(bytes, 'x');
  olvbench::PlainSqliteRow row(file);
  int i = 0;
  for (auto _ : state) {
    ++i;
    // Changes one of the first 64 bytes, so the text must be at least that long. At i = 1 index 1
    // becomes 'b'; at i = 65 the same index becomes 'n'.
    text[static_cast<size_t>(i % 64)] = static_cast<char>('a' + i % 26);
    row.write(text);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

// The names registered here are the keys main looks up, so a renamed function needs the same
// change there.
BENCHMARK(BM_GameDataSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameDataLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DocumentSerialize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DocumentParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSqliteWrite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  olvbench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  auto& r = olvbench::results();
  const double plain = r["BM_PlainSqliteWrite"];
  // Needs a positive time for the plain write, since both ratios divide by it: a save of 1.5 ms
  // against 0.5 ms prints 3.00. The budgets are only printed, and going over one does not change
  // the exit code.
  if (plain > 0) {
    std::printf("save / plain SQLite write = %.2f  (save %.3f ms, plain %.3f ms; budget 2 ms)\n",
                r["BM_GameDataSave"] / plain, r["BM_GameDataSave"], plain);
    std::printf("load / plain SQLite write = %.2f  (load %.3f ms; budget 20 ms)\n",
                r["BM_GameDataLoad"] / plain, r["BM_GameDataLoad"]);
  }
  std::error_code ec;
  // With the error code passed in, a failed removal does not throw.
  std::filesystem::remove_all(benchDir(), ec);
  return 0;
}
