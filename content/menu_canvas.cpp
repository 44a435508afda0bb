// The main scene's menu canvas "Canvas": outside the orientation moulds, so it
// stays when the stage is rebuilt, and sized by the canvas scaler. Its children,
// bottom to top: "dimBackground" (the dim image behind every popup; it takes
// every tap, so nothing under a popup can be clicked) and "menuContainer" (the
// popups, each inactive until requested).
#include "content/popups.h"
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
    BuildPaytableMenu,
};

}  // namespace

void BuildMenuCanvas(engine::Scene& scene) {
  engine::Scene::BuildScope scope(scene);
  engine::GameObject* root = scene.CreateObject("Canvas");
  // The scaler multiplies this authored scale by what the screen's size and
  // density ask for: about one canvas unit a pixel on a 96 dpi desktop, more
  // (up to 1.3) on a high-dpi one.
  root->AddComponent<engine::Canvas>()->scaleFactor = 2.0f;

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
