#include "host/data_lock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "base/log.h"

namespace host {

namespace {

bool sameFile(int fd, const std::string& path) {
  struct stat held = {};
  struct stat named = {};
  return fstat(fd, &held) == 0 && stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
         held.st_ino == named.st_ino;
}

// The process id the holder wrote into the lock file ("" when there is none).
std::string holderOf(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  char buf[24] = {};
  const ssize_t n = read(fd, buf, sizeof buf - 1);
  close(fd);
  std::string pid;
  for (ssize_t i = 0; i < n && buf[i] >= '0' && buf[i] <= '9'; ++i) pid += buf[i];
  // A holder that did not write its own id (a tool, a game on a read-only lock file) leaves
  // an ended process's there.
  if (pid.empty() || pid.size() > 9) return {};
  const pid_t p = static_cast<pid_t>(std::stol(pid));
  if (p <= 1 || (kill(p, 0) != 0 && errno != EPERM)) return {};
  return pid;
}

}  // namespace

DataLock::DataLock(std::string dataDir) : dir_(std::move(dataDir)), path_(dir_ + "/" + kLockFile) {}

DataLock::~DataLock() { release(); }

void DataLock::release() {
  if (fd_ < 0) return;
  if (state_ == State::Held && ftruncate(fd_, 0) != 0) {
    // The note of who held it stays; the next holder writes its own.
  }
  close(fd_);  // closing the only descriptor drops the lock
  fd_ = -1;
}

DataLock::State DataLock::tryOnce(std::string& error) {
  release();
  // Close-on-exec: a program the game starts (a link opened in the browser) must not inherit
  // the lock and keep the folder locked after the game has ended.
  bool writable = true;
  int fd = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0 && (errno == EACCES || errno == EISDIR)) {
    writable = false;  // a read-only lock file (or a folder by that name) still takes a lock
    fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  }
  if (fd < 0) {
    const int err = errno;
    if (access(dir_.c_str(), W_OK) != 0) {
      base::logWarning("lock: " + dir_ + " cannot be written; it is used without a lock");
      return State::Unlocked;
    }
    error = "olvarin: cannot lock the data folder " + dir_ + " (" + path_ + ": " +
            std::strerror(err) + ")";
    return State::Failed;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    close(fd);
    if (err == EWOULDBLOCK) {
      const std::string pid = holderOf(path_);
      error = "olvarin: another game" + (pid.empty() ? std::string() : " (process " + pid + ")") +
              " is using the data folder " + dir_ + "; close it first";
      return State::Busy;
    }
    // A file system without locks (some network and FUSE ones): played on as before there
    // were locks, rather than not at all.
    base::logWarning("lock: " + path_ + " cannot be locked (" + std::strerror(err) +
                     "); the folder is used without a lock");
    return State::Unlocked;
  }
  // The file may have been removed or replaced between open and lock: that lock guards nothing.
  if (!sameFile(fd, path_)) {
    close(fd);
    return tryOnce(error);
  }
  fd_ = fd;
  if (writable) {
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd_, 0) != 0 || pwrite(fd_, pid.data(), pid.size(), 0) < 0) {
      // Only the note of who holds it is missing; the lock itself holds.
    }
  }
  return State::Held;
}

DataLock::State DataLock::take(double waitSeconds, std::string& error) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds);
  while (true) {
    state_ = tryOnce(error);
    if (state_ != State::Busy || std::chrono::steady_clock::now() >= end) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return state_;
}

bool DataLock::stillHeld() {
  if (state_ == State::Unlocked) return true;
  if (lost_) return false;
  if (state_ == State::Held && sameFile(fd_, path_)) return true;
  // Removed or replaced from outside: take the lock again on the file now at the path.
  std::string error;
  state_ = tryOnce(error);
  if (state_ == State::Held || state_ == State::Unlocked) {
    base::logWarning("lock: " + path_ + " was removed while the game ran; it is taken again");
    return true;
  }
  // Another game started on the folder meanwhile and has read it: what this one holds in memory
  // is no longer the farm on disk, so it writes nothing more, even once the other has ended.
  lost_ = true;
  base::logWarning("lock: " + path_ + " was removed and taken by another process (" + error +
                   "); this game writes nothing more");
  return false;
}

}  // namespace host
