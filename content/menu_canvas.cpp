// The main scene's menu canvas "Canvas": outside the orientation moulds, so it
// stays when the stage is rebuilt, and sized by the canvas scaler. Its children,
// bottom to top: "dimBackground" (the dim image behind every popup; it takes
// every tap, so nothing under a popup can be clicked) and "menuContainer" (the
// popups, each inactive until requested).
#include "content/hud_switch.h"
#include "content/popup_builder.h"
#include "content/popups.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/scene/scene.h"
#include "menus/menu_manager.h"
#include "presentation/canvas_dpi_scaler.h"
#include "presentation/canvas_manager.h"
#include "presentation/fad_in_out.h"

namespace content {

namespace {

using PopupBuilder = void (*)(engine::Scene&, engine::GameObject*);

// Every popup of the canvas; a new one is one line here (content/popup_builder.h).
constexpr PopupBuilder kPopups[] = {
    BuildQuitMenu,
    BuildOptionsMenu,
    BuildHelpMenu,
    BuildRewardMenus,
    BuildPaytableMenu,
};

// The buttons that open the popups, at the top of the screen: the selector's
// and the table's, each key shown on its button.
void BuildHud(engine::Scene& scene, engine::GameObject* root) {
  using engine::KeyCode;
  engine::GameObject* hud = engine::canvas::Element(scene, root, "hud");
  engine::RectTransform::Of(*hud)->Stretch();
  auto* hudSwitch = hud->AddComponent<HudSwitch>();
  // A bar sized to its buttons: a row, or a column (vertical).
  auto bar = [&](const std::string& name, const std::vector<popup::ButtonSpec>& buttons, bool vertical) {
    engine::GameObject* row = engine::canvas::Element(scene, hud, name, {0.0f, 0.0f});
    engine::LayoutGroup* layout = vertical ? static_cast<engine::LayoutGroup*>(row->AddComponent<engine::VerticalLayoutGroup>())
                                           : row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 6.0f;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    auto* fit = row->AddComponent<engine::ContentSizeFitter>();
    fit->horizontalFit = fit->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    for (const popup::ButtonSpec& b : buttons) popup::LabelledButton(scene, row, b);
    return row;
  };
  auto button = [](const char* name, const char* caption, const char* hint, std::vector<KeyCode> keys, float width,
                   float height) {
    return popup::ButtonSpec{.name = name, .caption = caption, .keys = std::move(keys), .keyHint = hint,
                             .size = {width, height}, .fontSize = 18.0f};
  };
  hudSwitch->selectorBar = bar("selectorButtons",
                               {button("HelpButton", "Help", "F1", {KeyCode::F1}, 96.0f, 40.0f),
                                button("OptionsButton", "Options", "O", {KeyCode::O}, 110.0f, 40.0f),
                                // P itself is the editor popup's own key (content/paytable_menu.cpp).
                                button("PaytableButton", "Pay tables", "P", {}, 134.0f, 40.0f),
                                button("UnlimitedCoinsButton", "Coins", "", {}, 84.0f, 40.0f),
                                button("QuitButton", "Quit", "Esc", {KeyCode::Escape}, 96.0f, 40.0f)},
                               false);
  // A column: it fits beside the table's pay tables in both layouts.
  hudSwitch->tableBar = bar("tableButtons",
                            {button("HelpButton", "Help", "F1", {KeyCode::F1}, 150.0f, 34.0f),
                             button("OptionsButton", "Options", "O", {KeyCode::O}, 150.0f, 34.0f),
                             button("UnlimitedCoinsButton", "Coins", "", {}, 150.0f, 34.0f)},
                            true);
}

}  // namespace

void BuildMenuCanvas(engine::Scene& scene) {
  engine::Scene::BuildScope scope(scene);
  engine::GameObject* root = scene.CreateObject("Canvas");
  // The scaler multiplies this authored scale by what the screen's size and
  // density ask for: about one canvas unit a pixel on a 96 dpi desktop, more
  // (up to 1.3) on a high-dpi one.
  root->AddComponent<engine::Canvas>()->scaleFactor = 2.0f;

  BuildHud(scene, root);
  engine::GameObject* dim = engine::canvas::Element(scene, root, "dimBackground");
  engine::RectTransform::Of(*dim)->Stretch();
  dim->AddComponent<engine::Image>()->color = {0.0f, 0.03f, 0.02f, 0.62f};
  dim->AddComponent<brassmoor::FadInOut>();

  engine::GameObject* container = engine::canvas::Element(scene, root, "menuContainer");
  engine::RectTransform::Of(*container)->Stretch();
  for (PopupBuilder build : kPopups) build(scene, container);

  // After the container: the scaler finds it when it wakes.
  root->AddComponent<brassmoor::CanvasDpiScaler>();
  root->AddComponent<brassmoor::CanvasManager>();
  scene.CreateObject("MenuManager")->AddComponent<brassmoor::MenuManager>();
}

}  // namespace content
