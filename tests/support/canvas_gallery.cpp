/*
 * Builds a canvas full of sample widgets in code and hands back raw pointers to the ones a caller
 * drives or reads. The helpers make the recurring shapes, a coloured box, a stretched text and a
 * captioned button, and BuildCanvasGallery nests them from canvas to background to the tab column
 * and the right-hand panel. The status text ties both sides together: it is made next to the digit
 * field but written by the tab buttons, so their listeners are added last.
 */
#include "tests/support/canvas_gallery.h"

#include <string>

#include "engine/app/screen.h"
#include "engine/canvas/gradient.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/scrollbar.h"
#include "engine/canvas/toggle.h"
#include "engine/scene/scene.h"

namespace testing_support {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;

namespace {

const Color kPanel = Color::FromBytes(18, 52, 36);
const Color kRow = Color::FromBytes(34, 92, 62);
const Color kGold = Color::FromBytes(240, 200, 90);
const Color kInk = Color::FromBytes(236, 244, 238);

// The anchors decide what size means: where they coincide it is the size itself, where they differ
// it is added to the span between them. A height of -160 between anchors 0 and 1 of a 720 high
// parent gives 560.
GameObject* Box(engine::Scene& s, GameObject* parent, const std::string& name, glm::vec2 anchorMin,
                glm::vec2 anchorMax, glm::vec2 pos, glm::vec2 size, Color color, bool raycast = true) {
  GameObject* go = engine::canvas::Element(s, parent, name, size);
  RectTransform* rt = RectTransform::Of(*go);
  rt->anchorMin = anchorMin;
  rt->anchorMax = anchorMax;
  rt->anchoredPosition = pos;
  auto* img = go->AddComponent<engine::Image>();
  img->color = color;
  img->raycastTarget = raycast;
  return go;
}

// The text fills its parent, so callers that need a margin inset it afterwards with SetOffsetMin
// and SetOffsetMax.
engine::Text* Label(engine::Scene& s, GameObject* parent, const std::string& name, const std::string& text,
                    float size, TextAnchor align, Color color = kInk) {
  GameObject* go = engine::canvas::Element(s, parent, name);
  RectTransform::Of(*go)->Stretch();
  auto* t = go->AddComponent<engine::Text>();
  t->text = text;
  t->fontSize = size;
  t->alignment = align;
  t->color = color;
  return t;
}

engine::Button* MakeButton(engine::Scene& s, GameObject* parent, const std::string& name, const std::string& caption) {
  GameObject* go = engine::canvas::Element(s, parent, name, {260.0f, 56.0f});
  go->AddComponent<engine::Image>()->color = kRow;
  auto* b = go->AddComponent<engine::Button>();
  engine::Text* t = Label(s, go, "txt", caption, 24.0f, TextAnchor::MiddleCenter);
  RectTransform::Of(t->gameObject())->SetOffsetMin({16.0f, 0.0f});
  return b;
}

}  // namespace

CanvasGallery BuildCanvasGallery(engine::Scene& s, int rows) {
  // Lives until the return, so it closes only after every widget and listener is in place.
  engine::Scene::BuildScope scope(s);
  CanvasGallery g;
  GameObject* root = s.CreateObject("Canvas");
  g.canvas = root->AddComponent<engine::Canvas>();
  // A screen 1080 pixels high gives 1.5, so 1280 x 720 units cover 1920 x 1080 pixels. The height
  // is read once, here.
  g.canvas->scaleFactor = static_cast<float>(engine::Screen::height()) / 720.0f;

  GameObject* bg = Box(s, root, "background", {0, 0}, {1, 1}, {0, 0}, {0, 0}, Color::FromBytes(10, 38, 25));
  engine::Text* title = Label(
      s, bg, "txt_title", "<b>Canvas gallery</b>  <size=70%><color=#F0C85A>every widget at 1280 x 720</color></size>", 40.0f,
      TextAnchor::UpperLeft);
  RectTransform::Of(title->gameObject())->SetOffsetMin({40.0f, 0.0f});
  RectTransform::Of(title->gameObject())->SetOffsetMax({0.0f, -24.0f});

  // The tab column: a scroll view with a masked viewport and a vertical bar.
  GameObject* tabs = Box(s, bg, "tabs", {0, 0}, {0, 1}, {40.0f + 160.0f, -20.0f}, {320.0f, -160.0f}, kPanel);
  // The column is 320 wide and centred at x 200, so it spans 40 to 360. Its height is 720 - 160 =
  // 560, and the shift of -20 leaves 100 units above for the title and 60 below.
  g.tabs = tabs->AddComponent<engine::ScrollRect>();
  // 24 units narrower and moved 12 to the left, the viewport keeps its left edge and frees a strip
  // 24 wide on the right for the scroll bar.
  GameObject* viewport = Box(s, tabs, "Viewport", {0, 0}, {1, 1}, {-12.0f, 0.0f}, {-24.0f, 0.0f}, kPanel);
  viewport->AddComponent<engine::RectMask2D>();
  GameObject* content = engine::canvas::Element(s, viewport, "Content");
  RectTransform* crt = RectTransform::Of(*content);
  crt->anchorMin = {0, 1};
  crt->anchorMax = {1, 1};
  // With anchors and pivot at the top, the column grows downwards as the fitter below changes its
  // height, and its top edge stays put.
  crt->pivot = {0.5f, 1.0f};
  crt->sizeDelta = {0, 0};
  auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
  column->padding = {8, 8, 8, 8};
  column->spacing = 6;
  column->childForceExpandHeight = false;
  content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 1; i <= rows; ++i) {
    engine::Button* b = MakeButton(s, content, "Tab " + std::to_string(i), "Tab " + std::to_string(i));
    // Twelve rows of 52, eleven gaps of 6 and 16 of padding ask for 706 units, more than the
    // viewport's 560, so the default count has something to scroll.
    b->gameObject().AddComponent<engine::LayoutElement>()->preferredHeight = 52.0f;
  }
  g.tabs->content = crt;
  g.tabs->viewport = RectTransform::Of(*viewport);
  // 16 wide with its centre 10 in from the right edge, the bar covers 2 to 18 of the 24 units left
  // free.
  GameObject* bar = Box(s, tabs, "Scrollbar", {1, 0}, {1, 1}, {-10.0f, 0.0f}, {16.0f, -8.0f}, Color::FromBytes(8, 30, 20));
  GameObject* handle = Box(s, bar, "Handle", {0, 0}, {1, 1}, {0, 0}, {0, 0}, kGold);
  auto* scrollbar = bar->AddComponent<engine::Scrollbar>();
  scrollbar->handleRect = RectTransform::Of(*handle);
  g.tabs->verticalScrollbar = scrollbar;

  // The right-hand panel.
  GameObject* panel = Box(s, bg, "panel", {0, 0}, {1, 1}, {200.0f, -20.0f}, {-440.0f, -160.0f}, kPanel, false);

  // Slider 0..11.
  GameObject* sliderObj = Box(s, panel, "Slider", {0, 1}, {0, 1}, {300.0f, -70.0f}, {520.0f, 20.0f},
                              Color::FromBytes(8, 30, 20));
  // Fill and knob are no raycast targets, so a press over them lands on the track, which holds the
  // Slider.
  GameObject* fill = Box(s, sliderObj, "Fill", {0, 0}, {0, 1}, {0, 0}, {0, 0}, Color::FromBytes(70, 160, 100), false);
  RectTransform::Of(*fill)->pivot = {0.0f, 0.5f};
  GameObject* knob = Box(s, sliderObj, "Handle", {0, 0}, {0, 1}, {0, 0}, {28.0f, 16.0f}, kGold, false);
  g.slider = sliderObj->AddComponent<engine::Slider>();
  g.slider->fillRect = RectTransform::Of(*fill);
  g.slider->handleRect = RectTransform::Of(*knob);
  g.slider->wholeNumbers = true;
  g.slider->SetMaxValue(11);
  g.slider->SetValueWithoutNotify(7);
  GameObject* sliderText = engine::canvas::Element(s, panel, "sliderText", {200.0f, 40.0f});
  RectTransform* strt = RectTransform::Of(*sliderText);
  strt->anchorMin = strt->anchorMax = {0, 1};
  strt->anchoredPosition = {680.0f, -70.0f};
  // Written by hand to match the value set above: the listener is added only below and has not
  // heard of it.
  g.sliderLabel = Label(s, sliderText, "txt_slider", "7", 30.0f, TextAnchor::MiddleLeft, kGold);
  // The listener holds a Ref and tests it, so a change after the label is destroyed does nothing.
  // The cast drops any fraction, which fits whole numbers only: 7.9 would read 7.
  g.slider->onValueChanged.AddListener([label = engine::Ref<engine::Text>(g.sliderLabel)](float v) {
    if (label) label->text = std::to_string(static_cast<int>(v));
  }, g.slider);

  // Toggle group: three options in a row.
  GameObject* row = engine::canvas::Element(s, panel, "Orientation", {640.0f, 48.0f});
  RectTransform* rrt = RectTransform::Of(*row);
  rrt->anchorMin = rrt->anchorMax = {0, 1};
  rrt->anchoredPosition = {360.0f, -140.0f};
  auto* rowLayout = row->AddComponent<engine::HorizontalLayoutGroup>();
  rowLayout->spacing = 12;
  g.toggles = row->AddComponent<engine::ToggleGroup>();
  for (const char* name : {"Portrait", "Landscape", "Auto"}) {
    GameObject* t = Box(s, row, name, {0, 0}, {0, 0}, {0, 0}, {200.0f, 48.0f}, kRow);
    GameObject* box = Box(s, t, "checkBoxOff", {0, 0.5f}, {0, 0.5f}, {26.0f, 0.0f}, {28.0f, 28.0f},
                          Color::FromBytes(8, 30, 20), false);
    GameObject* mark = Box(s, box, "checkBoxOn", {0, 0}, {1, 1}, {0, 0}, {-10.0f, -10.0f}, kGold, false);
    engine::Text* label = Label(s, t, "txt", name, 24.0f, TextAnchor::MiddleLeft);
    // The check box spans 12 to 40, so the label starts 12 units after it.
    RectTransform::Of(label->gameObject())->SetOffsetMin({52.0f, 0.0f});
    auto* toggle = t->AddComponent<engine::Toggle>();
    toggle->graphic = mark->GetComponent<engine::Image>();
    toggle->SetGroup(g.toggles);
  }
  // Goes over the group's own list, so it has to wait until all three have joined. One toggle
  // comes out on and the others off.
  for (engine::Toggle* t : g.toggles->toggles()) t->SetIsOnWithoutNotify(t->gameObject().name == "Landscape");

  // Digit field.
  GameObject* input = Box(s, panel, "DigitInput", {0, 1}, {0, 1}, {140.0f, -220.0f}, {200.0f, 52.0f},
                          Color::FromBytes(250, 246, 232));
  engine::Text* inputText = Label(s, input, "txt", "", 30.0f, TextAnchor::MiddleLeft, Color::FromBytes(20, 30, 24));
  RectTransform::Of(inputText->gameObject())->SetOffsetMin({14.0f, 0.0f});
  engine::Text* hint = Label(s, input, "Placeholder", "0000", 30.0f, TextAnchor::MiddleLeft, Color::FromBytes(150, 150, 140));
  RectTransform::Of(hint->gameObject())->SetOffsetMin({14.0f, 0.0f});
  g.digits = input->AddComponent<engine::InputField>();
  g.digits->textComponent = inputText;
  g.digits->placeholder = hint;
  g.digits->contentType = engine::InputField::ContentType::DigitsOnly;
  g.digits->characterLimit = 4;
  g.digits->caretColor = Color::FromBytes(20, 30, 24);
  GameObject* inputNote = engine::canvas::Element(s, panel, "inputNote", {460.0f, 52.0f});
  RectTransform* inrt = RectTransform::Of(*inputNote);
  inrt->anchorMin = inrt->anchorMax = {0, 1};
  inrt->anchoredPosition = {500.0f, -220.0f};
  Label(s, inputNote, "txt_status", "Type digits; <color=#F0C85A>Return</color> commits.", 22.0f,
        TextAnchor::MiddleLeft);
  // Found by name, so it must match the one passed to Label just above.
  g.status = inputNote->transform().Find("txt_status")->gameObject().GetComponent<engine::Text>();

  // The snapping strip: five pages side by side, a gradient behind.
  GameObject* strip = Box(s, panel, "Strip", {0, 1}, {0, 1}, {290.0f, -350.0f}, {500.0f, 160.0f}, kInk);
  strip->AddComponent<engine::RectMask2D>();
  auto* gradient = strip->AddComponent<engine::Gradient>();
  gradient->SetKeys({{Color::FromBytes(50, 120, 200), 0.0f}, {Color::FromBytes(20, 40, 90), 1.0f}}, {{1.0f, 0.0f}});
  GameObject* pages = engine::canvas::Element(s, strip, "Pages");
  for (int i = 1; i <= 5; ++i) {
    GameObject* page = engine::canvas::Element(s, pages, "Page " + std::to_string(i));
    Label(s, page, "txt", "<size=140%>Page " + std::to_string(i) + "</size>\n<color=#F0C85A>drag or wheel</color>",
          30.0f, TextAnchor::MiddleCenter);
  }
  // The pages get no size or position here. The strip keeps ScrollSnap's default axis, while the
  // wheel below sets its own.
  g.strip = strip->AddComponent<engine::ScrollSnap>();
  g.strip->content = RectTransform::Of(*pages);

  // A digit wheel: ten pages stacked, the first at the top.
  GameObject* wheel = Box(s, panel, "Wheel", {0, 1}, {0, 1}, {620.0f, -350.0f}, {90.0f, 160.0f},
                          Color::FromBytes(250, 246, 232));
  wheel->AddComponent<engine::RectMask2D>();
  GameObject* digits = engine::canvas::Element(s, wheel, "Digits");
  // Digits are added in order from 0, so a page's place in the stack, counted from 0, equals its
  // digit.
  for (int d = 0; d <= 9; ++d) {
    GameObject* page = engine::canvas::Element(s, digits, std::to_string(d));
    Label(s, page, "txt", std::to_string(d), 96.0f, TextAnchor::MiddleCenter, Color::FromBytes(20, 30, 24));
  }
  g.wheel = wheel->AddComponent<engine::ScrollSnap>();
  g.wheel->axis = engine::ScrollSnap::Axis::Vertical;
  g.wheel->content = RectTransform::Of(*digits);

  // Rich text with margins, sizes and raised text.
  GameObject* note = engine::canvas::Element(s, panel, "richNote", {760.0f, 100.0f});
  RectTransform* nrt = RectTransform::Of(*note);
  nrt->anchorMin = nrt->anchorMax = {0, 1};
  nrt->anchoredPosition = {400.0f, -500.0f};
  Label(s, note, "txt_rich",
        "<margin=5%>Rich text: <b>bold</b>, <i>italic</i>, <color=#F0C85A>colour</color>, <size=60%>small</size>, "
        "<voffset=0.4em>raised</voffset> and a wrapped line that runs on past the right edge of its box.</margin>",
        22.0f, TextAnchor::UpperLeft);

  // Searches under content only, so just the tab rows are wired, and runs late because each
  // listener copies g.status, which is null until the digit field is built.
  for (engine::Button* b : content->GetComponentsInChildren<engine::Button>())
    b->onClick.AddListener([status = engine::Ref<engine::Text>(g.status), name = b->gameObject().name] {
      if (status) status->text = name + " clicked";
    }, b);
  return g;
}

}  // namespace testing_support
