/*
 * Looks up the one dialog through a shared reference and gives its three buttons fresh listeners
 * for every question, so a single panel object serves all callers.
 */
#include "menus/modal_panel.h"

#include "engine/app/log.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene.h"

namespace brassmoor {

ModalPanel* ModalPanel::Instance(engine::Scene& scene) {
  // The search is repeated whenever the reference is empty, so a failed lookup is tried again on
  // the next call.
  if (!modalPanel) {
    modalPanel = scene.FindObjectOfType<ModalPanel>();
    if (!modalPanel) engine::Log::Error("There needs to be one active ModalPanel script on a GameObject in your scene.");
  }
  return modalPanel.get();
}

void ModalPanel::Choice(const std::string& text, std::function<void()> yesEvent, std::function<void()> noEvent,
                        std::function<void()> cancelEvent) {
  if (engine::GameObject* panel = modalPanelObject.get()) panel->SetActive(true);
  auto bind = [this](engine::Button* button, std::function<void()> action) {
    if (!button) return;
    // Listeners of the previous question must go first, or a click would run its action as well.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this, action] {
      // An empty action is allowed: the button then only closes the panel.
      if (action) action();
      ClosePanel();
    }, this);
    button->gameObject().SetActive(true);
  };
  bind(yesButton.get(), std::move(yesEvent));
  bind(noButton.get(), std::move(noEvent));
  bind(cancelButton.get(), std::move(cancelEvent));
  if (engine::Text* q = question.get()) q->text = text;
  if (engine::Image* icon = iconImage.get()) icon->gameObject().SetActive(false);
}

void ModalPanel::ClosePanel() {
  if (engine::GameObject* panel = modalPanelObject.get()) panel->SetActive(false);
}

}  // namespace brassmoor
