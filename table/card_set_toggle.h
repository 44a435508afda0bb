#pragma once
// The card-design choice of the options: one toggle per design among the
// object's direct children, named "Cardset_" + design name. Enabling shows the
// design in use; disabling (the menu closing) switches the table to the design
// whose toggle is on. The toggles themselves are the menus' widgets; here each
// is a `CardSetToggle::Item` holding its on state.
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace brassmoor {

class CardSetToggle : public engine::Component {
 public:
  // A toggle of the group: the menus set `isOn` when the player picks it.
  class Item : public engine::Component {
   public:
    bool isOn = false;
  };

  bool setupDone = false;
  std::vector<engine::Ref<Item>> toggleList;

  void Setup();
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace brassmoor
