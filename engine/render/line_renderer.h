#pragma once
#include <memory>
// Draws a polyline as a band facing the camera, its width and colour running from
// the start values to the end values along the points.
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/render_device.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<LineRenderer>(*this); }
  std::vector<glm::vec3> positions;
  bool useWorldSpace = true;  // else the points are in the object's local space
  bool loop = false;          // joins the last point back to the first
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();

  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int count) { positions.resize(static_cast<size_t>(count > 0 ? count : 0)); }
  void SetPosition(int index, const glm::vec3& p);
  glm::vec3 GetPosition(int index) const;

  Bounds bounds() const override;
  void Render(DrawList& list) override;

 private:
  glm::vec3 WorldPoint(size_t i) const;
  std::vector<DrawVertex> scratch_;
  std::vector<int> indices_;
};

}  // namespace engine
