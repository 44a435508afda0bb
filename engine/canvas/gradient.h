#pragma once
// Colours a graphic with a gradient: colour keys and alpha keys along the
// element (top to bottom, or left to right), multiplied into the graphic's own
// colour. The graphic's quads are cut at the keys, so several keys show as
// they are. SetKeys replaces the keys and redraws.
#include <vector>

#include "engine/canvas/graphic.h"

namespace engine {

class Gradient : public Component, public QuadModifier {
 public:
  struct ColorKey {
    Color color;
    float time;  // 0..1
  };
  struct AlphaKey {
    float alpha;
    float time;
  };
  enum class Direction { Vertical, Horizontal };
  Direction direction = Direction::Vertical;

  void SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
  const std::vector<ColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<AlphaKey>& alphaKeys() const { return alphaKeys_; }
  Color Evaluate(float t) const;

  void ModifyQuads(std::vector<CanvasQuad>& quads, const Rect& rect) override;
  void OnEnable() override { Redraw(); }
  void OnDisable() override { Redraw(); }

 private:
  void Redraw();
  std::vector<ColorKey> colorKeys_{{Color::White(), 0.0f}, {Color::White(), 1.0f}};
  std::vector<AlphaKey> alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}};
  std::vector<CanvasQuad> scratch_;
  std::vector<float> cuts_;
};

}  // namespace engine
