#pragma once
// The bet of a round: coins per hand × hands × coin multiplier, kept as
// positions in fixed step lists. Restores and stores the coins and hands per
// game, takes the bet from the bank once per round on the deal button (or
// refuses with "NotEnoughCoins"), announces every change, and serves the bet to
// the bank's booking.
#include <array>
#include <cstdint>

#include "core/msg_receiver.h"
#include "core/round_stakes.h"
#include "engine/scene/ref.h"

namespace brassmoor {

class BetManager : public MsgReceiver, public BetValues {
 public:
  static inline engine::Ref<BetManager> instance;  // empty once the manager is destroyed

  static constexpr std::array<int, 5> coinIncSteps{1, 2, 3, 4, 5};
  static constexpr std::array<int, 8> lineIncSteps{1, 2, 3, 5, 10, 25, 50, 100};
  static constexpr std::array<int, 3> multiplierList{1, 10, 100};

  int coins = 1;
  int minCoins = 0, maxCoins = 4;
  int lines = 1;
  int minLines = 0, maxLines = 7;
  int coinMultiplierIndex = 0;
  bool betIsPayed = false;
  bool setupDone = false;
  // The table takes bets: the game's stored bet is loaded and the table has
  // come up ("GameReady"), until the player leaves it or another game starts.
  bool tableReady = false;
  // A won double-up is being counted into the bank; the end of its count
  // ("RoundFinished") ends the round it belongs to, so no new round starts before.
  bool doubleUpCounting = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  bool OnMessage(const Msg& msg) override;

  int GetCoins() const { return coinIncSteps[static_cast<size_t>(coins)]; }
  int GetLines() const { return lineIncSteps[static_cast<size_t>(lines)]; }
  int GetCoinMultiplier() const override { return multiplierList[static_cast<size_t>(coinMultiplierIndex)]; }
  int64_t GetBet() const override { return int64_t{GetCoins()} * GetLines() * GetCoinMultiplier(); }
  bool IsMax() const {
    return coins == maxCoins && lines == maxLines && coinMultiplierIndex == static_cast<int>(multiplierList.size()) - 1;
  }

  void Setup();
  void Init();
  void LoadBetData();
  void SaveBetData();
  void SetCoins(int newCoins);
  void SetLines(int newLines);
  void UpdateCoins(int dir);
  void UpdateLines(int dir);
  void UpdateMax();
  void UpdateCoinMultiplier(int index);
  void UpdateCoinMultiplier(const std::string& buttonName);
  void PayBet();
  // Whether a deal may take a bet now.
  bool TakesBets() const;

 private:
  std::string Key(const char* suffix) const;
  void SendBet();
};

}  // namespace brassmoor
