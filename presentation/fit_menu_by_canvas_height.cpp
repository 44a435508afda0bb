/*
 * Measures the menu in canvas-scaled units when the object is enabled and shrinks its container if
 * the height exceeds the canvas manager's.
 */
#include "presentation/fit_menu_by_canvas_height.h"

#include "engine/canvas/canvas.h"
#include "presentation/canvas_manager.h"

namespace brassmoor {

void FitMenuByCanvasHeight::OnEnable() {
  engine::Transform* container = transform().Find("container");
  engine::Transform* sub = container ? container->Find("subContainer") : nullptr;
  if (!sub || !sub->Find("content")) return;
  const engine::RectTransform* own = engine::RectTransform::Of(gameObject());
  const engine::Canvas* canvas = engine::Canvas::Of(gameObject());
  if (!own || !canvas) return;
  // The last fit is undone first, so a menu that fits now returns to full size.
  container->localScale = glm::vec3(1.0f);
  const glm::vec3 canvasScale = canvas->transform().localScale;
  width = own->rect().width * canvasScale.x;
  height = own->rect().height * canvasScale.y;
  const CanvasManager* cm = CanvasManager::instance.get();
  if (!cm || height <= 0.0f) return;
  if (height > cm->height()) {
    // A menu 1200 high on a canvas of 1000 gets 0.833 on all three axes.
    const float k = cm->height() / height;
    container->localScale = {k, k, k};
  }
}

}  // namespace brassmoor
