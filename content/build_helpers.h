#pragma once
// Small builders shared by the scenes and moulds: objects, sprites, texts and
// number displays placed with local positions.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/geometry.h"
#include "engine/scene/game_object.h"
#include "engine/text/text_mesh.h"

namespace engine {
class Camera;
class Scene;
class SpriteRenderer;
class Sprite;
}  // namespace engine

namespace content::build {

engine::GameObject* Object(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                           glm::vec3 position = glm::vec3(0.0f));
engine::SpriteRenderer* Sprite(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                               std::shared_ptr<engine::Sprite> sprite, glm::vec3 position,
                               engine::Color color = engine::Color::White(), int sortingOrder = 0);
// A sliced sprite of `size` world units.
engine::SpriteRenderer* Panel(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                              const std::string& spriteName, glm::vec2 size, glm::vec3 position,
                              engine::Color color = engine::Color::White(), int sortingOrder = 0);
// A text whose em is `em` world units; rich text for headings, plain for numbers.
engine::TextMesh* Text(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                       const std::string& text, glm::vec3 position, float em, engine::Color color,
                       engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter, bool bold = false,
                       bool rich = true, int sortingOrder = 10);
// Keeps `object` at its distance from the chosen edges of the camera's view.
void FitToEdges(engine::GameObject* object, engine::Camera* camera, bool top, bool bottom, bool left, bool right);
// A number display named `name` ("score..." shows the bank, other names the win):
// a dark box with the label on the left and the amount on the right.
engine::GameObject* NumberDisplay(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                  const std::string& label, glm::vec3 position);

}  // namespace content::build
