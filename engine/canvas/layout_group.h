#pragma once
// Automatic layout of canvas elements.
//
// A LayoutGroup places its active children one after another, vertically or
// horizontally, inside its padding and with `spacing` between them; with
// childControlWidth/Height it also sizes them: their preferred size, grown to
// fill the room when they are flexible (or childForceExpand), shrunk towards
// their minimum when room is short. A child's sizes come from its LayoutElement
// when it has one, else from what it shows (a text's measured size, an image's
// sprite) or from its own layout group. A ContentSizeFitter sizes its own
// element to its preferred (or minimum) size: a scroll view's content grows
// with its rows.
//
// Layout runs every frame before the canvas draws (widths first, then heights,
// so wrapped texts know their width); ForceRebuildLayoutImmediate runs it at
// once for a subtree, to measure in the middle of a frame.
#include "engine/canvas/rect_transform.h"
#include "engine/text/text_mesh.h"

namespace engine {

struct Padding {
  float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

class LayoutElement : public Component {
 public:
  // -1: not set.
  float minWidth = -1.0f, minHeight = -1.0f;
  float preferredWidth = -1.0f, preferredHeight = -1.0f;
  float flexibleWidth = -1.0f, flexibleHeight = -1.0f;
  bool ignoreLayout = false;

  void Awake() override { OnEnable(); }
  void OnEnable() override;
  void OnDisable() override;
};

class LayoutGroup : public Component {
 public:
  bool vertical = true;
  Padding padding;
  float spacing = 0.0f;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = true, childControlHeight = true;
  bool childForceExpandWidth = true, childForceExpandHeight = true;

  void Awake() override { OnEnable(); }
  void OnEnable() override;
  void OnDisable() override;

  // The group's sizes along an axis (0 x, 1 y) from its children.
  float MinSize(int axis) const;
  float PreferredSize(int axis) const;
  // Sizes and places the children along an axis.
  void SetChildren(int axis);

 private:
  float Sum(int axis, bool preferred) const;
};

class VerticalLayoutGroup : public LayoutGroup {
 public:
  VerticalLayoutGroup() { vertical = true; }
};
class HorizontalLayoutGroup : public LayoutGroup {
 public:
  HorizontalLayoutGroup() { vertical = false; }
};

class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void Awake() override { OnEnable(); }
  void OnEnable() override;
  void OnDisable() override;
};

// The sizes layout reads of an element.
struct LayoutUtility {
  static float GetMinSize(const RectTransform& rt, int axis);
  static float GetPreferredSize(const RectTransform& rt, int axis);
  static float GetFlexibleSize(const RectTransform& rt, int axis);
};

class LayoutRebuilder {
 public:
  // Lays out the subtree of `rt` now (and places its elements).
  static void ForceRebuildLayoutImmediate(RectTransform& rt);
  // Layout runs every frame; kept for callers that ask for the next one.
  static void MarkLayoutForRebuild(RectTransform& /*rt*/) {}
};

// What the canvas runs before it draws.
struct CanvasLayout {
  static void Run(RectTransform& root);
};

}  // namespace engine
