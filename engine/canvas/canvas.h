#pragma once
// The screen-space canvas: the menus, dialogs and panels drawn over the stage.
//
// A canvas is a root object with a Canvas (which adds its RectTransform and the
// camera that draws it) and a tree of elements below it: every element has a
// RectTransform first, then what it draws (Image, Text) and what it does
// (Button, Toggle, Slider, ScrollRect, InputField, ...). Canvas units are pixels
// divided by `scaleFactor`, so a canvas laid out for 1280 x 720 keeps its look
// on a larger window when the scale grows with it. The canvas is drawn by its
// own camera at `depth` (above the stage cameras, below the loading overlay);
// children draw over their parents, later siblings over earlier ones. Its
// event system (EventSystem, added with the first canvas) hits the canvas
// before the stage: a press on any raycast target of a canvas never reaches
// the stage's colliders.
//
// Building a popup (under the canvas's "menuContainer"):
//
//   GameObject* popup = canvas::Element(scene, menuContainer, "OptionsMenu");
//   RectTransform::Of(*popup)->Stretch();               // fills its parent
//   popup->AddComponent<Image>()->color = {0, 0, 0, 0.6f};  // dims and blocks the stage
//   GameObject* panel = canvas::Element(scene, popup, "container", {640, 420});
//   auto* frame = panel->AddComponent<Image>();
//   frame->sprite = frameSprite;                        // a sprite with borders...
//   frame->type = Image::Type::Sliced;                  // ...keeps its corners
//   GameObject* title = canvas::Element(scene, panel, "txt");
//   RectTransform::Of(*title)->Stretch();
//   auto* text = title->AddComponent<Text>();
//   text->text = "<b>Options</b>";
//   text->alignment = TextAnchor::UpperCenter;
//   GameObject* ok = canvas::Element(scene, panel, "OkayButton", {160, 56});
//   ok->AddComponent<Image>();
//   ok->AddComponent<Button>()->onClick.AddListener([] { ... }, owner);  // owner: who it touches
//
// Show it with popup->SetActive(true), hide it with SetActive(false); move or
// slide it with its RectTransform's anchoredPosition. Layout groups
// (VerticalLayoutGroup, ...) arrange children; a ScrollRect with a RectMask2D on
// its viewport scrolls a tall content. Layout runs every frame before drawing;
// LayoutRebuilder::ForceRebuildLayoutImmediate measures in the middle of one.
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"

namespace engine {

class Canvas : public Renderer {
 public:
  float scaleFactor = 1.0f;
  // The camera's depth: the stage cameras draw below, the loading overlay (100) above.
  float depth = 60.0f;
  // The outline of the element that has the keyboard focus.
  Color focusColor = Color::FromBytes(255, 214, 90);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  Bounds bounds() const override;
  void Render(DrawList& list) override;

  RectTransform* rectTransform() const { return RectTransform::Of(gameObject()); }
  Camera* camera() const { return camera_.get(); }

  // Places the canvas on the screen, runs the layout groups and fitters and
  // places every element (drawing does this itself).
  void UpdateLayout();
  static void ForceUpdateCanvases();
  // Takes a new scale factor or screen size into the root now (done every frame).
  void PlaceRoot();

  // The topmost raycast target at a screen point (inside every mask above it),
  // or none.
  GameObject* Raycast(glm::vec2 screen);

  // Active canvases, the topmost (highest depth) first. The list is refilled by
  // every call: do not call it again while walking it.
  static const std::vector<Canvas*>& Active();
  // The canvas an object is drawn on, or none.
  static Canvas* Of(const GameObject& object);

  // Quads drawn in the last frame (tests and benches).
  int lastQuadCount() const { return lastQuads_; }

 private:
  template <typename Visit>
  void Walk(Visit&& visit);
  template <typename Visit>
  void WalkNode(GameObject& go, const Rect& parentRect, const glm::mat4& parentWorld, const Rect* clip, Visit& visit);
  void Emit(const CanvasQuad& q, const glm::mat4& world, const Rect* clip);
  void FlushBatch();
  void DrawFocus();

  Ref<Camera> camera_;
  DrawList* list_ = nullptr;
  Texture* batchTexture_ = nullptr;
  std::vector<DrawVertex> vertices_;
  std::vector<int> indices_;
  int quads_ = 0;
  int lastQuads_ = 0;
};

// Builder helpers for content and tests: an element with its RectTransform.
namespace canvas {
GameObject* Element(Scene& scene, GameObject* parent, const std::string& name, glm::vec2 size = {100.0f, 100.0f});
}  // namespace canvas

}  // namespace engine
