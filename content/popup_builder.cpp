/*
 * Makes the common parts of the popups: the frame, buttons, option rows, choice rows and a tab
 * column with scrolled pages. PopupFrame comes first and returns a switched-off root. A plain
 * popup then fills the frame's body, while a tabbed one passes the frame to TabColumn, which hangs
 * its own parts on the panel and switches the body off. The Tabs it returns are what TabPage and
 * TextPage need to add pages. Anchors place the large areas, and layout groups arrange the rows
 * inside them. Object names are part of the result, since menu code finds parts by them.
 */
#include "content/popup_builder.h"

#include <memory>

#include "content/menu_sprites.h"
#include "content/panel_fit.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/scrollbar.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "engine/canvas/toggle_group.h"
#include "engine/scene/scene.h"
#include "menus/button_colors.h"
#include "menus/change_text_color.h"
#include "menus/toggle_field.h"
#include "menus/ui_menu.h"
#include "menus/ui_menu_button.h"
#include "menus/ui_menu_simple.h"

namespace content::popup {

using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;

namespace {

// The title bar takes its height from this, and the body and both tab areas measure their top
// inset from it, so they move together.
constexpr float kTitleHeight = 72.0f;

GameObject* Element(engine::Scene& scene, GameObject* parent, const std::string& name, glm::vec2 size = {100, 100}) {
  return engine::canvas::Element(scene, parent, name, size);
}

// Anchors an element at its parent's corner or edge by the anchor point, with an offset.
void Place(GameObject* go, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 pos, glm::vec2 size) {
  // Both anchors meet in one point, so `size` is the element's real size and does not follow the
  // parent. Callers that want it to stretch change the anchors afterwards.
  RectTransform* rt = RectTransform::Of(*go);
  rt->anchorMin = rt->anchorMax = anchor;
  rt->pivot = pivot;
  rt->anchoredPosition = pos;
  rt->sizeDelta = size;
}

// Offsets are measured from the parent's corners, so an inset at the right or top is negative:
// {-14, 0} as offsetMax leaves 14 units free on the right.
void Fill(GameObject* go, glm::vec2 offsetMin = {0, 0}, glm::vec2 offsetMax = {0, 0}) {
  RectTransform* rt = RectTransform::Of(*go);
  rt->Stretch();
  rt->SetOffsetMin(offsetMin);
  rt->SetOffsetMax(offsetMax);
}

// Sliced drawing keeps the corners of the sprite unstretched at any size. Pass false for `raycast`
// on decoration, so that it does not take the pointer from the control it belongs to.
engine::Image* Box(GameObject* go, const std::string& sprite, engine::Color color, bool raycast = true) {
  auto* img = go->AddComponent<engine::Image>();
  img->sprite = MenuSprite(sprite);
  img->type = engine::Image::Type::Sliced;
  img->color = color;
  img->raycastTarget = raycast;
  return img;
}

// A text filling its parent.
engine::Text* TextIn(engine::Scene& scene, GameObject* parent, const std::string& name, const std::string& text,
                     float fontSize, TextAnchor anchor, engine::Color color) {
  engine::Text* t = Label(scene, parent, name, text, fontSize, anchor, color);
  Fill(&t->gameObject());
  return t;
}

// The height is also the minimum, so a crowded column cannot squeeze the element. The width has no
// such floor, and rows that take their width from the parent pass -1 for it.
void Preferred(GameObject* go, float width, float height) {
  auto* le = go->AddComponent<engine::LayoutElement>();
  le->preferredWidth = width;
  le->preferredHeight = height;
  le->minHeight = height;
}

// Children keep their own heights and stack from the top. Callers change the alignment on the
// returned group when they want the rows centred.
engine::VerticalLayoutGroup* Column(GameObject* go, float spacing, engine::Padding padding = {}) {
  auto* column = go->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = spacing;
  column->padding = padding;
  column->childForceExpandHeight = false;
  column->childAlignment = TextAnchor::UpperCenter;
  return column;
}

// A scroll view with a masked "Viewport" and a vertical bar "Scrollbar".
engine::ScrollRect* ScrollView(engine::Scene& scene, GameObject* view) {
  // The returned view has no content yet; the caller makes one inside the viewport and assigns it,
  // as TabColumn does for its tabs.
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  GameObject* viewport = Element(scene, view, "Viewport");
  // The 14 units on the right hold the bar, which is 10 wide, and a gap of 4.
  Fill(viewport, {0, 0}, {-14, 0});
  viewport->AddComponent<engine::RectMask2D>();
  scroll->viewport = RectTransform::Of(*viewport);
  GameObject* bar = Element(scene, view, "Scrollbar");
  Place(bar, {1, 0}, {1, 0}, {0, 0}, {10, 0});
  // Place pinned the bar to the lower right corner; raising the upper anchor stretches it along
  // the right edge. Its height of 0 then means the full height of the view.
  RectTransform::Of(*bar)->anchorMax = {1, 1};
  Box(bar, "menuBox", engine::Color::FromBytes(8, 28, 18));
  GameObject* handle = Element(scene, bar, "Handle");
  Fill(handle);
  Box(handle, "menuBox", colors::kGold, false);
  auto* scrollbar = bar->AddComponent<engine::Scrollbar>();
  scrollbar->handleRect = RectTransform::Of(*handle);
  scroll->verticalScrollbar = scrollbar;
  return scroll;
}

// A scrolled content: the full width of its viewport, as tall as its rows.
GameObject* ScrollContent(engine::Scene& scene, GameObject* parent, const std::string& name, float spacing) {
  GameObject* content = Element(scene, parent, name);
  RectTransform* rt = RectTransform::Of(*content);
  // Hung from the top edge with its pivot there, the content keeps its first row in place and
  // grows downwards. The fitter supplies the height, so it starts at zero.
  rt->anchorMin = {0, 1};
  rt->anchorMax = {1, 1};
  rt->pivot = {0.5f, 1.0f};
  rt->sizeDelta = {0, 0};
  Column(content, spacing, {8, 8, 8, 8});
  content->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  return content;
}

// Without a hint the caption comes back unchanged. Otherwise the hint follows after two spaces at
// 70% of the size, in a dark tone on the default button and a pale one elsewhere, to suit the
// button's face.
std::string Caption(const std::string& caption, const std::string& hint, bool isDefault) {
  if (hint.empty()) return caption;
  const char* hintColor = isDefault ? "#5A4410" : "#B4CCBC";
  return caption + "  <size=70%><color=" + hintColor + ">" + hint + "</color></size>";
}

}  // namespace

// The root is returned switched off, so the caller can go on adding parts before the popup is
// first shown.
Frame PopupFrame(engine::Scene& scene, GameObject* menuContainer, const FrameSpec& spec) {
  engine::Scene::BuildScope scope(scene);
  Frame f;
  f.root = Element(scene, menuContainer, spec.name);
  Fill(f.root);
  // The choice decides which menu component callers find on the root. TabColumn builds for the
  // tabbed kind, whose UIMenu looks its parts up by name.
  if (spec.tabbed)
    f.root->AddComponent<brassmoor::UIMenu>();
  else
    f.root->AddComponent<brassmoor::UIMenuSimple>();

  // The name "container" is fixed, because UIMenu searches for the tab areas below it.
  f.panel = Element(scene, f.root, "container", spec.size);
  Box(f.panel, "menuBox", colors::kPanel);
  auto* fit = f.panel->AddComponent<PanelFit>();
  // The fit gets both sizes, so the panel is not bound to the size it is created with.
  fit->size = spec.size;
  fit->portraitSize = spec.portraitSize;
  // Drawn over the panel's face but made before the title bar and the body, so these lie above the
  // outline.
  GameObject* edge = Element(scene, f.panel, "edge");
  Fill(edge);
  Box(edge, "menuEdge", colors::kPanelEdge, false);

  GameObject* bar = Element(scene, f.panel, "titleBar");
  Place(bar, {0.5f, 1}, {0.5f, 1}, {0, -4}, {0, kTitleHeight});
  // Place set a single anchor point; these lines widen it to the whole top edge. A width of -8
  // then means 8 less than the panel, which leaves 4 units on either side.
  RectTransform::Of(*bar)->anchorMin = {0, 1};
  RectTransform::Of(*bar)->anchorMax = {1, 1};
  RectTransform::Of(*bar)->sizeDelta = {-8, kTitleHeight};
  Box(bar, "menuBox", colors::kTitleBar, false);
  TextIn(scene, bar, "txt_title", "<b>" + spec.title + "</b>", 34.0f, TextAnchor::MiddleCenter, colors::kGold);

  if (spec.closeButton) {
    GameObject* close = Element(scene, bar, "MenuCloseButton");
    Place(close, {1, 0.5f}, {1, 0.5f}, {-12, 0}, {96, 48});
    Box(close, "menuBox", colors::kButton);
    close->AddComponent<engine::Button>();
    TextIn(scene, close, "txt", Caption("\u2715", "Esc", false), 26.0f, TextAnchor::MiddleCenter, colors::kInk);
    // Ties the Escape key to this button, so a frame built without a close button has no such key
    // of its own.
    close->AddComponent<brassmoor::UIMenuButton>()->keyCodeList = {engine::KeyCode::Escape};
  }

  f.body = Element(scene, f.panel, "body");
  // The top inset is 72 + 20 = 92. At 1240 by 700 the body comes to 1184 by 584.
  Fill(f.body, {28, 24}, {-28, -(kTitleHeight + 20)});
  // Without a column the body has no layout group, and the caller anchors its parts freely, as the
  // pay-table editor does.
  if (spec.bodyColumn) Column(f.body, 16.0f)->childAlignment = TextAnchor::MiddleCenter;
  f.root->SetActive(false);
  return f;
}

// Returns the button component so that a caller can set it up further; the object carries the name
// from `spec`.
brassmoor::UIMenuButton* LabelledButton(engine::Scene& scene, GameObject* parent, const ButtonSpec& spec) {
  GameObject* go = Element(scene, parent, spec.name, spec.size);
  Box(go, "menuBox", spec.isDefault ? colors::kButtonDefault : colors::kButton);
  go->AddComponent<engine::Button>();
  // The size is stated again for layout groups, which go by preferred sizes when they arrange
  // their children.
  Preferred(go, spec.size.x, spec.size.y);
  engine::Text* label = TextIn(scene, go, "txt", Caption(spec.caption, spec.keyHint, spec.isDefault), spec.fontSize,
                               TextAnchor::MiddleCenter, spec.isDefault ? colors::kButtonDefaultInk : colors::kInk);
  // With wrapping off, a long caption has to shrink to fit: at font size 20 it may go down to 12.
  label->wordWrap = false;
  // A caption never leaves its button: in a narrow popup a long one is drawn smaller.
  label->minFontSize = spec.fontSize * 0.6f;
  auto* button = go->AddComponent<brassmoor::UIMenuButton>();
  button->keyCodeList = spec.keys;
  return button;
}

// Buttons keep their own sizes and stand centred as a group: two of 200 units with the spacing of
// 20 take up 420. The single buttons are not returned, so callers reach them by name under the
// row.
GameObject* ButtonRow(engine::Scene& scene, GameObject* parent, const std::vector<ButtonSpec>& buttons, float height) {
  GameObject* row = Element(scene, parent, "buttons");
  Preferred(row, -1.0f, height);
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 20.0f;
  layout->childAlignment = TextAnchor::MiddleCenter;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  for (const ButtonSpec& b : buttons) LabelledButton(scene, row, b);
  return row;
}

// The text keeps the default element size, which suits a parent that lays out its children. For a
// text that should cover its parent there is TextIn.
engine::Text* Label(engine::Scene& scene, GameObject* parent, const std::string& name, const std::string& text,
                    float fontSize, TextAnchor anchor, engine::Color color) {
  GameObject* go = Element(scene, parent, name);
  auto* t = go->AddComponent<engine::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->alignment = anchor;
  t->color = color;
  return t;
}

// The object named after the option is the outer row; the toggle and the returned button sit on
// its child "Toggle".
brassmoor::UIMenuButton* ToggleRow(engine::Scene& scene, GameObject* parent, const std::string& option,
                                   const std::string& caption, bool isOption) {
  GameObject* row = Element(scene, parent, option);
  // Room for a caption that wraps to two lines in a narrow popup.
  Preferred(row, -1.0f, 60.0f);
  // The row's face ignores the pointer, since the clear picture on the child takes it.
  Box(row, "menuBox", colors::kRow, false);
  GameObject* go = Element(scene, row, "Toggle");
  Fill(go);
  auto* hit = go->AddComponent<engine::Image>();  // takes the click over the whole row
  hit->color = {0, 0, 0, 0};
  GameObject* box = Element(scene, go, "checkBoxOff");
  Place(box, {0, 0.5f}, {0, 0.5f}, {14, 0}, {32, 32});
  Box(box, "checkBox", colors::kInk, false);
  GameObject* mark = Element(scene, box, "checkBoxOn");
  // Inset by 6 on each side, the mark is a square of 20 inside the box of 32.
  Fill(mark, {6, 6}, {-6, -6});
  Box(mark, "menuBox", colors::kGold, false);
  engine::Text* label = TextIn(scene, go, "txt", caption, 24.0f, TextAnchor::MiddleLeft, colors::kInk);
  // The box ends at 14 + 32 = 46, so the caption starts 14 units after it.
  RectTransform::Of(label->gameObject())->SetOffsetMin({60, 0});
  auto* toggle = go->AddComponent<engine::Toggle>();
  // The toggle shows and hides this picture with its state, so the box stays visible and the mark
  // appears inside it.
  toggle->graphic = mark->GetComponent<engine::Image>();
  auto* button = go->AddComponent<brassmoor::UIMenuButton>();
  button->isOptionsButton = isOption;
  return button;
}

// Returns the inner row, named `group`, which holds the toggles and their ToggleGroup. The outer
// block with the caption is named `group` plus "Row".
GameObject* ChoiceRow(engine::Scene& scene, GameObject* parent, const std::string& group, const std::string& caption,
                      const std::vector<Choice>& choices) {
  // The caption above the choices, as many lines as it takes in a narrow popup.
  GameObject* block = Element(scene, parent, group + "Row");
  Column(block, 6.0f, {4, 0, 0, 0})->childAlignment = TextAnchor::UpperLeft;
  Label(scene, block, "txt", caption, 22.0f, TextAnchor::UpperLeft, colors::kMuted);
  GameObject* row = Element(scene, block, group);
  Preferred(row, -1.0f, 64.0f);
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 10.0f;
  auto* toggles = row->AddComponent<engine::ToggleGroup>();
  for (const Choice& c : choices) {
    GameObject* go = Element(scene, row, c.name);
    Box(go, "menuBox", colors::kRow);
    GameObject* selector = Element(scene, go, "selector");
    Fill(selector);
    // This outline is the sign of the chosen entry. It ignores the pointer, so clicks reach the
    // face below it.
    Box(selector, "menuEdge", colors::kGold, false);
    // Two lines where the choice is narrow, and smaller where even that does not fit.
    engine::Text* label = TextIn(scene, go, "txt", c.caption, 24.0f, TextAnchor::MiddleCenter, colors::kInk);
    label->minFontSize = 16.0f;
    auto* toggle = go->AddComponent<engine::Toggle>();
    toggle->graphic = selector->GetComponent<engine::Image>();
    // Joining the common group makes the choices exclude one another.
    toggle->SetGroup(toggles);
    go->AddComponent<brassmoor::UIMenuButton>();
  }
  return row;
}

// Needs a frame from PopupFrame and uses its panel, not its body. Pages are added afterwards
// through the returned Tabs.
Tabs TabColumn(engine::Scene& scene, const Frame& frame, const std::vector<Choice>& tabs, float columnWidth) {
  engine::Scene::BuildScope scope(scene);
  Tabs out;
  // UIMenu looks for "left" and "right" under the popup's "container" (the panel).
  constexpr float kFooter = 92.0f;
  GameObject* left = Element(scene, frame.panel, "left");
  Fill(left, {20, kFooter}, {0, -(kTitleHeight + 16)});
  RectTransform* lrt = RectTransform::Of(*left);
  // Fill stretched the area over the panel; moving the right anchor to the left edge gives it a
  // fixed width. The offset has to be set again, as it is now measured from the left: a column of
  // 300 spans 20 to 320.
  lrt->anchorMax = {0, 1};
  lrt->SetOffsetMax({20 + columnWidth, -(kTitleHeight + 16)});
  engine::ScrollRect* leftScroll = ScrollView(scene, left);
  GameObject* column = ScrollContent(scene, &leftScroll->viewport->gameObject(), "tabColumn", 8.0f);
  leftScroll->content = RectTransform::Of(*column);
  out.column = column;
  // One set of colours on the column is shared by the fields, each of which is pointed at it
  // below.
  auto* fieldColors = column->AddComponent<brassmoor::ButtonColors>();
  column->AddComponent<brassmoor::ChangeTextColor>();
  for (const Choice& t : tabs) {
    GameObject* field = Element(scene, column, t.name);
    Preferred(field, -1.0f, 56.0f);
    GameObject* bg = Element(scene, field, "Background");
    Fill(bg);
    Box(bg, "menuBox", colors::kRow);
    // The Selectable sits on the field but tints the background child, so the caption keeps its
    // own colour.
    field->AddComponent<engine::Selectable>()->targetGraphic = bg->GetComponent<engine::Image>();
    engine::Text* label = TextIn(scene, field, "txt", t.caption, 24.0f, TextAnchor::MiddleLeft, colors::kInk);
    RectTransform::Of(label->gameObject())->SetOffsetMin({16, 0});
    field->AddComponent<brassmoor::ToggleField>()->buttonColors = fieldColors;
  }

  GameObject* right = Element(scene, frame.panel, "right");
  // Starts 20 units to the right of the column: with a column of 300 that is at 340.
  Fill(right, {40 + columnWidth, kFooter}, {-20, -(kTitleHeight + 16)});
  engine::ScrollRect* rightScroll = ScrollView(scene, right);
  out.viewport = &rightScroll->viewport->gameObject();
  out.footer = Element(scene, frame.panel, "footer");
  Fill(out.footer, {20, 12}, {-20, 0});
  RectTransform* frt = RectTransform::Of(*out.footer);
  // Pins the footer to the bottom edge. It then spans heights 12 to 84, and the columns begin at
  // 92, so 8 units stay free between them.
  frt->anchorMax = {1, 0};
  frt->SetOffsetMax({-20, kFooter - 8});
  Column(out.footer, 0.0f)->childAlignment = TextAnchor::MiddleCenter;
  // The body is not used beside a tab column.
  if (frame.body) frame.body->SetActive(false);
  return out;
}

// The page object carries the tab's name and fills the shared viewport, on top of the pages added
// before it. What comes back is the "Content" column inside it, where rows are to be added.
GameObject* TabPage(engine::Scene& scene, const Tabs& tabs, const std::string& tabName) {
  GameObject* page = Element(scene, tabs.viewport, tabName);
  Fill(page);
  return ScrollContent(scene, page, "Content", 12.0f);
}

// Children are stretched to the row's height and set side by side. `page` is meant to be the
// column returned by TabPage, which stacks such rows.
GameObject* PageRow(engine::Scene& scene, GameObject* page, const std::string& name, float height) {
  GameObject* row = Element(scene, page, name);
  Preferred(row, -1.0f, height);
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 10.0f;
  layout->childForceExpandHeight = true;
  return row;
}

// Uses Label and not TextIn, because the page's column places the text and its size fitter follows
// the text's height, which lets a long text scroll.
engine::Text* TextPage(engine::Scene& scene, const Tabs& tabs, const std::string& tabName, const std::string& text,
                       float fontSize) {
  GameObject* content = TabPage(scene, tabs, tabName);
  return Label(scene, content, "txt", text, fontSize, TextAnchor::UpperLeft, colors::kInk);
}

}  // namespace content::popup
