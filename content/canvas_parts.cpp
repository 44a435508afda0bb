/*
 * Wraps the making of canvas elements: Area creates and places an element, and Fill or Words then
 * puts an image or a text on it.
 */
#include "content/canvas_parts.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace content::parts {

engine::GameObject* Area(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                         glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 offsetMin, glm::vec2 offsetMax) {
  engine::GameObject* go = engine::canvas::Element(scene, parent, name);
  engine::RectTransform* rt = engine::RectTransform::Of(*go);
  rt->anchorMin = anchorMin;
  rt->anchorMax = anchorMax;
  rt->pivot = {0.5f, 0.5f};
  // Size and position start at zero, which makes the element match its anchor area; the offsets
  // then move its corners. With both offsets zero it fills that area exactly.
  rt->sizeDelta = {0, 0};
  rt->anchoredPosition = {0, 0};
  rt->SetOffsetMin(offsetMin);
  rt->SetOffsetMax(offsetMax);
  return go;
}

engine::Image* Fill(engine::GameObject* element, engine::Color color) {
  auto* image = element->AddComponent<engine::Image>();
  image->color = color;
  return image;
}

engine::Text* Words(engine::GameObject* element, const std::string& text, float size, engine::TextAnchor align,
                    engine::Color color, bool wrap) {
  auto* t = element->AddComponent<engine::Text>();
  t->text = text;
  t->fontSize = size;
  t->alignment = align;
  t->color = color;
  t->wordWrap = wrap;
  return t;
}

}  // namespace content::parts
