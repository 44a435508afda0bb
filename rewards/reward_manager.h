#pragma once
// The timed coin reward: every 30 minutes the player may collect 2500 coins.
// The manager counts down to an end time kept as a local date on the device
// clock and stored under "unbiasedTimer", so the countdown runs on while the
// game is paused or closed. When the time has come and the game is quiet (a
// stage is shown, no round is played, start-up has settled) it asks for the
// reward popup ("ShowReward"); the popup's opening grants the coins and starts
// the next countdown (its close does, when it was closed during its fade-in).
// A rewarded video on the popup grants the amount again.
//
// The device clock set back cannot lengthen the wait past one interval: an end
// time more than 30 minutes ahead is brought back to 30 minutes from now. Set
// forward, the reward comes sooner.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "core/msg_receiver.h"
#include "engine/scene/ref.h"

namespace engine {
class Sprite;
}

namespace brassmoor {

class RewardDisplay;

class RewardManager : public MsgReceiver {
 public:
  enum class RewardDisplayType : int {
    RewardCounter = 0,
    RewardCounterSimple = 1,
    RewardValue = 2,
    RewardPlan = 3,
    RewardValueIcon = 4,
    RewardIntervalIcon = 5,
    All = 6,
    RewardValueMenu = 7,
  };

  static inline engine::Ref<RewardManager> instance;  // empty once the manager is destroyed
  static inline const std::string kTimerKey = "unbiasedTimer";
  static constexpr int kRewardValue = 2500;
  static constexpr int kRewardIntervalMinutes = 30;
  static constexpr int DEFAULT_REWARD = 250;
  static constexpr int DEFAULT_INTERVAL = 240;
  static constexpr int kFirstCountdownSeconds = 300;
  static constexpr int kDevCountdownSeconds = 5;
  static constexpr float kStartupCheckSeconds = 10.0f;

  DateTime unbiasedTimerEndTimestamp;
  DateTime::Ticks unbiasedRemaining{0};
  DateTime::Ticks lastUnbiasedRemaining{0};
  std::vector<engine::Ref<RewardDisplay>> displayList;
  std::string activeValueString;
  bool setupDone = false;
  bool isShowingReward = false;
  bool rewardGranted = false;  // the popup asked for has granted its coins
  bool startupChecked = false;
  bool gameIsReady = false;
  bool rewardIsActive = true;
  bool rewardIsActiveOld = true;
  std::string unbiasedFormatted;
  std::map<int, std::shared_ptr<engine::Sprite>> spriteList;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  bool OnMessage(const Msg& msg) override;

  void Setup();
  void RegisterRewardDisplay(RewardDisplay* display);
  void RemoveRewardDisplay(RewardDisplay* display);
  bool IsRewardReady();
  void ShowReward(const std::string& text);
  // The coins of the popup shown, and the next countdown.
  void Grant();
  void ResetCounter();
  int GetRewardValue();
  int GetRewardInterval() const { return kRewardIntervalMinutes; }
  std::string GetCounterString(bool simple) const;
  void UpdateDisplayList(RewardDisplayType type);
  DateTime ReadTimestamp(const std::string& key, const DateTime& defaultValue) const;
  void WriteTimestamp(const std::string& key, const DateTime& time) const;
  std::shared_ptr<engine::Sprite> GetSpriteByValue(int value) const;
  void CreateSpriteList();
  void OnVideoReward();
  void StartupCheckTimeout();

  // "H:MM:SS" of a remaining time; whole days are not shown.
  static std::string FormatRemaining(DateTime::Ticks remaining);
};

}  // namespace brassmoor
