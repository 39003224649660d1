// The names a field's values may be written with in a script. An enumeration brings its own table,
// found by `enumNames(E)` beside the enumeration; a plain int field that holds one (a SkillId, an
// Element kept in an int) borrows the table of its kind.
#pragma once

#include <optional>
#include <string_view>

namespace zalmoa {

struct ValueNames {
  std::optional<int> (*valueOf)(std::string_view name);
  std::string_view (*nameOf)(int value);  // "" for a value without a name
};

template <class E>
std::optional<int> EnumValueOf(std::string_view name) {
  for (const auto& [text, value] : enumNames(E{}))
    if (text == name) return static_cast<int>(value);
  return std::nullopt;
}

template <class E>
std::string_view EnumNameOf(int value) {
  for (const auto& [text, named] : enumNames(E{}))
    if (static_cast<int>(named) == value) return text;
  return {};
}

template <class E>
inline constexpr ValueNames kValueNames{&EnumValueOf<E>, &EnumNameOf<E>};

}  // namespace zalmoa
