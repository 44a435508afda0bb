/*
 * Asks the modal panel a yes, no or cancel question and writes a fixed reply to the display; Awake
 * must run first, since it builds the callbacks that TestYNC hands over.
 */
#include "menus/test_modal_window.h"

#include "engine/canvas/text.h"
#include "menus/modal_panel.h"

namespace brassmoor {

void TestModalWindow::Awake() {
  modalPanel = ModalPanel::Instance(gameObject().scene());
  // Captured in place of `this`: a callback run after destruction finds null and stays silent.
  engine::Ref<engine::Component> self(this);
  auto say = [self](const char* text) {
    if (auto* me = static_cast<TestModalWindow*>(self.get())) me->Say(text);
  };
  yesAction_ = [say] { say("Heck yeah! Yup!"); };
  noAction_ = [say] { say("No way, José!"); };
  cancelAction_ = [say] { say("I give up!"); };
}

void TestModalWindow::TestYNC() {
  if (ModalPanel* panel = modalPanel.get())
    panel->Choice("Do you want to spawn this sphere?", yesAction_, noAction_, cancelAction_);
}

void TestModalWindow::Say(const char* text) {
  if (engine::Text* d = display.get()) d->text = text;
}

}  // namespace brassmoor
