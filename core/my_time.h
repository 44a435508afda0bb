#pragma once
// The one place where the game reads the wall clock. The clock object lives on a
// scene object "MyTime" that survives scene loads; it is made on first use and
// made again if it was destroyed.
#include "core/date_time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace brassmoor {

class MyTime : public engine::Component {
 public:
  // The clock object; creates it (and its scene object) when there is none. Without
  // a scene it answers with a clock that belongs to no object.
  static MyTime* Instance();

  // The device's current local date and time (engine::Time::Now, the injectable
  // wall clock); no offset, no cache.
  DateTime Now() const;

 private:
  // Reads as empty once the clock's object was destroyed.
  static inline engine::Ref<MyTime> instance;
};

}  // namespace brassmoor
