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

}  // namespace brassmoor
