/*
 * Runs the countdown to a timed coin reward, asks for its popup when it is due and pays it out.
 * The IntroStart message triggers Setup, which loads the stored end time; from then on Update
 * compares that end with the clock and redraws the counters. Once the time is up, the game is
 * ready, the start-up check is over and no round is being played, ShowReward sends the request.
 * The popup's own messages then lead to Grant, which starts the next countdown and sends the
 * coins. The end time is stored at each restart and on pause and quit.
 */
#include "rewards/reward_manager.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "core/data.h"
#include "core/my_time.h"
#include "core/post_man.h"
#include "engine/app/log.h"
#include "engine/app/resources.h"
#include "engine/render/sprite.h"
#include "engine/storage/settings_store.h"
#include "platform/build_parameters.h"
#include "rewards/reward_display.h"
#include "rewards/unbiased_timer.h"
#include "table/card_manager.h"

namespace brassmoor {
namespace {

using Ticks = DateTime::Ticks;
using std::chrono::minutes;
using std::chrono::seconds;

DateTime Now() { return MyTime::Instance()->Now(); }

bool HourlyRewardOption() {
  const Data* data = Data::instance.get();
  // Without Data the reward counts as switched on.
  return data ? data->GetOption("HourlyReward") : true;
}

}  // namespace

// ---------------------------------------------------------------- life cycle

void RewardManager::Awake() {
  instance = this;
  gameIsReady = setupDone = isShowingReward = startupChecked = false;
  RegisterMethod("StartupCheckTimeout", [this](const std::string&) { StartupCheckTimeout(); });
}

void RewardManager::Start() {
  if (PostMan::instance) PostMan::instance->Register(this);
}

void RewardManager::OnDestroy() {
  // Clears the reference only if it still points here, so a manager destroyed late does not wipe
  // out its successor.
  if (instance == this) instance = nullptr;
}

// A pause or quit before set-up leaves the stored end alone: the manager has
// no end of its own yet.
void RewardManager::OnApplicationPause(bool paused) {
  if (!setupDone) return;
  // What is stored is the end, not the time left, so time spent in the background counts towards
  // the reward.
  if (paused)
    WriteTimestamp(kTimerKey, unbiasedTimerEndTimestamp);
  else
    unbiasedTimerEndTimestamp = ReadTimestamp(kTimerKey, Now() + minutes(kRewardIntervalMinutes));
}

void RewardManager::OnApplicationQuit() {
  if (setupDone) WriteTimestamp(kTimerKey, unbiasedTimerEndTimestamp);
}

void RewardManager::Setup() {
  if (spriteList.empty()) CreateSpriteList();
  const DateTime now = Now();
  unbiasedTimerEndTimestamp = ReadTimestamp(kTimerKey, now + seconds(kFirstCountdownSeconds));
  // Dev builds replace the stored end at every set-up with a countdown of their own.
  if (platform::BuildParameters::ReleaseType() == "Dev") unbiasedTimerEndTimestamp = now + seconds(kDevCountdownSeconds);
  // A second IntroStart would otherwise leave two timeouts pending.
  CancelInvoke("StartupCheckTimeout");
  Invoke("StartupCheckTimeout", kStartupCheckSeconds);
  setupDone = true;
  rewardIsActive = HourlyRewardOption();
}

void RewardManager::StartupCheckTimeout() {
  // InternetYes may have finished the check already; whichever of the two comes first opens the
  // way for ShowReward.
  if (startupChecked) return;
  startupChecked = true;
  engine::Log::Info("RewardManager: start-up check timed out; rewards may show");
}

// ---------------------------------------------------------------- messages

bool RewardManager::OnMessage(const Msg& msg) {
  const std::string& key = msg.type;
  if (key == "IntroStart") {
    Setup();
  } else if (key == "MenuReady" || key == "GameReady") {
    gameIsReady = true;
  } else if (key == "BeforeScreenChange") {
    gameIsReady = false;
  } else if (key == "InternetYes") {
    startupChecked = true;
    UpdateDisplayList(RewardDisplayType::All);
  } else if (key == "PopupWindowOpen") {
    // Grant also sets rewardGranted, which keeps the close message below from paying the same
    // reward again.
    if (msg.info_string == "RewardMenu") Grant();
  } else if (key == "PopupWindowClosed" || key == "PopupWindowClosedNextToCome") {
    if (msg.info_string == "RewardMenu") {
      // A popup closed during its fade-in never reports itself open. The
      // reward it showed is granted as it goes: else it is still due, asked
      // for again at once, and a player quick to close it sees it come back
      // for ever.
      if (isShowingReward && !rewardGranted) Grant();
      // Cleared after the grant has moved the end into the future; until then this flag is what
      // keeps Update from asking for the popup again.
      isShowingReward = false;
    }
  } else if (key == "OptionsButtonUp") {
    // Remembered when the options open, so that Cancel can restore it, while Okay reads the option
    // afresh.
    rewardIsActiveOld = rewardIsActive;
  } else if (key == "CancelButtonUp") {
    if (msg.info_string == "OptionsMenu") rewardIsActive = rewardIsActiveOld;
  } else if (key == "OkayButtonUp") {
    if (msg.info_string == "OptionsMenu") rewardIsActive = HourlyRewardOption();
  }
  return false;
}

// ---------------------------------------------------------------- countdown

bool RewardManager::IsRewardReady() {
  const DateTime now = Now();
  // A clock set back: no wait longer than one interval.
  const Ticks interval = minutes(kRewardIntervalMinutes);
  // Take an interval of 60 minutes and an end at 14:00: if the clock is set back to 09:00, the
  // wait would be five hours, so the end moves to 10:00.
  if (unbiasedTimerEndTimestamp - now > interval) unbiasedTimerEndTimestamp = now + interval;
  unbiasedRemaining = unbiasedTimerEndTimestamp - now;
  // The cast cuts towards zero, so the reward is ready as soon as less than one full second
  // remains. Update relies on unbiasedRemaining having been refreshed here.
  return std::chrono::duration_cast<seconds>(unbiasedRemaining).count() <= 0;
}

std::string RewardManager::FormatRemaining(Ticks remaining) {
  const int64_t total = std::chrono::duration_cast<seconds>(remaining).count();
  char text[32];
  // 3725 seconds give 3725 / 3600 = 1 hour, 62 % 60 = 2 minutes and 3725 % 60 = 5 seconds:
  // "1:02:05".
  std::snprintf(text, sizeof text, "%d:%02d:%02d", static_cast<int>(total / 3600 % 24),
                static_cast<int>(total / 60 % 60), static_cast<int>(total % 60));
  return text;
}

void RewardManager::Update() {
  if (!setupDone || !rewardIsActive) return;
  if (!IsRewardReady()) {
    // Formatted only when the whole seconds change.
    if (std::chrono::duration_cast<seconds>(unbiasedRemaining) !=
            std::chrono::duration_cast<seconds>(lastUnbiasedRemaining) ||
        unbiasedFormatted.empty() || unbiasedFormatted == "READY" || unbiasedFormatted == "Loading")
      unbiasedFormatted = FormatRemaining(unbiasedRemaining);
    lastUnbiasedRemaining = unbiasedRemaining;
  } else if (isShowingReward) {
    unbiasedFormatted = "READY";
  } else if (gameIsReady && startupChecked) {
    unbiasedFormatted = "READY";
    const CardManager* cards = CardManager::instance.get();
    // During a round nothing is sent and the text stays "READY"; the test repeats on each update,
    // so the popup is requested once the round is over.
    if (!cards || !cards->IsPlaying()) ShowReward("timed reward");
  } else {
    unbiasedFormatted = "Loading";
  }
  if (activeValueString.empty()) GetRewardValue();
  UpdateDisplayList(RewardDisplayType::RewardCounter);
  UpdateDisplayList(RewardDisplayType::RewardCounterSimple);
}

void RewardManager::ShowReward(const std::string& text) {
  engine::Log::Info("RewardManager: ShowReward " + text);
  isShowingReward = true;
  // Both flags are set before the message goes out: if the popup opened inside that call, a later
  // reset would undo the mark made by Grant.
  rewardGranted = false;
  if (PostMan::instance) PostMan::instance->SendMessage("ShowReward", GetRewardValue());
}

void RewardManager::Grant() {
  rewardGranted = true;
  // The new end is stored and saved before the coins are sent, so a reward that has been paid is
  // not found due again at the next start.
  ResetCounter();
  if (PostMan::instance) PostMan::instance->SendMessage("FreeGambleCoins", GetRewardValue(), false);
}

void RewardManager::ResetCounter() {
  unbiasedTimerEndTimestamp = Now() + minutes(GetRewardInterval());
  WriteTimestamp(kTimerKey, unbiasedTimerEndTimestamp);
  engine::SettingsStore::Current().Save();
  // Remaining time and text are recalculated here, so that the redraw below shows the new
  // countdown and not the old "READY".
  unbiasedRemaining = unbiasedTimerEndTimestamp - Now();
  unbiasedFormatted = FormatRemaining(unbiasedRemaining);
  lastUnbiasedRemaining = unbiasedRemaining;
  UpdateDisplayList(RewardDisplayType::All);
}

int RewardManager::GetRewardValue() {
  if (const Data* data = Data::instance.get())
    activeValueString = data->FormatNumber(kRewardValue);
  else
    activeValueString = "2,500";
  return kRewardValue;
}

void RewardManager::OnVideoReward() {
  const int value = GetRewardValue();
  // The menu shows the doubled total, but the message carries a single value because Grant sends
  // the other one. If the value is 2,500, the display reads 5,000 and 2,500 more are sent.
  for (const auto& display : displayList)
    if (display && display->rewardDisplayType == RewardDisplayType::RewardValueMenu)
      display->SetRewardValue(2 * value, RewardDisplayType::RewardValueMenu);
  if (PostMan::instance) PostMan::instance->SendMessage("FreeGambleCoins", value, false);
}

// ---------------------------------------------------------------- displays

std::string RewardManager::GetCounterString(bool simple) const {
  if (!HourlyRewardOption()) return simple ? "n/a" : "-- deactivated --";
  return simple ? unbiasedFormatted : activeValueString + " Coins in " + unbiasedFormatted;
}

void RewardManager::RegisterRewardDisplay(RewardDisplay* display) {
  if (!display) return;
  // Drops entries whose display no longer exists; the check after it keeps a display from being
  // listed, and redrawn, twice.
  std::erase_if(displayList, [](const auto& d) { return !d; });
  if (std::none_of(displayList.begin(), displayList.end(), [&](const auto& d) { return d.get() == display; }))
    displayList.emplace_back(display);
}

void RewardManager::RemoveRewardDisplay(RewardDisplay* display) {
  std::erase_if(displayList, [&](const auto& d) { return !d || d.get() == display; });
}

void RewardManager::UpdateDisplayList(RewardDisplayType type) {
  for (const auto& ref : displayList) {
    RewardDisplay* display = ref.get();
    if (!display) continue;
    if (type != RewardDisplayType::All && display->rewardDisplayType != type) continue;
    // The call must not add to or remove from displayList, since that would invalidate this loop.
    display->UpdateDisplay(false);
  }
}

// ---------------------------------------------------------------- stored end time

DateTime RewardManager::ReadTimestamp(const std::string& key, const DateTime& defaultValue) const {
  engine::SettingsStore& store = engine::SettingsStore::Current();
  const DateTime now = Now();
  DateTime end = defaultValue;
  if (store.HasKey(key)) {
    const std::string text = store.GetString(key);
    int64_t stored = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), stored);
    // The whole text has to be a number: "123x" parses as 123 but stops before the end, so it is
    // rejected and the default stays.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) {
      engine::Log::Warning("RewardManager: stored " + key + " \"" + text + "\" is not a number; using the default");
    } else if (stored == 0) {
      // A stored 0 stands for no date: a new install gets the default countdown, any other finds
      // the reward due now.
      const Data* data = Data::instance.get();
      end = data && data->isNewInstall ? defaultValue : now;
    } else if (auto decoded = unbiased_timer::Decode(stored)) {
      end = *decoded;
    } else {
      engine::Log::Warning("RewardManager: stored " + key + " names no date; using the default");
    }
  }
  const Ticks interval = minutes(kRewardIntervalMinutes);
  // The cap covers the default and the decoded date alike; an end in the past is kept and means
  // the reward is due.
  if (end - now > interval) end = now + interval;
  return end;
}

void RewardManager::WriteTimestamp(const std::string& key, const DateTime& time) const {
  // Has to stay the exact counterpart of ReadTimestamp, which expects plain decimal text and
  // passes the number to Decode.
  engine::SettingsStore::Current().SetString(key, std::to_string(unbiased_timer::Encode(time)));
}

// ---------------------------------------------------------------- value sprites

void RewardManager::CreateSpriteList() {
  const auto sheet = engine::Resources::LoadSpriteSheet("SpriteSheets/gui");
  if (!sheet) return;
  for (const auto& sprite : sheet->sprites) {
    if (!sprite || sprite->name.rfind("rewardValue", 0) != 0) continue;
    // 11 is the length of "rewardValue". From "rewardValue2x" this leaves "2x", then "2" without
    // the x, and so key 2.
    std::string digits = sprite->name.substr(11);
    std::erase(digits, 'x');
    int n = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size()) {
      engine::Log::Warning("RewardManager: sprite " + sprite->name + " names no value; skipped");
      continue;
    }
    // 2 and 5 keep their own keys; any other number is filed under kRewardValue, whatever the
    // sprite's name says.
    const int key = (n == 2 || n == 5) ? n : kRewardValue;
    if (!spriteList.emplace(key, sprite).second)
      engine::Log::Warning("RewardManager: a second value sprite " + sprite->name + "; the first is kept");
  }
}

std::shared_ptr<engine::Sprite> RewardManager::GetSpriteByValue(int value) const {
  const auto it = spriteList.find(value);
  if (it != spriteList.end()) return it->second;
  // On a miss the log lists what is there, and the caller gets null and must cope with having no
  // sprite.
  for (const auto& [val, sprite] : spriteList)
    engine::Log::Warning("val = " + std::to_string(val) + " sprite = " + (sprite ? sprite->name : std::string()));
  return nullptr;
}

}  // namespace brassmoor
