/*
 * Holds expected values as plain data, with no functions: two constant tables and the aggregate
 * types that shape them. Each game owns its pay lines, and the text of a pay line's win is also
 * the key to the hand table: every win named in a game has an entry of exactly the same spelling
 * there. Nothing in the code enforces that link, so a win renamed in one table has to be renamed
 * in the other. The tables are inline, so all sources that include the header share one copy, and
 * const, so no test can change what another reads.
 */
#pragma once
// The game catalogue as the game's design writes it down, copied cell by cell:
// the eleven games in catalogue order with every pay cell in line order, the
// rank lists, the colours and the help texts, and the 27 hands of the
// hand-information table in their stored order. Tests compare the code's tables
// with this one in full; odd cells (a 5-coin pay that is not five times the
// 1-coin pay) stand here as they do in the design.
#include <array>
#include <string>
#include <vector>

namespace catalogue_reference {

// One row of a game's pay table. It is an aggregate filled by position, the win first and then the
// pays, so a change to the member order has to be carried through every row below.
struct PayLine {
  // Matches a hand's name letter for letter, case included. The win "Jacks or Better" has a small
  // "or" while the game "Jacks Or Better" has a capital one, so the two strings are not equal and
  // can't stand in for each other.
  std::string win;
  // Index is coins minus one: pays[4] is the 5-coin pay. The cells are text, so they need
  // converting before any arithmetic. Don't derive one cell from another: the Flush of Jacks Or
  // Better pays 6 for one coin and 35 for five, not 30, and the Royal Flush of Tens Or Better goes
  // from 1000 for two coins to 2000 for three. A sixth value would not compile, but a row with
  // only four would, leaving the last cell an empty string.
  std::array<std::string, 5> pays;  // for 1, 2, 3, 4 and 5 coins, as stored
};

// Everything expected of one game. Entries are written by position without member names, so a new
// member is best added at the end: the existing entries would then still compile, with the new
// member value-initialised or given its default, while one put in the middle shifts the values
// after it.
struct GameReference {
  // The help text of most games reads on from this name, as in "All American" followed by "is
  // based on ...", so the name serves as the subject of that sentence.
  std::string name;
  // The marks are part of the strings, so "2*" and "2" compare unequal. "*" stands on the wild
  // rank: the 2 in the three deuces games and the extra JOKER entry, which gives Joker Poker 14
  // ranks instead of 13. "." stands on the lowest rank whose pair pays: "J." goes with a Jacks or
  // Better line, "10." with Tens or Better, "K." with Kings or Better. The deuces games pay from 3
  // of a kind upwards and have no "." at all.
  std::vector<std::string> ranks;  // ascending, with the "*" and "." marks
  // Red, green and blue as whole numbers. A comparison with colours held as fractions has to scale
  // first: 255, 145, 0 becomes 1.0, about 0.569 and 0.0.
  std::array<int, 3> rgb;          // 0..255
  // "Best" goes by the 1-coin pay, which never rises from one line to the next, though neighbours
  // may be equal. The 5-coin column doesn't keep that order: Double Double Bonus starts with 2000
  // for "4 Aces w/2, 3, 4" and has 4000 for the Royal Flush below it. A narrower win stands above
  // the wider one it belongs to, such as "4 Deuces plus A" above "4 Deuces". The number of lines
  // differs by game, from 9 to 13.
  std::vector<PayLine> lines;      // best win first
  // One string for each line, without line feeds. Spaces at the end count: the first line of
  // Deuces Wild ends in a space after "joker...", while the like line of Deuces Wild Bonus does
  // not, so trimming would lose a difference that a full comparison sees.
  std::vector<std::string> helpLines;
  // Kept apart because the lines themselves hold no line feed, so joining them can't tell whether
  // one follows the last. True for Joker Poker and Aces And Faces, false for the other nine.
  bool helpEndsWithLineFeed;
};

// One row of the hand table: a win, its explanation and a sample deal of five cards that shows it.
// The sample is one example of the hand and not a rule for recognising it.
struct HandReference {
  // The key that pay lines refer to. It is unique in the table, so a search by name finds at most
  // one row.
  std::string name;
  // One to three short lines. They can be all that separates two rows besides the name: Royal
  // Flush and Natural Royal Flush show the same five cards, and only the second adds "no wild".
  std::vector<std::string> text;   // the description lines
  // Each string is rank, underscore, suit. Split at the underscore and not after one character,
  // since "10_herz" and "JOKER*_herz" have longer ranks. Wild cards keep their "*", but the "." of
  // the rank lists doesn't appear here. A wild card sits where the card it replaces would be: in
  // Deuces Royal Flush the 2* cards in second and fifth place stand for the jack and the ace.
  std::vector<std::string> cards;  // rank first, winning cards first
  // How many cards, counted from the front of the list, make the win, as a one-digit text. "4
  // Aces" has "4", so its fifth card, A 5, is only filler; "4 Aces w/2, 3, 4" has "5", because
  // there the fifth card, a 2, is part of the win.
  std::string winningCards;
};

// clang-format off
inline const std::vector<GameReference> kGames{
    {"Jacks Or Better",
     {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J.", "Q", "K", "A"},
     {88, 179, 255},
     {
         {"Royal Flush", {"250", "500", "750", "1000", "4000"}},
         {"Straight Flush", {"50", "100", "150", "200", "250"}},
         {"4 of a kind", {"25", "50", "75", "100", "125"}},
         {"Full House", {"9", "18", "27", "36", "45"}},
         {"Flush", {"6", "12", "18", "24", "35"}},
         {"Straight", {"4", "8", "12", "16", "20"}},
         {"3 of a kind", {"3", "6", "9", "12", "15"}},
         {"2 pair", {"2", "4", "6", "8", "10"}},
         {"Jacks or Better", {"1", "2", "3", "4", "5"}},
     },
     {"(or Draw Poker) is the most common variation of video poker.", "Payoffs begin at a pair of jacks."},
     false},
    {"All American",
     {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J.", "Q", "K", "A"},
     {119, 131, 172},
     {
         {"Royal Flush", {"250", "500", "750", "1000", "4000"}},
         {"Straight Flush", {"200", "400", "600", "800", "1000"}},
         {"4 of a kind", {"35", "70", "105", "140", "175"}},
         {"Full House", {"8", "16", "24", "32", "40"}},
         {"Flush", {"8", "16", "24", "32", "40"}},
         {"Straight", {"8", "16", "24", "32", "40"}},
         {"3 of a kind", {"3", "6", "9", "12", "15"}},
         {"2 pair", {"1", "2", "3", "4", "5"}},
         {"Jacks or Better", {"1", "2", "3", "4", "5"}},
     },
     {"is based on \"Jacks Or Better\" with a higher payout for flushes, straights and straight flushes."},
     false},
    {"Tens Or Better",
     {"2", "3", "4", "5", "6", "7", "8", "9", "10.", "J", "Q", "K", "A"},
     {107, 191, 95},
     {
         {"Royal Flush", {"500", "1000", "2000", "3000", "4000"}},
         {"Straight Flush", {"50", "100", "150", "200", "250"}},
         {"4 of a kind", {"20", "40", "60", "80", "100"}},
         {"Full House", {"6", "12", "18", "24", "30"}},
         {"Flush", {"5", "10", "15", "20", "25"}},
         {"Straight", {"4", "8", "12", "16", "20"}},
         {"3 of a kind", {"3", "6", "9", "12", "15"}},
         {"2 pair", {"2", "4", "6", "8", "10"}},
         {"Tens or Better", {"1", "2", "3", "4", "5"}},
     },
     {"is a variation of \"Jacks Or Better\" where the minimum paying hand is a pair of tens."},
     false},
    {"Deuces Wild",
     {"2*", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"},
     {220, 133, 242},
     {
         {"Natural Royal Flush", {"250", "500", "750", "1000", "4000"}},
         {"4 Deuces", {"200", "400", "600", "800", "1000"}},
         {"Deuces Royal Flush", {"25", "50", "75", "100", "125"}},
         {"5 of a kind", {"15", "30", "45", "60", "80"}},
         {"Straight Flush", {"12", "24", "36", "48", "70"}},
         {"4 of a kind", {"4", "8", "12", "16", "20"}},
         {"Full House", {"3", "6", "9", "12", "15"}},
         {"Flush", {"2", "4", "6", "8", "10"}},
         {"Straight", {"2", "4", "6", "8", "10"}},
         {"3 of a kind", {"1", "2", "3", "4", "5"}},
     },
     {"\"Deuce\" means two ... and \"wild\" means joker... ", "so all 2s are joker-cards and substitute/replace for any other card to make a better hand.", "The wild cards also add another winning hand in 5 of a kind."},
     false},
    {"Joker Poker",
     {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K.", "A", "JOKER*"},
     {244, 181, 143},
     {
         {"Natural Royal Flush", {"750", "1500", "2250", "3000", "5000"}},
         {"5 of a kind", {"200", "400", "600", "800", "1000"}},
         {"Joker Royal Flush", {"100", "200", "300", "400", "500"}},
         {"Straight Flush", {"50", "100", "150", "200", "250"}},
         {"4 of a kind", {"17", "34", "51", "68", "85"}},
         {"Full House", {"7", "14", "21", "28", "35"}},
         {"Flush", {"5", "10", "15", "20", "25"}},
         {"Straight", {"3", "6", "9", "12", "15"}},
         {"3 of a kind", {"2", "4", "6", "8", "10"}},
         {"2 pair", {"1", "2", "3", "4", "5"}},
         {"Kings or Better", {"1", "2", "3", "4", "5"}},
     },
     {"adds a joker card to the deck which substitutes/replaces for any other card to make a better hand.", "The addition of the joker card also adds another winning hand in 5 of a kind."},
     true},
    {"Bonus Poker",
     {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J.", "Q", "K", "A"},
     {242, 151, 71},
     {
         {"Royal Flush", {"250", "500", "750", "1000", "4000"}},
         {"4 Aces", {"80", "160", "240", "320", "400"}},
         {"Straight Flush", {"50", "100", "150", "200", "250"}},
         {"4 of 2, 3 or 4", {"40", "80", "120", "160", "200"}},
         {"4 of 5 thru Kings", {"25", "50", "75", "100", "125"}},
         {"Full House", {"7", "14", "21", "28", "35"}},
         {"Flush", {"5", "10", "15", "20", "25"}},
         {"Straight", {"4", "8", "12", "16", "20"}},
         {"3 of a kind", {"3", "6", "9", "12", "15"}},
         {"2 pair", {"2", "4", "6", "8", "10"}},
         {"Jacks or Better", {"1", "2", "3", "4", "5"}},
     },
     {"is based on \"Jacks Or Better\", but offers higher payouts for 4 of a kind."},
     false},
    {"Double Bonus",
     {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J.", "Q", "K", "A"},
     {149, 193, 80},
     {
         {"Royal Flush", {"250", "500", "750", "1000", "4000"}},
         {"4 Aces", {"160", "320", "480", "640", "800"}},
         {"4 of 2, 3 or 4", {"80", "160", "240", "320", "400"}},
         {"4 of 5 thru Kings", {"50", "100", "150", "200", "250"}},
         {"Straight Flush", {"50", "100", "150", "200", "250"}},
         {"Full House", {"10", "20", "30", "40", "50"}},
         {"Flush", {"7", "14", "21", "28", "35"}},
         {"Straight", {"5", "10", "15", "20", "25"}},
         {"3 of a kind", {"3", "6", "9", "12", "15"}},
         {"2 pair", {"1", "2", "3", "4", "5"}},
         {"Jacks or Better", {"1", "2", "3", "4", "5"}},
     },
     {"is a variation of \"Bonus Poker\" with an extra bonus payout for 4 aces."},
     false},
    {"Double Double Bonus",
     {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J.", "Q", "K", "A"},
     {135, 101, 71},
     {
         {"4 Aces w/2, 3, 4", {"400", "800", "1200", "1600", "2000"}},
         {"Royal Flush", {"250", "500", "750", "1000", "4000"}},
         {"4 of 2, 3 or 4 w/A-4", {"160", "320", "480", "640", "800"}},
         {"4 Aces", {"160", "320", "480", "640", "800"}},
         {"4 of 2, 3 or 4", {"80", "160", "240", "320", "400"}},
         {"4 of 5 thru Kings", {"50", "100", "150", "200", "250"}},
         {"Straight Flush", {"50", "100", "150", "200", "250"}},
         {"Full House", {"10", "20", "30", "40", "50"}},
         {"Flush", {"6", "12", "18", "24", "30"}},
         {"Straight", {"4", "8", "12", "16", "20"}},
         {"3 of a kind", {"3", "6", "9", "12", "15"}},
         {"2 pair", {"1", "2", "3", "4", "5"}},
         {"Jacks or Better", {"1", "2", "3", "4", "5"}},
     },
     {"is a variation of \"Double Bonus\" which offers bonus payouts for different four of a kinds."},
     false},
    {"Deuces Wild Bonus",
     {"2*", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"},
     {231, 112, 94},
     {
         {"4 Deuces plus A", {"400", "800", "1200", "1600", "2000"}},
         {"Natural Royal Flush", {"250", "500", "750", "1000", "4000"}},
         {"4 Deuces", {"200", "400", "600", "800", "1000"}},
         {"5 Aces", {"80", "160", "240", "320", "400"}},
         {"5 of 3, 4, 5", {"40", "80", "120", "160", "200"}},
         {"Deuces Royal Flush", {"25", "50", "75", "100", "125"}},
         {"5 of 6 thru Kings", {"20", "40", "60", "80", "100"}},
         {"Straight Flush", {"10", "20", "30", "40", "50"}},
         {"4 of a kind", {"4", "8", "12", "16", "20"}},
         {"Full House", {"3", "6", "9", "12", "15"}},
         {"Flush", {"2", "4", "6", "8", "10"}},
         {"Straight", {"1", "2", "3", "4", "5"}},
         {"3 of a kind", {"1", "2", "3", "4", "5"}},
     },
     {"is based on \"Deuces Wild\" with Bonus payouts for different five of a kinds.", "\"Deuce\" means two ... and \"wild\" means joker...", "so all 2s are joker-cards and substitute/replace for any other card to make a better hand."},
     false},
    {"Aces And Faces",
     {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J.", "Q", "K", "A"},
     {111, 124, 194},
     {
         {"Royal Flush", {"500", "1000", "2000", "3000", "4000"}},
         {"4 Aces", {"80", "160", "240", "320", "400"}},
         {"Straight Flush", {"50", "100", "150", "200", "250"}},
         {"4 of J, Q or K", {"40", "80", "120", "160", "200"}},
         {"4 of 2 thru 10", {"25", "50", "75", "100", "125"}},
         {"Full House", {"8", "16", "24", "32", "40"}},
         {"Flush", {"5", "10", "15", "20", "25"}},
         {"Straight", {"4", "8", "12", "16", "20"}},
         {"3 of a kind", {"3", "6", "9", "12", "15"}},
         {"2 pair", {"2", "4", "6", "8", "10"}},
         {"Jacks or Better", {"1", "2", "3", "4", "5"}},
     },
     {"is based on Jacks or Better with higher payouts for 4 of a kind combinations in Aces, Kings, Queens and Jacks "},
     true},
    {"Loose Deuces",
     {"2*", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"},
     {255, 145, 0},
     {
         {"4 Deuces", {"500", "1000", "1500", "2000", "2500"}},
         {"Natural Royal Flush", {"250", "500", "750", "1000", "4000"}},
         {"Deuces Royal Flush", {"25", "50", "75", "100", "125"}},
         {"5 of a kind", {"17", "34", "51", "68", "85"}},
         {"Straight Flush", {"10", "20", "30", "40", "50"}},
         {"4 of a kind", {"4", "8", "12", "16", "20"}},
         {"Full House", {"3", "6", "9", "12", "15"}},
         {"Flush", {"2", "4", "6", "8", "10"}},
         {"Straight", {"1", "2", "3", "4", "5"}},
         {"3 of a kind", {"1", "2", "3", "4", "5"}},
     },
     {"is based on \"Deuces Wild\" with higher payouts for 4 Deuces.", "\"Deuce\" means two and \"wild\" means joker...", "so all 2s are joker-cards and substitute/replace for any other card to make a better hand."},
     false},
};

// The order is not a ranking for any one game: "4 of a kind" stands before "4 Deuces", although
// Deuces Wild pays 4 for the first and 200 for the second. Take worth from a game's pay lines and
// use this table by name or by stored position. Wins that several games pay, such as Flush, have a
// single row here, so a change to it concerns all of those games.
inline const std::vector<HandReference> kHands{
    {"Royal Flush", {"10, J, Q, K, A", "of same suit"}, {"10_herz", "J_herz", "Q_herz", "K_herz", "A_herz"}, "5"},
    {"Natural Royal Flush", {"10, J, Q, K, A", "of same suit", "no wild"}, {"10_herz", "J_herz", "Q_herz", "K_herz", "A_herz"}, "5"},
    {"Deuces Royal Flush", {"10, J, Q, K, A", "of same suit", "with wilds"}, {"10_herz", "2*_herz", "Q_herz", "K_herz", "2*_pik"}, "5"},
    {"Joker Royal Flush", {"10, J, Q, K, A", "of same suit", "with Joker"}, {"10_herz", "JOKER*_herz", "Q_herz", "K_herz", "A_herz"}, "5"},
    {"5 of a kind", {"Four cards", "of same rank", "plus wild"}, {"Q_herz", "Q_kreuz", "Q_pik", "Q_karo", "2*_herz"}, "5"},
    {"5 Aces", {"Four aces", "plus wild"}, {"A_karo", "A_herz", "A_pik", "A_kreuz", "2*_karo"}, "5"},
    {"5 of 3, 4, 5", {"Four of 3s, 4s or 5s", "plus wild"}, {"5_karo", "5_herz", "5_pik", "5_kreuz", "2*_pik"}, "5"},
    {"5 of 6 thru Kings", {"Four of 6s to Ks", "plus wild"}, {"K_karo", "K_herz", "K_pik", "K_kreuz", "2*_herz"}, "5"},
    {"Straight Flush", {"Five cards", "of same suit", "in sequence"}, {"4_pik", "5_pik", "6_pik", "7_pik", "8_pik"}, "5"},
    {"4 of a kind", {"Four cards", "of same rank"}, {"7_karo", "7_pik", "7_herz", "7_kreuz", "Q_herz"}, "4"},
    {"4 Deuces", {"Four wilds"}, {"2*_karo", "2*_herz", "2*_pik", "2*_kreuz", "Q_kreuz"}, "4"},
    {"4 Deuces plus A", {"Four wilds", "plus ace"}, {"2*_karo", "2*_herz", "2*_pik", "2*_kreuz", "A_karo"}, "5"},
    {"4 of J, Q or K", {"Four cards", "of same rank", "of Js, Qs or Ks"}, {"J_karo", "J_herz", "J_pik", "J_kreuz", "4_herz"}, "4"},
    {"4 of 2, 3 or 4", {"Four cards", "of same rank", "of 2s, 3s or 4s"}, {"3_karo", "3_herz", "3_pik", "3_kreuz", "8_pik"}, "4"},
    {"4 of 2 thru 10", {"Four cards", "of same rank", "of 2s thru 10s"}, {"10_karo", "10_herz", "10_pik", "10_kreuz", "Q_pik"}, "4"},
    {"4 of 5 thru Kings", {"Four cards", "of same rank", "of 5s to Ks"}, {"9_karo", "9_herz", "9_pik", "9_kreuz", "4_pik"}, "4"},
    {"4 Aces w/2, 3, 4", {"Four aces", "plus a 2, 3 or 4"}, {"A_karo", "A_herz", "A_pik", "A_kreuz", "2_herz"}, "5"},
    {"4 of 2, 3 or 4 w/A-4", {"Four of 2, 3 or 4", "plus a A, 2, 3 or 4"}, {"4_karo", "4_herz", "4_pik", "4_kreuz", "A_kreuz"}, "5"},
    {"4 Aces", {"Four aces"}, {"A_karo", "A_herz", "A_pik", "A_kreuz", "5_karo"}, "4"},
    {"Full House", {"Three of a kind", "plus a pair"}, {"3_kreuz", "3_herz", "3_pik", "J_herz", "J_karo"}, "5"},
    {"Flush", {"Five cards", "of same suit"}, {"4_kreuz", "5_kreuz", "10_kreuz", "2_kreuz", "A_kreuz"}, "5"},
    {"Straight", {"Five cards", "in sequence"}, {"7_herz", "8_pik", "9_herz", "10_kreuz", "J_karo"}, "5"},
    {"3 of a kind", {"Three cards", "of same rank"}, {"4_karo", "4_herz", "4_kreuz", "K_herz", "10_pik"}, "3"},
    {"2 pair", {"2x two cards", "of same rank"}, {"10_herz", "10_kreuz", "Q_pik", "Q_kreuz", "A_herz"}, "4"},
    {"Jacks or Better", {"Two cards", "of same rank", "J or higher"}, {"J_kreuz", "J_pik", "5_herz", "8_pik", "K_karo"}, "2"},
    {"Tens or Better", {"Two cards", "of same rank", "10 or higher"}, {"10_kreuz", "10_pik", "5_herz", "8_pik", "K_karo"}, "2"},
    {"Kings or Better", {"Two cards", "of same rank", "K or higher"}, {"K_kreuz", "K_pik", "5_herz", "8_pik", "Q_karo"}, "2"},
};
// clang-format on

}  // namespace catalogue_reference
