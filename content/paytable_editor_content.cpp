/*
 * Builds the pay-table editor as a tree of canvas objects and wires its clicks, page turns and
 * wheel drags to one PaytableEditor. The row mould is registered first, since the build loads it
 * by the same key. The root is made switched off and handed back that way, so the caller switches
 * it on when the tree is finished. Object names carry meaning here: arrows, read-out cells and
 * wheels tell the editor who was touched by passing their name or a number made from it. A small
 * layout component later re-hangs the table and the side panel to suit the popup's shape.
 */
#include "content/paytable_editor_content.h"

#include <string>
#include <vector>

#include "content/canvas_parts.h"

#include "catalogue/raw_data.h"
#include "engine/app/resources.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/gradient.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/scroll_snap.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene.h"
#include "menus/glyph_input_test.h"
#include "menus/paytable_editor.h"
#include "menus/paytable_editor_change_coin_values.h"
#include "menus/paytable_editor_change_color.h"
#include "menus/paytable_editor_change_win_name.h"
#include "menus/paytable_editor_game_scroll.h"
#include "menus/paytable_editor_number_scroll.h"
#include "menus/paytable_editor_paytable.h"
#include "menus/paytable_editor_paytable_row.h"
#include "presentation/blend_me.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using brassmoor::PaytableEditor;

// Serves both as the editor's backdrop and as the colour of the digits on the paper wheels.
const Color kInk = Color::FromBytes(16, 22, 20);
const Color kPaper = Color::FromBytes(246, 240, 222);
const Color kGold = Color::FromBytes(240, 200, 90);

constexpr float kRowHeight = 34.0f;
// Shared by the rows and the table head; the two are separate layout groups, so their columns line
// up only while both use the same widths and side padding.
constexpr float kNameWidth = 250.0f;
constexpr float kFont = 21.0f;
constexpr float kLogoWidth = 200.0f;  // a wide tile of the portrait wheel

using parts::Area;
using parts::Fill;

// The text covers its whole parent with no margin. Callers that need one move the offsets of the
// returned text's rectangle afterwards.
engine::Text* Label(engine::Scene& s, GameObject* parent, const std::string& name, const std::string& text,
                    float size, TextAnchor align, Color color = Color::White()) {
  return parts::Words(Area(s, parent, name, {0, 0}, {1, 1}), text, size, align, color, false);
}

// A flat button with a label; its click runs `click`.
GameObject* FlatButton(engine::Scene& s, GameObject* parent, const std::string& name, const std::string& label,
                       glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 offsetMin, glm::vec2 offsetMax,
                       PaytableEditor* editor, std::function<void(PaytableEditor&, GameObject&)> click) {
  GameObject* go = Area(s, parent, name, anchorMin, anchorMax, offsetMin, offsetMax);
  auto* image = Fill(go, Color::FromBytes(70, 80, 74));
  auto* button = go->AddComponent<engine::Button>();
  button->targetGraphic = image;
  Label(s, go, "txt", label, kFont, TextAnchor::MiddleCenter);
  // The click holds guarded references and its own copy of `click`, and does nothing once the
  // editor or the button is gone. The button object is passed along so that one handler can serve
  // several buttons and tell them apart.
  button->onClick.AddListener(
      [ed = engine::Ref<PaytableEditor>(editor), obj = engine::Ref<GameObject>(go), click] {
        if (ed && obj) click(*ed, *obj);
      },
      editor);
  return go;
}

// Puts the table beside the side panel in a wide popup and above it in a tall
// one; it looks again only when the popup's shape changed.
class PaytableEditorLayout : public engine::Component {
 public:
  // Filled in at the end of BuildPaytableEditor, before the root is switched on. The first pass
  // marks the layout as placed even when these are empty, so setting them later would have no
  // effect until the shape changes.
  engine::Ref<RectTransform> table, side;
  void LateUpdate() override {
    const RectTransform* own = RectTransform::Of(gameObject());
    if (!own) return;
    const glm::vec2 size = own->size();
    // The limit lies a little below square: at 1000 wide, a height of 950 counts as tall and 850
    // as wide.
    const bool tall = size.y > size.x * 0.9f;
    // tall_ starts as false, so without placed_ a popup that opens wide would look unchanged and
    // never be laid out.
    if (tall == tall_ && placed_) return;
    placed_ = true;
    tall_ = tall;
    // Wide: the table takes the left 62% and the side starts at 63%. Tall: the table spans 0.47 to
    // 0.86 of the height and the side 0.04 to 0.46 below it. Both stop at 0.86, where the header
    // begins, and leave the bottom strip to the help line.
    Hang(table.get(), tall ? glm::vec2{0.0f, 0.47f} : glm::vec2{0.0f, 0.06f},
         tall ? glm::vec2{1.0f, 0.86f} : glm::vec2{0.62f, 0.86f});
    Hang(side.get(), {tall ? 0.0f : 0.63f, tall ? 0.04f : 0.06f}, {1.0f, tall ? 0.46f : 0.86f});
  }

 private:
  // The anchors set the share of the popup and the offsets a margin of 6 units on each side.
  // Position and size are cleared first, so nothing measured against the former anchors is carried
  // over.
  static void Hang(RectTransform* rt, glm::vec2 lo, glm::vec2 hi) {
    if (!rt) return;
    rt->anchorMin = lo;
    rt->anchorMax = hi;
    rt->anchoredPosition = {0, 0};
    rt->sizeDelta = {0, 0};
    rt->SetOffsetMin({6, 6});
    rt->SetOffsetMax({-6, -6});
  }
  bool tall_ = false, placed_ = false;
};

// One row of the table: the win's name, then five pay cells that share the rest.
GameObject* BuildRow(engine::Scene& s, engine::Transform* parent) {
  // A null parent is accepted and gives a free-standing row, which lets the function serve as a
  // mould's builder.
  GameObject* row = engine::canvas::Element(s, parent ? &parent->gameObject() : nullptr, "row", {900.0f, kRowHeight});
  Fill(row, Color::Clear());
  auto* element = row->AddComponent<engine::LayoutElement>();
  element->preferredHeight = element->minHeight = kRowHeight;
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  // Without forced expansion the name keeps its 250 units and the spare width goes to the cells by
  // flexibleWidth. Before padding, a row of 900 leaves 650, so each of the five cells gets 130.
  layout->childForceExpandWidth = false;
  layout->padding = {10.0f, 6.0f, 2.0f, 2.0f};
  GameObject* label = engine::canvas::Element(s, row, "winName");
  auto* labelSize = label->AddComponent<engine::LayoutElement>();
  labelSize->preferredWidth = labelSize->minWidth = kNameWidth;
  labelSize->flexibleWidth = 0.0f;
  Label(s, label, "txt", "", kFont, TextAnchor::MiddleLeft);
  // The cells are named "1" to "5" after the number of coins, the same names the side panel's
  // read-out cells use.
  for (int k = 1; k <= 5; ++k) {
    GameObject* cell = engine::canvas::Element(s, row, std::to_string(k));
    auto* cellSize = cell->AddComponent<engine::LayoutElement>();
    cellSize->preferredWidth = cellSize->minWidth = 60.0f;
    cellSize->flexibleWidth = 1.0f;
    GameObject* marker = Area(s, cell, "Image", {0, 0}, {1, 1}, {3, 0}, {-3, 0});
    // The marker lies over the whole cell, so it must not take the pointer from the input field.
    Fill(marker, Color{1.0f, 1.0f, 1.0f, 0.22f})->raycastTarget = false;
    marker->SetActive(false);
    // The right margin of 8 matches that of the coin numbers in the table head, which keeps the
    // right-aligned figures under their headings.
    GameObject* txt = Area(s, cell, "txt", {0, 0}, {1, 1}, {4, 0}, {-8, 0});
    Fill(txt, Color::Clear());
    engine::Text* text = Label(s, txt, "Text", "", kFont, TextAnchor::MiddleRight);
    auto* field = txt->AddComponent<engine::InputField>();
    field->textComponent = text;
    field->characterLimit = 11;
    field->arrowsEndEdit = true;
    field->caretColor = kGold;
    field->navigable = false;
    txt->AddComponent<brassmoor::GlyphInputTest>();
  }
  // Added after the loop, when the five cells and their fields already exist below the row.
  row->AddComponent<brassmoor::PaytableEditorChangeCoinValues>();
  row->AddComponent<brassmoor::PaytableEditorPaytableRow>();
  return row;
}

}  // namespace

// Stores the builder, not a finished row. It has to run before BuildPaytableEditor, which loads
// the mould by this key.
void RegisterPaytableEditorMoulds() { engine::Resources::RegisterMould(kPaytableEditorRowMould, BuildRow); }

// Returns the editor with its root still switched off; the caller must activate it. Edits to the
// tree belong before that point, while the components have not yet woken.
PaytableEditor* BuildPaytableEditor(engine::Scene& s, GameObject* parent) {
  GameObject* root = Area(s, parent, "PaytableEditor", {0, 0}, {1, 1});
  // Built switched off, so every part is there when the editor wakes.
  root->SetActive(false);
  engine::Image* menuBackground = Fill(root, kInk);
  auto* editor = root->AddComponent<PaytableEditor>();
  editor->menuBackground = menuBackground;
  // Added early but left without its two rectangles until the end, because the table and side
  // areas do not exist yet.
  auto* layout = root->AddComponent<PaytableEditorLayout>();

  // Header: the strip of games between its two arrows.
  GameObject* header = Area(s, root, "header", {0, 0.86f}, {1, 1}, {6, 4}, {-6, -6});
  Fill(header, Color::FromBytes(30, 36, 34));
  header->AddComponent<brassmoor::PaytableEditorChangeColor>();
  // The final name replaces the one given to Area, and it is in place before anything wakes. Code
  // that looks the strip up by name must use this one.
  header->name = "gameHeader";
  // Shared by the header arrows and the four navigation arrows. The button's name is the command
  // the editor receives, so renaming "prev" or "up" changes what OnClicked is told.
  auto selectRow = [](PaytableEditor& e, GameObject& b) { e.OnClicked(b.name); };
  FlatButton(s, header, "prev", "<", {0, 0}, {0, 1}, {4, 6}, {64, -6}, editor, selectRow);
  FlatButton(s, header, "next", ">", {1, 0}, {1, 1}, {-64, 6}, {-4, -6}, editor, selectRow);
  // The arrows reach 64 units in from either end, so insets of 72 leave a gap of 8 before the
  // strip.
  GameObject* strip = Area(s, header, "headStrip", {0, 0}, {1, 1}, {72, 0}, {-72, 0});
  strip->AddComponent<engine::RectMask2D>();
  Fill(strip, Color::Clear());
  GameObject* pages = engine::canvas::Element(s, strip, "pages");
  // Pages are added in the order of the game list. The editor is later told a page number and not
  // a name, so this order must stay in step with the list.
  for (const std::string& game : brassmoor::RawData::GetGameNameList()) {
    GameObject* page = engine::canvas::Element(s, pages, game);
    // The logo at the page's left, at its own shape; the name in the room beside it,
    // smaller in a narrow popup. Both stay inside their page of the strip.
    GameObject* logo = Area(s, page, "logo", {0, 0}, {0, 1}, {8, 8}, {8 + kLogoWidth, -8});
    engine::Image* picture = Fill(logo, Color::White());
    picture->raycastTarget = false;
    picture->preserveAspect = true;
    engine::Text* name = Label(s, page, "txt", "<b>" + game + "</b>", 30.0f, TextAnchor::MiddleCenter);
    // The logo ends at 8 + 200 = 208 units, so the name starts at 216 with a gap of 8.
    RectTransform::Of(name->gameObject())->SetOffsetMin({16 + kLogoWidth, 0});
    RectTransform::Of(name->gameObject())->SetOffsetMax({-8, 0});
    name->wordWrap = false;
    name->minFontSize = 16.0f;
  }
  auto* headScroller = strip->AddComponent<engine::ScrollSnap>();
  headScroller->content = RectTransform::Of(*pages);
  editor->headScroller = headScroller;
  editor->gameScroll = pages->AddComponent<brassmoor::PaytableEditorGameScroll>();
  headScroller->onPageChange.AddListener([ed = engine::Ref<PaytableEditor>(editor)](int page) {
    if (ed) ed->OnGameChange(page);
  }, editor);

  // The table of the selected game.
  GameObject* tableArea = Area(s, root, "tableArea", {0, 0}, {0.62f, 0.86f}, {6, 6}, {-6, -6});
  Fill(tableArea, Color::FromBytes(24, 30, 28));
  tableArea->AddComponent<brassmoor::PaytableEditorChangeColor>();
  tableArea->name = "scrollBgTable";
  // The head is 32 units high and stays outside the scrolled viewport, which starts 34 units down,
  // so the headings stand still while the rows move.
  GameObject* head = Area(s, tableArea, "tableHead", {0, 1}, {1, 1}, {0, -32}, {0, 0});
  auto* headLayout = head->AddComponent<engine::HorizontalLayoutGroup>();
  headLayout->childForceExpandWidth = false;
  headLayout->padding = {10.0f, 6.0f, 0.0f, 0.0f};
  {
    GameObject* winHead = engine::canvas::Element(s, head, "win");
    auto* e = winHead->AddComponent<engine::LayoutElement>();
    e->preferredWidth = e->minWidth = kNameWidth;
    e->flexibleWidth = 0.0f;
    Label(s, winHead, "txt", "<b>Win</b>", 19.0f, TextAnchor::MiddleLeft, kGold);
    for (int k = 1; k <= 5; ++k) {
      GameObject* c = engine::canvas::Element(s, head, "coins" + std::to_string(k));
      auto* ce = c->AddComponent<engine::LayoutElement>();
      ce->preferredWidth = ce->minWidth = 60.0f;
      ce->flexibleWidth = 1.0f;
      engine::Text* t = Label(s, c, "txt", "<b>" + std::to_string(k) + "</b>", 19.0f, TextAnchor::MiddleRight, kGold);
      RectTransform::Of(t->gameObject())->SetOffsetMax({-8, 0});
    }
  }
  GameObject* viewport = Area(s, tableArea, "scroll", {0, 0}, {1, 1}, {0, 0}, {0, -34});
  viewport->AddComponent<engine::RectMask2D>();
  Fill(viewport, Color::Clear());
  GameObject* table = engine::canvas::Element(s, viewport, "paytable");
  RectTransform* trt = RectTransform::Of(*table);
  // Anchored along the viewport's top edge with the pivot at the top, the table grows downwards as
  // rows are added. Its height comes from the size fitter, hence the zero size here.
  trt->anchorMin = {0, 1};
  trt->anchorMax = {1, 1};
  trt->pivot = {0.5f, 1.0f};
  trt->sizeDelta = {0, 0};
  Fill(table, Color::FromBytes(20, 26, 24));
  table->AddComponent<engine::VerticalLayoutGroup>()->childForceExpandHeight = false;
  table->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  // The spacers are made next to each other before there is a row between them; a row that is
  // merely appended lands below "spacerBtm".
  for (const char* spacer : {"spacerTop", "spacerBtm"}) {
    GameObject* sp = engine::canvas::Element(s, table, spacer);
    auto* e = sp->AddComponent<engine::LayoutElement>();
    e->preferredHeight = e->minHeight = 4.0f;
  }
  auto* paytable = table->AddComponent<brassmoor::PaytableEditorPaytable>();
  paytable->paytableRowMould = engine::Resources::Load(kPaytableEditorRowMould);
  auto* scroll = viewport->AddComponent<engine::ScrollRect>();
  scroll->content = trt;
  // Made after the viewport, so it lies over the table. It takes no pointer input and starts
  // switched off.
  GameObject* blend = Area(s, tableArea, "blend", {0, 0}, {1, 1});
  Fill(blend, Color::Clear())->raycastTarget = false;
  editor->blendImage = blend->AddComponent<brassmoor::BlendMe>();
  blend->SetActive(false);

  // The side: the selected win, its five pays, the wheels and the buttons.
  GameObject* side = Area(s, root, "side", {0.63f, 0}, {1, 0.86f}, {6, 6}, {-6, -6});
  // The parts of the side hang from its top edge at fixed depths: name bar to 44, read-out 50 to
  // 124, wheels and arrows 134 to 290, resets 300 to 344. Making one taller means moving those
  // below it.
  GameObject* nameBar = Area(s, side, "background_win", {0, 1}, {1, 1}, {0, -44}, {0, 0});
  Fill(nameBar, Color::FromBytes(60, 60, 60));
  nameBar->AddComponent<brassmoor::PaytableEditorChangeColor>();
  engine::Text* winName = Label(s, nameBar, "winNameView", "", 26.0f, TextAnchor::MiddleCenter);
  winName->gameObject().AddComponent<brassmoor::PaytableEditorChangeWinName>();

  GameObject* readout = Area(s, side, "coinValues", {0, 1}, {1, 1}, {0, -124}, {0, -50});
  for (int k = 1; k <= 5; ++k) {
    // Splits the width into fifths: cell 1 spans 0 to 0.2 and cell 5 spans 0.8 to 1.
    const float a = static_cast<float>(k - 1) / 5.0f, b = static_cast<float>(k) / 5.0f;
    GameObject* cell = Area(s, readout, std::to_string(k), {a, 0}, {b, 1}, {3, 0}, {-3, 0});
    GameObject* hit = Area(s, cell, std::to_string(k) + "background", {0, 0}, {1, 1});
    engine::Image* face = Fill(hit, Color::FromBytes(44, 52, 48));
    auto* button = hit->AddComponent<engine::Button>();
    button->targetGraphic = face;
    // The whole name, such as "3background", is copied into the listener and sent to the editor,
    // so the suffix is part of what OnClickedCoinVal has to read.
    button->onClick.AddListener([ed = engine::Ref<PaytableEditor>(editor), n = hit->name] {
      if (ed) ed->OnClickedCoinVal(n);
    }, editor);
    GameObject* marker = Area(s, cell, "Image", {0, 0}, {1, 0}, {0, 0}, {0, 4});
    Fill(marker, kGold)->raycastTarget = false;
    marker->SetActive(false);
    engine::Text* coins = Label(s, cell, "coins", std::to_string(k) + (k == 1 ? " coin" : " coins"), 15.0f,
                                TextAnchor::UpperCenter, Color::FromBytes(190, 190, 180));
    RectTransform::Of(coins->gameObject())->SetOffsetMax({0, -4});
    engine::Text* pay = Label(s, cell, "txt", "", 24.0f, TextAnchor::LowerCenter);
    RectTransform::Of(pay->gameObject())->SetOffsetMin({0, 8});
  }
  // The same component as on the table's rows, again added once the cells exist.
  readout->AddComponent<brassmoor::PaytableEditorChangeCoinValues>();

  // Four digit wheels, thousands on the left.
  GameObject* wheelBox = Area(s, side, "wheels", {0, 1}, {0.62f, 1}, {0, -290}, {0, -134});
  auto* numberScroll = wheelBox->AddComponent<brassmoor::PaytableEditorNumberScroll>();
  editor->numberScroll = numberScroll;
  // Counts down so that the highest place is made first and stands on the left: place 4 spans 0 to
  // 0.25, place 1 spans 0.75 to 1. The wheel's name is its place, with "1" for the units.
  for (int place = 4; place >= 1; --place) {
    const float a = static_cast<float>(4 - place) / 4.0f, b = static_cast<float>(5 - place) / 4.0f;
    GameObject* wheel = Area(s, wheelBox, std::to_string(place), {a, 0}, {b, 1}, {4, 0}, {-4, 0});
    Fill(wheel, kPaper);
    wheel->AddComponent<engine::RectMask2D>();
    // Shading over the paper that takes the win's colour (a "scrollGrad" view).
    GameObject* shade = Area(s, wheel, "scrollGrad", {0, 0}, {1, 1});
    Fill(shade, Color::White())->raycastTarget = false;
    // The second list pairs an opacity with a position. The shade is 0.9 at both ends and fully
    // clear from 0.35 to 0.65, so the digit in the middle stays readable while its neighbours
    // fade.
    shade->AddComponent<engine::Gradient>()->SetKeys({{Color::White(), 0.0f}, {Color::White(), 1.0f}},
                                                     {{0.9f, 0.0f}, {0.0f, 0.35f}, {0.0f, 0.65f}, {0.9f, 1.0f}});
    shade->AddComponent<brassmoor::PaytableEditorChangeColor>();
    GameObject* digits = engine::canvas::Element(s, wheel, "digits");
    // Pages run from 0 to 9 in order, so a page's place in the strip is also its digit.
    for (int d = 0; d <= 9; ++d) {
      GameObject* page = engine::canvas::Element(s, digits, std::to_string(d));
      Label(s, page, "txt", "<b>" + std::to_string(d) + "</b>", 72.0f, TextAnchor::MiddleCenter, kInk);
    }
    auto* snap = wheel->AddComponent<engine::ScrollSnap>();
    snap->axis = engine::ScrollSnap::Axis::Vertical;
    snap->content = RectTransform::Of(*digits);
    const std::string wheelName = std::to_string(place);
    engine::Ref<PaytableEditor> ed(editor);
    snap->onDragBegin.AddListener([ed, wheelName] { if (ed) ed->OnDragStart(wheelName); }, editor);
    // Wheel and digit travel in one number: place 3 showing 7 sends 37, place 4 showing 0 sends
    // 40. A digit stays below 10, so dividing by 10 gives the place back and the remainder the
    // digit.
    snap->onPageChange.AddListener([ed, place](int digit) { if (ed) ed->OnScroll(10 * place + digit); }, editor);
    snap->onDragEnd.AddListener([ed, wheelName] { if (ed) ed->OnDragEnd(wheelName); }, editor);
  }

  // Arrows and resets.
  GameObject* buttons = Area(s, side, "buttonBar", {0.63f, 1}, {1, 1}, {4, -290}, {0, -134});
  Fill(buttons, Color::FromBytes(34, 40, 38));
  buttons->AddComponent<brassmoor::PaytableEditorChangeColor>();
  // The arrows are laid out like a keyboard's: up alone in the upper half, with left, down and
  // right side by side below.
  FlatButton(s, buttons, "up", "^", {0.33f, 0.5f}, {0.67f, 1}, {2, 2}, {-2, -2}, editor, selectRow);
  FlatButton(s, buttons, "left", "<", {0, 0}, {0.33f, 0.5f}, {2, 2}, {-2, -2}, editor, selectRow);
  FlatButton(s, buttons, "down", "v", {0.33f, 0}, {0.67f, 0.5f}, {2, 2}, {-2, -2}, editor, selectRow);
  FlatButton(s, buttons, "right", ">", {0.67f, 0}, {1, 0.5f}, {2, 2}, {-2, -2}, editor, selectRow);
  // Resets hand over the button object itself, where the arrows send only a name.
  auto reset = [](PaytableEditor& e, GameObject& b) { e.OnClickedUp(b); };
  // The three resets share the width in thirds; their side offsets leave 6 units between
  // neighbours.
  FlatButton(s, side, "rSingleButton", "Reset cell", {0, 1}, {0.333f, 1}, {0, -344}, {-4, -300}, editor, reset);
  FlatButton(s, side, "rRowButton", "Reset row", {0.333f, 1}, {0.667f, 1}, {2, -344}, {-2, -300}, editor, reset);
  FlatButton(s, side, "rAllButton", "Reset all", {0.667f, 1}, {1, 1}, {4, -344}, {0, -300}, editor, reset);
  // The help line along the bottom.
  GameObject* helpBar = Area(s, root, "helpBar", {0, 0}, {1, 0}, {12, 4}, {-12, 34});
  editor->txt_help = Label(s, helpBar, "txt_help", "", 19.0f, TextAnchor::MiddleCenter, Color::FromBytes(214, 214, 200));

  // Must happen before the root is switched on, as the layout places its two parts on its first
  // pass and then waits for a change of shape.
  layout->table = RectTransform::Of(*tableArea);
  layout->side = RectTransform::Of(*side);
  return editor;
}

}  // namespace content
