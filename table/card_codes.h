#pragma once
// Card codes and the small lookups the poker table makes on them.
//
// A card travels as text in one of two forms, both split at the first "_":
//   suit-first "karo_J.", "pik_2*", "karo_JOKER*"  (decks, deals, card faces)
//   rank-first "10_herz", "2*_karo"                 (hand lists, example hands)
// The rank text is the game's own, marks included: "*" wild, "." the lowest rank
// whose pair pays. These are plain functions of a game's rank list, so the round
// controller keeps one GameDeck per game and forwards to them.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/geometry.h"

namespace brassmoor::card_codes {

// Suits in deck order, with the colour of each.
inline const std::array<std::string, 4> colorTypes{"karo", "herz", "pik", "kreuz"};
extern const std::array<engine::Color, 4> colors;
// Shown for a type that names no suit (wild cards, the joker).
inline constexpr engine::Color kNoSuitColor{1.0f, 0.9215686f, 0.0156863f, 1.0f};

// Slot i of a card design belongs to typeList[i / 13].
inline const std::array<std::string, 6> typeList{"karo", "herz", "pik", "kreuz", "wild", "joker"};
inline const std::array<std::string, 15> cardTypes{"2",  "3", "4", "5", "6", "7", "8",    "9",
                                                   "10", "J", "Q", "K", "A", "2", "JOKER"};
// Rank text → word, for the double-up's texts.
extern const std::array<std::pair<std::string_view, std::string_view>, 15> numberToTextList;

inline constexpr std::string_view kJoker = "JOKER*";

// The deck of one game, built from its rank list.
struct GameDeck {
  std::vector<std::string> cardNumbers;  // the rank list without the joker; index 0 lowest
  std::string joker;                     // "JOKER*" when the game has one, else empty
  std::string minNumber;                 // the lowest rank whose pair pays
  std::vector<std::string> cardDeck;     // suit-first codes, suit by suit, then the joker

  bool empty() const { return cardDeck.empty(); }
};

// An unknown game (null rank list) gives an empty deck, with a log line.
GameDeck BuildDeck(const std::vector<std::string>* rankList);

// The first marked entry ("J.", "10.", "K."), else the lowest rank; empty for an empty list.
std::string MinNumber(const std::vector<std::string>& cardNumbers);

// Number of rank texts that are wild.
int WildCount(std::span<const std::string> hand);
inline bool IsWild(std::string_view rankText) { return rankText.find('*') != std::string_view::npos; }

// The rank index of a rank text: the joker is one above the highest rank; with
// `rewerse` false the first entry that the text contains ("J." finds "J."), with
// `rewerse` true the first entry that contains the text ("J" finds "J."); -1 if none.
int GetIndexOfCardType(const std::vector<std::string>& cardNumbers, std::string_view number, bool rewerse);

// cardTypes[index]; empty outside 0..14.
std::string GetNumberByIndex(int index);

// "2*" → "Deuce", "A" → "Ace", "JOKER*" → "Joker"; empty (with a log line) for any other text.
std::string CardNumberAsText(std::string_view cardNumber);

// The colour of the first suit that `type` contains, else the no-suit yellow.
engine::Color GetColorByType(std::string_view type);

// The entry with the highest rank index (the first of equals); empty for an empty hand.
std::string GetHighestNumber(const std::vector<std::string>& cardNumbers, std::span<const std::string> hand);

// The two halves of a code, split at the first "_"; the suit is recognised by name,
// so both forms are accepted. Empty halves when the code has no "_".
struct CardCodeParts {
  std::string_view suit;
  std::string_view rank;
};
CardCodeParts SplitCardCode(std::string_view code);

// Index of a suit word in colorTypes, -1 if it is none.
int SuitIndex(std::string_view suit);

}  // namespace brassmoor::card_codes
