#pragma once
// The editor's four digit wheels: vertical scroll-snap controls named "1"
// (ones) to "4" (thousands) among the active descendants; page d shows the
// digit d.
#include <array>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class ScrollSnap;
}

namespace brassmoor {

class PaytableEditorNumberScroll : public engine::Component {
 public:
  std::array<engine::Ref<engine::ScrollSnap>, 4> scrollArray;  // entry 0: the ones

  // Turns each wheel to its digit (ones first).
  void SetNumber(const std::array<int, 4>& numbers);

 private:
  void Setup();
  bool setupDone_ = false;
};

}  // namespace brassmoor
