#pragma once
// Records described once. A record type lists its members in one table: the name a file uses, a
// pointer to the member and any attributes (a range, a check, how a list's rows are named). Every
// reader, writer and checker of that record walks the same table in its order, so a member is
// added, renamed or reordered in one place. Attributes are plain values that each walker picks
// out by type.
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace olv::ft {

template <class R, class M, class... A>
struct Field {
  using Member = M;
  std::string_view name;
  M R::*member;
  std::tuple<A...> attrs;

  M& of(R& r) const { return r.*member; }
  const M& of(const R& r) const { return r.*member; }

  template <class T>
  static constexpr bool has = (std::is_same_v<T, A> || ...);
  template <class T>
  constexpr const T& get() const {
    return std::get<T>(attrs);
  }
  // fn(attribute) for each attribute, in the order the table writes them.
  template <class Fn>
  void eachAttr(Fn&& fn) const {
    std::apply([&](const auto&... a) { (fn(a), ...); }, attrs);
  }
};

template <class R, class M, class... A>
constexpr Field<R, M, A...> field(std::string_view name, M R::*member, A... attrs) {
  return {name, member, {attrs...}};
}

// Specialised for each described record: `static constexpr auto table = std::tuple{field(...),
// ...};`
template <class R>
struct Fields;

template <class R>
concept Described = requires {
  Fields<R>::table;
};

// fn(field) for each field of a table, in order.
template <class Table, class Fn>
constexpr void forEach(const Table& table, Fn&& fn) {
  std::apply([&](const auto&... f) { (fn(f), ...); }, table);
}

// The field of `table` whose member is `member`: fn(field) is called for it alone.
template <class Table, class R, class M, class Fn>
void withMember(const Table& table, M R::*member, Fn&& fn) {
  forEach(table, [&](const auto& f) {
    if constexpr (std::is_same_v<decltype(f.member), M R::*>)
      if (f.member == member) fn(f);
  });
}

// What a member holds, for a walker choosing how to read or write it.
template <class T>
struct ListTraits : std::false_type {};
template <class E>
struct ListTraits<std::vector<E>> : std::true_type {
  using element = E;
};
template <class T>
inline constexpr bool isList = ListTraits<T>::value;

// Lists of shared records (buildings are shared with their map objects) hold pointers.
template <class T>
struct Pointee {
  using type = T;
  static constexpr bool shared = false;
};
template <class T>
struct Pointee<std::shared_ptr<T>> {
  using type = T;
  static constexpr bool shared = true;
};

// Whole numbers: int and the enumerations stored as their integer values.
template <class T>
inline constexpr bool isWhole = std::is_enum_v<T> ||
                                (std::is_integral_v<T> && !std::is_same_v<T, bool>);
template <class T>
inline constexpr bool isReal = std::is_floating_point_v<T>;
template <class T>
inline constexpr bool isText = std::is_same_v<T, std::string>;

}  // namespace olv::ft
