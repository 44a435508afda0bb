#pragma once
// What a canvas element draws: quads in its rectangle's space, kept between
// frames and rebuilt only when the rectangle, the colour or the content changed
// (so an unchanged canvas costs no allocation). The canvas takes them through
// the element's transform to the screen, clips them to the masks above and
// batches them by texture.
//
// `color` is the element's own colour; `tint` is set by a selectable that uses
// this graphic for its pressed and disabled looks; both multiply.
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/geometry.h"

namespace engine {

class RectTransform;
class Texture;

// Corners: 0 bottom left, 1 bottom right, 2 top right, 3 top left.
struct CanvasQuad {
  glm::vec2 lo{0.0f}, hi{0.0f};
  glm::vec2 uvLo{0.0f}, uvHi{1.0f};
  Color colors[4];
  Texture* texture = nullptr;  // none: plain colour
  // Text glyphs are drawn texel for pixel: their corners snap to whole pixels.
  bool snap = false;
};

// Something on the same object that changes a graphic's quads (the gradient).
class QuadModifier {
 public:
  virtual ~QuadModifier() = default;
  virtual void ModifyQuads(std::vector<CanvasQuad>& quads, const Rect& rect) = 0;
};

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  Color tint = Color::White();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Rebuild on the next draw (content the graphic cannot compare by itself).
  void SetVerticesDirty() { dirty_ = true; }
  // The quads for a rectangle at that many pixels per canvas unit.
  const std::vector<CanvasQuad>& Quads(const Rect& rect, float pixelsPerUnit);
  RectTransform* rectTransform() const;
  // Times the quads were rebuilt (tests check that an unchanged frame builds none).
  uint64_t rebuilds() const { return rebuilds_; }

 protected:
  virtual void Populate(std::vector<CanvasQuad>& out, const Rect& rect, float pixelsPerUnit) = 0;
  // True when content the base does not see changed since the last build.
  virtual bool ContentChanged() const { return false; }
  // The colour the quads take: color × tint.
  Color finalColor() const { return color * tint; }
  static void AddQuad(std::vector<CanvasQuad>& out, glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi,
                      const Color& c, Texture* texture, bool snap = false);

 private:
  std::vector<CanvasQuad> quads_;
  bool dirty_ = true;
  Rect builtRect_{};
  Color builtColor_{};
  float builtPpu_ = 0.0f;
  uint64_t rebuilds_ = 0;
};

}  // namespace engine
