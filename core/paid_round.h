#pragma once
// What a quit asks of the table before the state is saved: to complete what
// the player has paid for and seen. The round controller draws a dealt hand
// with its holds and books every hand; the double-up collects a won stake or
// books a loss. They announce themselves when they wake; the handles are weak.
#include <utility>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace brassmoor {

class PaidRound {
 public:
  virtual ~PaidRound() = default;
  // Books at once, without waiting for frames, what is paid and not yet booked.
  virtual void CompletePaidRound() = 0;

  // `owner` is the component that implements the interface.
  static void Use(engine::Component* owner, PaidRound* round);
  // Every live one, in the order they announced themselves.
  static void CompleteAll();
  static void Reset() { rounds_.clear(); }

 private:
  static inline std::vector<std::pair<engine::Ref<engine::Component>, PaidRound*>> rounds_;
};

}  // namespace brassmoor
