#pragma once
// One phase change a frame. An input action that moves the game on to another
// phase (deal, draw, the double-up, leaving the table, opening a popup) asks the
// gate before it acts. The first ask of a frame is granted; every later ask is
// refused in that frame and in the few frames after it that the granted
// action's messages need to arrive and take effect (the round paid, the popup
// announced, the buttons frozen). So two keys pressed together never start two
// phases, and a phase change cannot slip in behind another one still on its way.
// Actions that change no phase (holds, bet steps) never ask.
#include <climits>

namespace brassmoor {

class PhaseGate {
 public:
  // Frames after a grant in which no other phase change is granted: the
  // message that a granted action queues arrives in the next frame, and the
  // answers it sends (freezes, "BetIsPayed") one frame later.
  static constexpr int kSettleFrames = 2;

  // True for the action that may change the phase now; it is then counted as done.
  static bool Claim();
  // Whether a claim made now would be granted; changes nothing.
  static bool IsOpen();
  // Closed only because a change granted in an earlier frame is settling: a
  // key refused now was pressed alone in its frame, and is tried again once
  // the gate opens (the widget's own rules then decide), never dropped.
  static bool Settling();
  static void Reset() { grantedFrame_ = kNever; }

 private:
  static constexpr int kNever = INT_MIN / 2;
  static inline int grantedFrame_ = kNever;
};

}  // namespace brassmoor
