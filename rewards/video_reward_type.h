#pragma once
// The reward kinds of a rewarded video.
#include <array>

#include "core/enum_names.h"

namespace brassmoor {

enum class VideoRewardType : int {
  Nothing = 0,
  GambleCoins = 1,
  Booster2x = 2,
  DoubleUp = 3,
  DoubleTimeReward = 4,
  All = 5,
};

template <>
struct EnumNames<VideoRewardType> {
  static constexpr std::array<EnumEntry<VideoRewardType>, 6> entries{{
      {VideoRewardType::Nothing, "Nothing"},
      {VideoRewardType::GambleCoins, "GambleCoins"},
      {VideoRewardType::Booster2x, "Booster2x"},
      {VideoRewardType::DoubleUp, "DoubleUp"},
      {VideoRewardType::DoubleTimeReward, "DoubleTimeReward"},
      {VideoRewardType::All, "All"},
  }};
};

}  // namespace brassmoor
