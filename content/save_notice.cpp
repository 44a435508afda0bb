/*
 * Builds a gold panel with two empty text lines under the cover root and hands the panel, both
 * texts and the panel's width to a SaveStatusNotice component on the notice's own root, so the
 * wording comes from elsewhere.
 */
#include "content/save_notice.h"

#include "content/build_helpers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/text/text_mesh.h"
#include "presentation/save_status_notice.h"

namespace content {

void BuildSaveNotice(engine::Scene& scene, engine::Transform* coverRoot, int layer) {
  using engine::Color;
  // With its centre at 4.1, a panel 1.35 high reaches up to 4.775, just inside the view's top edge
  // at 5. A taller panel needs a lower centre.
  constexpr float kWidth = 8.0f, kHeight = 1.35f;
  engine::GameObject* root = build::Object(scene, coverRoot, "SaveNotice");
  root->layer = layer;
  // At the top of the cover camera's view (ten units high), in front of the cover.
  engine::GameObject* panel = build::Object(scene, &root->transform(), "saveNoticePanel", {0.0f, 4.1f, -1.0f});
  build::Panel(scene, &panel->transform(), "bg", "panelGold", {kWidth, kHeight}, glm::vec3(0.0f),
               Color::FromBytes(24, 16, 10), 40);
  // Order 41 and the small negative z both keep the text in front of the panel, which has order
  // 40.
  auto* txt = build::Text(scene, &panel->transform(), "txt", "", {0.0f, 0.22f, -0.05f}, 0.4f,
                          Color::FromBytes(255, 214, 120), engine::TextAnchor::MiddleCenter, true, false, 41);
  auto* info = build::Text(scene, &panel->transform(), "infoTxt", "", {0.0f, -0.3f, -0.05f}, 0.26f, Color::White(),
                           engine::TextAnchor::MiddleCenter, false, false, 41);
  auto* notice = root->AddComponent<brassmoor::SaveStatusNotice>();
  notice->panel = panel;
  notice->txt = txt;
  notice->infoTxt = info;
  notice->panelWidth = kWidth;
}

}  // namespace content
