#pragma once
// Makes the sprite on this object follow another object's renderer: shown
// exactly while that renderer is, with the alpha of that renderer's material
// (its own red, green and blue kept).
#include "engine/scene/game_object.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {
class Renderer;
class SpriteRenderer;
}  // namespace engine

namespace brassmoor {

class LinkAlpha : public engine::Component {
 public:
  engine::Ref<engine::GameObject> parentObject;  // set in the scene
  engine::Ref<engine::Renderer> parentRenderer;
  engine::Ref<engine::SpriteRenderer> thisRenderer;
  engine::Color thisColor;

  void Start() override;
  void Update() override;
};

}  // namespace brassmoor
