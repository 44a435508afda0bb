// The win presentation of one hand: the drawn cards turn face up, the winning
// cards are framed and the others dimmed, a win plays its sound and shows its
// label box, and the result stays up for a while. The pace follows the draw
// speed, read every frame; a packed (boxed) extra hand can be zoomed up.
#include <algorithm>

#include "catalogue/paytable_manager.h"
#include "core/audio_manager.h"
#include "engine/app/time.h"
#include "presentation/msg_box.h"
#include "table/card.h"
#include "table/card_manager.h"
#include "table/card_set.h"

namespace brassmoor {
namespace {

using T = CardSet::CardTurnValue;

void PlayClip(const char* clip) {
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySound(clip, -1.0f);
}

// The controller's values, with its defaults when there is none (a bare hand in a test).
struct Pace {
  int speed = 3;
  float turn = 2.0f, perCard = 0.25f, finalWait = 0.5f, zoomTime = 0.0f, zoomFactor = 0.0f, zoomDist = -20.0f;
};

Pace ReadPace() {
  Pace p;
  if (const CardManager* m = CardManager::instance.get()) {
    p.speed = m->drawSpeed();
    p.turn = m->maxTurnTime;
    p.perCard = m->showWin_maxTurnTime;
    p.finalWait = m->showWin_finalWaitTime;
    p.zoomTime = m->showWin_zoomTime;
    p.zoomFactor = m->showWin_zoomFactor;
    p.zoomDist = m->showWin_zoomDist;
  }
  return p;
}

}  // namespace

// Called once per frame until it returns true. The time of the current step grows here, before the
// dispatch, and Step sets it back to zero. The speed functions share one step counter, so a change
// of speed partway can hand one of them a step it never sets itself, which is why they also handle
// steps outside their own path.
bool CardSet::ShowWinSlow() {
  showWin_turnTime += engine::Time::deltaTime;
  switch (ReadPace().speed) {
    case 0: return ShowWinDrawSpeed0();
    case 1: return ShowWinDrawSpeed1();
    case 2: return ShowWinDrawSpeed2();
    default: return ShowWinDrawSpeed3();
  }
}

bool CardSet::ZoomApplies() const { return isBoxed && ReadPace().zoomFactor > 1.0f; }

void CardSet::WinSetToMinZoom() {
  if (!ZoomApplies()) return;
  transform().localScale = glm::vec3(1.0f);
  transform().localPosition.z = 0.0f;
}

void CardSet::WinSetToMaxZoom() {
  if (!ZoomApplies()) return;
  const Pace p = ReadPace();
  transform().localScale = glm::vec3(p.zoomFactor);
  transform().localPosition.z = p.zoomDist;
}

// Ease-out progress of the zoom step: fast at first, slowing at the end.
static float ZoomProgress(float t, float z) {
  // A zoom time of zero counts as finished, which also keeps it out of the division below. Halfway
  // through, f is 0.5 and the progress is already 1 - 0.125 = 0.875.
  if (z <= 0.0f || t >= z) return 1.0f;
  const float f = 1.0f - t / z;
  return 1.0f - f * f * f;
}

// Runs on showWin_turnTime, so the step has to be entered through Step, which zeroes it. With a
// factor of 1.5 and half the zoom time gone, the scale is 1 + 0.5 * 0.875 = 1.4375. The last frame
// sets the exact end values.
bool CardSet::ZoomIn() {
  const Pace p = ReadPace();
  const float e = ZoomProgress(showWin_turnTime, p.zoomTime);
  transform().localScale = glm::vec3(1.0f + (p.zoomFactor - 1.0f) * e);
  transform().localPosition.z = e * p.zoomDist;
  if (showWin_turnTime < p.zoomTime) return false;
  WinSetToMaxZoom();
  return true;
}

bool CardSet::ZoomOut() {
  const Pace p = ReadPace();
  const float e = ZoomProgress(showWin_turnTime, p.zoomTime);
  transform().localScale = glm::vec3(p.zoomFactor + (1.0f - p.zoomFactor) * e);
  transform().localPosition.z = p.zoomDist * (1.0f - e);
  if (showWin_turnTime < p.zoomTime) return false;
  WinSetToMinZoom();
  return true;
}

void CardSet::RevealCard(int index) {
  Card* card = GetCard(index);
  if (!card) return;
  card->TurnCard(true, true);
  const float c = ReadPace().perCard;
  // The wait that follows depends on the card just turned: the full time for one marked for
  // discard, a tenth for a kept one, so 0.25 s shrinks to 0.025 s. A missing card leaves the
  // previous wait in place.
  showWin_maxTurnTime = card->IsForDiscard() ? c : c * 0.1f;
}

// Card1 to Card5 are treated alike here: the counter stays at Card1 while TurnCardsSlow keeps its
// own progress in turnTime and turnCounter. Once that reports the end, the result is shown and the
// celebration's wait starts from zero.
bool CardSet::StaggeredTurnStep(int step) {
  if (step == T::StartTurn) {
    TurnCardsSlow(true, true);
    Step(T::Card1);
    return true;
  }
  if (step >= T::Card1 && step <= T::Card5) {
    if (TurnCardsSlow(false, true)) {
      ShowWin(false);
      Step(T::CelebrateWin);
    }
    return true;
  }
  return false;
}

// In this loop `continue` handles the new step within the same frame, while `return false` waits
// for the next one. This speed zooms a boxed hand whether or not it has won.
bool CardSet::ShowWinDrawSpeed0() {
  for (;;) {
    const int step = showWin_turnCounter;
    if (step == T::Init) {
      Step(isBoxed && ZoomApplies() ? T::Enter : T::StartTurn);
      return false;
    }
    if (step == T::Enter) {
      if (isBoxed && ZoomApplies()) {
        if (ZoomIn()) Step(T::StartTurn);
        return false;
      }
      Step(T::StartTurn);
      continue;
    }
    if (!isBoxed && StaggeredTurnStep(step)) return false;
    // A boxed hand reveals its cards one by one.
    if (step == T::StartTurn) {
      Step(T::Card1);
      RevealCard(0);
      return false;
    }
    if (step >= T::Card1 && step <= T::Card5) {
      if (showWin_turnTime >= showWin_maxTurnTime) {
        if (step == T::Card5) {
          ShowWin(false);
          Step(T::CelebrateWin);
        } else {
          // Card1 is 0, so the step number doubles as the card's index. Card5 also waits its turn
          // before the result appears: two discards and three kept cards at 0.25 s take about 2 *
          // 0.25 + 3 * 0.025 = 0.575 s.
          Step(step + 1);
          RevealCard(step + 1);
        }
      }
      return false;
    }
    if (step == T::CelebrateWin) {
      if (showWin_turnTime < showWin_finalWaitTime) return false;
      if (isBoxed && ZoomApplies()) {
        Step(T::Exit);
        return false;
      }
      return true;
    }
    // If the zoom stopped applying in the meantime there is nothing to shrink, and the
    // presentation ends at once.
    if (step == T::Exit) return !(isBoxed && ZoomApplies()) || ZoomOut();
    return false;
  }
}

bool CardSet::ShowWinDrawSpeed1() {
  for (;;) {
    const int step = showWin_turnCounter;
    if (!isBoxed) {
      if (step == T::Init || step == T::Enter) {
        Step(T::StartTurn);
        return false;
      }
      if (StaggeredTurnStep(step)) return false;
      if (step == T::CelebrateWin) {
        // Covers a hand that arrives at this step without its result shown; otherwise the
        // celebration would run with no frames, sound or label box.
        if (!isShowingWin) TurnCardsAndShowWin();
        return showWin_turnTime >= showWin_finalWaitTime;
      }
      return step == T::Exit;
    }
    // A boxed hand shows everything at once; only a winning one zooms.
    if (step == T::Init) {
      TurnCardsAndShowWin();
      if (!HasWin()) {
        Step(T::CelebrateWin);
        return false;
      }
      Step(ZoomApplies() ? T::Enter : T::CelebrateWin);
      continue;
    }
    // A losing hand gets here when the zoom was begun at speed 0, so it goes back to normal size
    // instead of zooming on. A winning one may still have closed cards; CelebrateWin opens them
    // after the zoom.
    if (step == T::Enter) {
      if (!HasWin()) {
        WinSetToMinZoom();
        Step(T::CelebrateWin);
        continue;
      }
      if (ZoomIn()) Step(T::CelebrateWin);
      return false;
    }
    // This branch never sets these steps itself. A reveal begun at speed 0 can leave the hand on
    // one of them, and then the remaining cards open together.
    if (step >= T::StartTurn && step <= T::Card5) {
      TurnCardsAndShowWin();
      if (!HasWin()) WinSetToMinZoom();
      Step(T::CelebrateWin);
      continue;
    }
    if (step == T::CelebrateWin) {
      if (!isShowingWin) {
        TurnCardsAndShowWin();
        if (!HasWin()) WinSetToMinZoom();
      }
      if (showWin_turnTime < showWin_finalWaitTime) return false;
      if (HasWin()) {
        Step(T::Exit);
        return false;
      }
      WinSetToMinZoom();
      return true;
    }
    if (step == T::Exit) {
      // A win holds this step for the whole zoom time even when no zoom applies. ZoomOut runs only
      // before that time is up, so the reset below supplies the exact final size.
      if (HasWin() && showWin_turnTime < ReadPace().zoomTime) {
        if (ZoomApplies()) ZoomOut();
        return false;
      }
      WinSetToMinZoom();
      return true;
    }
    return false;
  }
}

// This speed never zooms. Enter and Exit are left over from a slower speed, so the hand is set
// back to normal size at once. A hand without a win ends in the frame that shows its result, while
// a win stays up for the final wait.
bool CardSet::ShowWinDrawSpeed2() {
  for (;;) {
    const int step = showWin_turnCounter;
    const bool atOnce = step == T::Enter || step == T::Exit || (isBoxed && step >= T::StartTurn && step <= T::Card5);
    if (atOnce) {
      TurnCardsAndShowWin();
      WinSetToMinZoom();
      if (!HasWin() || step == T::Exit) return true;
      Step(T::CelebrateWin);
      continue;
    }
    if (step == T::Init) {
      if (!isBoxed) {
        Step(T::StartTurn);
        return false;
      }
      TurnCardsAndShowWin();
      if (!HasWin()) return true;
      Step(T::CelebrateWin);
      return false;
    }
    if (StaggeredTurnStep(step)) return false;
    if (step == T::CelebrateWin) {
      if (!isShowingWin) TurnCardsAndShowWin();
      if (HasWin() && showWin_turnTime < showWin_finalWaitTime) return false;
      WinSetToMinZoom();
      return true;
    }
    return false;
  }
}

bool CardSet::ShowWinDrawSpeed3() {
  TurnCardsAndShowWin();
  // Past Init, a slower speed may have left the hand enlarged.
  if (showWin_turnCounter != T::Init) WinSetToMinZoom();
  return true;
}

// Gives each of the five cards its own fifth of the turn time. With 2.0 s, the card at index 2
// turns between 0.8 s and 1.2 s and is half turned at 1.0 s. Pass `start` on the first call only,
// since it restarts the clock; true means the time is up.
bool CardSet::TurnCardsSlow(bool start, bool isDraw) {
  const float t = ReadPace().turn;
  if (start) {
    turnCounter = -1;
    turnTime = 0.0f;
  }
  turnTime += engine::Time::deltaTime;
  // A turn time of zero ends here on the first call. Cards marked for discard get a closing call
  // with progress 1, as a long frame may have skipped their last part.
  if (turnTime >= t) {
    for (size_t i = 0; i < 5; ++i) {
      Card* card = cardList[i].get();
      if (!card) continue;
      if (card->IsForDiscard()) card->TurnCardSlow(1.0f, start, isDraw);
      if (isDraw) card->ShowWin(cardWinList[i], winType);
    }
    return true;
  }
  const float fifth = t / 5.0f;
  for (int i = 0; i < 5; ++i) {
    Card* card = cardList[static_cast<size_t>(i)].get();
    const float a = fifth * static_cast<float>(i);
    const float b = std::clamp(a + fifth, 0.0f, t);
    if (!card || turnTime < a || b <= a) continue;
    // turnCounter holds the highest card begun so far, so the start flag is true only on a card's
    // first call. Cards past their fifth keep receiving progress 1.
    card->TurnCardSlow((std::clamp(turnTime, a, b) - a) / (b - a), turnCounter < i, isDraw);
    turnCounter = std::max(turnCounter, i);
  }
  return false;
}

// Can be called repeatedly: open cards are not turned again, and a result already showing does not
// replay its sound.
void CardSet::TurnCardsAndShowWin() {
  if (!isOpen())
    for (auto& card : cardList)
      if (card) card->TurnCard(true, false, false, false);
  if (!isShowingWin) ShowWin(ReadPace().speed == 3);
}

void CardSet::ShowWin(bool turboDrawSpeed) {
  for (size_t i = 0; i < 5; ++i) {
    Card* card = cardList[i].get();
    if (!card) continue;
    card->TurnCard(true, false, false, false);
    card->ShowWin(cardWinList[i], winType);
  }
  const Pace p = ReadPace();
  // Taken afresh on each call, because a loss scales it down below: 0.5 s becomes 0.25 s for a
  // boxed hand and 0.05 s for any other.
  showWin_finalWaitTime = p.finalWait;
  if (!HasWin()) {
    if (p.speed == 0 || p.speed == 1) PlayClip("UI_Toggle_Clean_Deep_Disable_stereo");
    showWin_finalWaitTime *= isBoxed ? 0.5f : 0.1f;
  } else {
    if (turboDrawSpeed) {
      PlayClip("220212__chimtown__ping-bing");
    } else if (AudioManager* audio = AudioManager::instance.get()) {
      audio->PlayDrawWinSound(winType, winAmount);
    }
    if (MsgBox* box = msgBox.get()) {
      box->gameObject().SetActive(true);
      const PaytableManager* pay = PaytableManager::instance.get();
      const engine::Color bg = pay && pay->rawData ? pay->rawData->GetWinColor(winType) : engine::Color::Black();
      const engine::Color text = CardManager::instance ? CardManager::instance->msgTxtColor : engine::Color::White();
      box->ShowTxt(winType, winAmount, text, bg, static_cast<int>(cardType));
    }
  }
  // Booked once per evaluation, however often the result is shown again (a
  // speed change can show it a second time).
  if (HasWin() && !winBooked_) {
    winBooked_ = true;
    if (CardManager* manager = CardManager::instance.get()) manager->ShowWin(id, winType, winAmount);
  }
  // Set for a loss too, so the speed functions do not show the same result again.
  isShowingWin = true;
}

}  // namespace brassmoor
