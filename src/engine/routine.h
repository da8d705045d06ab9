#pragma once
// Timed routines: C++20 coroutines resumed by the frame scheduler.
//
//   eng::Routine grow() {
//     while (true) { co_await eng::wait(1.0); ... }
//   }
//   owner.start(grow());
//
// A routine belongs to a RoutineOwner (a node or behaviour) and stops with it. Routines due at
// the same moment resume in the order they were scheduled. A routine may co_await another
// Routine; stopping the outer one destroys the inner one too.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

class Scheduler;
class RoutineOwner;
using TaskId = uint64_t;

class Routine {
 public:
  struct promise_type {
    std::coroutine_handle<> continuation;  // the routine awaiting this one, if any
    TaskId task = 0;                       // the top-level task this frame runs under

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        if (auto c = h.promise().continuation) return c;
        return std::noop_coroutine();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }
  Handle release() { return std::exchange(h_, {}); }

  // Awaiting a routine runs it to its end inside the awaiting one.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  template <typename P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> awaiting) noexcept {
    h_.promise().continuation = awaiting;
    h_.promise().task = awaiting.promise().task;
    return h_;
  }
  void await_resume() const noexcept {}

 private:
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// The frame scheduler. One is current at a time (set by the app or a test fixture).
class Scheduler {
 public:
  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  static Scheduler& current();
  static void setCurrent(Scheduler* s);  // nullptr restores the default scheduler

  // Advances routine time by dt seconds and resumes every routine that is due, in order of
  // due time, then of scheduling. Routines scheduled during this tick wait for the next one.
  void tick(double dt);
  double now() const { return now_; }

  // Starts a routine: it runs at once up to its first wait. Returns 0 if it finished already.
  TaskId start(Routine routine, RoutineOwner* owner = nullptr);
  void stop(TaskId id);
  // The owner is going away: the task must not report back to it.
  void detachOwner(TaskId id);
  bool running(TaskId id) const { return tasks_.count(id) != 0; }
  size_t taskCount() const { return tasks_.size(); }

  // Used by the awaitables below.
  void scheduleAt(double due, TaskId task, std::coroutine_handle<> h);
  void scheduleWhen(std::function<bool()> pred, TaskId task, std::coroutine_handle<> h);

 private:
  struct Task {
    Routine::Handle root;
    RoutineOwner* owner = nullptr;
    bool resuming = false;
    bool stopRequested = false;
  };
  struct Wake {
    TaskId task;
    std::coroutine_handle<> h;
  };
  struct Cond {
    std::function<bool()> pred;
    TaskId task;
    std::coroutine_handle<> h;
    uint64_t seq;
  };
  void resumeTask(TaskId id, std::coroutine_handle<> h);
  void finish(TaskId id);

  double now_ = 0;
  uint64_t seq_ = 0;
  TaskId nextId_ = 1;
  std::unordered_map<TaskId, Task> tasks_;
  std::map<std::pair<double, uint64_t>, Wake> timed_;
  std::vector<Cond> conds_;
};

// Owns routines; stops them all when it is destroyed or told to.
class RoutineOwner {
 public:
  RoutineOwner() = default;
  RoutineOwner(const RoutineOwner&) = delete;
  RoutineOwner& operator=(const RoutineOwner&) = delete;
  virtual ~RoutineOwner() { stopAllRoutines(); }

  TaskId startRoutine(Routine r) { return Scheduler::current().start(std::move(r), this); }
  void stopRoutine(TaskId id);
  void stopAllRoutines();
  bool hasRoutines() const { return !tasks_.empty(); }

 private:
  friend class Scheduler;
  std::vector<TaskId> tasks_;
};

// co_await wait(seconds): resumes on the first tick at which that much routine time has passed.
struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    Scheduler& s = Scheduler::current();
    s.scheduleAt(s.now() + (seconds > 0 ? seconds : 0), h.promise().task, h);
  }
  void await_resume() const noexcept {}
};
inline WaitSeconds wait(double seconds) { return WaitSeconds{seconds}; }
// co_await nextFrame(): resumes on the next tick.
inline WaitSeconds nextFrame() { return WaitSeconds{0}; }

// co_await waitUntil(pred): checks pred every tick (from the next one) and resumes when it holds.
struct WaitUntil {
  std::function<bool()> pred;
  bool await_ready() const { return pred(); }
  template <typename P>
  void await_suspend(std::coroutine_handle<P> h) {
    Scheduler::current().scheduleWhen(pred, h.promise().task, h);
  }
  void await_resume() const noexcept {}
};
inline WaitUntil waitUntil(std::function<bool()> pred) { return WaitUntil{std::move(pred)}; }

}  // namespace eng
