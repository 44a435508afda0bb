/*
 * Builds a game's deck from its rank list and answers questions about single codes and hands of
 * ranks. The order of the rank list is the ranking: GetIndexOfCardType turns a rank text into its
 * position there, and GetHighestNumber compares those positions. Deck order and suit colours
 * follow colorTypes, and no function here keeps state between calls.
 */
#include "table/card_codes.h"

#include "engine/app/log.h"

namespace brassmoor::card_codes {

// Parallel to colorTypes: GetColorByType uses one index for both, so they must keep the same order
// and length.
const std::array<engine::Color, 4> colors{{
    {0.8117647f, 0.2549020f, 0.1647059f, 1.0f},
    {0.8745098f, 0.1764706f, 0.1764706f, 1.0f},
    {0.1f, 0.1f, 0.1f, 1.0f},
    {0.0f, 0.0f, 0.0f, 1.0f},
}};

const std::array<std::pair<std::string_view, std::string_view>, 15> numberToTextList{{
    {"2*", "Deuce"},
    {"2", "Two"},
    {"3", "Three"},
    {"4", "Four"},
    {"5", "Five"},
    {"6", "Six"},
    {"7", "Seven"},
    {"8", "Eight"},
    {"9", "Nine"},
    {"10", "Ten"},
    {"J", "Jack"},
    {"Q", "Queen"},
    {"K", "King"},
    {"A", "Ace"},
    {"JOKER*", "Joker"},
}};

GameDeck BuildDeck(const std::vector<std::string>* rankList) {
  GameDeck deck;
  if (!rankList || rankList->empty()) {
    engine::Log::Warning("card deck... no rank list for this game, the deck stays empty");
    return deck;
  }
  // A joker entry anywhere but first means the game deals one joker.
  size_t firstJoker = rankList->size();
  for (size_t i = 0; i < rankList->size(); ++i)
    if ((*rankList)[i].find("JOKER") != std::string::npos) {
      firstJoker = i;
      break;
    }
  // With no joker, firstJoker equals the list size and the list is taken whole. A joker at index 0
  // also keeps the list whole, so it is then a rank like the others and comes once in every suit.
  if (firstJoker != 0 && firstJoker < rankList->size()) {
    deck.joker = std::string(kJoker);
    for (const std::string& rank : *rankList)
      if (rank.find("JOKER") == std::string::npos) deck.cardNumbers.push_back(rank);
  } else {
    deck.cardNumbers = *rankList;
  }
  deck.minNumber = MinNumber(deck.cardNumbers);

  deck.cardDeck.reserve(colorTypes.size() * deck.cardNumbers.size() + (deck.joker.empty() ? 0 : 1));
  for (const std::string& suit : colorTypes)
    for (const std::string& rank : deck.cardNumbers) deck.cardDeck.push_back(suit + "_" + rank);
  // The single joker borrows the first suit, giving "karo_JOKER*", so SplitCardCode can take it
  // apart like the rest.
  if (!deck.joker.empty()) deck.cardDeck.push_back(colorTypes[0] + "_" + deck.joker);
  return deck;
}

std::string MinNumber(const std::vector<std::string>& cardNumbers) {
  for (const std::string& rank : cardNumbers)
    if (rank.find('.') != std::string::npos) return rank;
  return cardNumbers.empty() ? std::string() : cardNumbers.front();
}

int WildCount(std::span<const std::string> hand) {
  int count = 0;
  for (const std::string& rank : hand)
    if (IsWild(rank)) ++count;
  return count;
}

// Matches by substring, so list order decides between several fits: "2*" finds an entry "2" if
// that stands before "2*". An empty number with rewerse true matches the first entry.
int GetIndexOfCardType(const std::vector<std::string>& cardNumbers, std::string_view number, bool rewerse) {
  if (number.find("JOKER") != std::string_view::npos) return static_cast<int>(cardNumbers.size());
  for (size_t i = 0; i < cardNumbers.size(); ++i) {
    const std::string_view entry = cardNumbers[i];
    const bool match =
        rewerse ? entry.find(number) != std::string_view::npos : number.find(entry) != std::string_view::npos;
    if (match) return static_cast<int>(i);
  }
  return -1;
}

std::string GetNumberByIndex(int index) {
  if (index < 0 || index >= static_cast<int>(cardTypes.size())) return {};
  return cardTypes[static_cast<size_t>(index)];
}

std::string CardNumberAsText(std::string_view cardNumber) {
  for (const auto& [number, word] : numberToTextList)
    if (number == cardNumber) return std::string(word);
  engine::Log::Warning("CardNumberAsText... no word for the rank text " + std::string(cardNumber));
  return {};
}

engine::Color GetColorByType(std::string_view type) {
  for (size_t i = 0; i < colorTypes.size(); ++i)
    if (type.find(colorTypes[i]) != std::string_view::npos) return colors[i];
  return kNoSuitColor;
}

// The strict comparison keeps the first of equal ranks. An unknown rank has index -1 and loses to
// a known one.
std::string GetHighestNumber(const std::vector<std::string>& cardNumbers, std::span<const std::string> hand) {
  if (hand.empty()) return {};
  size_t best = 0;
  int bestIndex = GetIndexOfCardType(cardNumbers, hand[0], false);
  for (size_t i = 1; i < hand.size(); ++i) {
    const int index = GetIndexOfCardType(cardNumbers, hand[i], false);
    if (index > bestIndex) {
      best = i;
      bestIndex = index;
    }
  }
  return hand[best];
}

// "10_herz" is cut at 2; "10" is no suit and "herz" is, so the halves are swapped. The returned
// views point into the caller's text, which must outlive them.
CardCodeParts SplitCardCode(std::string_view code) {
  const size_t cut = code.find('_');
  if (cut == std::string_view::npos) return {};
  const std::string_view left = code.substr(0, cut);
  const std::string_view right = code.substr(cut + 1);
  if (SuitIndex(left) < 0 && SuitIndex(right) >= 0) return {right, left};
  return {left, right};
}

int SuitIndex(std::string_view suit) {
  for (size_t i = 0; i < colorTypes.size(); ++i)
    if (colorTypes[i] == suit) return static_cast<int>(i);
  return -1;
}

}  // namespace brassmoor::card_codes
