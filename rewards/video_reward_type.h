#pragma once
// The reward kinds of a rewarded video.
#include <array>
#include <string>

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

// The type's name as it travels in messages and reports ("DoubleUp").
inline std::string VideoRewardTypeName(VideoRewardType type) {
  for (const auto& entry : EnumNames<VideoRewardType>::entries)
    if (entry.value == type) return std::string(entry.name);
  return "Nothing";
}

}  // namespace brassmoor
