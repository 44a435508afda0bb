#include "core/phase_gate.h"

#include "engine/app/time.h"

namespace brassmoor {

bool PhaseGate::IsOpen() {
  const int now = engine::Time::frameCount;
  // A frame count that went back (a new world) opens the gate again.
  return now < grantedFrame_ || now > grantedFrame_ + kSettleFrames;
}

bool PhaseGate::Settling() { return !IsOpen() && engine::Time::frameCount != grantedFrame_; }

bool PhaseGate::Claim() {
  if (!IsOpen()) return false;
  grantedFrame_ = engine::Time::frameCount;
  return true;
}

}  // namespace brassmoor
