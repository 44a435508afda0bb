#pragma once
// Visits every 5-card hand of a deck of n cards once, as five ascending deck
// positions.
#include <array>

namespace exhaustive_test {

template <typename Visit>
void ForEveryHand(int n, Visit&& visit) {
  std::array<int, 5> pick{};
  for (pick[0] = 0; pick[0] < n; ++pick[0])
    for (pick[1] = pick[0] + 1; pick[1] < n; ++pick[1])
      for (pick[2] = pick[1] + 1; pick[2] < n; ++pick[2])
        for (pick[3] = pick[2] + 1; pick[3] < n; ++pick[3])
          for (pick[4] = pick[3] + 1; pick[4] < n; ++pick[4]) visit(pick);
}

}  // namespace exhaustive_test
