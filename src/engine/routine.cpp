/*
 * Runs coroutines as numbered tasks on a clock that moves only in tick(). start() takes over the
 * coroutine frame and runs it to its first wait, where the awaitable files a wake-up by time or by
 * condition. tick() resumes what is due through resumeTask(), and finish() destroys the frame once
 * the root routine is done or stopped. A task's id is held both by the scheduler and by its owner,
 * so ending a task edits both lists.
 */
#include "engine/routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "base/log.h"

namespace eng {

// After this returns the coroutine still reaches its final suspend, so a routine awaiting this one
// carries on as if it had ended normally.
void Routine::promise_type::unhandled_exception() {
  // A routine that throws ends there; the game carries on.
  try {
    // Rethrows the exception being handled so that its type can be told apart.
    throw;
  } catch (const std::exception& e) {
    base::logWarning(std::string("routine stopped by an exception: ") + e.what());
  } catch (...) {
    base::logWarning("routine stopped by an unknown exception");
  }
}

namespace {
Scheduler* g_current = nullptr;
Scheduler& defaultScheduler() {
  static Scheduler s;
  return s;
}
}  // namespace

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
  for (auto& [id, t] : tasks_) {
    // Owners may outlive the scheduler, so their lists must not keep ids of tasks that end here.
    if (t.owner) {
      auto& v = t.owner->tasks_;
      v.erase(std::remove(v.begin(), v.end(), id), v.end());
    }
    if (t.root) t.root.destroy();
  }
  tasks_.clear();
  if (g_current == this) g_current = nullptr;
}

Scheduler& Scheduler::current() { return g_current ? *g_current : defaultScheduler(); }
void Scheduler::setCurrent(Scheduler* s) { g_current = s; }

TaskId Scheduler::start(Routine routine, RoutineOwner* owner) {
  if (!routine.valid() || routine.done()) return 0;
  TaskId id = nextId_++;
  Routine::Handle h = routine.release();
  // Set before the first resume, because the awaitables read the id from the promise to file their
  // wake-ups.
  h.promise().task = id;
  tasks_[id] = Task{h, owner};
  if (owner) owner->tasks_.push_back(id);
  resumeTask(id, h);
  return running(id) ? id : 0;
}

void Scheduler::stop(TaskId id) {
  auto it = tasks_.find(id);
  if (it == tasks_.end()) return;
  // A coroutine must not be destroyed while it is executing, as when a routine stops itself;
  // resumeTask() finishes it after it suspends.
  if (it->second.resuming) {
    it->second.stopRequested = true;  // destroyed once it suspends
    return;
  }
  finish(id);
}

void Scheduler::detachOwner(TaskId id) {
  auto it = tasks_.find(id);
  if (it != tasks_.end()) it->second.owner = nullptr;
}

void Scheduler::finish(TaskId id) {
  auto it = tasks_.find(id);
  if (it == tasks_.end()) return;
  Task t = it->second;
  // The entry goes before the frame is destroyed: destructors of the routine's locals may call
  // back into the scheduler, and a stop() of this id then finds nothing.
  tasks_.erase(it);
  if (t.owner) {
    auto& v = t.owner->tasks_;
    v.erase(std::remove(v.begin(), v.end(), id), v.end());
  }
  // Pending wake-ups of this task are skipped lazily: task ids are never reused.
  if (t.root) t.root.destroy();
}

// h may belong to a nested routine while id names the whole task, so completion is judged on the
// root handle.
void Scheduler::resumeTask(TaskId id, std::coroutine_handle<> h) {
  auto it = tasks_.find(id);
  if (it == tasks_.end()) return;
  it->second.resuming = true;
  h.resume();
  // Looked up again because the resumed code may have started tasks, and a rehash invalidates
  // iterators.
  it = tasks_.find(id);
  if (it == tasks_.end()) return;
  it->second.resuming = false;
  if (it->second.stopRequested || it->second.root.done()) finish(id);
}

void Scheduler::scheduleAt(double due, TaskId task, std::coroutine_handle<> h) {
  timed_.emplace(std::make_pair(due, seq_++), Wake{task, h});
}

void Scheduler::scheduleWhen(std::function<bool()> pred, TaskId task, std::coroutine_handle<> h) {
  conds_.push_back(Cond{std::move(pred), task, h, seq_++});
}

void Scheduler::tick(double dt) {
  now_ += dt;
  // Timed and conditional waits share seq_, so one barrier holds back both. A routine resumed at
  // time 5 that awaits nextFrame() files due 5 with a seq at or past the barrier, and waits for
  // the next tick.
  const uint64_t barrier = seq_;
  // Entries scheduled during this tick have seq >= barrier and due >= now_, so they sort after
  // every entry that is due now: stopping at the first of them leaves nothing due behind.
  while (!timed_.empty()) {
    auto it = timed_.begin();
    if (it->first.first > now_ || it->first.second >= barrier) break;
    Wake w = it->second;
    timed_.erase(it);
    resumeTask(w.task, w.h);
  }
  if (!conds_.empty()) {
    std::vector<Cond> pending;
    // Predicates and resumed routines may add conditions during the loop; they land in conds_
    // without disturbing the list being walked.
    pending.swap(conds_);
    size_t i = 0;
    for (; i < pending.size(); ++i) {
      Cond& c = pending[i];
      if (c.seq >= barrier || !running(c.task)) {
        if (running(c.task)) conds_.push_back(std::move(c));
        continue;
      }
      if (c.pred()) {
        resumeTask(c.task, c.h);
      } else {
        conds_.push_back(std::move(c));
      }
    }
    // New waits can land ahead of older ones kept later in the loop: if seq 3 resumes and files 12
    // before 7 is kept, the list reads 12, 7 until sorted.
    std::sort(conds_.begin(), conds_.end(),
              [](const Cond& a, const Cond& b) { return a.seq < b.seq; });
  }
}

void RoutineOwner::stopRoutine(TaskId id) {
  auto it = std::find(tasks_.begin(), tasks_.end(), id);
  if (it == tasks_.end()) return;
  Scheduler::current().stop(id);
}

void RoutineOwner::stopAllRoutines() {
  // Copy: stopping edits tasks_.
  auto ids = std::move(tasks_);
  tasks_.clear();
  for (TaskId id : ids) {
    // Detached first, since a task that is running now is finished only later, when this owner may
    // be gone.
    Scheduler::current().detachOwner(id);
    Scheduler::current().stop(id);
  }
}

}  // namespace eng
