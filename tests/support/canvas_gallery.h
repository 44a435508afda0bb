#pragma once
// A canvas with one of every widget, for tests, screenshots and benches (not
// part of the game): a scrolling column of tab buttons with a scroll bar, a
// slider of whole numbers, a group of three toggles, a digit field, a snapping
// strip of pages with a gradient, a digit wheel and a rich-text sample.
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/scroll_snap.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle_group.h"

namespace testing_support {

struct CanvasGallery {
  engine::Canvas* canvas = nullptr;
  engine::ScrollRect* tabs = nullptr;        // "tabs"; rows "Tab 1", "Tab 2", ...
  engine::Slider* slider = nullptr;          // "Slider", 0..11 whole numbers
  engine::Text* sliderLabel = nullptr;       // "txt_slider"
  engine::ToggleGroup* toggles = nullptr;    // "Orientation": "Portrait", "Landscape", "Auto"
  engine::InputField* digits = nullptr;      // "DigitInput": digits only, 4 at most
  engine::ScrollSnap* strip = nullptr;       // "Strip": pages "Page 1" .. "Page 5"
  engine::ScrollSnap* wheel = nullptr;       // "Wheel": pages "0" .. "9"
  engine::Text* status = nullptr;            // "txt_status": what was clicked last
};

// The canvas is laid out for 1280 x 720 canvas units; its scale follows the
// screen's height.
CanvasGallery BuildCanvasGallery(engine::Scene& scene, int rows = 12);

}  // namespace testing_support
