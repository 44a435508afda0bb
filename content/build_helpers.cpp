/*
 * Builds scene objects in layers, from a bare object up to a finished number display. Object
 * creates and places a node. Sprite and Text each put a renderer on such a node, and Panel turns a
 * Sprite into a sliced one. NumberDisplay assembles its box, label and amount from Sprite and
 * Text, then adds the display components to the root. Positions are local to the parent passed in.
 */
#include "content/build_helpers.h"

#include "content/stage_layout.h"
#include "content/stage_sprites.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/register_display.h"
#include "presentation/screen_manager.h"
#include "presentation/slot_display.h"
#include "presentation/slot_display_object.h"

namespace content::build {

engine::GameObject* Object(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                           glm::vec3 position) {
  engine::GameObject* go = scene.CreateObject(name, parent);
  go->transform().localPosition = position;
  // A child takes its parent's layer as it stands now; a later change to the parent's layer is not
  // copied here. Without a parent the object keeps the layer the scene gave it.
  if (parent) go->layer = parent->gameObject().layer;
  return go;
}

engine::SpriteRenderer* Sprite(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                               std::shared_ptr<engine::Sprite> sprite, glm::vec3 position, engine::Color color,
                               int sortingOrder) {
  engine::GameObject* go = Object(scene, parent, name, position);
  auto* sr = go->AddComponent<engine::SpriteRenderer>(std::move(sprite));
  sr->color = color;
  sr->sortingOrder = sortingOrder;
  return sr;
}

engine::SpriteRenderer* Panel(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                              const std::string& spriteName, glm::vec2 size, glm::vec3 position, engine::Color color,
                              int sortingOrder) {
  engine::SpriteRenderer* sr = Sprite(scene, parent, name, StageSprite(spriteName), position, color, sortingOrder);
  sr->drawMode = engine::SpriteDrawMode::Sliced;
  sr->size = size;
  return sr;
}

engine::TextMesh* Text(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                       const std::string& text, glm::vec3 position, float em, engine::Color color,
                       engine::TextAnchor anchor, bool bold, bool rich, int sortingOrder) {
  engine::GameObject* go = Object(scene, parent, name, position);
  engine::TextMesh* t = rich ? go->AddComponent<engine::RichTextMesh>() : go->AddComponent<engine::TextMesh>();
  t->text = text;
  t->fontSize = 36;
  // The em is split between a fixed font size of 36 and this scale, so the two lines must change
  // together. An em of 0.42 gives about 0.117, and 0.117 × 36 / 10 leads back to 0.42.
  t->characterSize = em * 10.0f / 36.0f;
  t->anchor = anchor;
  // Lines follow the anchor only for the two middle-side anchors; any other anchor centres them.
  t->alignment = anchor == engine::TextAnchor::MiddleLeft    ? engine::TextAlignment::Left
                 : anchor == engine::TextAnchor::MiddleRight ? engine::TextAlignment::Right
                                                             : engine::TextAlignment::Center;
  t->fontStyle = bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
  t->color = color;
  t->sortingOrder = sortingOrder;
  return t;
}

void FitToEdges(engine::GameObject* object, engine::Camera* camera, bool top, bool bottom, bool left, bool right) {
  // Set before the component wakes, so its first fit already knows its camera.
  auto* fit = object->AddComponent<brassmoor::ScreenManager>();
  fit->camera = camera;
  fit->alignTop = top;
  fit->alignBottom = bottom;
  fit->alignLeft = left;
  fit->alignRight = right;
}

engine::GameObject* NumberDisplay(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                  const std::string& label, glm::vec3 position) {
  const float width = layout::kDisplaySize.x;
  const engine::Color gold = engine::Color::FromBytes(240, 200, 90);
  engine::GameObject* display = Object(scene, parent, name, position);
  engine::Transform* d = &display->transform();
  // Tags a part with SlotDisplayObject. Taking the base Component lets sprites and texts share the
  // one helper.
  auto part = [](engine::Component* c) { c->gameObject().AddComponent<brassmoor::SlotDisplayObject>(); };
  // Sorting orders stack the box: fill 5, border 6, label and amount 12.
  part(Sprite(scene, d, "background", StageSprite("displayFill"), {0.0f, 0.0f, 0.1f}, engine::Color::White(), 5));
  part(Sprite(scene, d, "backgroundBorder", StageSprite("displayBorder"), {0.0f, 0.0f, 0.05f}, engine::Color::White(),
              6));
  part(Text(scene, d, "label", label, {-width * 0.5f + 0.35f, 0.0f, 0.0f}, 0.42f, gold,
            engine::TextAnchor::MiddleLeft, true, false, 12));
  // Anchored on the right, 0.35 inside the edge, so a longer amount grows left towards the label.
  part(Text(scene, d, "number", "0", {width * 0.5f - 0.35f, 0.0f, 0.0f}, 0.66f, engine::Color::White(),
            engine::TextAnchor::MiddleRight, true, false, 12));
  engine::TextMesh* info = Text(scene, d, "info", "", {0.0f, -0.9f, 0.0f}, 0.3f, gold);
  part(info);
  // The infinity sign sits on the same spot as the number, so it starts inactive to keep the two
  // from overlapping.
  engine::TextMesh* unlimited = Text(scene, d, "unlimited", "\u221e", {width * 0.5f - 0.35f, 0.0f, 0.0f}, 0.8f,
                                     engine::Color::White(), engine::TextAnchor::MiddleRight, true, false, 12);
  part(unlimited);
  unlimited->gameObject().SetActive(false);
  // Added after the children, so the parts already exist when the display components arrive.
  display->AddComponent<brassmoor::SlotDisplay>();
  display->AddComponent<brassmoor::RegisterDisplay>();
  return display;
}

}  // namespace content::build
