#pragma once
// A part painted in one colour while its button is on and in another while off:
// its sprite, else its text, else its renderer's material.
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"
#include "menus/toggle_interface.h"

namespace engine {
class Renderer;
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace brassmoor {

class ToggleColor : public ToggleInterface {
 public:
  engine::Color onColor{0.0f, 1.0f, 0.0f, 1.0f};
  engine::Color offColor{1.0f, 0.0f, 0.0f, 1.0f};

  void Start() override;
  void Setup();
  void Toggle(bool on) override;

 private:
  bool setupDone_ = false;
  engine::Ref<engine::SpriteRenderer> sprite_;
  engine::Ref<engine::TextMesh> text_;
  engine::Ref<engine::Renderer> renderer_;
};

}  // namespace brassmoor
