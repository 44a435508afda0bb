#pragma once
// The hand evaluation written out on texts, as a reference for EvaluateHand: the
// round controller's text steps (flush, sequence, groups) give the hand's shape,
// and the win rules below are walked in the game's pay-table order, the first
// rule that holds being the win. The marks follow how a hand marks its cards
// from the list it is given: five entries mark every card, otherwise every wild
// card and every card whose rank text is in the list.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/raw_data.h"
#include "table/card_codes.h"
#include "table/card_manager.h"
#include "tests/support/test_world.h"

namespace table_test {

struct ReferenceResult {
  std::string win;  // empty: no win
  uint8_t marked = 0;
};

class HandShapeReference {
 public:
  // A round controller of its own in `world`, holding the deck of `game`.
  HandShapeReference(testing_support::TestWorld& world, const std::string& game) {
    manager_ = world.scene().CreateObject("CardManager")->AddComponent<brassmoor::CardManager>();
    manager_->deck = brassmoor::card_codes::BuildDeck(brassmoor::RawData::GetCardSet(game));
    manager_->SetMinNumber();
    winNames_ = brassmoor::RawData::GetWinNameList(game).value_or(std::vector<std::string>{});
  }

  brassmoor::CardManager& manager() { return *manager_; }

  // Five codes, suit-first or rank-first, with the game's rank texts.
  ReferenceResult Evaluate(const std::array<std::string, 5>& codes) {
    namespace cc = brassmoor::card_codes;
    brassmoor::CardManager& m = *manager_;
    for (size_t i = 0; i < 5; ++i) {
      const cc::CardCodeParts parts = cc::SplitCardCode(codes[i]);
      m.handNumber[i] = std::string(parts.rank);
      m.handType[i] = std::string(parts.suit) + (cc::IsWild(parts.rank) ? "*" : "");
    }
    m.lowestNumber.clear();
    m.SetWildCount(m.handNumber);
    const bool flush = brassmoor::CardManager::HandIsSameType(m.handType);
    const bool sequence = m.IsSequence(m.handNumber);
    // One-letter texts are assigned by count: GCC 12's Release build warns
    // falsely (-Wrestrict) on assigning a one-letter literal.
    if (auto one = std::find(m.handNumber.begin(), m.handNumber.end(), "1"); one != m.handNumber.end())
      one->assign(1, 'A');
    m.trefferListe = m.GetSameTypeCount(m.handNumber);

    Shape s;
    s.flush = flush;
    s.sequence = sequence;
    const std::vector<std::string>& groups = m.trefferListe;
    s.groupCount = groups.size() / 2;
    if (s.groupCount == 1) {
      s.g = groups[0];
      s.k = groups[1];
    }
    if (s.groupCount == 1 && groups[1] == "4")
      s.q = groups[0];
    else if (m.wildCount == 4)
      s.q.assign(1, '*');
    for (const std::string& number : m.handNumber)
      if (!Has(number, s.q)) {
        s.kicker = number;
        break;
      }

    for (const std::string& name : winNames_) {
      if (!Meets(name, s)) continue;
      m.cardSetWinList.clear();
      const int mode = ModeOf(name);
      if (mode == brassmoor::CardManager::ALL) {
        m.cardSetWinList = brassmoor::CardManager::ArrayToList(m.handNumber);
      } else if (mode == brassmoor::CardManager::DEUCES) {
        for (const std::string& number : m.handNumber)
          if (cc::IsWild(number)) m.cardSetWinList.push_back(number);
      } else {
        for (size_t i = 0; i < groups.size(); i += 2) m.cardSetWinList.push_back(groups[i]);
      }
      return {name, Marks(m.cardSetWinList)};
    }
    return {};
  }

 private:
  struct Shape {
    bool flush = false, sequence = false;
    size_t groupCount = 0;
    std::string g, k;       // the single group's rank text and count
    std::string q, kicker;  // the quad rank and the kicker
  };

  static bool Has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
  int Idx(const std::string& number) const { return manager_->GetIndexOfCardType(number, false); }
  int IdxR(const std::string& number) const { return manager_->GetIndexOfCardType(number, true); }
  bool In(const std::string& rank, int lo, int hi) const { return lo <= Idx(rank) && Idx(rank) <= hi; }

  bool Meets(const std::string& name, const Shape& s) const {
    const int wild = manager_->wildCount;
    const bool one = s.groupCount == 1;
    const bool five = one && s.k == "5", four = one && s.k == "4";
    const bool royal = s.flush && Has(manager_->lowestNumber, "10");
    auto kickerIn = [&](std::initializer_list<const char*> ranks) {
      return std::any_of(ranks.begin(), ranks.end(), [&](const char* r) { return Has(s.kicker, r); });
    };
    if (name == "Royal Flush" || name == "Natural Royal Flush") return royal && wild == 0;
    if (name == "Deuces Royal Flush" || name == "Joker Royal Flush") return royal && wild >= 1;
    if (name == "Straight Flush") return s.flush && s.sequence && !Has(manager_->lowestNumber, "10");
    if (name == "5 of a kind") return five;
    if (name == "5 Aces") return five && Has(s.g, "A");
    if (name == "5 of 3, 4, 5") return five && In(s.g, Idx("3"), Idx("5"));
    if (name == "5 of 6 thru Kings") return five && In(s.g, Idx("6"), IdxR("K"));
    if (name == "4 of a kind") return four;
    if (name == "4 Aces") return four && Has(s.q, "A");
    if (name == "4 of 2, 3 or 4") return four && Idx(s.q) <= Idx("4");
    if (name == "4 of 2 thru 10") return four && In(s.q, Idx("2"), IdxR("10"));
    if (name == "4 of 5 thru Kings") return four && In(s.q, Idx("5"), IdxR("K"));
    if (name == "4 of J, Q or K") return four && In(s.q, IdxR("J"), IdxR("K"));
    if (name == "4 Aces w/2, 3, 4") return four && Has(s.q, "A") && kickerIn({"2", "3", "4"});
    if (name == "4 of 2, 3 or 4 w/A-4")
      return four && (Has(s.q, "2") || Has(s.q, "3") || Has(s.q, "4")) && kickerIn({"2", "3", "4", "A"});
    if (name == "4 Deuces") return wild == 4;
    if (name == "4 Deuces plus A") return wild == 4 && Has(s.kicker, "A");
    if (name == "Full House") {
      const std::vector<std::string>& groups = manager_->trefferListe;
      return s.groupCount == 2 && std::stoi(groups[1]) + std::stoi(groups[3]) == 5;
    }
    if (name == "Flush") return s.flush && !s.sequence;
    if (name == "Straight") return s.sequence && !s.flush;
    if (name == "3 of a kind") return one && s.k == "3";
    if (name == "2 pair") {
      const std::vector<std::string>& groups = manager_->trefferListe;
      return s.groupCount == 2 && groups[1] == "2" && groups[3] == "2";
    }
    if (name == "Jacks or Better" || name == "Tens or Better" || name == "Kings or Better")
      return one && s.k == "2" && Idx(s.g) >= Idx(manager_->minNumber);
    return false;
  }

  static int ModeOf(const std::string& name) {
    using brassmoor::CardManager;
    for (const char* of : {"4 of a kind", "4 Aces", "4 of 2, 3 or 4", "4 of 2 thru 10", "4 of 5 thru Kings",
                           "4 of J, Q or K", "3 of a kind", "2 pair", "Jacks or Better", "Tens or Better",
                           "Kings or Better"})
      if (name == of) return CardManager::OFAKIND;
    return name == "4 Deuces" ? CardManager::DEUCES : CardManager::ALL;
  }

  uint8_t Marks(const std::vector<std::string>& winList) const {
    const std::array<std::string, 5>& numbers = manager_->handNumber;
    if (winList.size() == numbers.size()) return 0x1F;
    uint8_t marked = 0;
    for (size_t i = 0; i < 5; ++i) {
      const bool listed = std::find(winList.begin(), winList.end(), numbers[i]) != winList.end();
      if (brassmoor::card_codes::IsWild(numbers[i]) || listed) marked |= static_cast<uint8_t>(1u << i);
    }
    return marked;
  }

  brassmoor::CardManager* manager_ = nullptr;
  std::vector<std::string> winNames_;
};

}  // namespace table_test
