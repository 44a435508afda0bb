#pragma once
// The 27 hands that a pay table can pay: for each a short description, an example
// hand of five rank-first card codes (winning cards first) and how many of those
// five cards make the hand. The help screens show it beside the pay tables.
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace brassmoor {

class HandInfoTable {
 public:
  using StringList = std::vector<std::string>;

  // The three lists kept for every hand, in this order.
  static constexpr int kText = 0;          // one to three description lines
  static constexpr int kCards = 1;         // five rank-first codes, e.g. "10_herz", "2*_pik"
  static constexpr int kWinningCards = 2;  // one string: "2" to "5"
  using Record = std::array<StringList, 3>;
  using Table = std::vector<std::pair<std::string, Record>>;

  // The hands in their stored order.
  static const Table& handsInfoList();
  // Exact, case-sensitive; null for a name that is not a hand.
  static const Record* Find(const std::string& handName);
};

}  // namespace brassmoor
