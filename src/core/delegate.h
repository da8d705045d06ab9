#pragma once
// Callbacks with an identity, for the event bus and the tick registries: an entry is known by
// its (target object, method) pair, so it can be removed again by naming the same pair.
//
//   auto d = olv::Delegate<>::of(this, &DialogKho::mUpdate1S);
//   QenSystem::mmmUpdate1SAdd(d); ... QenSystem::mmmUpdate1SRemove(d);
#include <array>
#include <cstring>
#include <functional>
#include <typeinfo>
#include <utility>
#include <vector>

namespace olv {

template <class... Args>
class Delegate {
 public:
  using Fn = std::function<void(Args...)>;

  template <class T>
  static Delegate of(T* obj, void (T::*method)(Args...)) {
    Delegate d(obj, &typeid(method), [obj, method](Args... a) { (obj->*method)(a...); });
    d.setMethod(method);
    return d;
  }
  template <class T>
  static Delegate of(const T* obj, void (T::*method)(Args...) const) {
    Delegate d(obj, &typeid(method), [obj, method](Args... a) { (obj->*method)(a...); });
    d.setMethod(method);
    return d;
  }
  // Any callable, known by a target and a token of the caller's choice (for example the address
  // of a static or a member used as a tag).
  static Delegate make(const void* target, const void* token, Fn fn) {
    Delegate d(target, &typeid(void), std::move(fn));
    std::memcpy(d.method_.data(), &token, sizeof token);
    return d;
  }

  bool sameAs(const Delegate& o) const {
    return target_ == o.target_ && *kind_ == *o.kind_ && method_ == o.method_;
  }
  void operator()(Args... a) const {
    if (fn_) fn_(a...);
  }
  const void* target() const { return target_; }

 private:
  Delegate(const void* target, const std::type_info* kind, Fn fn)
      : target_(target), kind_(kind), fn_(std::move(fn)) {}
  template <class M>
  void setMethod(M m) {
    static_assert(sizeof(M) <= sizeof(method_), "member pointer larger than expected");
    std::memcpy(method_.data(), &m, sizeof m);
  }

  const void* target_;
  const std::type_info* kind_;
  std::array<unsigned char, 16> method_{};
  Fn fn_;
};

// An ordered multicast list: adding a pair twice makes it run twice; removing takes out the most
// recently added matching entry; a call runs the list as it was when the call began.
template <class... Args>
class MulticastList {
 public:
  void add(Delegate<Args...> d) { entries_.push_back(std::move(d)); }
  bool removeLast(const Delegate<Args...>& d) {
    for (size_t i = entries_.size(); i-- > 0;) {
      if (entries_[i].sameAs(d)) {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
      }
    }
    return false;
  }
  void call(Args... a) const {
    const auto copy = entries_;
    for (const auto& d : copy) d(a...);
  }
  bool empty() const { return entries_.empty(); }
  size_t size() const { return entries_.size(); }
  void clear() { entries_.clear(); }

 private:
  std::vector<Delegate<Args...>> entries_;
};

}  // namespace olv
