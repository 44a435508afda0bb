#pragma once
// The screen orientation code. The game folds the current orientation to
// Portrait or LandscapeLeft; the other values come from settings and devices.
#include <array>

#include "core/enum_names.h"

namespace brassmoor {

enum class Orientation : int {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5,
};

template <>
struct EnumNames<Orientation> {
  static constexpr std::array<EnumEntry<Orientation>, 6> entries{{
      {Orientation::Unknown, "Unknown"},
      {Orientation::Portrait, "Portrait"},
      {Orientation::PortraitUpsideDown, "PortraitUpsideDown"},
      {Orientation::LandscapeLeft, "LandscapeLeft"},
      {Orientation::LandscapeRight, "LandscapeRight"},
      {Orientation::AutoRotation, "AutoRotation"},
  }};
};

// Portrait for Portrait and PortraitUpsideDown, LandscapeLeft for every other code.
inline Orientation FoldOrientation(Orientation o) {
  return (o == Orientation::Portrait || o == Orientation::PortraitUpsideDown) ? Orientation::Portrait
                                                                              : Orientation::LandscapeLeft;
}

// The code's name ("Portrait", "LandscapeLeft", ...).
inline const char* OrientationName(Orientation o) {
  for (const auto& entry : EnumNames<Orientation>::entries)
    if (entry.value == o) return entry.name.data();
  return "Unknown";
}

}  // namespace brassmoor
