// The table as a player sees it: in every window shape, with one hand, ten and a
// hundred, in the games with the longest pay tables, the header, the bank, the
// reward countdown, the buttons (in tall windows the canvas's bar too), the pay
// table and the hands stand whole on screen and clear of each other.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "catalogue/pay_table_field.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/text/text_mesh.h"
#include "tests/table/table_world.h"

namespace {

struct Box {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  void Add(const Box& b) {
    x0 = std::min(x0, b.x0), y0 = std::min(y0, b.y0), x1 = std::max(x1, b.x1), y1 = std::max(y1, b.y1);
  }
};

// The screen rectangle (pixels) that an object's drawn parts cover, through the
// camera that draws its layer to the screen.
Box OnScreen(engine::Scene& scene, const engine::GameObject& object) {
  Box box;
  for (engine::Renderer* r : object.GetComponentsInChildren<engine::Renderer>()) {
    if (!r->enabled() || !r->gameObject().activeInHierarchy()) continue;
    if (auto* text = r->gameObject().GetComponent<engine::TextMesh>(); text && text->text.empty()) continue;
    engine::Camera* camera = nullptr;
    scene.ForEachActive<engine::Camera>([&](engine::Camera& c) {
      if (!camera && !c.targetTexture && c.Sees(r->gameObject().layer)) camera = &c;
    });
    if (!camera) continue;
    const engine::Bounds b = r->bounds();
    for (int k = 0; k < 4; ++k) {
      const glm::vec3 p((k & 1) ? b.max().x : b.min().x, (k & 2) ? b.max().y : b.min().y, b.center.z);
      const glm::vec3 s = camera->WorldToScreenPoint(p);
      box.Add({s.x, s.y, s.x, s.y});
    }
  }
  return box;
}

// A pixel of touching is no overlap.
void ExpectApart(const std::vector<std::pair<std::string, Box>>& boxes) {
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const Box& a = boxes[i].second;
      const Box& b = boxes[j].second;
      const bool apart = a.x1 <= b.x0 + 1.0f || b.x1 <= a.x0 + 1.0f || a.y1 <= b.y0 + 1.0f || b.y1 <= a.y0 + 1.0f;
      EXPECT_TRUE(apart) << boxes[i].first << " [" << a.x0 << "," << a.y0 << " " << a.x1 << "," << a.y1 << "] overlaps "
                         << boxes[j].first << " [" << b.x0 << "," << b.y0 << " " << b.x1 << "," << b.y1 << "]";
    }
}

struct Case {
  int w, h;
  const char* game;
  int hands;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.w << "x" << c.h << " " << c.game << " " << c.hands; }

class TableLayout : public table_test::TableWorld, public ::testing::WithParamInterface<Case> {};

TEST_P(TableLayout, EverythingOnScreenAndNothingOverlaps) {
  const Case c = GetParam();
  StartAt(c.w, c.h, c.game);
  SetHands(c.hands);
  Deal();
  std::string tag = std::to_string(c.w) + "x" + std::to_string(c.h) + "_" + c.game + "_" + std::to_string(c.hands);
  std::replace(tag.begin(), tag.end(), ' ', '_');
  Shot("layout_" + tag);

  // What stands on the table, by name; the pay table is the one board or the two columns.
  std::vector<std::string> names = {"title",         "scoreDisplay",  "winDisplay",          "MenuButton",
                                    "DealButton",    "HoldButton",    "SpeedButton",         "maxButton",
                                    "CoinDisplay",   "LineDisplay",   "BetDisplay",          "CoinAddButton",
                                    "LineSubButton", "keyHints",      "BoosterToggleButton", "coinMultiplier",
                                    "masterCardSet", "gameLogo",      "rewardCounter"};
  if (c.hands == 1) {
    names.push_back("paytableBoard");
  } else {
    names.push_back("boardLeft");
    names.push_back("boardRight");
    names.push_back("cardSetContainer");
  }
  std::vector<std::pair<std::string, Box>> boxes;
  for (const std::string& name : names) {
    engine::GameObject* object = world.scene().Find(name);
    ASSERT_NE(object, nullptr) << name;
    const Box b = OnScreen(world.scene(), *object);
    ASSERT_FALSE(b.Empty()) << name << " draws nothing";
    EXPECT_GE(b.x0, -1.0f) << name << " cut at the left";
    EXPECT_GE(b.y0, -1.0f) << name << " cut at the bottom";
    EXPECT_LE(b.x1, c.w + 1.0f) << name << " cut at the right";
    EXPECT_LE(b.y1, c.h + 1.0f) << name << " cut at the top";
    boxes.emplace_back(name, b);
  }
  // The canvas's button bar (help, options, coins), by its rectangle on screen:
  // in tall windows a row on the header's band, in wide ones a column at the
  // right; clear of everything either way.
  {
    engine::Canvas::ForceUpdateCanvases();
    engine::GameObject* bar = world.scene().Find("tableButtons");
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->activeInHierarchy());
    const engine::Rect r = engine::RectTransform::Of(*bar)->worldRect();
    const Box barBox{r.x, r.y, r.x + r.width, r.y + r.height};
    EXPECT_GE(barBox.x0, -1.0f) << "tableButtons cut at the left";
    EXPECT_LE(barBox.x1, c.w + 1.0f) << "tableButtons cut at the right";
    EXPECT_LE(barBox.y1, c.h + 1.0f) << "tableButtons cut at the top";
    boxes.emplace_back("tableButtons", barBox);
    if (c.w < c.h) {
      // Tall windows: the booster, name and multiplier row stands just under the
      // bar, however tall the window (within a few of the gaps between the bar's
      // buttons); an empty band of felt there takes its room from the pay table
      // and the hands.
      const auto& buttons = bar->transform().children();
      ASSERT_GE(buttons.size(), 2u);
      const engine::Rect first = engine::RectTransform::Of(buttons[0]->gameObject())->worldRect();
      const engine::Rect second = engine::RectTransform::Of(buttons[1]->gameObject())->worldRect();
      const float buttonGap = second.x - (first.x + first.width);
      ASSERT_GT(buttonGap, 0.0f) << "the bar is a row";
      Box row;
      for (const char* name : {"BoosterToggleButton", "gameLogo", "coinMultiplier"})
        row.Add(OnScreen(world.scene(), *world.scene().Find(name)));
      EXPECT_LE(barBox.y0 - row.y1, 3.0f * buttonGap)
          << "a band of " << barBox.y0 - row.y1 << " px between the bar and the name row; the bar's buttons are "
          << buttonGap << " px apart";
    }
  }
  ExpectApart(boxes);
  if (c.hands == 1) return;

  // The win cells of the pay table stand clear of one another.
  std::vector<std::pair<std::string, Box>> cells;
  world.scene().ForEachActive<brassmoor::PayTableField>([&](brassmoor::PayTableField& cell) {
    if (cell.typeTxt && cell.typeTxt->gameObject().activeInHierarchy())
      cells.emplace_back(cell.typeTxt->text, OnScreen(world.scene(), cell.gameObject()));
  });
  EXPECT_GE(static_cast<int>(cells.size()), 9);
  ExpectApart(cells);
  // Each cell keeps the height its name and amount are read at: a board squeezed
  // into a short band shrinks them to a smudge.
  for (const auto& [text, b] : cells) EXPECT_GE(b.y1 - b.y0, 20.0f) << text << " squeezed";
  // The player's hand stays clearly larger than a hand of the grid.
  const Box master = OnScreen(world.scene(), *world.scene().Find("masterCardSet"));
  const brassmoor::CardSet* grid = Table().multiCardList[0].get();
  ASSERT_NE(grid, nullptr);
  const Box small = OnScreen(world.scene(), grid->gameObject());
  EXPECT_GT(master.x1 - master.x0, 1.5f * (small.x1 - small.x0))
      << "player's hand " << master.x1 - master.x0 << " px wide, a grid hand " << small.x1 - small.x0;
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  const int shapes[][2] = {{540, 900},  {1280, 720}, {800, 820}, {1600, 600}, {600, 1000},
                           {1024, 768}, {1000, 800}, {400, 900}, {700, 980}, {768, 1024}};
  for (const auto& s : shapes)
    for (const char* game : {"Deuces Wild", "Joker Poker", "Double Double Bonus"})
      for (int hands : {1, 10, 100}) cases.push_back({s[0], s[1], game, hands});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Shapes, TableLayout, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string n = std::to_string(info.param.w) + "x" + std::to_string(info.param.h) + "_" +
                                           info.param.game + "_" + std::to_string(info.param.hands);
                           std::replace(n.begin(), n.end(), ' ', '_');
                           return n;
                         });

}  // namespace
