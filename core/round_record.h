#pragma once
// The record of the round in progress: what a start after a crash needs to
// complete a round whose bet the stored bank has already given, or a gamble
// whose result was shown. It is stored as one line of plain text under its own
// key, together with the bank and the statistics (Data), so the two always
// agree: the stored bank plus what the record still owes is the player's money.
//
// Phases: Paid (the bet taken, no cards yet: it is given back), Dealt (the
// player's five cards and holds: the hands are drawn and paid), Drawn (the
// round's total win: it is paid), Gamble (the stake and the result shown: the
// bank gets the difference).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace brassmoor {

struct RoundRecord {
  enum class Phase { None, Paid, Dealt, Drawn, Gamble };

  Phase phase = Phase::None;
  std::string game;
  int coins = 0;       // coin value per hand, 1 to 5
  int hands = 0;       // 1 to 100
  int multiplier = 1;  // coin multiplier
  int booster = 1;     // the active booster's value, 1 with none
  int64_t bet = 0;     // what was taken from the bank
  std::array<std::string, 5> cards;  // the player's dealt cards, suit first
  std::array<bool, 5> holds{};
  int64_t win = 0;      // Drawn: the round's total win
  int64_t counted = 0;  // Drawn: the part of it already in the statistic of the total won
  int64_t stake = 0;    // Gamble: the win staked
  int64_t result = 0;   // Gamble: the amount shown now (0 after a loss)

  bool empty() const { return phase == Phase::None; }
  std::string ToText() const;
  // Nothing for text that is no record (with a log line); an empty text is no record either.
  static std::optional<RoundRecord> FromText(const std::string& text);
};

}  // namespace brassmoor
