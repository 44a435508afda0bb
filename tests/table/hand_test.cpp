// Hands of five cards from the extra-hand mould: decks, deals and draws, holds,
// marks, the double-up dealer rule, the boxed threshold, and the pace of the
// win presentation at each draw speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "content/content.h"
#include "engine/app/random.h"
#include "engine/app/resources.h"
#include "table/card.h"
#include "table/card_codes.h"
#include "table/card_manager.h"
#include "table/card_set.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::CardManager;
using brassmoor::CardSet;

// Shared bench for the hand tests: one world with a bare table manager, and a plain deck of 13
// ranks in four suits, 52 codes. The tests call the hands directly, so no round runs and no
// messages are needed.
class Hands : public ::testing::Test {
 protected:
  // Content is registered first, because Hand() later loads its mould by name. The ready flag is
  // set by hand since no card design is loaded here, and the fixed seed makes a failing draw
  // repeatable.
  void SetUp() override {
    content::RegisterAll();
    manager = world.scene().CreateObject("CardManager")->AddComponent<CardManager>();
    manager->isCardsetDesignReady = true;
    deck = brassmoor::card_codes::BuildDeck(&kNatural).cardDeck;
    engine::Random::InitState(7);
  }
  CardSet* Hand() {
    engine::GameObject* go = engine::Resources::Instantiate(engine::Resources::Load("Moulds/cardSet"));
    auto* set = go->GetComponent<CardSet>();
    // The counter rises before use, so a test's first hand is set up with 2 and its second with 3.
    set->Setup(static_cast<int>(++made) + 1);
    return set;
  }
  static bool InDeck(const CardSet& set, const std::string& code) {
    return std::find(set.spielCardDeck.begin(), set.spielCardDeck.end(), code) != set.spielCardDeck.end();
  }

  inline static const std::vector<std::string> kNatural{"2", "3", "4", "5", "6", "7", "8", "9", "10", "J.", "Q", "K", "A"};
  testing_support::TestWorld world;
  // Belongs to its scene object, so it is valid only while the world lives.
  CardManager* manager = nullptr;
  std::vector<std::string> deck;
  size_t made = 0;
};

TEST_F(Hands, AfterADealTheDeckLacksExactlyTheDealtCards) {
  CardSet* hand = Hand();
  hand->Geben(false, deck, nullptr, nullptr);
  EXPECT_EQ(hand->spielCardDeck.size(), 47u);
  const auto dealt = hand->GetCardListValues();
  // A set drops repeats, so a size of 5 proves that no card was dealt twice.
  EXPECT_EQ(std::set<std::string>(dealt.begin(), dealt.end()).size(), 5u);
  for (const std::string& code : dealt) EXPECT_FALSE(InDeck(*hand, code)) << code;
}

TEST_F(Hands, AnExtraHandKeepsTheHoldsAndNeverDrawsThePlayersCards) {
  CardSet* player = Hand();
  CardSet* extra = Hand();
  for (int round = 0; round < 200; ++round) {
    player->Geben(false, deck, nullptr, nullptr);
    // A draw does not refill the hand's deck, so the extra hand is shuffled anew each round;
    // otherwise 200 rounds would run it dry.
    extra->Mischen(deck);
    const auto dealt = player->GetCardListValues();
    // The fifth hold alternates, so even rounds draw two cards and odd rounds three.
    const std::array<bool, 5> holds{true, false, true, false, round % 2 == 0};
    extra->Geben(true, deck, &holds, &dealt);
    const auto drawn = extra->GetCardListValues();
    for (size_t i = 0; i < 5; ++i) {
      if (holds[i])
        EXPECT_EQ(drawn[i], dealt[i]);
      else
        EXPECT_EQ(std::find(dealt.begin(), dealt.end(), drawn[i]), dealt.end()) << drawn[i];
    }
    // All five of the player's cards leave the extra hand's deck, held or not, and then the drawn
    // ones: 52 - 5 - 2 = 45 on even rounds, 44 on odd ones.
    EXPECT_EQ(extra->spielCardDeck.size(), 52u - 5u - static_cast<size_t>(std::count(holds.begin(), holds.end(), false)));
  }
}

TEST_F(Hands, AllFiveHeldDrawsNothingAndAnEmptyDeckIsNoFault) {
  CardSet* hand = Hand();
  hand->Geben(false, deck, nullptr, nullptr);
  const auto before = hand->GetCardListValues();
  // With no hold list passed to the draw, the cards' own hold flags decide what stays.
  for (auto& card : hand->cardList) card->hold = true;
  hand->Geben(true, deck, nullptr, nullptr);
  EXPECT_EQ(hand->GetCardListValues(), before);
  EXPECT_EQ(hand->spielCardDeck.size(), 47u);
  CardSet* fresh = Hand();  // never shuffled: nothing to draw from
  fresh->Geben(true, deck, nullptr, nullptr);
  EXPECT_TRUE(fresh->spielCardDeck.empty());
}

TEST_F(Hands, WinMarks) {
  CardSet* hand = Hand();
  hand->SetCards({"K_pik", "K_herz", "2*_karo", "7_kreuz", "9_herz"});
  const std::vector<std::string> kings{"K"};
  // One listed rank marks every card of that rank, and the wild card is marked although its own
  // rank is not listed.
  hand->SetWin(&kings, "3 of a kind", 5, false);
  EXPECT_EQ(hand->cardWinList, (std::array<bool, 5>{true, true, true, false, false}));  // kings and the wild card
  const std::vector<std::string> all{"K", "K", "2*", "7", "9"};
  hand->SetWin(&all, "Flush", 5, false);
  EXPECT_EQ(hand->cardWinList, (std::array<bool, 5>{true, true, true, true, true}));
  // A null list clears the marks left by the win before.
  hand->SetWin(nullptr, {}, 0, false);
  EXPECT_EQ(hand->cardWinList, (std::array<bool, 5>{}));
  std::array<std::string, 5> types;
  // Cards go in as rank_suit with the wild star on the rank; the type list carries the star on the
  // suit, and GetCardListValues puts the suit first.
  EXPECT_EQ(hand->GetCardTypes(types)[2], "karo*");
  EXPECT_EQ(hand->GetHandList()[0], "K_pik");
  EXPECT_EQ(hand->GetCardListValues()[0], "pik_K");
}

TEST_F(Hands, DoubleUpDealerCardIsNeverTheHighestRank) {
  manager->deck = brassmoor::card_codes::BuildDeck(&kNatural);
  const int ace = manager->GetIndexOfCardType("A", false);
  CardSet* row = Hand();
  // If aces were drawn at their natural 4 in 52, the chance of 300 deals without one would be
  // about 4 in 100 billion.
  for (int i = 0; i < 300; ++i) {
    row->DoubleUpGeben(deck, ace);
    EXPECT_NE(manager->GetIndexOfCardType(row->GetCardNumber(0), false), ace);
  }
}

TEST_F(Hands, BoxedBelowNinetyPercentOfTheNaturalSpacing) {
  CardSet* hand = Hand();
  const float natural = hand->defaultCardDistance;
  ASSERT_GT(natural, 0.0f);
  hand->Init(0.89f * natural, true, 9, -1.0f);
  EXPECT_TRUE(hand->isBoxed);
  // The limit itself counts as unboxed; only a smaller spacing boxes the hand.
  hand->Init(0.9f * natural, true, 9, -1.0f);
  EXPECT_FALSE(hand->isBoxed);
}

// The length of one hand's presentation, in seconds of frame time.
float Duration(CardSet* hand, bool win) {
  const std::vector<std::string> all{"K", "K", "K", "7", "9"};
  hand->TurnCards(false, false, false, -1);
  // A losing hand gets no list, an empty type and amount 0, which selects the shorter waits. The
  // last argument is true only at speed 3.
  hand->SetWin(win ? &all : nullptr, win ? "Flush" : "", win ? 5 : 0, CardManager::instance->drawSpeed() == 3);
  float t = 0.0f;
  // 600 frames are 20 seconds, far beyond the longest case of 3.25.
  for (int frame = 0; frame < 600; ++frame) {
    // No world frame runs here, so the step is set by hand. Time is added before the call, so a
    // presentation that ends at once still measures one frame, about 0.033 seconds.
    engine::Time::deltaTime = 1.0f / 30.0f;
    t += engine::Time::deltaTime;
    if (hand->ShowWinSlow()) return t;
  }
  // Never finished: no expected time is negative, so the comparison fails.
  return -1.0f;
}

TEST_F(Hands, PresentationPaceBySpeedBoxedAndWin) {
  // Unboxed hands take T and then the wait; boxed ones replace T with c for each of five cards,
  // and only at speed 0. A zoom adds Z before and after: boxed, zoomed and lost at speed 0 gives
  // 0.4 + 1.0 + 0.625 + 0.4 = 2.425.
  struct Case {
    int speed;
    bool boxed, zoom, win;
    float seconds;
  };
  // T turn, W final wait, c per card, Z zoom (speeds 0..2: T 2 / 1.35 / 0.35,
  // W 1.25 / 1 / 0.5, c 0.2, Z 0.4 / 0.3 / 0).
  const Case cases[] = {
      {0, false, false, true, 2.0f + 1.25f},   {0, false, false, false, 2.0f + 0.125f},
      {1, false, false, true, 1.35f + 1.0f},   {1, false, false, false, 1.35f + 0.1f},
      {2, false, false, true, 0.35f + 0.5f},   {2, false, false, false, 0.35f},
      {0, true, false, true, 5 * 0.2f + 1.25f}, {0, true, false, false, 5 * 0.2f + 0.625f},
      {0, true, true, false, 0.4f + 5 * 0.2f + 0.625f + 0.4f},
      {1, true, false, false, 0.5f},           {1, true, true, true, 0.3f + 1.0f + 0.3f},
      {2, true, false, true, 0.5f},            {2, true, false, false, 0.0f},
      {3, false, false, true, 0.0f},           {3, true, false, false, 0.0f},
  };
  // One hand serves all cases in turn, so each must leave it fit for the next.
  CardSet* hand = Hand();
  hand->SetCards({"K_pik", "K_herz", "K_karo", "7_kreuz", "9_herz"});
  for (const Case& c : cases) {
    manager->SetDrawSpeed(c.speed);
    manager->showWin_zoomFactor = c.zoom ? 1.6f : 0.5f;
    hand->Init(c.boxed ? 0.6f : hand->defaultCardDistance, true, 9, -1.0f);
    // Stops here if the spacing gave the wrong layout, since the expected time would then belong
    // to another case.
    ASSERT_EQ(hand->isBoxed, c.boxed);
    const float d = Duration(hand, c.win);
    // Frame rounding: each step ends on a whole frame.
    EXPECT_NEAR(d, c.seconds, 0.2f) << "speed " << c.speed << " boxed " << c.boxed << " zoom " << c.zoom << " win "
                                    << c.win;
    EXPECT_FLOAT_EQ(hand->transform().localScale.x, 1.0f);  // a zoomed hand always ends unzoomed
  }
}

}  // namespace
