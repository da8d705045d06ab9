#pragma once
// One game per data folder: an exclusive advisory lock (flock) on a file beside the store, held
// for as long as anything writes to the folder. The kernel drops it when its holder ends in any
// way, so a crash or a kill never leaves the folder locked.
#include <string>

namespace host {

inline constexpr const char* kLockFile = "store.lock";

class DataLock {
 public:
  enum class State {
    Held,      // this process holds the folder
    Busy,      // another process holds it
    Unlocked,  // no lock to be had: the folder cannot be written at all (so nothing here writes
               // it either), or its file system has no locks
    Failed,    // the lock file cannot be used in a folder that can be written
  };

  explicit DataLock(std::string dataDir);
  ~DataLock();
  DataLock(const DataLock&) = delete;
  DataLock& operator=(const DataLock&) = delete;

  // Takes the lock, trying again for up to waitSeconds while another process holds it. On Busy
  // and Failed, error says why in one line naming the folder (and the holder when known).
  State take(double waitSeconds, std::string& error);
  State state() const { return state_; }
  // Whether writes may go on: the lock is still this process's on the file at its path. A lock
  // file removed (or replaced) while held is taken again; when another process took the new
  // one first, false from then on.
  bool stillHeld();

 private:
  State tryOnce(std::string& error);
  void release();

  std::string dir_;
  std::string path_;
  int fd_ = -1;
  State state_ = State::Failed;
  bool lost_ = false;
};

}  // namespace host
