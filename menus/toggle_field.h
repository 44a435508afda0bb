#pragma once
// One tab of a menu screen's tab column; its object name is the tab's name.
// Selected, it shows its tab content (the child of that name on the screen's
// right side) and hands that content's "Content" to the screen as the right
// side's scrolling rectangle. A tap selects it, unless the column scrolls and
// the touch moved: then it was a scroll of the column. Return or Space on the
// focused field selects it too.
#include "engine/canvas/event_handlers.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class Image;
class Selectable;
class Text;
}  // namespace engine

namespace brassmoor {

class ButtonColors;
class ChangeTextColor;

class ToggleField : public engine::Component,
                    public engine::IPointerPressHandler,
                    public engine::IPointerReleaseHandler,
                    public engine::ISubmitHandler {
 public:
  engine::Ref<engine::Text> txt;
  engine::Ref<ButtonColors> buttonColors;  // scene
  int id = 0;
  bool isActive = false;
  bool isTouched = false;
  engine::Ref<engine::Image> background;
  engine::Ref<ChangeTextColor> parentChanger;
  engine::Ref<engine::Selectable> selectable;
  engine::Ref<engine::GameObject> tab;
  glm::vec2 startTouch{0.0f};

  void Setup(ChangeTextColor* changer, int fieldId);
  void ChangeColor();
  void Activate();
  void Deactivate();

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerPress(engine::PointerEventData& e) override;
  void OnPointerRelease(engine::PointerEventData& e) override;
  void OnSubmit() override;

 private:
  void ShowTab(bool show);
  bool setupDone_ = false;
};

}  // namespace brassmoor
