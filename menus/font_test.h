#pragma once
// A development aid shipped in the scene: sizes a text mesh to whole screen
// pixels of the gui camera. Only the per-frame re-measure and the `set` switch
// run in play; InitSize and UpdateFontSize2 have no caller.
#include <glm/glm.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
class TextMesh;
}  // namespace engine

namespace brassmoor {

class FontTest : public engine::Component {
 public:
  bool set = false, lastSet = false;
  glm::vec2 screenSize{0.0f};
  engine::Ref<engine::TextMesh> textMesh;
  glm::vec3 startSize{0.0f}, currentSize{0.0f}, lastSize{0.0f}, localScale{1.0f};
  float pixelsPerUnit = 0.0f, unitFactor = 0.0f;
  int startPixelHeight = 0, startPixelWidth = 0, fontPixelHeight = 0, fontPixelWidth = 0;
  int finalPixelHeight = 0, finalPixelWidth = 0;

  void Start() override;
  void Update() override;
  void InitSize();
  void UpdateFontSize();
  void UpdateFontSize2(const engine::Camera& cam);

 private:
  void Measure();
  void Finish(const engine::Camera& cam);
};

}  // namespace brassmoor
