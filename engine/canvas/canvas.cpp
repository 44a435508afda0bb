/*
 * Fits a canvas to the screen, places its elements, finds what lies under a point and draws
 * everything as batched quads. Layout, hit tests and drawing share one walk, parents before
 * children and siblings in order, which hands the parent's rect, world matrix and mask rect down
 * the tree. Render lays out first, then passes quads to Emit, which snaps, clips and collects them
 * until the texture changes. The batch fields and list_ carry state between those steps within a
 * single Render call.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/app/screen.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_mask.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

std::vector<Ref<Canvas>>& Registered() {
  // Allocated once and never deleted, so a canvas disabled while the program shuts down still
  // finds a live list.
  static auto* list = new std::vector<Ref<Canvas>>();
  return *list;
}

glm::mat4 LocalMatrix(const Transform& t) {
  return glm::scale(glm::translate(glm::mat4(1.0f), t.localPosition) * glm::mat4_cast(t.localRotation), t.localScale);
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Rects that do not overlap give a size of 0 rather than a negative one: x 0..10 and 20..30 give
  // x 20, width 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect WorldRect(const glm::mat4& world, const Rect& r) {
  const glm::vec4 a = world * glm::vec4(r.x, r.y, 0.0f, 1.0f);
  const glm::vec4 b = world * glm::vec4(r.x + r.width, r.y + r.height, 0.0f, 1.0f);
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  // A negative scale swaps the two corners; taking the minimum and the absolute extent this way
  // keeps width and height from going negative.
  return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}

}  // namespace

namespace canvas {
GameObject* Element(Scene& scene, GameObject* parent, const std::string& name, glm::vec2 size) {
  GameObject* go = scene.CreateObject(name, parent ? &parent->transform() : nullptr);
  if (parent) go->layer = parent->layer;
  go->AddComponent<RectTransform>()->sizeDelta = size;
  return go;
}
}  // namespace canvas

void Canvas::Awake() {
  RectTransform* rt = RectTransform::Of(gameObject());
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->placedByCanvas = true;
  const int ui = LayerMask::Define("UI");
  if (gameObject().layer == 0 && ui >= 0) gameObject().layer = ui;
  Camera* cam = gameObject().GetComponent<Camera>();
  if (!cam) cam = gameObject().AddComponent<Camera>();
  // The camera looks at the canvas's own plane: world units are screen pixels.
  cam->orthographic = true;
  cam->clearFlags = Camera::ClearFlags::Nothing;
  cam->nearClipPlane = -1000.0f;
  cam->farClipPlane = 1000.0f;
  // Shifting by a negative layer would be undefined, so without a UI layer the mask stays empty.
  cam->cullingMask = ui >= 0 ? (1 << ui) : 0;
  camera_ = cam;
  if (!EventSystem::instance) gameObject().AddComponent<EventSystem>();
  // Needs the RectTransform and camera_ in place, since it sizes both.
  PlaceRoot();
}

void Canvas::OnEnable() {
  // The first event system may have gone with its canvas.
  if (!EventSystem::instance && !gameObject().GetComponent<EventSystem>()) gameObject().AddComponent<EventSystem>();
  auto& list = Registered();
  if (std::find(list.begin(), list.end(), this) == list.end()) list.emplace_back(this);
}

void Canvas::OnDisable() {
  auto& list = Registered();
  // Entries whose canvas is already gone are dropped on the way.
  std::erase_if(list, [this](const Ref<Canvas>& c) { return !c || c.get() == this; });
}

const std::vector<Canvas*>& Canvas::Active() {
  static auto* out = new std::vector<Canvas*>();
  out->clear();
  for (const Ref<Canvas>& c : Registered())
    if (c && c->isActiveAndEnabled()) out->push_back(c.get());
  // Few canvases: an insertion sort keeps equal depths in order and allocates nothing.
  for (size_t i = 1; i < out->size(); ++i)
    for (size_t j = i; j > 0 && (*out)[j]->depth > (*out)[j - 1]->depth; --j) std::swap((*out)[j], (*out)[j - 1]);
  return *out;
}

Canvas* Canvas::Of(const GameObject& object) {
  // Starts at the object itself, so the canvas's own root object also finds its canvas.
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) return c;
  return nullptr;
}

// Laid out after the updates (so code at the end of the frame measures a laid-out
// canvas), and again before drawing for what the end of the frame changed.
void Canvas::LateUpdate() { UpdateLayout(); }

// Makes one world unit one screen pixel, with the origin at a corner of the screen. At 1920 x 1080
// and a scaleFactor of 1.5 the root sits at (960, 540), is 1280 x 720 units large and is scaled by
// 1.5, and the camera's half height is 540. A scaleFactor of zero or less counts as 1, which also
// keeps the divisions valid.
void Canvas::PlaceRoot() {
  const float w = static_cast<float>(std::max(Screen::width(), 0));
  const float h = static_cast<float>(std::max(Screen::height(), 0));
  const float s = scaleFactor > 0.0f ? scaleFactor : 1.0f;
  Transform& t = transform();
  t.localPosition = {w * 0.5f, h * 0.5f, 0.0f};
  t.localScale = {s, s, 1.0f};
  if (RectTransform* rt = rectTransform()) {
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = {0.0f, 0.0f};
    rt->sizeDelta = {w / s, h / s};
  }
  if (Camera* cam = camera_.get()) {
    // The lower bound keeps the camera's size above zero when the screen has no height.
    cam->orthographicSize = std::max(h * 0.5f, 0.5f);
    cam->depth = depth;
  }
}

Bounds Canvas::bounds() const {
  Bounds b;
  b.SetMinMax({0.0f, 0.0f, 0.0f}, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), 0.0f});
  return b;
}

void Canvas::UpdateLayout() {
  // The root gets its size first because the layout groups work from it. The walk with an empty
  // visitor comes last: it does no drawing, but WalkNode applies each rect on its way down.
  PlaceRoot();
  if (RectTransform* rt = rectTransform()) CanvasLayout::Run(*rt);
  Walk([](GameObject&, RectTransform*, const Rect&, const glm::mat4&, const Rect*) {});
}

void Canvas::ForceUpdateCanvases() {
  for (Canvas* c : Active()) c->UpdateLayout();
}

template <typename Visit>
void Canvas::Walk(Visit&& visit) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const Rect root = rt->rect();
  // The local matrix is used as the world matrix, so the canvas has to sit on an object without a
  // parent.
  const glm::mat4 world = LocalMatrix(transform());
  // The root itself, then its children in their order.
  visit(gameObject(), rt, root, world, static_cast<const Rect*>(nullptr));
  for (Transform* child : transform().children()) WalkNode(child->gameObject(), root, world, nullptr, visit);
}

template <typename Visit>
void Canvas::WalkNode(GameObject& go, const Rect& parentRect, const glm::mat4& parentWorld, const Rect* clip,
                      Visit& visit) {
  // Returning here cuts off the whole subtree, so children of an inactive object are neither
  // placed, hit nor drawn.
  if (!go.activeSelf()) return;
  RectTransform* rt = RectTransform::Of(go);
  // An object without a RectTransform passes its parent's rect on to its children unchanged.
  Rect r = parentRect;
  if (rt) {
    // Places the element inside its parent, so it has to come before the transform is read for the
    // matrix below.
    rt->Apply(parentRect);
    r = rt->RectIn(parentRect);
  }
  const glm::mat4 world = parentWorld * LocalMatrix(go.transform());
  visit(go, rt, r, world, clip);
  Rect inner;
  const Rect* childClip = clip;
  if (rt && rt->mask()) {
    // The mask limits the children but not the element that carries it, which was visited with the
    // outer clip. Nested masks can only narrow the area. childClip points at a local, which
    // outlives the recursion below but must not be stored by a visitor.
    inner = WorldRect(world, r);
    if (clip) inner = Intersect(inner, *clip);
    childClip = &inner;
  }
  for (Transform* child : go.transform().children()) WalkNode(child->gameObject(), r, world, childClip, visit);
}

GameObject* Canvas::Raycast(glm::vec2 screen) {
  GameObject* hit = nullptr;
  Walk([&](GameObject& go, RectTransform* rt, const Rect& r, const glm::mat4& world, const Rect* clip) {
    Graphic* g = rt ? rt->graphic() : nullptr;
    if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) return;
    if (clip && !clip->Contains(screen)) return;
    const Rect w = WorldRect(world, r);
    // Each later match overwrites the earlier one; as later elements are drawn on top, the one
    // left at the end is the topmost.
    if (screen.x >= w.x && screen.x <= w.x + w.width && screen.y >= w.y && screen.y <= w.y + w.height) hit = &go;
  });
  return hit;
}

void Canvas::Render(DrawList& list) {
  // Other cameras may ask for this renderer too; only the canvas's own camera draws it.
  if (!camera_ || &list.camera() != camera_.get()) return;
  UpdateLayout();
  list_ = &list;
  batchTexture_ = nullptr;
  quads_ = 0;
  Walk([&](GameObject&, RectTransform* rt, const Rect& r, const glm::mat4& world, const Rect* clip) {
    Graphic* g = rt ? rt->graphic() : nullptr;
    if (!g || !g->isActiveAndEnabled()) return;
    if (clip && (clip->width <= 0.0f || clip->height <= 0.0f)) return;
    // Pixels per canvas unit where this element is drawn (its own scale included).
    const float scale = glm::length(glm::vec3(world[1]));
    for (const CanvasQuad& q : g->Quads(r, scale)) Emit(q, world, clip);
  });
  // Comes after the walk so the outline lies over every element, and before the flush because its
  // quads go into the same batch.
  DrawFocus();
  FlushBatch();
  lastQuads_ = quads_;
  list_ = nullptr;
}

void Canvas::DrawFocus() {
  EventSystem* es = EventSystem::instance.get();
  GameObject* focused = es ? es->focusedObject() : nullptr;
  if (!focused || !es->focusVisible() || !focused->activeInHierarchy() || Of(*focused) != this) return;
  const RectTransform* rt = RectTransform::Of(*focused);
  if (!rt) return;
  const Rect w = rt->worldRect();
  // Two pixels at scale 1, three at 1.5, and never thinner than two.
  const float t = std::max(2.0f, std::round(scaleFactor * 2.0f));
  // The two long strips include the corners and the side strips fit between them, so a translucent
  // focusColor is not blended twice anywhere.
  const Rect edges[4] = {{w.x - t, w.y - t, w.width + 2 * t, t},
                         {w.x - t, w.y + w.height, w.width + 2 * t, t},
                         {w.x - t, w.y, t, w.height},
                         {w.x + w.width, w.y, t, w.height}};
  for (const Rect& e : edges) {
    CanvasQuad q;
    q.lo = {e.x, e.y};
    q.hi = {e.x + e.width, e.y + e.height};
    for (Color& c : q.colors) c = focusColor;
    // worldRect is already in screen pixels, hence the identity matrix; with no clip, the outline
    // shows in full even when a mask cuts the element.
    Emit(q, glm::mat4(1.0f), nullptr);
  }
}

void Canvas::Emit(const CanvasQuad& q, const glm::mat4& world, const Rect* clip) {
  const glm::vec4 a = world * glm::vec4(q.lo, 0.0f, 1.0f);
  const glm::vec4 b = world * glm::vec4(q.hi, 0.0f, 1.0f);
  float x0 = a.x, y0 = a.y, x1 = b.x, y1 = b.y;
  glm::vec2 uv0 = q.uvLo, uv1 = q.uvHi;
  // Corner order is (x0, y0), (x1, y0), (x1, y1), (x0, y1), and the swaps, the blending and the
  // vertices below all rely on it.
  Color c[4] = {q.colors[0], q.colors[1], q.colors[2], q.colors[3]};
  // A mirrored quad is turned so that x0 < x1, with its texture coordinates and colours swapped
  // along. It looks the same, but the clipping below can count on ordered edges.
  if (x0 > x1) {
    std::swap(x0, x1);
    std::swap(uv0.x, uv1.x);
    std::swap(c[0], c[1]);
    std::swap(c[3], c[2]);
  }
  if (y0 > y1) {
    std::swap(y0, y1);
    std::swap(uv0.y, uv1.y);
    std::swap(c[0], c[3]);
    std::swap(c[1], c[2]);
  }
  // Whole pixels: glyphs keep their rasterised size, the rest its edges.
  if (q.snap) {
    // The size is rounded by itself: 10.4 to 20.6 becomes 10 to 20, whereas rounding both edges
    // would give 10 to 21 and stretch a glyph.
    const float w = std::round(x1 - x0), h = std::round(y1 - y0);
    x0 = std::round(x0);
    y0 = std::round(y0);
    x1 = x0 + w;
    y1 = y0 + h;
  } else {
    // Each edge is rounded by itself, so two quads that share an edge land on the same pixel
    // without a gap.
    x0 = std::round(x0);
    y0 = std::round(y0);
    x1 = std::round(x1);
    y1 = std::round(y1);
  }
  if (x1 <= x0 || y1 <= y0) return;
  if (clip) {
    const float cx0 = std::max(x0, clip->x), cy0 = std::max(y0, clip->y);
    const float cx1 = std::min(x1, clip->x + clip->width), cy1 = std::min(y1, clip->y + clip->height);
    if (cx1 <= cx0 || cy1 <= cy0) return;
    if (cx0 != x0 || cy0 != y0 || cx1 != x1 || cy1 != y1) {
      auto at = [&](float fx, float fy) {
        const Color bottom = Color::Lerp(c[0], c[1], fx), top = Color::Lerp(c[3], c[2], fx);
        return Color::Lerp(bottom, top, fy);
      };
      // Fractions of the quad that survive the clip: for x 0..100 clipped at 25, fx0 is 0.25, and
      // the texture coordinates and colours start a quarter of the way in.
      const float fx0 = (cx0 - x0) / (x1 - x0), fx1 = (cx1 - x0) / (x1 - x0);
      const float fy0 = (cy0 - y0) / (y1 - y0), fy1 = (cy1 - y0) / (y1 - y0);
      const Color n[4] = {at(fx0, fy0), at(fx1, fy0), at(fx1, fy1), at(fx0, fy1)};
      const glm::vec2 u0 = uv0 + (uv1 - uv0) * glm::vec2(fx0, fy0);
      const glm::vec2 u1 = uv0 + (uv1 - uv0) * glm::vec2(fx1, fy1);
      // The lambda reads c by reference, so all four new colours have to be worked out before any
      // is written back.
      std::copy(n, n + 4, c);
      uv0 = u0;
      uv1 = u1;
      x0 = cx0, y0 = cy0, x1 = cx1, y1 = cy1;
    }
  }
  // Fully transparent quads cost no drawing. Raycast does not look at colours, so an invisible
  // element can still catch a press.
  if (c[0].a <= 0.0f && c[1].a <= 0.0f && c[2].a <= 0.0f && c[3].a <= 0.0f) return;
  // A batch has one texture. Flushing at each change, instead of sorting by texture, keeps the
  // drawing order.
  if (q.texture != batchTexture_) {
    FlushBatch();
    batchTexture_ = q.texture;
  }
  // Indices count from the start of the current batch, which FlushBatch resets to zero.
  const int base = static_cast<int>(vertices_.size());
  vertices_.push_back({{x0, y0, 0.0f}, {uv0.x, uv0.y}, c[0]});
  vertices_.push_back({{x1, y0, 0.0f}, {uv1.x, uv0.y}, c[1]});
  vertices_.push_back({{x1, y1, 0.0f}, {uv1.x, uv1.y}, c[2]});
  vertices_.push_back({{x0, y1, 0.0f}, {uv0.x, uv1.y}, c[3]});
  for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
  ++quads_;
}

void Canvas::FlushBatch() {
  if (list_ && !indices_.empty())
    list_->Add(batchTexture_, glm::mat4(1.0f), vertices_.data(), vertices_.size(), indices_.data(), indices_.size());
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
