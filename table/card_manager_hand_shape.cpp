// The steps of the hand evaluation on the texts of a hand: flush, sequence and
// groups, as the rules define them. Each works on the arrays of one hand
// (handType, handNumber) and on the current game's rank list (deck.cardNumbers).
#include <algorithm>

#include "table/card_manager.h"

namespace brassmoor {

bool CardManager::HandIsSameType(std::span<const std::string> hand) {
  if (hand.size() < 2) return true;
  // A wild card's entry is its suit followed by "*": it never breaks the flush,
  // and a reference that is one gives way to the next natural card.
  std::string_view reference = hand[0];
  for (size_t i = 1; i < hand.size(); ++i) {
    const std::string_view entry = hand[i];
    const bool wild = card_codes::IsWild(entry);
    if (card_codes::IsWild(reference)) reference = entry;
    if (entry != reference && !wild) return false;
    if (!wild) reference = entry;
  }
  return true;
}

bool CardManager::IsSequence(std::span<std::string> hand) {
  const std::vector<std::string>& numbers = deck.cardNumbers;
  const int rankCount = static_cast<int>(numbers.size());
  // A rank index outside the list (an unknown text) reads as no rank text.
  static const std::string kNone, kAceLow = "1";
  auto textAt = [&](int index) -> const std::string& {
    return index >= 0 && index < rankCount ? numbers[static_cast<size_t>(index)] : kNone;
  };

  for (;;) {
    int remaining = wildCount;
    std::vector<int> ranks;
    for (const std::string& entry : hand) {
      if (card_codes::IsWild(entry)) continue;
      // "1" is the ace-low form of an ace: one below the lowest rank.
      ranks.push_back(entry == kAceLow ? -1 : GetIndexOfCardType(entry, false));
    }
    const int count = static_cast<int>(ranks.size());
    if (count == 0) return true;  // five wild cards: no deck holds that many
    std::sort(ranks.begin(), ranks.end());
    const bool aceLow = ranks[0] == -1;
    lowestNumber = textAt(aceLow && count > 1 ? ranks[1] : ranks[0]);

    bool failed = false;
    for (int i = 1; i < count && !failed; ++i) {
      const int d = ranks[static_cast<size_t>(i)] - ranks[static_cast<size_t>(i - 1)];
      if (d == 1) continue;
      if (d == 0 || d - remaining >= 2) {
        failed = true;  // a pair, or a gap the wild cards cannot fill
        continue;
      }
      remaining -= d - 1;
    }

    if (failed) {
      if (aceLow) return false;
      const auto ace = std::find(hand.begin(), hand.end(), "A");
      if (ace == hand.end()) return false;
      *ace = kAceLow;  // the ace-low try, with all wild cards free again
      continue;
    }
    if (remaining == 0) return true;
    // Wild cards left over extend the run upwards first, then downwards.
    const int above = rankCount - 1 - ranks[static_cast<size_t>(count - 1)];
    if (above >= 1) remaining = std::max(0, remaining - above);
    lowestNumber = textAt(std::max(ranks[0], 0) - remaining);
    return true;
  }
}

std::vector<std::string> CardManager::GetSameTypeCount(std::span<const std::string> hand) const {
  std::vector<std::string> naturals;
  int wild = 0;
  for (const std::string& entry : hand) {
    if (card_codes::IsWild(entry))
      ++wild;
    else
      naturals.push_back(entry);
  }

  std::vector<std::string> groups;
  std::vector<std::string> work = naturals;
  size_t biggest = 0;  // the count's position in `groups` of the first biggest group
  int biggestCount = 0;
  while (!work.empty()) {
    const std::string rank = work.front();
    const size_t before = work.size();
    CheckForSameType(work, rank);
    const int count = static_cast<int>(before - work.size());
    if (count < 2) continue;
    groups.push_back(rank);
    groups.push_back(std::to_string(count));
    if (count > biggestCount) {
      biggestCount = count;
      biggest = groups.size() - 1;
    }
  }

  if (wild >= 1) {
    if (!groups.empty()) {
      groups[biggest] = std::to_string(biggestCount + wild);
    } else {
      groups.push_back(card_codes::GetHighestNumber(deck.cardNumbers, naturals));
      groups.push_back(std::to_string(1 + wild));
    }
  }
  return groups;
}

std::vector<std::string>& CardManager::CheckForSameType(std::vector<std::string>& searchList,
                                                       const std::string& searchType) {
  for (size_t i = searchList.size(); i-- > 0;)
    if (searchList[i] == searchType) searchList.erase(searchList.begin() + static_cast<std::ptrdiff_t>(i));
  return searchList;
}

std::vector<std::string> CardManager::ArrayToList(std::span<const std::string> array) {
  return {array.begin(), array.end()};
}

}  // namespace brassmoor
