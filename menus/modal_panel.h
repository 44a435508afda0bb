#pragma once
// A demonstration yes/no/cancel dialog shipped in the scene; no part of the
// game uses it. Choice() shows the question and runs the chosen action, then
// closes the dialog.
#include <functional>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace brassmoor {

class ModalPanel : public engine::Component {
 public:
  static inline engine::Ref<ModalPanel> modalPanel;  // empty once destroyed

  engine::Ref<engine::Text> question;
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Button> yesButton, noButton, cancelButton;
  engine::Ref<engine::GameObject> modalPanelObject;

  // The single dialog, found among the active objects on first use; none (and
  // an error in the log) when the scene has no active dialog.
  static ModalPanel* Instance(engine::Scene& scene);
  void Choice(const std::string& text, std::function<void()> yesEvent, std::function<void()> noEvent,
              std::function<void()> cancelEvent);
  void ClosePanel();
};

}  // namespace brassmoor
