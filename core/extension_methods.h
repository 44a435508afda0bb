#pragma once
// Small additions to engine types.
namespace engine {
class TextMesh;
class Camera;
}  // namespace engine

namespace brassmoor {

class ExtensionMethods {
 public:
  ExtensionMethods() = delete;
  // Gives the text mesh a whole-pixel font size for the orthographic camera
  // (pixels per unit = screen height / (2 × orthographic size)) and the matching
  // character size, so it renders pixel-exact.
  static void UpdatePixelSize(engine::TextMesh* tm, const engine::Camera* cam);
};

}  // namespace brassmoor
