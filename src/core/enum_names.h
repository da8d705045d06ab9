#pragma once
// Names of enumeration members, for lookups by text (mmmEnumGet, the script driver). An enum
// takes part by specialising EnumNames<T> with `entries`, in declaration order.
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

namespace olv {

template <class T>
struct EnumNames;  // static constexpr std::array<std::pair<T, std::string_view>, N> entries

template <class T>
concept NamedEnum = requires {
  EnumNames<T>::entries;
};

inline bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The first member whose name equals `value` ignoring case; `defaultValue` when none does or T
// has no name table.
template <class T>
T mmmEnumGet(std::string_view value, T defaultValue) {
  if constexpr (NamedEnum<T>) {
    for (const auto& [member, name] : EnumNames<T>::entries)
      if (equalsIgnoreCase(name, value)) return member;
  }
  return defaultValue;
}

// The member's name, or empty for a value outside the table.
template <NamedEnum T>
std::string_view enumName(T value) {
  for (const auto& [member, name] : EnumNames<T>::entries)
    if (member == value) return name;
  return {};
}

}  // namespace olv
