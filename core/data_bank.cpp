// Data: the coin bank, the current win and the number displays that show them.
#include <algorithm>

#include "core/data.h"
#include "core/post_man.h"
#include "core/round_stakes.h"
#include "core/saturating.h"
#include "engine/app/log.h"
#include "engine/storage/settings_store.h"
#include "presentation/slot_display_manager.h"

namespace brassmoor {
namespace {

// Tests the start of the name only: rfind with position 0 cannot match further in, so "scoreTop"
// is a score display and "highscore" is not. RegisterDisplay files every other name under the win
// displays.
bool IsScoreDisplay(const engine::GameObject& display) { return display.name.rfind("score", 0) == 0; }

// Drops handles of destroyed displays; the list sizes follow.
void Prune(std::vector<engine::Ref<engine::GameObject>>& list) {
  // Erases the empty handles in one pass and keeps the order of the rest.
  list.erase(std::remove_if(list.begin(), list.end(), [](const auto& r) { return !r; }), list.end());
}

}  // namespace

// The order decides when both flags are set: isFacebook is asked first and gives 10000, not 50000.
int64_t Data::DefaultScore() const {
  if (isFacebook) return 10000;
  if (isPaid) return 50000;
  return 25000;
}

void Data::SetScore(int64_t newScore) {
  score = newScore;
  UpdateScoreDisplay(false, 1, 0.25f);
}

// Picks how long the display counts up. A play win is measured against the bet: with
// betTimesBooster 50, c is 0.5, cube 0.125 and k 12, so the divisor is 600 and a win of 300 gives
// 0.5 * 2.5 = 1.25. Other gains are measured against 100000 coins: 50000 gives 0.5 * 4 = 2. The
// clamps keep the results within 0.25 to 2.5 and 1.2 to 4.
float Data::CountTime(int64_t plus, bool isPlayWin, int64_t betTimesBooster) {
  if (isPlayWin) {
    const float c = std::clamp(static_cast<float>(betTimesBooster) / 100.0f, 0.0f, 1.0f);
    const float cube = (1.0f - c) * (1.0f - c) * (1.0f - c);
    // The lower limit of 10 matters from a bet of 100 on, where cube is 0 and would otherwise make
    // the divisor 0.
    const int k = static_cast<int>(std::clamp(cube * 100.0f, 10.0f, 100.0f));
    const float divisor = static_cast<float>(betTimesBooster) * static_cast<float>(k);
    // Without a bet (0) the ratio is taken as its upper limit instead of dividing by 0.
    const float ratio = divisor > 0.0f ? static_cast<float>(plus) / divisor : 1.0f;
    return std::clamp(ratio, 0.1f, 1.0f) * 2.5f;
  }
  return std::clamp(static_cast<float>(plus) / 100000.0f, 0.3f, 1.0f) * 4.0f;
}

// The score holds the new total at once; counting only concerns what the displays show. A gain of
// zero or less, or one without counting, is shown directly.
void Data::AddScore(int64_t plus, bool counting, bool isPlayWin, bool roundFinishedAfterCounting) {
  score = SaturatingAdd(score, plus);
  if (plus <= 0 || !counting) {
    UpdateScoreDisplay(false, 1, 0.25f);
  } else {
    scoreCountTime = CountTime(plus, isPlayWin, RoundStakes::BetTimesBooster());
    // Pruning comes before the empty check, so a list holding nothing but destroyed displays
    // counts as empty.
    Prune(displayList_score);
    if (!displayList_score.empty()) UpdateScoreDisplayAndCount(true, scoreCountTime, 1, scoreCountTime);
    if (PostMan::instance) PostMan::instance->SendMessage("AddToBank", plus);
  }
  // The extra 0.1 lets the count reach its end before the round is reported finished.
  if (roundFinishedAfterCounting) Invoke("RoundFinished", scoreCountTime + 0.1f);
}

void Data::SubScore(int64_t minus) {
  score = SaturatingSub(score, minus);
  UpdateScoreDisplay(false, 1, 0.25f);
}

void Data::SetWin(int64_t newWin) {
  win = newWin;
  UpdateWinDisplay(false, 1, 0.25f);
}

// Unlike SetWin, this blinks the displays and adds the increment to the "gesamtGewinn" statistic.
void Data::IncWin(int64_t inc) {
  win = SaturatingAdd(win, inc);
  UpdateWinDisplay(true, 1, 0.25f);
  AddToStats("gesamtGewinn", inc);
}

void Data::RoundFinished() {
  if (PostMan::instance) PostMan::instance->SendMessage("RoundFinished", true);
}

// The win is stored per game, under the game's name plus "_win". Without a game name it is not
// written, since all such wins would share the key "_win".
void Data::SaveCredits() {
  SaveToStashbook(ScoreKey(), score);
  if (!gameName.empty()) SaveToStashbook(gameName + "_win", win);
}

// Restores the win only; score is left as it is.
void Data::LoadCredits() {
  if (!gameName.empty()) win = LoadFromStashbook(gameName + "_win", int64_t{0});
}

// Both conditions of a class must hold, the first inclusive and the second strict. With multiplier
// 1 and a bet of 10, a result of 100 reaches 100 but does not exceed 10 * 10, so it is a
// "MegaWin"; 101 is a "JackPot".
const char* Data::DoubleUpWinClass(int64_t result, int coinMultiplier, int64_t betTimesBooster) {
  const int64_t m = coinMultiplier;
  if (result >= SaturatingMul(m, 100) && result > SaturatingMul(betTimesBooster, 10)) return "JackPot";
  if (result >= SaturatingMul(m, 25) && result > SaturatingMul(betTimesBooster, 2)) return "MegaWin";
  return "Win";
}

// The win is already part of the score, so only the difference is booked. With a win of 40, a
// result of 80 adds 40 and a result of 0 takes 40 away. A negative result leaves score and win
// alone and only saves the cleared record.
void Data::BookDoubleUp(int64_t result) {
  // The gamble is over: its record goes with the booking, in the same save.
  roundRecord = {};
  if (result < 0) {
    SaveAndFlush();
    return;
  }
  if (result == 0) {
    // Must run before win is set to 0, or nothing would be subtracted.
    SubScore(win);
    win = 0;
    UpdateWinDisplay(false, 1, 0.25f);
  } else {
    const char* winClass = DoubleUpWinClass(result, RoundStakes::CoinMultiplier(), RoundStakes::BetTimesBooster());
    if (PostMan::instance) PostMan::instance->SendMessage(winClass, false);
    // Must run before win takes the result, or the difference would be 0.
    AddScore(SaturatingSub(result, win), true, true, true);
    win = result;
    UpdateWinDisplay(false, 1, 0.25f);
  }
  // A lost gamble ends no round, so nothing else would save the bank now.
  SaveAndFlush();
}

// ---------------------------------------------------------------- displays

void Data::RegisterDisplay(engine::GameObject* display) {
  // Null is ignored, and a display registered twice is kept once. A new one gets the current
  // number straight away.
  if (!display) return;
  auto& list = IsScoreDisplay(*display) ? displayList_score : displayList_win;
  Prune(list);
  const bool known = std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.get() == display; });
  if (!known) {
    list.emplace_back(display);
    if (&list == &displayList_score)
      UpdateScoreDisplay(false, 1, 0.25f);
    else
      UpdateWinDisplay(false, 1, 0.25f);
  }
  scoreDisplayCount = static_cast<int>(displayList_score.size());
  winDisplayCount = static_cast<int>(displayList_win.size());
}

// Searches both lists, so removal does not depend on the display's name. Empty handles go at the
// same time.
void Data::RemoveDisplay(engine::GameObject* display) {
  for (auto* list : {&displayList_score, &displayList_win}) {
    list->erase(std::remove_if(list->begin(), list->end(), [&](const auto& r) { return !r || r.get() == display; }),
                list->end());
  }
  scoreDisplayCount = static_cast<int>(displayList_score.size());
  winDisplayCount = static_cast<int>(displayList_win.size());
}

void Data::UpdateScoreDisplay(bool blink, int maxBlinkCount, float maxBlinkTime) {
  SlotDisplayManager* manager = SlotDisplayManager::instance.get();
  if (!manager) return;
  for (const auto& display : displayList_score) {
    // Destroyed displays are skipped here and stay in the list until a Prune or RemoveDisplay.
    if (!display) continue;
    manager->UpdateNumber(display->name, score);
    if (blink) manager->Blink(display->name, maxBlinkCount, maxBlinkTime);
  }
}

void Data::UpdateWinDisplay(bool blink, int maxBlinkCount, float maxBlinkTime) {
  SlotDisplayManager* manager = SlotDisplayManager::instance.get();
  if (!manager) return;
  for (const auto& display : displayList_win) {
    if (!display) continue;
    manager->UpdateNumber(display->name, win);
    if (blink) manager->Blink(display->name, maxBlinkCount, maxBlinkTime);
  }
}

void Data::UpdateScoreDisplayAndCount(bool blink, float countTime, int maxBlinkCount, float maxBlinkTime) {
  SlotDisplayManager* manager = SlotDisplayManager::instance.get();
  if (!manager) return;
  for (const auto& display : displayList_score) {
    if (!display) continue;
    // score is already the final total here, so it serves as the target of the count.
    manager->CountNumberToValue(display->name, score, countTime);
    if (blink) manager->Blink(display->name, maxBlinkCount, maxBlinkTime);
  }
}

void Data::SetDisplayBlinkColor() {
  SlotDisplayManager* manager = SlotDisplayManager::instance.get();
  if (!manager) return;
  for (const auto& display : displayList_win)
    if (display) manager->SetBlinkColor(display->name, winColor);
  for (const auto& display : displayList_score)
    if (display) manager->SetBlinkColor(display->name, winColor);
}

}  // namespace brassmoor
