#pragma once
// The global state object: edition flags, the coin bank and the current win,
// options, statistics, the stage's orientation container and the stored values.
//
// Coin amounts and statistics are 64-bit and saturate instead of wrapping; the
// stored text stays decimal digits.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/date_time.h"
#include "core/round_record.h"
#include "core/msg_receiver.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
}

namespace brassmoor {

// The format of coin amounts: en-US grouping and decimal point, no currency sign.
struct NumberFormat {
  char groupSeparator = ',';
  char decimalSeparator = '.';
  std::string currencySymbol;
};

class Data : public MsgReceiver {
 public:
  static inline engine::Ref<Data> instance;  // empty once the manager is destroyed
  // Shared switch of diagnostic logging; always false at run time.
  static inline bool isDebug = false;

  // Option command states.
  static constexpr int CANCEL = 10;
  static constexpr int OPEN_MENU = 11;
  static constexpr int CHANGE = 12;
  static constexpr int LOAD = 13;

  // Build configuration, set in the scene.
  std::string bundleVersion;
  int bundleVersionCode = 1;
  int lastBundleVersionCode = 0;
  engine::Ref<engine::GameObject> gameContainer;
  bool isAmazon = false, isAmazonUnderground = false, isIOS = false, isAndroid = false, isGoogle = false,
       isWindowsUniversalApp = false, isFacebook = false, isSteam = false;
  bool isMacOS = false;
  bool isAdd = false;  // nothing reads it

  int64_t score = 0;  // the coin bank
  int64_t win = 0;    // the current game's win
  int betLineWin = 0;
  // Flags that nothing reads; the options live in optionsList.
  bool soundFxOn = true, temp_soundFxOn = false;
  bool mirrorStartButton = false, temp_mirrorStartButton = false;
  bool bonusWheelMode = true, temp_bonusWheelMode = false;
  bool motorSound = false, temp_motorSound = false;

  DateTime dateNow;
  std::string gameName;  // empty before the first game
  engine::Color winColor{1.0f, 0.85f, 0.25f, 1.0f};
  NumberFormat nfi;
  bool isNewInstall = false;
  engine::Ref<engine::Camera> guiCamera;
  engine::Ref<engine::Camera> menuCamera;
  bool isTesting = false;
  float deviceDiagonale = 0.0f, sizeFactor = 1.0f, dpiFactor = 1.0f;
  int currentPlayDay = 0;
  bool isPaid = false;
  int seed = 0;
  std::map<std::string, bool> valueList_bool;
  std::map<std::string, int> valueList_int;
  bool didSavePrefs = false;
  // The statistics and the options, in table order (names added later go last).
  std::vector<std::pair<std::string, int64_t>> statsList;
  int lastPlayTime = 0;  // run time already counted, in units of 100 s
  // Counters that nothing uses.
  int32_t lapsCounter = 0, wildBonusCounter = 0, doubleBoosterCounter = 0, tripleBoosterCounter = 0,
          freeSpinCounter = 0;
  std::vector<engine::Ref<engine::GameObject>> displayList_score;
  std::vector<engine::Ref<engine::GameObject>> displayList_win;
  int scoreDisplayCount = 0, winDisplayCount = 0;
  float scoreCountTime = 0.0f;
  float maxScoreCountTime = 2.0f;  // nothing reads it
  std::vector<std::string> optionNames;
  std::map<std::string, bool> optionsTempList;
  std::vector<std::pair<std::string, bool>> optionsList;
  bool quitGameNow = false;
  // The round in progress as the store must know it (core/round_record.h); it
  // is written with the bank and the statistics, never without them.
  RoundRecord roundRecord;
  static inline const std::string kRoundRecordKey = "roundInProgress";

  Data();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  bool OnMessage(const Msg& msg) override;

  // Stored values. Every value is text in the settings store; a key that is
  // missing, or holds text that does not parse, yields the default.
  void SaveToStashbook(const std::string& dataName, int dataValue);
  void SaveToStashbook(const std::string& dataName, int64_t dataValue);
  void SaveToStashbook(const std::string& dataName, bool dataValue);
  void SaveToStashbook(const std::string& dataName, const std::string& dataValue);
  // Without it a string literal would pick the bool overload.
  void SaveToStashbook(const std::string& dataName, const char* dataValue) {
    SaveToStashbook(dataName, std::string(dataValue ? dataValue : ""));
  }
  std::string LoadFromStashbook(const std::string& dataName, const std::string& defaultValue);
  std::string LoadFromStashbook(const std::string& dataName, const char* defaultValue) {
    return LoadFromStashbook(dataName, std::string(defaultValue ? defaultValue : ""));
  }
  int LoadFromStashbook(const std::string& dataName, int defaultValue);
  int64_t LoadFromStashbook(const std::string& dataName, int64_t defaultValue);
  bool LoadFromStashbook(const std::string& dataName, bool defaultValue);
  // Stores the bank, the win and the statistics, then flushes. `finalCall` is unused.
  void SaveAllStashbook(bool finalCall);
  // Writes the bank, the win, the statistics and the round record into the
  // store, all together, without flushing: whatever flushes next saves them as one.
  void SaveState();
  // The round record changes: written at once with the bank and the
  // statistics; `flush` saves the store too.
  void StoreRoundRecord(const RoundRecord& record, bool flush);
  void ClearRoundRecord(bool flush) { StoreRoundRecord({}, flush); }
  // At start, before the table opens: books what the record of the last run
  // still owes (a bet given back, a round's win, a gamble's result), then saves.
  // A record of dealt cards must have been drawn by the table first.
  void CompleteRecordedRound();

  // Statistics.
  void LoadStats();
  void SaveStats();
  int64_t GetStats(const std::string& statsName) const;  // -1 for an unknown name
  void SetStats(const std::string& statsName, int64_t statsValue);
  void AddToStats(const std::string& statsName, int64_t addValue);
  int GetDayNow() const;
  bool IsNewDay() const;

  // Options.
  void SetOptions(int state, const std::string& optionName = {}, bool optionValue = false);
  bool GetOption(const std::string& optionName) const;
  void UpdateOptions();
  void SetOptionNames();

  // Named values in memory only.
  bool GetBoolValue(const std::string& valueName) const;
  void SetBoolValue(const std::string& valueName, bool value) { valueList_bool[valueName] = value; }
  int GetIntValue(const std::string& valueName) const;
  void SetIntValue(const std::string& valueName, int value) { valueList_int[valueName] = value; }

  // The stage's container for the current orientation.
  void RegisterGameContainer(engine::GameObject* container);
  void OnChangeScreenOrientation();

  std::string FormatNumber(int64_t number) const;
  void SetSeed();
  void CheckVersionChanges();
  void GoSavePrefs();
  void QuitGame();
  void InitGame(const std::string& selectMsg);
  const std::string& GetGameName() const { return gameName; }
  void SetBetLineWin(int value) { betLineWin = value; }
  int GetBetLineWin() const { return betLineWin; }

  // Bank and win booking (data_bank.cpp).
  int64_t GetScore() const { return score; }
  void SetScore(int64_t newScore);
  void AddScore(int64_t plus, bool counting, bool isPlayWin, bool roundFinishedAfterCounting);
  void SubScore(int64_t minus);
  int64_t GetWin() const { return win; }
  void SetWin(int64_t newWin);
  void IncWin(int64_t inc);
  void RoundFinished();
  void SaveCredits();
  void LoadCredits();
  void RegisterDisplay(engine::GameObject* display);
  void RemoveDisplay(engine::GameObject* display);
  void UpdateScoreDisplay(bool blink, int maxBlinkCount, float maxBlinkTime);
  void UpdateWinDisplay(bool blink, int maxBlinkCount, float maxBlinkTime);
  void UpdateScoreDisplayAndCount(bool blink, float countTime, int maxBlinkCount, float maxBlinkTime);
  void SetDisplayBlinkColor();
  // The bank at a first start, by edition.
  int64_t DefaultScore() const;
  // The count time of a bank change (AddScore step 3), for the given bet × booster.
  static float CountTime(int64_t plus, bool isPlayWin, int64_t betTimesBooster);
  // "JackPot", "MegaWin" or "Win" for a double-up result.
  static const char* DoubleUpWinClass(int64_t result, int coinMultiplier, int64_t betTimesBooster);

 private:
  void SaveAndFlush();
  void BookDoubleUp(int64_t result);
  std::string ScoreKey() const { return name() + "_score"; }
};

}  // namespace brassmoor
