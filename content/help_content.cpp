/*
 * Builds the help page's object tree and keeps its lines fitting as the window changes.
 * BuildHelpPaytablePage makes the scroll view and its column, then lets FillHelpPaytablePage add
 * the fixed parts, which also works on a column made elsewhere. The win lines come from BuildLine,
 * registered as a mould. Each line carries two components that work in LateUpdate: HelpLineLayout
 * picks the arrangement and the line's height from its width, and CardRowFit sizes the cards to
 * the row that results.
 */
#include "content/help_content.h"

#include <algorithm>

#include "content/canvas_parts.h"
#include "engine/app/resources.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "menus/ui_help_menu_paytable.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;

// The height of a wide line, shared by BuildLine and HelpLineLayout.
constexpr float kLineHeight = 104.0f;
// The starting size of a card; afterwards CardRowFit keeps only its proportion.
constexpr float kCardWidth = 62.0f, kCardHeight = 88.0f;

GameObject* Hang(engine::Scene& s, GameObject* parent, const std::string& name, glm::vec2 lo, glm::vec2 hi,
                 glm::vec2 offsetMin = {0, 0}, glm::vec2 offsetMax = {0, 0}) {
  return parts::Area(s, parent, name, lo, hi, offsetMin, offsetMax);
}

// The text starts empty; callers set only its looks.
engine::Text* Words(GameObject* go, float size, TextAnchor align, Color color, bool wrap) {
  return parts::Words(go, "", size, align, color, wrap);
}

// Keeps the five example cards of a line in card shape, as large as the row
// allows; it looks again only when the row's size changed.
class CardRowFit : public engine::Component {
 public:
  void LateUpdate() override {
    const RectTransform* row = RectTransform::Of(gameObject());
    if (!row) return;
    const glm::vec2 size = row->size();
    if (size == fitted_) return;
    fitted_ = size;
    const float slot = size.x / 5.0f;
    // The tighter of two limits wins: the row's height less 10, or a fifth of its width less a gap
    // of 6. A row 378 x 104 has slots of 75.6, which would allow 98.8, so the height decides and
    // the cards become 66.2 x 94.
    const float height = std::min(size.y - 10.0f, (slot - 6.0f) / kCardAspect);
    for (engine::Transform* card : transform().children())
      if (RectTransform* rt = RectTransform::Of(card->gameObject())) rt->sizeDelta = {height * kCardAspect, height};
  }

 private:
  static constexpr float kCardAspect = kCardWidth / kCardHeight;
  // Starts at a negative size, so a first measured size of zero still counts as a change.
  glm::vec2 fitted_{-1.0f};
};

// A wide line has the name and description on the left and the cards on the
// right; a narrow one (a tall window) stacks them, the cards below.
class HelpLineLayout : public engine::Component {
 public:
  // Filled in by BuildLine after the component is added; a part left null is passed over.
  engine::Ref<RectTransform> name, info, cards;
  engine::Ref<engine::LayoutElement> size;
  void LateUpdate() override {
    const RectTransform* own = RectTransform::Of(gameObject());
    if (!own) return;
    // Exactly 620 still counts as wide.
    const bool narrow = own->size().x < 620.0f;
    // Anchors follow width changes by themselves, so parts are set anew only when the line crosses
    // the limit. Without `placed_` a line that starts wide would match the initial `narrow_` and
    // never be placed.
    if (placed_ && narrow == narrow_) return;
    placed_ = true;
    narrow_ = narrow;
    if (engine::LayoutElement* e = size.get()) e->preferredHeight = e->minHeight = narrow ? 196.0f : kLineHeight;
    if (narrow) {
      // The description takes two lines of its size (about 46 units).
      Set(name.get(), {0, 0.72f}, {1, 1}, {16, 0}, {-10, -6});
      // 26 per cent of 196 is about 51 units, enough for those two lines; the cards below get
      // about 86.
      Set(info.get(), {0, 0.46f}, {1, 0.72f}, {16, 0}, {-10, 0});
      Set(cards.get(), {0, 0}, {1, 0.46f}, {10, 4}, {-10, 0});
    } else {
      // The same numbers as in BuildLine, so a wide line does not jump at its first update; change
      // both together.
      Set(name.get(), {0, 0.5f}, {0.44f, 1}, {16, 0}, {0, -8});
      Set(info.get(), {0, 0}, {0.44f, 0.5f}, {16, 2}, {0, 0});
      Set(cards.get(), {0.44f, 0}, {1, 1}, {4, 0}, {-10, 0});
    }
  }

 private:
  static void Set(RectTransform* rt, glm::vec2 lo, glm::vec2 hi, glm::vec2 offMin, glm::vec2 offMax) {
    if (!rt) return;
    rt->anchorMin = lo;
    rt->anchorMax = hi;
    rt->SetOffsetMin(offMin);
    rt->SetOffsetMax(offMax);
  }
  bool placed_ = false, narrow_ = false;
};

// One line: the win's name, the hand's description and the five cards.
GameObject* BuildLine(engine::Scene& s, engine::Transform* parent) {
  GameObject* line = engine::canvas::Element(s, parent ? &parent->gameObject() : nullptr, "PaytableLine",
                                             {600.0f, kLineHeight});
  auto* size = line->AddComponent<engine::LayoutElement>();
  size->preferredHeight = size->minHeight = kLineHeight;
  // Inset by 3 above and below: with the column's spacing of 2, neighbouring backgrounds stand 8
  // units apart.
  GameObject* bg = Hang(s, line, "Background", {0, 0}, {1, 1}, {0, 3}, {0, -3});
  bg->AddComponent<engine::Image>();
  GameObject* name = Hang(s, line, "txt_winType", {0, 0.5f}, {0.44f, 1}, {16, 0}, {0, -8});
  Words(name, 26.0f, TextAnchor::LowerLeft, Color::White(), false)->fontStyle = engine::FontStyle::Bold;
  GameObject* info = Hang(s, line, "txt_info", {0, 0}, {0.44f, 0.5f}, {16, 2}, {0, 0});
  Words(info, 19.0f, TextAnchor::UpperLeft, Color::White(), true);
  GameObject* cards = Hang(s, line, "cardSet", {0.44f, 0}, {1, 1}, {4, 0}, {-10, 0});
  for (int k = 0; k < 5; ++k) {
    GameObject* card = engine::canvas::Element(s, cards, "card" + std::to_string(k), {kCardWidth, kCardHeight});
    RectTransform* rt = RectTransform::Of(*card);
    // Both anchors sit on the middle of the card's slot, at 0.1, 0.3, 0.5, 0.7 and 0.9 of the row,
    // so cards stay evenly spread at any width and CardRowFit need only change their size.
    rt->anchorMin = rt->anchorMax = {(static_cast<float>(k) + 0.5f) / 5.0f, 0.5f};
    card->AddComponent<engine::Image>()->raycastTarget = false;
  }
  // It resizes every direct child of this object, so nothing but cards should hang here.
  cards->AddComponent<CardRowFit>();
  auto* fit = line->AddComponent<HelpLineLayout>();
  fit->name = RectTransform::Of(*name);
  fit->info = RectTransform::Of(*info);
  fit->cards = RectTransform::Of(*cards);
  fit->size = size;
  return line;
}

}  // namespace

// The name comes from the page's own class, so both sides use one constant.
void RegisterHelpMoulds() { engine::Resources::RegisterMould(brassmoor::UIHelpMenuPaytable::kLineMould, BuildLine); }

brassmoor::UIHelpMenuPaytable* FillHelpPaytablePage(engine::Scene& s, GameObject* page) {
  // The logo keeps its shape in a row of its own.
  GameObject* logoRow = engine::canvas::Element(s, page, "logoRow");
  auto* rowSize = logoRow->AddComponent<engine::LayoutElement>();
  // The icon is 104 high, which leaves 3 units above and below it in the row.
  rowSize->preferredHeight = rowSize->minHeight = 110.0f;
  GameObject* icon = engine::canvas::Element(s, logoRow, "gameIcon", {250.0f, 104.0f});
  RectTransform* irt = RectTransform::Of(*icon);
  // Anchored to one point at the row's left edge, so the icon keeps its size when the row widens.
  irt->anchorMin = irt->anchorMax = {0.0f, 0.5f};
  irt->pivot = {0.0f, 0.5f};
  icon->AddComponent<engine::Image>()->raycastTarget = false;
  GameObject* description = engine::canvas::Element(s, page, "txt_description");
  Words(description, 22.0f, TextAnchor::UpperLeft, Color::FromBytes(236, 232, 214), true);
  // An empty element that holds 50 units open between the description and whatever is added to the
  // column next.
  auto* spacer = engine::canvas::Element(s, page, "Spacer_50")->AddComponent<engine::LayoutElement>();
  spacer->preferredHeight = spacer->minHeight = 50.0f;
  // Added last, when the parts above already hang under the page.
  return page->AddComponent<brassmoor::UIHelpMenuPaytable>();
}

brassmoor::UIHelpMenuPaytable* BuildHelpPaytablePage(engine::Scene& s, GameObject* parent) {
  GameObject* viewport = Hang(s, parent, "helpScroll", {0, 0}, {1, 1});
  viewport->AddComponent<engine::RectMask2D>();
  viewport->AddComponent<engine::Image>()->color = Color::Clear();  // takes the drags between the lines
  GameObject* page = engine::canvas::Element(s, viewport, "helpPage");
  RectTransform* prt = RectTransform::Of(*page);
  prt->anchorMin = {0, 1};
  prt->anchorMax = {1, 1};
  // Pinned to the viewport's top edge and as wide as the viewport; with the pivot at the top,
  // added lines make the page grow downwards.
  prt->pivot = {0.5f, 1.0f};
  prt->sizeDelta = {0, 0};
  auto* layout = page->AddComponent<engine::VerticalLayoutGroup>();
  // Lines keep the heights their layout elements ask for instead of sharing out spare room.
  layout->childForceExpandHeight = false;
  layout->padding = {12.0f, 12.0f, 10.0f, 0.0f};
  layout->spacing = 2.0f;
  // The page's height follows its lines, which gives the scroll view its range, also after
  // HelpLineLayout switches between 104 and 196.
  page->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = viewport->AddComponent<engine::ScrollRect>();
  scroll->content = prt;
  scroll->scrollSensitivity = 60.0f;
  return FillHelpPaytablePage(s, page);
}

}  // namespace content
