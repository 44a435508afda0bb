#pragma once
// Shows "version " + the bundle version + the letter of the store edition.
#include <string>

#include "engine/scene/game_object.h"

namespace brassmoor {

class VersionText : public engine::Component {
 public:
  void Start() override;
  static std::string Text();
};

}  // namespace brassmoor
