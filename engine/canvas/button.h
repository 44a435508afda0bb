#pragma once
// A push button: a click (a press and a release on it, no drag between) or
// Space/Return while it has the focus runs onClick, while it is interactable.
#include "engine/canvas/canvas_event.h"
#include "engine/canvas/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  CanvasEvent<> onClick;

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit() override;
};

}  // namespace engine
