/*
 * Sizes and places canvas elements one axis at a time. Run walks the tree twice, and at each
 * element Pass applies the size fitter, then the group's SetChildren, then goes down to the
 * children, so a parent's size is settled before its children are placed in it. The sizes come
 * from LayoutUtility, which asks a child's own group in turn, so measuring recurses down the tree
 * from whichever element asks. The components find each other through the pointers their OnEnable
 * leaves on the RectTransform.
 */
#include "engine/canvas/layout_group.h"

#include <algorithm>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

namespace engine {

namespace {

// A child without a RectTransform arrives here as null and is left out, like an inactive one.
bool TakesPart(const RectTransform* rt) {
  if (!rt || !rt->gameObject().activeSelf()) return false;
  const LayoutElement* e = rt->layoutElement.get();
  return !(e && e->ignoreLayout);
}

// Measuring and placing both walk the children through here, so they agree on which ones count and
// on how many gaps lie between them.
template <typename Fn>
void ForLayoutChildren(const Component& group, Fn&& fn) {
  for (Transform* child : group.transform().children())
    if (RectTransform* rt = RectTransform::Of(child->gameObject()); TakesPart(rt)) fn(*rt);
}

float Extent(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// A negative value means not set, so an explicit 0 is kept.
float Pick(float a, float b) { return a >= 0.0f ? a : b; }

// The size an element shows along an axis (0 x, 1 y), from its content.
float ContentPreferred(const RectTransform& rt, int axis) {
  float size = 0.0f;
  if (const LayoutGroup* g = rt.layoutGroup.get(); g && g->enabled()) size = std::max(size, g->PreferredSize(axis));
  if (Graphic* graphic = rt.graphic()) {
    if (const auto* text = dynamic_cast<const Text*>(graphic)) {
      // A wrapped text's height depends on its width, so the y pass reads the width that the x
      // pass has already written.
      size = std::max(size, axis == 0 ? text->preferredWidth() : text->PreferredHeightFor(rt.rect().width));
    } else if (const auto* image = dynamic_cast<const Image*>(graphic); image && image->sprite) {
      size = std::max(size, image->nativeSize()[axis]);
    }
  }
  return size;
}

// Overwrites the child's anchors on this axis, so that sizeDelta is its whole size. Canvas y
// points up while positions are counted downwards, hence the minus signs: position 10, size 40 and
// pivot 0.5 give y = -10 - 20 = -30.
void SetSize(RectTransform& rt, int axis, float position, float size) {
  // Placed from the parent's top-left corner.
  rt.anchorMin[axis] = rt.anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
  rt.sizeDelta[axis] = size;
  rt.anchoredPosition[axis] = axis == 0 ? position + size * rt.pivot.x : -position - size * (1.0f - rt.pivot.y);
}

// The current size is read before SetSize moves the anchors together; a stretched child would
// otherwise lose the part of its size that comes from the parent.
void SetPosition(RectTransform& rt, int axis, float position) {
  SetSize(rt, axis, position, Extent(rt.rect(), axis));
}

}  // namespace

// ---------------------------------------------------------------- registration

void LayoutElement::OnEnable() {
  if (RectTransform* rt = RectTransform::Of(gameObject())) rt->layoutElement = this;
}
void LayoutElement::OnDisable() {
  // Clears the pointer only while it is still this component's, so another one registered since
  // then keeps its place.
  if (RectTransform* rt = RectTransform::Of(gameObject()); rt && rt->layoutElement.get() == this)
    rt->layoutElement.reset();
}
void LayoutGroup::OnEnable() {
  if (RectTransform* rt = RectTransform::Of(gameObject())) rt->layoutGroup = this;
}
void LayoutGroup::OnDisable() {
  if (RectTransform* rt = RectTransform::Of(gameObject()); rt && rt->layoutGroup.get() == this)
    rt->layoutGroup.reset();
}
void ContentSizeFitter::OnEnable() {
  if (RectTransform* rt = RectTransform::Of(gameObject())) rt->sizeFitter = this;
}
void ContentSizeFitter::OnDisable() {
  if (RectTransform* rt = RectTransform::Of(gameObject()); rt && rt->sizeFitter.get() == this) rt->sizeFitter.reset();
}

// ---------------------------------------------------------------- sizes

float LayoutUtility::GetMinSize(const RectTransform& rt, int axis) {
  const LayoutElement* e = rt.layoutElement.get();
  const float own = e ? (axis == 0 ? e->minWidth : e->minHeight) : -1.0f;
  if (own >= 0.0f) return own;
  // Only a group brings a minimum of its own; a bare text or image can shrink to 0 unless a
  // LayoutElement says otherwise.
  if (const LayoutGroup* g = rt.layoutGroup.get(); g && g->enabled()) return g->MinSize(axis);
  return 0.0f;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rt, int axis) {
  const LayoutElement* e = rt.layoutElement.get();
  const float own = e ? (axis == 0 ? e->preferredWidth : e->preferredHeight) : -1.0f;
  const float preferred = own >= 0.0f ? own : ContentPreferred(rt, axis);
  // Never below the minimum: preferred 50 with minimum 80 gives 80. SetChildren relies on this
  // when it shrinks from preferred towards minimum.
  return std::max(preferred, GetMinSize(rt, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rt, int axis) {
  const LayoutElement* e = rt.layoutElement.get();
  return e ? std::max(0.0f, Pick(axis == 0 ? e->flexibleWidth : e->flexibleHeight, 0.0f)) : 0.0f;
}

// Along the group's direction the children add up, across it the largest one counts. Sizes 20, 30
// and 10 with spacing 5 give 70 along and 30 across, before padding.
float LayoutGroup::Sum(int axis, bool preferred) const {
  const bool along = (axis == 1) == vertical;
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  float total = 0.0f;
  int n = 0;
  ForLayoutChildren(*this, [&](RectTransform& rt) {
    // A child the group does not size counts with its present size, so its minimum and preferred
    // sizes are the same here.
    const float s = !control ? Extent(rt.rect(), axis)
                   : preferred ? LayoutUtility::GetPreferredSize(rt, axis)
                               : LayoutUtility::GetMinSize(rt, axis);
    total = along ? total + s : std::max(total, s);
    ++n;
  });
  if (along && n > 1) total += spacing * static_cast<float>(n - 1);
  return total + (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
}

float LayoutGroup::MinSize(int axis) const { return Sum(axis, false); }
float LayoutGroup::PreferredSize(int axis) const { return Sum(axis, true); }

void LayoutGroup::SetChildren(int axis) {
  const RectTransform* self = RectTransform::Of(gameObject());
  if (!self) return;
  const float size = Extent(self->rect(), axis);
  const float start = axis == 0 ? padding.left : padding.top;
  const float room = size - (axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
  const bool along = (axis == 1) == vertical;
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  // Where the children sit in spare room: 0 start, 0.5 middle, 1 end.
  const int a = static_cast<int>(childAlignment);
  // The anchor value is read as a 3 by 3 grid, row by row: 5 gives 5 % 3 = 2, so 1.0 horizontally,
  // and 5 / 3 = 1, so 0.5 vertically.
  const float align = axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;

  if (!along) {
    ForLayoutChildren(*this, [&](RectTransform& rt) {
      if (!control) {
        SetPosition(rt, axis, start + (room - Extent(rt.rect(), axis)) * align);
        return;
      }
      const float flexible = LayoutUtility::GetFlexibleSize(rt, axis);
      const float pref = LayoutUtility::GetPreferredSize(rt, axis);
      // With room 100 and preferred 60, a child that neither expands nor is flexible stays at 60
      // and, with align 0.5, starts 20 past the padding; otherwise it takes all 100. An expanding
      // child overflows the room rather than go below its minimum.
      const float s = (expand || flexible > 0.0f) ? std::max(room, LayoutUtility::GetMinSize(rt, axis))
                                                  : std::clamp(pref, LayoutUtility::GetMinSize(rt, axis), std::max(room, 0.0f));
      SetSize(rt, axis, start + (room - s) * align, s);
    });
    return;
  }

  // Along the axis: preferred sizes, then the spare room to the flexible ones
  // (or the shortfall taken from what lies above the minimums).
  float totalPref = 0.0f, totalMin = 0.0f, totalFlex = 0.0f;
  int n = 0;
  ForLayoutChildren(*this, [&](RectTransform& rt) {
    if (control) {
      totalPref += LayoutUtility::GetPreferredSize(rt, axis);
      totalMin += LayoutUtility::GetMinSize(rt, axis);
      float f = LayoutUtility::GetFlexibleSize(rt, axis);
      // Force-expand gives each child a weight of at least 1, but a larger weight of its own still
      // counts. The placing walk below must use the same rule, or the shares would not add up to
      // the spare room.
      if (expand) f = std::max(f, 1.0f);
      totalFlex += f;
    } else {
      totalPref += Extent(rt.rect(), axis);
      totalMin += Extent(rt.rect(), axis);
    }
    ++n;
  });
  // Without children the gap count below would be -1.
  if (n == 0) return;
  const float gaps = spacing * static_cast<float>(n - 1);
  const float spare = room - gaps - totalPref;
  // The fraction of the way from preferred to minimum that every child gives up. Preferred 100 and
  // 60, minimums 60 and 40, room 130: spare is -30 of a possible 60, so shrink is 0.5 and the
  // sizes become 80 and 50. At 1 all stand at their minimum and the rest runs past the end. The
  // totalPref test also avoids dividing by zero.
  const float shrink = spare < 0.0f && totalPref > totalMin ? std::clamp(-spare / (totalPref - totalMin), 0.0f, 1.0f) : 0.0f;
  const bool fills = control && spare > 0.0f && totalFlex > 0.0f;
  // Alignment matters only when spare room stays unused; on a shortfall the children begin at the
  // padding and overflow at the far end.
  float pos = start + (fills || spare <= 0.0f ? 0.0f : spare * align);
  ForLayoutChildren(*this, [&](RectTransform& rt) {
    float s = Extent(rt.rect(), axis);
    if (control) {
      const float pref = LayoutUtility::GetPreferredSize(rt, axis);
      const float mn = LayoutUtility::GetMinSize(rt, axis);
      s = pref - (pref - mn) * shrink;
      if (fills) {
        float f = LayoutUtility::GetFlexibleSize(rt, axis);
        if (expand) f = std::max(f, 1.0f);
        // Spare 60 with weights 1 and 2 adds 20 and 40.
        s += spare * f / totalFlex;
      }
      SetSize(rt, axis, pos, s);
    } else {
      SetPosition(rt, axis, pos);
    }
    pos += s + spacing;
  });
}

// ---------------------------------------------------------------- passes

namespace {

// The fitter goes first because SetChildren takes its room from the element's size. For a child
// inside a group, the fitter runs after the parent's group has sized it, so the fitter's size is
// the one that stays.
void Pass(RectTransform& rt, int axis) {
  if (const ContentSizeFitter* f = rt.sizeFitter.get(); f && f->enabled()) {
    const ContentSizeFitter::FitMode mode = axis == 0 ? f->horizontalFit : f->verticalFit;
    if (mode != ContentSizeFitter::FitMode::Unconstrained) {
      const float size = mode == ContentSizeFitter::FitMode::PreferredSize ? LayoutUtility::GetPreferredSize(rt, axis)
                                                                          : LayoutUtility::GetMinSize(rt, axis);
      rt.SetSizeWithCurrentAnchors(axis, size);
    }
  }
  if (LayoutGroup* g = rt.layoutGroup.get(); g && g->enabled()) g->SetChildren(axis);
  // Goes into ignoreLayout children as well: their parent does not place them, but their own
  // groups and fitters still have to run.
  for (Transform* child : rt.transform().children()) {
    if (!child->gameObject().activeSelf()) continue;
    if (RectTransform* c = RectTransform::Of(child->gameObject())) Pass(*c, axis);
  }
}

}  // namespace

void CanvasLayout::Run(RectTransform& root) {
  // The x pass must finish for the whole subtree first, since a height measured near the root may
  // depend on the width of a text far below.
  Pass(root, 0);
  Pass(root, 1);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rt) {
  CanvasLayout::Run(rt);
  // The passes write only anchors, sizes and anchored positions. This carries them into the
  // localPosition of `rt` and its ancestors, not of its descendants.
  rt.ApplyUpwards();
}

}  // namespace engine
