// "PaytableMenu": the pay-table editor in a popup frame, Cancel and Okay below
// it. Okay stores the changed tables, Cancel drops every edit; the close button
// (Escape) keeps the edits unsaved for the next opening. P opens it between
// rounds, at the selector or at the table.
#include "content/canvas_parts.h"
#include "content/paytable_editor_content.h"
#include "content/popup_builder.h"
#include "content/popups.h"
#include "core/game.h"
#include "core/post_man.h"
#include "engine/canvas/layout_group.h"
#include "engine/input/input.h"
#include "menus/paytable_editor.h"
#include "menus/ui_menu_simple.h"
#include "table/card_manager.h"

namespace content {

namespace {

// P asks for the editor while no popup is open and no round is under way (a
// bet placed on the old pays is paid by the old pays).
class PaytableMenuKey : public engine::Component {
 public:
  void Update() override {
    if (!engine::Input::GetKeyUp(engine::KeyCode::P)) return;
    // The popups are this object's children, each switched on while it is shown.
    for (engine::Transform* popup : transform().children())
      if (popup->gameObject().activeSelf()) return;
    const brassmoor::Game* game = brassmoor::Game::instance.get();
    if (!game) return;
    const bool between =
        game->gameState == brassmoor::Game::GameState::MENU ||
        (game->gameState == brassmoor::Game::GameState::GAME && brassmoor::CardManager::instance &&
         brassmoor::CardManager::instance->gameState == brassmoor::CardManager::GameState::WAIT_FOR_PAYBET);
    if (between && brassmoor::PostMan::instance) brassmoor::PostMan::instance->SendMessage("PaytableButtonUp");
  }
};

}  // namespace

void BuildPaytableMenu(engine::Scene& scene, engine::GameObject* menuContainer) {
  popup::FrameSpec spec;
  spec.name = "PaytableMenu";
  spec.title = "Pay tables";
  spec.size = {1240.0f, 700.0f};
  spec.portraitSize = {700.0f, 1240.0f};
  spec.bodyColumn = false;
  const popup::Frame frame = popup::PopupFrame(scene, menuContainer, spec);
  // Tab pages through the games here; it does not walk the focus.
  if (auto* screen = frame.root->GetComponent<brassmoor::UIMenuSimple>()) screen->keepTab = true;
  engine::GameObject* area = parts::Area(scene, frame.body, "editorArea", {0, 0}, {1, 1}, {0, 64}, {0, 0});
  brassmoor::PaytableEditor* editor = BuildPaytableEditor(scene, area);
  editor->gameObject().SetActive(true);  // wakes with the popup
  engine::GameObject* footer = parts::Area(scene, frame.body, "footer", {0, 0}, {1, 0}, {0, 0}, {0, 62});
  footer->AddComponent<engine::VerticalLayoutGroup>();
  popup::ButtonRow(scene, footer,
                   {{.name = "CancelButton", .caption = "Cancel", .size = {200.0f, 52.0f}},
                    {.name = "OkayButton", .caption = "Okay", .isDefault = true, .size = {200.0f, 52.0f}}},
                   60.0f);
  menuContainer->AddComponent<PaytableMenuKey>();
}

}  // namespace content
