#pragma once
// What a player action returns: what it did, or the refusal that left the farm as it was, with
// the notice key the player is shown (empty when the refusal shows nothing).
#include <optional>
#include <string>
#include <utility>

namespace olv::model {

// Refusals many actions share: too few coins, too little money, no free worker.
inline constexpr const char* kNoticeNotEnoughCoin = "Notenoughcoin";
inline constexpr const char* kNoticeNotEnoughMoney = "Notenoughmoney";
inline constexpr const char* kNoticeNotEnoughWorker = "Notenoughworker";

template <typename T>
class Outcome {
 public:
  Outcome(T done) : done_(std::move(done)) {}  // NOLINT: an action returns what it did
  static Outcome refused(std::string notice) {
    Outcome o;
    o.notice_ = std::move(notice);
    return o;
  }

  explicit operator bool() const { return done_.has_value(); }
  const T& operator*() const { return *done_; }
  const T* operator->() const { return &*done_; }
  // The notice key of a refusal.
  const std::string& notice() const { return notice_; }

 private:
  Outcome() = default;
  std::optional<T> done_;
  std::string notice_;
};

}  // namespace olv::model
