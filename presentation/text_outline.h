#pragma once
// Draws an outline around a text mesh: eight copies of the text in the outline
// colour, each moved a few screen pixels in one of the eight directions and
// drawn just below the text. The copies are rebuilt only when the text changes;
// moving the object does not move them.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
class Renderer;
class TextMesh;
}  // namespace engine

namespace brassmoor {

class TextOutline : public engine::Component {
 public:
  static constexpr int kCopies = 8;

  engine::Ref<engine::Camera> cam;  // whose screen holds the pixel offsets
  float pixelSize = 1.0f;
  engine::Color outlineColor = {0.0f, 0.0f, 0.0f, 1.0f};
  bool resolutionDependant = false;  // doubles the width on large screens
  int doubleResolution = 1024;       // screen side in pixels above which it doubles
  engine::Ref<engine::TextMesh> textMesh;
  // The text's renderer, which holds its sorting order and layer. A text mesh
  // draws itself here, so this is the same component as textMesh.
  engine::Ref<engine::Renderer> meshRenderer;
  std::string lastText;

  void Start() override;
  void Update() override;
  void SetOutline();
  // The direction of copy i (by i mod 8, clockwise from up); none for a negative i.
  static glm::vec3 GetOffset(int i);
  // The outline's width in pixels on the current screen.
  float Width() const;
};

}  // namespace brassmoor
