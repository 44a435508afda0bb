/*
 * Keeps a graphic registered with its RectTransform while enabled and caches its quads. Quads
 * compares the rectangle, colour, scale and content with the last build; on a difference it runs
 * the subclass's Populate, then the enabled modifiers in component order, each working on the
 * previous one's output.
 */
#include "engine/canvas/graphic.h"

#include "engine/canvas/rect_transform.h"

namespace engine {

void Graphic::Awake() {
  if (RectTransform* rt = rectTransform()) rt->SetGraphic(this);
}

void Graphic::OnEnable() {
  if (RectTransform* rt = rectTransform()) rt->SetGraphic(this);
  dirty_ = true;
}

void Graphic::OnDisable() {
  RectTransform* rt = rectTransform();
  // Another graphic may have registered on this element since; its registration must survive.
  if (rt && rt->graphic() == this) rt->SetGraphic(nullptr);
}

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

void Graphic::AddQuad(std::vector<CanvasQuad>& out, glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi,
                      const Color& c, Texture* texture, bool snap) {
  CanvasQuad q;
  q.lo = lo;
  q.hi = hi;
  q.uvLo = uvLo;
  q.uvHi = uvHi;
  for (Color& k : q.colors) k = c;
  q.texture = texture;
  q.snap = snap;
  out.push_back(q);
}

const std::vector<CanvasQuad>& Graphic::Quads(const Rect& rect, float pixelsPerUnit) {
  const Color c = finalColor();
  if (dirty_ || !(rect == builtRect_) || !(c == builtColor_) || pixelsPerUnit != builtPpu_ || ContentChanged()) {
    // The returned reference is to this same vector, so its contents change at the next rebuild.
    quads_.clear();  // keeps its capacity
    Populate(quads_, rect, pixelsPerUnit);
    for (const auto& component : gameObject().components())
      if (auto* m = dynamic_cast<QuadModifier*>(component.get()); m && component->enabled()) m->ModifyQuads(quads_, rect);
    dirty_ = false;
    builtRect_ = rect;
    builtColor_ = c;
    builtPpu_ = pixelsPerUnit;
    ++rebuilds_;
  }
  return quads_;
}

}  // namespace engine
