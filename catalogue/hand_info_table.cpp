/*
 * Holds a fixed catalogue of poker hands, each with its name, short lines of explanatory text,
 * five example cards and a winning-card count kept as text. The list is built once, on the first
 * request, and every later lookup reads that same list. A lookup goes by the exact hand name and
 * yields either a pointer into the list or null.
 */
#include "catalogue/hand_info_table.h"

namespace brassmoor {

namespace {

HandInfoTable::Table BuildHands() {
  HandInfoTable::Table hands;
  // Appends without checking for duplicates, so the order of the calls below is the order of the
  // table. Cards are written rank_suit, with a * after the rank of a wild. The example must list
  // its winning cards first: "3 of a kind" has "3", its three 4s lead, and K_herz and 10_pik only
  // fill the hand.
  auto add = [&hands](const char* name, HandInfoTable::StringList text, HandInfoTable::StringList cards,
                      const char* winningCards) {
    hands.emplace_back(name, HandInfoTable::Record{std::move(text), std::move(cards), {winningCards}});
  };
  add("Royal Flush", {"10, J, Q, K, A", "of same suit"}, {"10_herz", "J_herz", "Q_herz", "K_herz", "A_herz"}, "5");
  add("Natural Royal Flush", {"10, J, Q, K, A", "of same suit", "no wild"},
      {"10_herz", "J_herz", "Q_herz", "K_herz", "A_herz"}, "5");
  // The wilds stand where the missing ranks would be: 2*_herz in the place of the jack, 2*_pik in
  // that of the ace.
  add("Deuces Royal Flush", {"10, J, Q, K, A", "of same suit", "with wilds"},
      {"10_herz", "2*_herz", "Q_herz", "K_herz", "2*_pik"}, "5");
  add("Joker Royal Flush", {"10, J, Q, K, A", "of same suit", "with Joker"},
      {"10_herz", "JOKER*_herz", "Q_herz", "K_herz", "A_herz"}, "5");
  add("5 of a kind", {"Four cards", "of same rank", "plus wild"}, {"Q_herz", "Q_kreuz", "Q_pik", "Q_karo", "2*_herz"},
      "5");
  add("5 Aces", {"Four aces", "plus wild"}, {"A_karo", "A_herz", "A_pik", "A_kreuz", "2*_karo"}, "5");
  add("5 of 3, 4, 5", {"Four of 3s, 4s or 5s", "plus wild"}, {"5_karo", "5_herz", "5_pik", "5_kreuz", "2*_pik"}, "5");
  add("5 of 6 thru Kings", {"Four of 6s to Ks", "plus wild"}, {"K_karo", "K_herz", "K_pik", "K_kreuz", "2*_herz"}, "5");
  add("Straight Flush", {"Five cards", "of same suit", "in sequence"}, {"4_pik", "5_pik", "6_pik", "7_pik", "8_pik"},
      "5");
  add("4 of a kind", {"Four cards", "of same rank"}, {"7_karo", "7_pik", "7_herz", "7_kreuz", "Q_herz"}, "4");
  add("4 Deuces", {"Four wilds"}, {"2*_karo", "2*_herz", "2*_pik", "2*_kreuz", "Q_kreuz"}, "4");
  add("4 Deuces plus A", {"Four wilds", "plus ace"}, {"2*_karo", "2*_herz", "2*_pik", "2*_kreuz", "A_karo"}, "5");
  add("4 of J, Q or K", {"Four cards", "of same rank", "of Js, Qs or Ks"},
      {"J_karo", "J_herz", "J_pik", "J_kreuz", "4_herz"}, "4");
  add("4 of 2, 3 or 4", {"Four cards", "of same rank", "of 2s, 3s or 4s"},
      {"3_karo", "3_herz", "3_pik", "3_kreuz", "8_pik"}, "4");
  add("4 of 2 thru 10", {"Four cards", "of same rank", "of 2s thru 10s"},
      {"10_karo", "10_herz", "10_pik", "10_kreuz", "Q_pik"}, "4");
  add("4 of 5 thru Kings", {"Four cards", "of same rank", "of 5s to Ks"},
      {"9_karo", "9_herz", "9_pik", "9_kreuz", "4_pik"}, "4");
  // The fifth card is part of this hand, so the count is "5"; plain "4 Aces" below has "4" because
  // its 5_karo is a mere filler.
  add("4 Aces w/2, 3, 4", {"Four aces", "plus a 2, 3 or 4"}, {"A_karo", "A_herz", "A_pik", "A_kreuz", "2_herz"}, "5");
  add("4 of 2, 3 or 4 w/A-4", {"Four of 2, 3 or 4", "plus a A, 2, 3 or 4"},
      {"4_karo", "4_herz", "4_pik", "4_kreuz", "A_kreuz"}, "5");
  add("4 Aces", {"Four aces"}, {"A_karo", "A_herz", "A_pik", "A_kreuz", "5_karo"}, "4");
  add("Full House", {"Three of a kind", "plus a pair"}, {"3_kreuz", "3_herz", "3_pik", "J_herz", "J_karo"}, "5");
  add("Flush", {"Five cards", "of same suit"}, {"4_kreuz", "5_kreuz", "10_kreuz", "2_kreuz", "A_kreuz"}, "5");
  add("Straight", {"Five cards", "in sequence"}, {"7_herz", "8_pik", "9_herz", "10_kreuz", "J_karo"}, "5");
  add("3 of a kind", {"Three cards", "of same rank"}, {"4_karo", "4_herz", "4_kreuz", "K_herz", "10_pik"}, "3");
  add("2 pair", {"2x two cards", "of same rank"}, {"10_herz", "10_kreuz", "Q_pik", "Q_kreuz", "A_herz"}, "4");
  add("Jacks or Better", {"Two cards", "of same rank", "J or higher"},
      {"J_kreuz", "J_pik", "5_herz", "8_pik", "K_karo"}, "2");
  add("Tens or Better", {"Two cards", "of same rank", "10 or higher"},
      {"10_kreuz", "10_pik", "5_herz", "8_pik", "K_karo"}, "2");
  add("Kings or Better", {"Two cards", "of same rank", "K or higher"},
      {"K_kreuz", "K_pik", "5_herz", "8_pik", "Q_karo"}, "2");
  return hands;
}

}  // namespace

const HandInfoTable::Table& HandInfoTable::handsInfoList() {
  // A function-local static is initialised once, even with concurrent first calls, and stays
  // const, so references into it hold until program exit.
  static const Table hands = BuildHands();
  return hands;
}

const HandInfoTable::Record* HandInfoTable::Find(const std::string& handName) {
  // Binding by reference matters: the returned address must be that of the table's element, not of
  // a loop copy. The scan is linear and case-sensitive, and the first match wins.
  for (const auto& [name, record] : handsInfoList())
    if (name == handName) return &record;
  // An unknown name is an ordinary result here, so callers must test for null.
  return nullptr;
}

}  // namespace brassmoor
