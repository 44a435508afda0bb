// "QuitMenu": the question before the game ends. Yes asks for the interstitial
// ("YesQuitButtonUp" -> "ShowInterstitial"), which ends the game through the
// normal quit; Cancel (or Escape) closes the question.
#include "content/popup_builder.h"
#include "content/popups.h"

namespace content {

void BuildQuitMenu(engine::Scene& scene, engine::GameObject* menuContainer) {
  using engine::KeyCode;
  popup::Frame f = popup::PopupFrame(scene, menuContainer,
                                     {.name = "QuitMenu", .title = "Quit", .size = {600, 300}, .closeButton = false});
  popup::Label(scene, f.body, "txt_question", "Do you really want to quit the game?", 28.0f);
  popup::ButtonRow(scene, f.body,
                   {{.name = "YesQuitButton",
                     .caption = "Quit",
                     .keys = {KeyCode::Return, KeyCode::KeypadEnter},
                     .keyHint = "Return",
                     .isDefault = true},
                    {.name = "CancelButton", .caption = "Cancel", .keys = {KeyCode::Escape}, .keyHint = "Esc"}});
}

}  // namespace content
