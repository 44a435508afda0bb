#pragma once
// The editor's header strip: one page per game in catalogue order, each named
// after its game and showing the game's logo from the selector's portrait
// sheet. The horizontal scroll-snap control sits on the parent; its page
// events reach the editor through the scene's wiring.
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class ScrollSnap;
}

namespace brassmoor {

class PaytableEditorGameScroll : public engine::Component {
 public:
  engine::Ref<engine::ScrollSnap> scroll;
  std::vector<std::string> gameNameArray;

  void Start() override;
  // Turns the strip to the game's page; the page, or -1 for a name not in the catalogue.
  int SetGame(const std::string& gameName);
  void OnSizeChanged();

 private:
  void Setup();
  bool setupDone_ = false;
};

}  // namespace brassmoor
