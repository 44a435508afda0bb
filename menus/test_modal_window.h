#pragma once
// Demonstration of the ModalPanel: TestYNC() asks a question and shows the
// answer on `display`. No part of the game calls it.
#include <functional>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class Text;
}

namespace brassmoor {

class ModalPanel;

class TestModalWindow : public engine::Component {
 public:
  engine::Ref<ModalPanel> modalPanel;
  engine::Ref<engine::Text> display;  // the message display (scene)

  void Awake() override;
  void TestYNC();

 private:
  void Say(const char* text);
  std::function<void()> yesAction_, noAction_, cancelAction_;
};

}  // namespace brassmoor
