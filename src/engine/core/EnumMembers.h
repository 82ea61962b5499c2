#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// Whether a number is one of an enumeration's named members, found at compile time from the
// compiler's spelling of a template argument: a member prints as its name ("E::First"), any
// other value as a cast ("(E)42"). Members are looked for from kEnumMemberLowest to
// kEnumMemberHighest; members outside that window are never matched.
inline constexpr int kEnumMemberLowest = -128;
inline constexpr int kEnumMemberHighest = 511;
// Outside the window, one value is looked for too: the game's enumerations end with a member
// Unknown = 268435455, which also stands for "none".
inline constexpr int64_t kEnumUnknown = 268435455;

namespace enum_members_detail {

template <auto V>
constexpr bool IsNamed() {
  std::string_view signature = __PRETTY_FUNCTION__;
  size_t at = signature.rfind("V = ");
  return at != std::string_view::npos && at + 4 < signature.size() && signature[at + 4] != '(';
}

template <typename E, int... I>
constexpr std::array<bool, sizeof...(I)> NamedTable(std::integer_sequence<int, I...>) {
  return {IsNamed<static_cast<E>(I + kEnumMemberLowest)>()...};
}

template <typename E>
inline constexpr auto kNamed =
    NamedTable<E>(std::make_integer_sequence<int, kEnumMemberHighest - kEnumMemberLowest + 1>());

}  // namespace enum_members_detail

template <typename E>
constexpr bool IsEnumMember(int64_t value) {
  static_assert(std::is_enum_v<E>);
  using Underlying = std::underlying_type_t<E>;
  if (value == kEnumUnknown) {
    if constexpr (std::in_range<Underlying>(kEnumUnknown)) {
      return enum_members_detail::IsNamed<static_cast<E>(kEnumUnknown)>();
    } else {
      return false;
    }
  }
  if (value < kEnumMemberLowest || value > kEnumMemberHighest) return false;
  // A value the underlying type cannot hold would wrap onto another member.
  if (!std::in_range<Underlying>(value)) return false;
  return enum_members_detail::kNamed<E>[static_cast<size_t>(value - kEnumMemberLowest)];
}

}  // namespace engine
