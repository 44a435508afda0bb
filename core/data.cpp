/*
 * Holds the player's lasting state in memory and mirrors it as text into the settings store. Start
 * loads the bank, statistics, options and the record of an unfinished round; after that, messages
 * arriving in OnMessage change them and trigger saves. The bank, statistics and round record are
 * written together by SaveState, so a stored bet does not lose the record that explains it.
 * CompleteRecordedRound settles such a record and clears it in the same save. The same object also
 * swaps the stage container when the orientation changes and reseeds the random generator between
 * rounds.
 */
#include "core/data.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "core/helpers.h"
#include "core/stashbook_manager.h"
#include "core/my_time.h"
#include "core/paid_round.h"
#include "core/post_man.h"
#include "core/saturating.h"
#include "core/stored_value.h"
#include "engine/app/application.h"
#include "engine/render/camera.h"
#include "engine/app/log.h"
#include "engine/app/random.h"
#include "engine/app/resources.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings_store.h"
#include "engine/app/time.h"
#include "presentation/screen_orientation_manager.h"
#include "presentation/slot_display_manager.h"
#include "rewards/analytics_manager.h"

namespace brassmoor {
namespace {

// Each name is also part of a store key, "Data_" plus the name, so renaming one makes its stored
// count start again at 0.
constexpr const char* kStatNames[] = {"playSessions", "gesamtRunden", "gesamtGewinn",
                                      "gesamtEinsatz", "gesamtPlayTime", "lastPlayDayNew"};
// A value here counts until the store holds one for that option: LOAD passes it as the default of
// the stored value.
constexpr std::pair<const char*, bool> kOptionDefaults[] = {{"SoundFx", true},     {"Mirror", false},
                                                            {"CoinFx", false},     {"MaxIsStart", false},
                                                            {"HourlyReward", true}, {"PersonalizedAds", true}};

// Without a PostMan, for example during shutdown, the message is dropped.
void Send(const std::string& key) {
  if (PostMan::instance) PostMan::instance->SendMessage(key);
}

}  // namespace

// The statistics must be listed here, because SetStats and AddToStats change existing entries and
// ignore an unknown name.
Data::Data() {
  for (const char* s : kStatNames) statsList.emplace_back(s, 0);
  for (const auto& [option, value] : kOptionDefaults) optionsList.emplace_back(option, value);
}

// ---------------------------------------------------------------- life cycle

void Data::Awake() {
  instance = this;
  // The delayed end of a counted round, and a save the scene may bind.
  RegisterMethod("RoundFinished", [this](const std::string&) { RoundFinished(); });
  RegisterMethod("SaveAllStashbook", [this](const std::string&) { SaveAllStashbook(false); });
  engine::Log::Info("application version " + engine::Application::version);
  // No build-parameters package here: the version is the application's on every edition.
  bundleVersion = engine::Application::version;
  isTesting = false;
  isDebug = false;
  // Derived from the two Amazon flags, which must therefore be set before Awake runs.
  isGoogle = !isAmazon && !isAmazonUnderground;
  isAndroid = true;
  engine::Log::Info("platform " + engine::Application::platform() + ", device " + engine::Application::deviceType());
}

void Data::OnEnable() { didSavePrefs = false; }

void Data::Start() {
  engine::Log::Info(std::string("Data isDebug = ") + (isDebug ? "True" : "False"));
  dateNow = MyTime::Instance()->Now();
  if (AnalyticsManager::instance) {
    AnalyticsManager::instance->SetAnalytics("SetStore", true);
    AnalyticsManager::instance->SetAnalytics("SetVersion", false, {bundleVersion});
  }
  nfi = NumberFormat{};
  SetSeed();
  LoadStats();
  // Must be read between LoadStats and the increment below: a first start still shows 0 here,
  // while after the increment it would show 1 and no start would count as new.
  isNewInstall = GetStats("playSessions") == 0;
  SetOptions(LOAD);
  AddToStats("playSessions", 1);
  currentPlayDay = GetDayNow();
  isDebug = false;
  score = LoadFromStashbook(ScoreKey(), DefaultScore());
  if (score < 0) {
    engine::Log::Warning("stored bank below zero; using the default");
    score = DefaultScore();
  }
  // Text that yields no record leaves roundRecord empty. Nothing is booked here; the record waits
  // in memory for CompleteRecordedRound.
  if (std::optional<RoundRecord> record = RoundRecord::FromText(LoadFromStashbook(kRoundRecordKey, "")))
    roundRecord = *record;
  if (PostMan::instance) PostMan::instance->Register(this);
}

void Data::OnDestroy() {
  // Cleared only by the object it points to, so a newer Data that has taken over in Awake stays
  // reachable when an older one is destroyed.
  if (instance == this) instance = nullptr;
}

void Data::OnApplicationPause(bool paused) {
  if (paused)
    GoSavePrefs();
  else
    didSavePrefs = false;
}

void Data::OnApplicationQuit() {
  // QuitGame sets this flag, so an application quit that follows it does not settle and save a
  // second time.
  if (quitGameNow) {
    engine::Log::Info("Data: application quit, state already saved");
    return;
  }
  QuitGame();
}

// ---------------------------------------------------------------- messages

bool Data::OnMessage(const Msg& msg) {
  const std::string& key = msg.type;
  if (key == "LastCardSetReady") {
    Send("DataReady");
  } else if (key == "OnChangeScreenOrientation") {
    OnChangeScreenOrientation();
  } else if (key == "QuitGame") {
    // QuitGame() itself sends this message as its last step, so this branch just releases the
    // container; calling QuitGame() here would send the message again.
    RegisterGameContainer(nullptr);
  } else if (key == "MenuReady") {
    if (msg.info_bool) CheckVersionChanges();
  } else if (key == "OptionChange") {
    SetOptions(CHANGE, msg.info_string, msg.info_bool);
  } else if (key == "CancelButtonUp") {
    if (msg.info_string == "OptionsMenu") SetOptions(CANCEL);
  } else if (key == "CardManagerReady") {
    UpdateOptions();
  } else if (key == "PayBet") {
    // These two bookings are the ones CompleteRecordedRound takes back for a round that was paid
    // but not dealt; change both places together.
    AddToStats("gesamtEinsatz", MsgAmount(msg));
    AddToStats("gesamtRunden", 1);
  } else if (key == "RoundFinished") {
    SaveAndFlush();
    SetSeed();
  } else if (key == "WaitForDraw" || key == "NewPopupWindow" || key == "LoadMenu" || key == "ExitMenu") {
    // The options are remembered as the options popup opens, whichever button
    // opened it, so Cancel rolls back to what was set before it.
    if (key == "NewPopupWindow" && msg.info_string == "OptionsMenu") SetOptions(OPEN_MENU);
    SaveAndFlush();
  } else if (key == "VideoFinished" || key == "VideoDismissed") {
    if (AnalyticsManager::instance) AnalyticsManager::instance->SetAnalytics("VideoFinished", key == "VideoFinished");
  } else if (key == "InitGame") {
    InitGame(msg.info_string);
    LoadCredits();
    UpdateWinDisplay(false, 1, 0.25f);
  } else if (key == "GameSelectorReady" || key == "BetManagerSetupDone") {
    UpdateScoreDisplay(false, 1, 0.25f);
    UpdateWinDisplay(false, 1, 0.25f);
  } else if (key == "GameReady") {
    SetDisplayBlinkColor();
  } else if (key == "SetGambleCoins") {
    SetScore(MsgAmount(msg));
    SaveAndFlush();  // coins from outside a round are kept at once
  } else if (key == "FreeGambleCoins") {
    AddScore(MsgAmount(msg), true, false, false);
    SaveAndFlush();
  } else if (key == "DoubleUpFinished") {
    BookDoubleUp(MsgAmount(msg));
  }
  // Every message ends here with false, whether a branch handled it or not.
  return false;
}

// ---------------------------------------------------------------- stored values

// Data and StashbookManager share one encoding: Data forwards, and adds the
// 64-bit forms that only it offers.
void Data::SaveToStashbook(const std::string& dataName, int dataValue) {
  StashbookManager::SaveToStashbook(dataName, dataValue);
}

void Data::SaveToStashbook(const std::string& dataName, int64_t dataValue) {
  engine::SettingsStore::Current().SetString(dataName, stored_value::FromInt(dataValue));
}

void Data::SaveToStashbook(const std::string& dataName, bool dataValue) {
  StashbookManager::SaveToStashbook(dataName, dataValue);
}

void Data::SaveToStashbook(const std::string& dataName, const std::string& dataValue) {
  StashbookManager::SaveToStashbook(dataName, dataValue);
}

std::string Data::LoadFromStashbook(const std::string& dataName, const std::string& defaultValue) {
  return StashbookManager::LoadFromStashbook(dataName, defaultValue);
}

int Data::LoadFromStashbook(const std::string& dataName, int defaultValue) {
  return StashbookManager::LoadFromStashbook(dataName, defaultValue);
}

// Like the other typed loads, through the text load: a missing key yields exactly
// the default; text that does not parse falls back to it with a log line.
int64_t Data::LoadFromStashbook(const std::string& dataName, int64_t defaultValue) {
  return stored_value::ToLong(LoadFromStashbook(dataName, stored_value::FromInt(defaultValue)), defaultValue,
                              dataName);
}

bool Data::LoadFromStashbook(const std::string& dataName, bool defaultValue) {
  return StashbookManager::LoadFromStashbook(dataName, defaultValue);
}

void Data::SaveAllStashbook(bool /*finalCall*/) { SaveAndFlush(); }

// Order matters: the counted part of the win has to be in the record before the record is turned
// into text, and the statistics written here must match it.
void Data::SaveState() {
  SaveCredits();
  // The part of a drawn round's win already shown hand by hand is in the
  // statistic of the total won; a completion after a crash adds only the rest.
  if (roundRecord.phase == RoundRecord::Phase::Drawn) roundRecord.counted = win;
  SaveStats();
  auto& store = engine::SettingsStore::Current();
  // An empty record removes its key, so the next start loads the empty default and finds nothing
  // to settle.
  if (roundRecord.empty())
    store.DeleteKey(kRoundRecordKey);
  else
    store.SetString(kRoundRecordKey, roundRecord.ToText());
}

void Data::SaveAndFlush() {
  SaveState();
  engine::SettingsStore::Current().Save();
}

// For a record in the Drawn phase the counted value passed in does not survive: SaveState replaces
// it with the current win before writing.
void Data::StoreRoundRecord(const RoundRecord& record, bool flush) {
  roundRecord = record;
  if (flush)
    SaveAndFlush();
  else
    SaveState();
}

// Settles by phase, then empties the record and saves it along with the changed bank. A second
// call finds an empty record and returns, so nothing is booked twice. QuitGame uses it too, for
// the round of the current run.
void Data::CompleteRecordedRound() {
  RoundRecord& r = roundRecord;
  if (r.empty()) return;
  switch (r.phase) {
    case RoundRecord::Phase::Paid:
      // Nothing was dealt: the bet goes back, and the round was never played.
      score = SaturatingAdd(score, r.bet);
      AddToStats("gesamtEinsatz", -r.bet);
      AddToStats("gesamtRunden", -1);
      break;
    case RoundRecord::Phase::Drawn:
      // The bank receives the whole win, the statistic just the part not yet counted. With a win
      // of 120 and 50 counted, the bank gains 120 and gesamtGewinn gains 70. The minimum keeps a
      // counted value above the win from lowering the statistic.
      score = SaturatingAdd(score, r.win);
      AddToStats("gesamtGewinn", r.win - std::min(r.counted, r.win));
      if (!r.game.empty()) SaveToStashbook(r.game + "_win", r.win);
      break;
    case RoundRecord::Phase::Gamble:
      // The bank moves by the difference between result and stake: a stake of 40 that becomes 80
      // adds 40, and one that is lost, with result 0, takes 40 away.
      score = SaturatingAdd(score, SaturatingSub(r.result, r.stake));
      if (!r.game.empty()) SaveToStashbook(r.game + "_win", r.result);
      break;
    // Returns before the record is cleared, so the dealt cards stay recorded and can still be
    // settled once they are drawn.
    default:
      engine::Log::Warning("round record of dealt cards not drawn; kept for the table");
      return;
  }
  engine::Log::Info("Data: the round of the last run completed: " + r.ToText());
  r = {};
  SaveAndFlush();
}

// ---------------------------------------------------------------- statistics

void Data::LoadStats() {
  for (auto& [statName, value] : statsList) {
    value = LoadFromStashbook("Data_" + statName, int64_t{0});
    // Every statistic counts up from 0; a negative stored count is damage.
    if (value < 0) {
      engine::Log::Warning("Data stored Data_" + statName + " " + std::to_string(value) + " is negative; using 0");
      value = 0;
    }
  }
}

void Data::SaveStats() {
  // Whole units of the total run time, so the remainder carries over to a later save. At 950
  // seconds now is 9; if 7 units were already counted, 2 are added and the last 50 seconds wait.
  const int now = static_cast<int>(engine::Time::realtimeSinceStartup / 100.0f);
  AddToStats("gesamtPlayTime", now - lastPlayTime);
  lastPlayTime = now;
  for (const auto& [statName, value] : statsList) SaveToStashbook("Data_" + statName, value);
}

int64_t Data::GetStats(const std::string& statsName) const {
  for (const auto& [statName, value] : statsList)
    if (statName == statsName) return value;
  return -1;
}

void Data::SetStats(const std::string& statsName, int64_t statsValue) {
  for (auto& [statName, value] : statsList)
    if (statName == statsName) value = statsValue;
}

void Data::AddToStats(const std::string& statsName, int64_t addValue) {
  for (auto& [statName, value] : statsList)
    if (statName == statsName) value = SaturatingAdd(value, addValue);
}

// Year and day of year in one number that grows with the date: day 61 of 2024 gives 2024061, and
// 2023365 is below 2024001. The day is that of dateNow, which Start sets, not that of the clock at
// the call.
int Data::GetDayNow() const { return dateNow.year() * 1000 + dateNow.dayOfYear(); }

// True as well when no day has been stored yet, since the statistic is then 0. GoSavePrefs stores
// the current day.
bool Data::IsNewDay() const { return GetDayNow() > GetStats("lastPlayDayNew"); }

// ---------------------------------------------------------------- options

void Data::SetOptionNames() {
  // Takes the names from the defaults table. An option that CHANGE adds at run time is not among
  // them, so LOAD and CANCEL pass it over.
  optionNames.clear();
  for (const auto& [option, value] : kOptionDefaults) optionNames.emplace_back(option);
}

// CHANGE is the step that does the work: it sets the value, stores it and announces it. LOAD and
// CANCEL call it for each name, so a loaded or restored option is stored and announced as well.
void Data::SetOptions(int state, const std::string& optionName, bool optionValue) {
  if (optionNames.empty()) SetOptionNames();
  switch (state) {
    case CHANGE: {
      bool found = false;
      for (auto& [option, value] : optionsList)
        if (option == optionName) {
          value = optionValue;
          found = true;
        }
      if (!found) optionsList.emplace_back(optionName, optionValue);
      SaveToStashbook("Data_" + optionName, optionValue);
      // The option's name is itself the message type, with the value as its flag.
      if (PostMan::instance) PostMan::instance->SendMessage(optionName, optionValue);
      break;
    }
    case LOAD:
      // Loops over optionNames rather than optionsList, because the nested CHANGE may append to
      // optionsList, which would invalidate a loop over it.
      for (const std::string& option : optionNames)
        SetOptions(CHANGE, option, LoadFromStashbook("Data_" + option, GetOption(option)));
      break;
    case OPEN_MENU:
      for (const auto& [option, value] : optionsList) optionsTempList[option] = value;
      break;
    case CANCEL:
      for (const std::string& option : optionNames) {
        auto it = optionsTempList.find(option);
        // Without an earlier OPEN_MENU the remembered list is empty and Cancel changes nothing.
        // Since CHANGE stores at once, going back means storing the old values again.
        if (it != optionsTempList.end()) SetOptions(CHANGE, option, it->second);
      }
      break;
    default:
      break;
  }
}

bool Data::GetOption(const std::string& optionName) const {
  // Works on a copy that can be shortened: "SoundFxButton" has 13 characters, loses the last 6 and
  // becomes "SoundFx". A name not in the list gives false.
  std::string option = optionName;
  // A toggle named after an option followed by "Button" asks for that option.
  if (option.find("Button") != std::string::npos && option.size() >= 6) option.resize(option.size() - 6);
  for (const auto& [name, value] : optionsList)
    if (name == option) return value;
  return false;
}

// Announces the current values again without storing them, for receivers that were not there when
// Start loaded the options.
void Data::UpdateOptions() {
  if (!PostMan::instance) return;
  for (const auto& [option, value] : optionsList) PostMan::instance->SendMessage(option, value);
}

// ---------------------------------------------------------------- named values

bool Data::GetBoolValue(const std::string& valueName) const {
  auto it = valueList_bool.find(valueName);
  return it != valueList_bool.end() && it->second;
}

int Data::GetIntValue(const std::string& valueName) const {
  auto it = valueList_int.find(valueName);
  return it == valueList_int.end() ? -1 : it->second;
}

// ---------------------------------------------------------------- orientation container

void Data::RegisterGameContainer(engine::GameObject* container) {
  // Null releases the container and both cameras, and sends no NewScreenOrientation.
  if (!container) {
    engine::Log::Info("Data: game container released");
    gameContainer.reset();
    guiCamera.reset();
    menuCamera.reset();
    return;
  }
  gameContainer = container;
  engine::Transform* gui = Helpers::GetTransformByName(&container->transform(), "CameraGUI", false, false);
  engine::Transform* menu = Helpers::GetTransformByName(&container->transform(), "Camera_menu", false, true);
  guiCamera = gui ? gui->gameObject().GetComponent<engine::Camera>() : nullptr;
  menuCamera = menu ? menu->gameObject().GetComponent<engine::Camera>() : nullptr;
  if (!guiCamera) engine::Log::Warning("Data: container " + container->name + " has no CameraGUI camera");
  if (!menuCamera) engine::Log::Warning("Data: container " + container->name + " has no Camera_menu camera");
  // Activation and the message come after the camera references are set, so code they trigger
  // already finds the cameras of the new container.
  container->SetActive(true);
  Send("NewScreenOrientation");
}

void Data::OnChangeScreenOrientation() {
  // The old container is gone before the new one is created, so the two do not exist side by side.
  // If the load below fails, gameContainer stays empty.
  if (engine::GameObject* old = gameContainer.get()) {
    old->SetActive(false);
    gameObject().scene().DestroyImmediate(old);
    gameContainer.reset();
  }
  // Without a ScreenOrientationManager the landscape container is used.
  const bool portrait = ScreenOrientationManager::instance &&
                        ScreenOrientationManager::instance->screenOrientation() == Orientation::Portrait;
  const std::string mouldName = portrait ? "portrait" : "landscape";
  auto mould = engine::Resources::Load("Moulds/" + mouldName);
  engine::GameObject* container = mould ? engine::Resources::Instantiate(mould) : nullptr;
  if (!container) {
    engine::Log::Error("Data: no stage container Moulds/" + mouldName);
    return;
  }
  container->name = mouldName;
  RegisterGameContainer(container);
}

// ---------------------------------------------------------------- misc

std::string Data::FormatNumber(int64_t number) const {
  // Whole coins: groups of three with the format's separator; the ".00" of
  // the currency form is always removed, so none is written.
  const bool negative = number < 0;
  // Negated as unsigned, because the smallest 64-bit value has no positive counterpart and
  // negating it as signed would overflow.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
  std::string digits = std::to_string(magnitude);
  std::string out;
  out.reserve(digits.size() + digits.size() / 3 + 2);
  if (negative) out += '-';
  for (size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in wherever the digits left are a multiple of three. For 1234567 that is at
    // i = 1 with 6 left and at i = 4 with 3 left, giving 1,234,567; the test i > 0 prevents a
    // leading one in 123456.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += nfi.groupSeparator;
    out += digits[i];
  }
  return out;
}

void Data::SetSeed() {
  const int32_t old = engine::Random::seed();
  const auto t = static_cast<int64_t>(engine::Time::realtimeSinceStartup * 1000000.0f);
  // A run time of 0 becomes 1, since a factor of 0 would wipe out the clock's share of the
  // product.
  const uint64_t u = t == 0 ? 1 : (t < 0 ? 0 - static_cast<uint64_t>(t) : static_cast<uint64_t>(t));
  const int64_t now = MyTime::Instance()->Now().ticks();
  const uint64_t ticks = now < 0 ? 0 - static_cast<uint64_t>(now) : static_cast<uint64_t>(now);
  // The product wraps like a 64-bit signed product; its magnitude is taken
  // without signed overflow.
  const auto product = static_cast<int64_t>(u * ticks);
  const uint64_t p = product < 0 ? 0 - static_cast<uint64_t>(product) : static_cast<uint64_t>(product);
  // Drawn from the generator that is about to be reseeded, so the new seed also depends on its old
  // state. Even an exponent of 9 is within range, as 1000000000 fits in an int32_t.
  const int e = engine::Random::Range(5, 9);
  const auto m = static_cast<int32_t>(std::pow(10.0f, static_cast<float>(e)));
  int32_t next = static_cast<int32_t>(p % static_cast<uint64_t>(m));
  // Keeps the new seed different from the old one: if both are 500, the new one becomes 499.
  if (next == old) next = (old > std::numeric_limits<int32_t>::min() && old < 2147483638) ? old - 1 : old + 1;
  seed = next;
  engine::Random::InitState(seed);
}

void Data::CheckVersionChanges() {
  // The stored code must be read before the next line overwrites it. It is 0 when none was stored.
  lastBundleVersionCode = LoadFromStashbook("Data_bundleVersionCode", 0);
  SaveToStashbook("Data_bundleVersionCode", bundleVersionCode);
}

void Data::GoSavePrefs() {
  // One save per pause: the flag is reset on resuming, on enabling and in QuitGame, and until then
  // further calls do nothing.
  if (didSavePrefs) return;
  if (SlotDisplayManager::instance) SaveToStashbook("lastWin", win);
  SetStats("lastPlayDayNew", currentPlayDay);
  SaveAndFlush();
  didSavePrefs = true;
}

void Data::QuitGame() {
  engine::Log::Info("Data: quitting, saving the state");
  // Set before any other work, so that OnApplicationQuit sees the quit as already handled.
  quitGameNow = true;
  // First what the player paid for and saw is booked, then everything is saved,
  // also when a pause saved a moment ago.
  PaidRound::CompleteAll();
  // A bet taken for a round not dealt yet goes back.
  if (!roundRecord.empty() && roundRecord.phase != RoundRecord::Phase::Dealt) CompleteRecordedRound();
  // Without this reset, GoSavePrefs would return at once after a recent pause, and what was just
  // booked would stay unsaved.
  didSavePrefs = false;
  GoSavePrefs();
  Send("QuitGame");
}

void Data::InitGame(const std::string& selectMsg) {
  // Keeps what follows the first underscore: "a_b_c" gives "b_c". Text without one is taken whole,
  // and a trailing underscore as in "a_" gives an empty name.
  const size_t cut = selectMsg.find('_');
  gameName = cut == std::string::npos ? selectMsg : selectMsg.substr(cut + 1);
}

}  // namespace brassmoor
