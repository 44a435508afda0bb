// Every popup, on every one of its tabs, laid out in the window shapes of the
// table's layout test and in portrait: the popup lies whole on screen, every
// text fits its own box and lies inside the popup (or inside a scrolling view
// that clips it), and no two buttons, switches or fields overlap.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/helpers.h"
#include "core/post_man.h"
#include "engine/app/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "menus/menu_manager.h"
#include "tests/table/table_world.h"

namespace {

// Starts the game at one window size per test case, opens the popups one after another through
// MenuManager and measures their rectangles on screen. The test body walks the popups and their
// tabs; Check does the measuring, with the small rectangle and hierarchy helpers below. A message
// spy tells when a popup has opened or closed, so it is cleared before each Show and Hide, or an
// older message would end the wait too early.
struct Shape {
  int width, height;
};

// Slack applies to each edge on its own: with the default of 1, an inner left edge at -1 still
// passes against an outer edge at 0, while -1.5 fails.
bool Inside(const engine::Rect& inner, const engine::Rect& outer, float slack = 1.0f) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.x + inner.width <= outer.x + outer.width + slack &&
         inner.y + inner.height <= outer.y + outer.height + slack;
}
// Each side is the nearer far edge minus the farther near edge: spans 0 to 10 and 8 to 20 share 10
// - 8 = 2. Both must be positive, because rectangles apart on both axes give two negative sides
// whose product would look like an area. Touching edges give 0.
float OverlapArea(const engine::Rect& a, const engine::Rect& b) {
  const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
  return w > 0.0f && h > 0.0f ? w * h : 0.0f;
}
// The walk starts at the object itself, so a mask on the object counts as well as one on a parent.
bool Clipped(const engine::GameObject& go) {
  for (const engine::Transform* t = &go.transform(); t; t = t->parent())
    if (t->gameObject().GetComponent<engine::RectMask2D>()) return true;
  return false;
}
// The walk starts at b's parent, so an object is not its own ancestor.
bool IsAncestor(const engine::GameObject& a, const engine::GameObject& b) {
  for (const engine::Transform* t = b.transform().parent(); t; t = t->parent())
    if (&t->gameObject() == &a) return true;
  return false;
}
// The casts drop fractions: x 10.6, y 20, width 300 and height 40 print as "(10,20 300x40)". A
// rectangle that fails by a fraction can therefore look as if it fitted.
std::string Where(const engine::Rect& r) {
  std::string where("(");  // appended piece by piece: GCC 12 warns falsely on "(" + std::string
  where.append(std::to_string(static_cast<int>(r.x))).append(",").append(std::to_string(static_cast<int>(r.y)));
  where.append(" ").append(std::to_string(static_cast<int>(r.width))).append("x");
  return where.append(std::to_string(static_cast<int>(r.height))).append(")");
}

class PopupLayout : public table_test::TableWorld, public ::testing::WithParamInterface<Shape> {
 protected:
  // Looked up afresh on each call and dereferenced at once, so it may be called only when the
  // scene holds a MenuManager; the test waits for "MenuReady" first.
  brassmoor::MenuManager& Menus() {
    return *world.scene().Find("MenuManager")->GetComponent<brassmoor::MenuManager>();
  }
  // The popup on screen, or none.
  engine::GameObject* OnScreen() {
    // Hidden popups stay in the container as inactive children, so being active is what marks the
    // open one.
    for (engine::Transform* child : Menus().menuContainer->transform().children())
      if (child->gameObject().activeInHierarchy()) return &child->gameObject();
    return nullptr;
  }
  // Expects a popup that has finished moving. The canvases are updated first, so that the
  // rectangles read below belong to the current tab and window size.
  void Check(const std::string& what) {
    SCOPED_TRACE(what);
    engine::Canvas::ForceUpdateCanvases();
    engine::GameObject* popup = OnScreen();
    ASSERT_NE(popup, nullptr);
    // The panel: the popup's first child with a rectangle smaller than the screen.
    const engine::Rect screen{0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())};
    // Stays the whole screen when no active direct child is narrower; the text boxes are then held
    // against the window instead.
    engine::Rect panel = screen;
    for (engine::Transform* child : popup->transform().children()) {
      const engine::RectTransform* rt = engine::RectTransform::Of(child->gameObject());
      if (rt && child->gameObject().activeInHierarchy() && rt->worldRect().width < screen.width) {
        panel = rt->worldRect();
        break;
      }
    }
    EXPECT_TRUE(Inside(panel, screen)) << "the popup " << Where(panel) << " leaves the window";
    for (engine::Text* text : popup->GetComponentsInChildren<engine::Text>()) {
      if (text->text.empty()) continue;
      const engine::RectTransform* rt = engine::RectTransform::Of(text->gameObject());
      // The box is the label's own rectangle or the button or row it names.
      const engine::Rect own = rt->rect(), world = rt->worldRect();
      const engine::Rect bounds = text->textBounds();
      // Text bounds are in the label's own units and are scaled into its world rectangle. With own
      // x -100 and width 200, and world x 300 and width 100, the scale is 0.5, so bounds starting
      // at -80 are drawn from 300 + 20 * 0.5 = 310. An empty side takes scale 1 to avoid a
      // division by zero.
      const float sx = own.width > 0.0f ? world.width / own.width : 1.0f;
      const float sy = own.height > 0.0f ? world.height / own.height : 1.0f;
      const engine::Rect drawn{world.x + (bounds.x - own.x) * sx, world.y + (bounds.y - own.y) * sy, bounds.width * sx,
                               bounds.height * sy};
      const engine::RectTransform* parent =
          text->transform().parent() ? engine::RectTransform::Of(text->transform().parent()->gameObject()) : nullptr;
      EXPECT_TRUE(Inside(drawn, world, 1.0f) || (parent && Inside(drawn, parent->worldRect(), 1.0f)))
          << "\"" << text->text.substr(0, 40) << "\" " << Where(drawn) << " outside its box " << Where(world);
      // Rows scrolled out of a masked view may lie beyond the panel, so only unclipped labels are
      // held to it.
      if (!Clipped(text->gameObject())) {
        EXPECT_TRUE(Inside(rt->worldRect(), panel)) << "\"" << text->text.substr(0, 40) << "\" outside the popup";
      }
    }
    std::vector<engine::Selectable*> controls;
    for (engine::Selectable* s : popup->GetComponentsInChildren<engine::Selectable>())
      if (!Clipped(s->gameObject())) controls.push_back(s);
    // Starting j after i compares each pair once and no control with itself.
    for (size_t i = 0; i < controls.size(); ++i)
      for (size_t j = i + 1; j < controls.size(); ++j) {
        const engine::GameObject& a = controls[i]->gameObject();
        const engine::GameObject& b = controls[j]->gameObject();
        // A control nested in another overlaps it by design.
        if (IsAncestor(a, b) || IsAncestor(b, a)) continue;
        const engine::Rect ra = engine::RectTransform::Of(a)->worldRect();
        const engine::Rect rb = engine::RectTransform::Of(b)->worldRect();
        // The limit is an area, not a distance: a shared sliver of 1 by 3 passes, one of 1 by 5
        // fails.
        EXPECT_LT(OverlapArea(ra, rb), 4.0f) << a.name << " " << Where(ra) << " overlaps " << b.name << " " << Where(rb);
      }
  }
};

TEST_P(PopupLayout, EveryPopupOnEveryTabFitsAndNothingOverlaps) {
  const Shape s = GetParam();
  engine::Screen::SetSize(s.width, s.height);
  // Screenshots of every popup and tab into $BRASSMOOR_SHOTS when it is set.
  const char* shots = std::getenv("BRASSMOOR_SHOTS");
  if (shots) world.EnableRendering();
  content::RegisterAll();
  ASSERT_TRUE(world.scene().LoadScene(content::kLoadingScene));
  ASSERT_TRUE(RunUntil([] { return brassmoor::PostMan::instance != nullptr; }, 30));
  // The spy is added once PostMan exists and before the wait for "MenuReady", so that this message
  // is still recorded.
  spy = world.scene().CreateObject("spy")->AddComponent<testing_support::MsgSpy>();
  ASSERT_TRUE(RunUntilHeard("MenuReady", 400));
  world.Frames(30);
  int popups = 0;
  // Every canvas popup the game has (one that is not built yet is skipped).
  for (const std::string name : {"QuitMenu", "OptionsMenu", "HelpMenu", "PaytableMenu", "UnlimitedCoinsMenu",
                                 "EarnRewardMessageMenu", "RewardMenu"}) {
    if (!brassmoor::Helpers::GetTransformByName(&Menus().menuContainer->transform(), name, false, true)) continue;
    // Every tab of a tabbed popup: the pages under its "Viewport".
    std::vector<std::string> tabs = {""};
    spy->Clear();
    Menus().Show(name, true);
    ASSERT_TRUE(RunUntilHeard("PopupWindowOpen", 90)) << name;
    world.Seconds(1.0f);  // the popup has slid into place
    // The empty name already in the list stands for the popup as it opens. A popup with two pages
    // is thus checked three times, one without a "right" or "Viewport" part once.
    if (engine::GameObject* popup = OnScreen())
      if (engine::Transform* right = brassmoor::Helpers::GetTransformByName(&popup->transform(), "right", true, true))
        if (engine::Transform* viewport = brassmoor::Helpers::GetTransformByName(right, "Viewport", true, true))
          for (engine::Transform* page : viewport->children()) tabs.push_back(page->name());
    for (const std::string& tab : tabs) {
      if (!tab.empty()) {
        Menus().Show(name, true, tab);
        world.Seconds(1.0f);
      }
      Check(name + (tab.empty() ? "" : " / " + tab));
      // The help's logo of the game keeps the shape of its picture.
      engine::Transform* icon =
          brassmoor::Helpers::GetTransformByName(&OnScreen()->transform(), "gameIcon", true, true);
      if (icon)
        if (const auto* image = icon->gameObject().GetComponent<engine::Image>(); image && image->sprite) {
          const glm::vec2 native = image->nativeSize();
          const engine::Rect r = engine::RectTransform::Of(icon->gameObject())->rect();
          // The tolerance is 2 percent of the picture's ratio: a 200 x 100 picture has ratio 2, so
          // 1.96 to 2.04 passes.
          EXPECT_NEAR(r.width / r.height, native.x / native.y, 0.02f * native.x / native.y) << "the logo is stretched";
        }
      if (shots) {
        world.Frame();
        world.backend().SaveScreenshot(std::string(shots) + "/" + name + (tab.empty() ? "" : "_" + tab) + "_" +
                                       std::to_string(s.width) + "x" + std::to_string(s.height) + ".png");
      }
    }
    spy->Clear();
    Menus().Hide();
    ASSERT_TRUE(RunUntilHeard("PopupWindowClosed", 90)) << name;
    world.Frames(2);
    ++popups;
  }
  // Popups that are not found are skipped, so without this count the test could pass having
  // measured nothing.
  EXPECT_GE(popups, 3);
}

// The ratios run from 400 x 900, about 0.44, to 1600 x 600, about 2.67.
INSTANTIATE_TEST_SUITE_P(Shapes, PopupLayout,
                         ::testing::Values(Shape{540, 900}, Shape{1280, 720}, Shape{800, 820}, Shape{1600, 600},
                                           Shape{600, 1000}, Shape{1024, 768}, Shape{1000, 800}, Shape{400, 900},
                                           Shape{720, 1280}, Shape{1920, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
