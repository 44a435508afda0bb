#pragma once
// Names of enumeration values, for the enumerations that travel as text (in
// messages, stored values and configuration). An enumeration takes part by
// specialising EnumNames next to its own definition:
//
//   template <> struct EnumNames<Orientation> {
//     static constexpr std::array<EnumEntry<Orientation>, 2> entries{{
//         {Orientation::Unknown, "Unknown"}, {Orientation::Portrait, "Portrait"}}};
//   };
//
// The entries list every value in ascending order of value.
#include <string_view>

namespace brassmoor {

template <class T>
struct EnumEntry {
  T value;
  std::string_view name;
};

template <class T>
struct EnumNames;

}  // namespace brassmoor
