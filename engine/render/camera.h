#pragma once
// A camera: looks along its transform's forward (+z into the screen), draws the
// renderers whose layer is in its culling mask into its viewport of the screen,
// or into a render texture.
//
// Screen coordinates are pixels with the origin at the bottom left. A point's z
// in screen space is its distance from the camera along the view direction.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/geometry.h"
#include "engine/scene/game_object.h"

namespace engine {

class Camera;
class RenderTexture;

// The render phases of a camera, told to the components of its object that
// take this interface (inherit it beside Component), while they are enabled:
// before the camera culls, before it draws and after it has drawn. They are
// told while the frame is composed, before it reaches SDL.
class CameraListener {
 public:
  virtual ~CameraListener() = default;
  virtual void OnPreCull(Camera& /*camera*/) {}
  virtual void OnPreRender(Camera& /*camera*/) {}
  virtual void OnPostRender(Camera& /*camera*/) {}
};

class Camera : public Component {
 public:
  bool orthographic = true;
  float orthographicSize = 5.0f;  // half the view's height in world units
  float fieldOfView = 60.0f;      // vertical, degrees (perspective)
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  // Cameras draw in ascending depth; a later one draws over an earlier one.
  float depth = 0.0f;
  int cullingMask = ~0;  // a bit per layer; all layers by default
  Color backgroundColor = Color::FromBytes(49, 77, 121);
  // What a camera clears before drawing: its background colour, or nothing
  // (Depth keeps what earlier cameras drew).
  enum class ClearFlags { SolidColor, Depth, Nothing };
  ClearFlags clearFlags = ClearFlags::SolidColor;
  Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // the viewport, normalised to the target
  std::shared_ptr<RenderTexture> targetTexture;  // empty: the screen

  // Enabled cameras on active objects: the ones that draw to the screen sorted by
  // depth ascending, then the ones that draw into textures.
  static std::vector<Camera*> allCameras();
  // The first enabled camera tagged "MainCamera", else the screen camera of the
  // lowest depth; none without cameras.
  static Camera* main();

  // The target's size in pixels (the render texture's, or the screen's).
  glm::vec2 targetSize() const;
  Rect pixelRect() const;
  int pixelWidth() const { return static_cast<int>(pixelRect().width); }
  int pixelHeight() const { return static_cast<int>(pixelRect().height); }
  float aspect() const;

  // View (world → camera, x right, y up, z forward) and projection (camera →
  // normalised device coordinates in -1..1, z in 0..1 between the clip planes).
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 projectionMatrix() const;
  glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;  // screen.z: distance from the camera
  glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
  glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
  Ray ScreenPointToRay(glm::vec2 screenPixels) const;

  // Draws this camera now into its target (also while its object is inactive, as
  // an off-screen camera that renders on request); false without a draw device.
  bool Render();

  // Whether this camera draws objects of `layer`.
  bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }
};

}  // namespace engine
