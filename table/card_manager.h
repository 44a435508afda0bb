#pragma once
// The poker table's round controller. When the bet is paid it has every hand
// shuffle, deals the player's hand and turns it face up; while the round waits
// for the draw it counts the player's holds and mirrors them on the extra hands;
// on the draw it draws every hand, then evaluates and presents the hands one
// after another, books the round's win into the bank, classes it ("Win",
// "MegaWin", "JackPot") and reports the round. It also initialises the table for
// a game, owns the draw speed and its timings, the card designs
// (card_manager_designs.cpp) and the multi-hand grid (card_manager_grid.cpp).
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/msg_receiver.h"
#include "core/paid_round.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"
#include "table/card_codes.h"
#include "table/hand_evaluation.h"

namespace engine {
class Mould;
class Sprite;
}  // namespace engine

namespace brassmoor {

class CardSet;

class CardManager : public MsgReceiver, public PaidRound {
 public:
  enum class GameState {
    NOTHING = 0,
    WAIT_FOR_DRAW = 1,
    SHOW_WIN = 2,
    AUSWERTEN = 3,
    WAIT_FOR_PAYBET = 4,
    MASTERSET_DEAL = 5,
    MASTERSET_DRAW = 6,
    MULTICARDS_DRAW = 7,
  };
  // Marking modes of a win.
  static constexpr int ALL = 1, DEUCES = 2, OFAKIND = 3;
  static constexpr int kExtraHands = 99;
  static constexpr int kSizeChangePriority = 4;

  static inline engine::Ref<CardManager> instance;  // empty once the manager is destroyed

  GameState gameState = GameState::NOTHING;
  bool start = true;
  bool setupDone = false;
  bool initInNextUpdate = false;
  bool isNewGame = false;
  engine::Ref<CardSet> masterSet;
  engine::Ref<engine::GameObject> masterCardMarker;
  std::vector<engine::Ref<CardSet>> multiCardList;
  int hands = 0;
  int coins = 0;
  int holdCounter = 0, lastHoldCounter = 0;
  int auswertCounter = 0;
  int64_t gesamtGewinn = 0;
  int winCounter = 0;
  bool freeze = false;
  float maxTurnTime = 2.0f;
  float showWin_maxTurnTime = 0.25f;
  float showWin_finalWaitTime = 0.5f;
  float showWin_zoomTime = 0.0f;
  float showWin_zoomFactor_Default = 0.5f;
  float showWin_zoomFactor = 0.0f;
  float showWin_zoomDist = -20.0f;
  std::array<float, 3> maxTurnTime_Default{2.0f, 1.35f, 0.35f};
  std::array<float, 3> maxWinTurnTime_Default{0.2f, 0.0135f, 0.0035f};
  std::array<float, 3> maxFinalWinWaitTime_Default{1.25f, 1.0f, 0.5f};
  std::array<float, 3> maxZoomTime_Default{0.4f, 0.3f, 0.0f};
  engine::Color holdColor{1.0f, 0.82f, 0.25f, 0.16f};
  engine::Color loseColor{0.0f, 0.0f, 0.0f, 0.45f};
  engine::Color msgTxtColor = engine::Color::White();

  // The game's deck and win list.
  card_codes::GameDeck deck;
  std::vector<std::string> winNameList;
  std::string minNumber;
  int wildCount = 0;  // wild cards in the hand last given to SetWildCount
  engine::Ref<CardSet> cardSet_inAuswertung;

  // A hand's shape as the rules read it from its texts, filled by the steps
  // below: per card its suit (with "*" when wild) and its rank text.
  std::array<std::string, 5> handType{}, handNumber{};
  std::string lowestNumber;                 // the lowest card as the sequence test places it
  std::vector<std::string> trefferListe;    // the groups: rank text, count, rank text, count
  std::vector<std::string> cardSetWinList;  // the rank texts a win hands to its hand

  // Grid.
  std::shared_ptr<const engine::Mould> cardSetMould;
  engine::Ref<engine::GameObject> cardSetContainer;
  glm::vec3 lowerBorder{0.0f}, leftBorder{0.0f};
  float centerSizeX = 0.0f, centerSizeY = 0.0f;

  // Card designs.
  std::vector<std::string> cardsetList;
  bool hasCardsetList = false;
  std::string activeCardsetName;
  bool isCardsetDesignReady = false;
  // A switch asked for while a round runs waits for its end.
  std::string pendingCardset;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  bool OnMessage(const Msg& msg) override;

  void Setup();
  void InitGame();
  void ExitGame();
  bool IsPlaying() const { return gameState != GameState::NOTHING && gameState != GameState::WAIT_FOR_PAYBET; }
  // A round is dealt and not yet evaluated: only its own evaluation can end it,
  // so a "RoundFinished" heard now belongs to no round of this table.
  static bool RoundInProgress();
  int drawSpeed() const { return drawSpeed_; }
  void SetDrawSpeed(int value);
  void SetHold(bool hold);
  void SetMultiHold(int cardIndex, std::shared_ptr<engine::Sprite> sprite);
  void ShowWin(int cardSetId, const std::string& winType, int64_t winAmount);
  bool RegisterMasterCardSet(CardSet* set);
  bool RemoveMasterCardSet(CardSet* set);
  void SetFreeze(bool frozen);
  void SaveData();
  void SwitchCards();

  // Deck and codes of the current game.
  void SetCardDeck();
  // The deck; read before any game was set up, it is built first (with a log line).
  const std::vector<std::string>& GetCardDeck();
  void SetMinNumber();
  void SetWildCount(std::span<const std::string> hand) { wildCount = card_codes::WildCount(hand); }
  int GetIndexOfCardType(const std::string& number, bool rewerse) const {
    return card_codes::GetIndexOfCardType(deck.cardNumbers, number, rewerse);
  }
  engine::Color GetColorByType(const std::string& suit) const { return card_codes::GetColorByType(suit); }

  // Evaluation of hand `auswertCounter` (0 the player's, k extra hand k).
  void Auswerten();
  void StartAuswerten();

  // The evaluation's steps on the texts of a hand (card_manager_hand_shape.cpp).
  // A round evaluates with EvaluateHand (table/hand_evaluation.h), which does no
  // text work per hand; these steps are the same rules written out on rank and
  // suit texts, the plain form that evaluator is checked against.
  //
  // Flush: all natural cards of `hand` (suits, "*" marking a wild card) share one suit.
  static bool HandIsSameType(std::span<const std::string> hand);
  // Sequence of the rank texts in `hand`, ace high or low, wild cards (wildCount)
  // filling gaps, then extending the run upwards, then downwards. Sets
  // lowestNumber; the ace-low try turns one "A" of `hand` into "1".
  bool IsSequence(std::span<std::string> hand);
  // The groups of equal rank texts among the natural cards, in order of first
  // appearance, each as its text and its count; the wild cards join the first
  // biggest group, or pair the highest card when there is no group.
  std::vector<std::string> GetSameTypeCount(std::span<const std::string> hand) const;
  // Removes every entry equal to `searchType`; returns the same list.
  static std::vector<std::string>& CheckForSameType(std::vector<std::string>& searchList,
                                                    const std::string& searchType);
  static std::vector<std::string> ArrayToList(std::span<const std::string> array);

  // Grid (card_manager_grid.cpp).
  void CreateMultiCardList();
  void SetHands(int n, bool newInit, bool onSizeChange);
  void CalcMultiCardPattern(int n, int newXTiles, int newYTiles, int calcCounter, bool onSizeChange);
  virtual void OnSizeChanged();
  void ShowLogo();
  // The layout's pure part, for the layout and its tests: columns, spacing and gap
  // of N extra hands for a card w × h, in one attempt.
  struct GridPlan {
    int columns = 1;
    float spacing = 0.0f, gap = 0.0f;
    int rows = 1;
    int bottomRow = 0;  // hands in a short bottom row; 0: every row is full
    int secondRow = 0;  // hands in the row above a short bottom row when that one is shortened too
  };
  static GridPlan PlanGrid(int n, bool portrait, float w, float h, int calcCounter, int newXTiles);

  // Card designs (card_manager_designs.cpp).
  void SetCardset(const std::string& cardsetName);
  void OnNewCardset();
  void CreateCardsetList();
  int GetCardsetCount();
  int GetCardsetIndex(const std::string& cardsetName);
  int GetActiveCardsetIndex();
  void SetCardsetByIndex(int index);
  // The stored design, or "Basic" when the stored name is no design.
  std::string StoredCardset();
  static inline const std::string kDefaultCardset = "Basic";
  void UpdateCardSetDesign(const std::string& cardSetName = {});
  void ClearCardSetDesign();

  // A quit: a dealt hand is drawn with its holds and every hand is booked at
  // once; a round being presented books its remaining hands.
  void CompletePaidRound() override;
  // At start: completes the round the last run recorded (core/round_record.h).
  void CompleteRecordedRound();
  // What every hand of the round pays for the cards it holds now.
  int64_t RoundTotal() const;

  // The round's class for a total win G.
  static const char* WinClass(int64_t total, int coinMultiplier, int64_t betTimesBooster);

 private:
  void Deal();
  void Draw();
  void EvaluationStep();
  void FinishRound();
  bool Busy() const;
  CardSet* HandAt(int counter) const;
  // The hand's result and its cards as the evaluator takes them; nothing for
  // a hand of cards this game does not know.
  std::optional<HandResult> Evaluate(const std::array<std::string, 5>& codes, std::array<CardId, 5>& cards) const;
  int64_t PayOf(const HandResult& result) const;
  // The round record of the dealt hand, with the holds as they are now.
  void RecordDealtHand(bool flush);
  int drawSpeed_ = -1;
  bool relayout_ = false;
  bool switchCards_ = false;
  // The table is on stage for a game: from "InitGame" until the player leaves.
  bool seated_ = false;
  std::optional<HandRules> rules_;
};

}  // namespace brassmoor
