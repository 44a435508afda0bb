// Whatever the window's shape, near square or very wide or tall, the header's
// title and bank and the wheel's highlighted tile stay whole on screen, also
// after the player drags a window from its start shape to another; and on the
// wheel screen the header, the reward countdown, the canvas's button bar, the
// wheel's title, the wheel and its hint stand clear of each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "content/content.h"
#include "content/scenes.h"
#include "core/helpers.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/text/text_mesh.h"
#include "engine/app/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "presentation/game_selector.h"
#include "tests/support/test_world.h"

namespace {

// The screen rectangle (pixels) that an object's drawn parts cover, through the
// camera that shows its layer.
engine::Rect OnScreen(engine::Scene& scene, const engine::GameObject& object) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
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
      x0 = std::min(x0, s.x), y0 = std::min(y0, s.y), x1 = std::max(x1, s.x), y1 = std::max(y1, s.y);
    }
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

struct Shape {
  int startW, startH, w, h;
};
void PrintTo(const Shape& s, std::ostream* os) {
  *os << s.startW << "x" << s.startH << " dragged to " << s.w << "x" << s.h;
}

class WindowShapesTest : public ::testing::TestWithParam<Shape> {
 protected:
  void TearDown() override { engine::Screen::Reset(); }
  // The wheel screen in the window of the start shape, then dragged to the other.
  void Open(const Shape& s) {
    engine::Screen::SetSize(s.startW, s.startH);
    content::RegisterAll();
    ASSERT_TRUE(world.scene().LoadScene(content::kLoadingScene));
    world.Seconds(8.0f);  // loading, the cover's fade, the wheel's entrance
    engine::Screen::SetSize(s.w, s.h);
    world.Seconds(6.0f);  // a new shape may rebuild the stage behind the cover
    ASSERT_NE(brassmoor::GameSelector::instance.get(), nullptr);
  }
  testing_support::TestWorld world;
};

TEST_P(WindowShapesTest, HeaderBankAndWheelStayOnScreen) {
  const Shape s = GetParam();
  ASSERT_NO_FATAL_FAILURE(Open(s));
  for (const char* name : {"title", "scoreDisplay", "buttonSelectFrame"}) {
    engine::GameObject* object = world.scene().Find(name);
    ASSERT_NE(object, nullptr) << name;
    const engine::Rect r = OnScreen(world.scene(), *object);
    ASSERT_GT(r.width, 1.0f) << name << " draws nothing";
    EXPECT_GE(r.x, -1.0f) << name << " cut at the left";
    EXPECT_GE(r.y, -1.0f) << name << " cut at the bottom";
    EXPECT_LE(r.x + r.width, s.w + 1.0f) << name << " cut at the right";
    EXPECT_LE(r.y + r.height, s.h + 1.0f) << name << " cut at the top";
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowShapesTest,
                         ::testing::Values(Shape{1280, 720, 800, 820},  // landscape stage, a little taller than wide
                                           Shape{1280, 720, 1000, 900}, Shape{1280, 720, 2400, 700},
                                           Shape{540, 900, 820, 800},  // portrait stage, a little wider than tall
                                           Shape{540, 900, 400, 900}, Shape{540, 900, 800, 820}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           const Shape& s = info.param;
                           return std::to_string(s.startW) + "x" + std::to_string(s.startH) + "_to_" +
                                  std::to_string(s.w) + "x" + std::to_string(s.h);
                         });

class SelectorShapesTest : public WindowShapesTest {};

TEST_P(SelectorShapesTest, HeaderBarTitleAndWheelStandApart) {
  const Shape s = GetParam();
  ASSERT_NO_FATAL_FAILURE(Open(s));
  engine::Canvas::ForceUpdateCanvases();

  engine::GameObject* header = world.scene().Find("header");
  ASSERT_NE(header, nullptr);
  auto part = [&](engine::GameObject* root, const char* name) -> engine::GameObject* {
    engine::Transform* t = root ? brassmoor::Helpers::GetTransformByName(&root->transform(), name, true, true) : nullptr;
    return t ? &t->gameObject() : nullptr;
  };
  engine::GameObject* selector = &brassmoor::GameSelector::instance->gameObject();
  std::vector<std::pair<std::string, engine::Rect>> boxes;
  for (auto [root, name] : {std::pair{header, "title"}, {header, "scoreDisplay"}, {header, "rewardCounter"},
                            {selector, "chooseTitle"}, {selector, "cylinder"}, {selector, "hint"}}) {
    engine::GameObject* object = part(root, name);
    ASSERT_NE(object, nullptr) << name;
    boxes.emplace_back(name, OnScreen(world.scene(), *object));
  }
  engine::GameObject* bar = world.scene().Find("selectorButtons");
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->activeInHierarchy());
  boxes.emplace_back("selectorButtons", engine::RectTransform::Of(*bar)->worldRect());

  for (const auto& [name, r] : boxes) {
    ASSERT_GT(r.width, 1.0f) << name << " draws nothing";
    EXPECT_GE(r.y, -1.0f) << name << " cut at the bottom";
    EXPECT_LE(r.y + r.height, s.h + 1.0f) << name << " cut at the top";
    if (name == "cylinder" && s.w > s.h) continue;  // the lying reel runs off both sides
    EXPECT_GE(r.x, -1.0f) << name << " cut at the left";
    EXPECT_LE(r.x + r.width, s.w + 1.0f) << name << " cut at the right";
  }
  // A pixel of touching is no overlap.
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const engine::Rect& a = boxes[i].second;
      const engine::Rect& b = boxes[j].second;
      const bool apart = a.x + a.width <= b.x + 1.0f || b.x + b.width <= a.x + 1.0f || a.y + a.height <= b.y + 1.0f ||
                         b.y + b.height <= a.y + 1.0f;
      EXPECT_TRUE(apart) << boxes[i].first << " (" << a.x << "," << a.y << " " << a.width << "x" << a.height
                         << ") overlaps " << boxes[j].first << " (" << b.x << "," << b.y << " " << b.width << "x"
                         << b.height << ")";
    }
}

// Portrait from the narrowest window to the widest before the stage turns, two
// near-square landscape windows, and portrait windows dragged wider and narrower.
INSTANTIATE_TEST_SUITE_P(Shapes, SelectorShapesTest,
                         ::testing::Values(Shape{400, 900, 400, 900}, Shape{540, 900, 540, 900},
                                           Shape{600, 1000, 600, 1000}, Shape{700, 980, 700, 980},
                                           Shape{720, 1280, 720, 1280}, Shape{768, 1024, 768, 1024},
                                           Shape{1000, 800, 1000, 800}, Shape{1024, 768, 1024, 768},
                                           Shape{540, 900, 768, 1024}, Shape{768, 1024, 400, 900}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                           const Shape& s = info.param;
                           const std::string to = std::to_string(s.w) + "x" + std::to_string(s.h);
                           if (s.w == s.startW && s.h == s.startH) return to;
                           return std::to_string(s.startW) + "x" + std::to_string(s.startH) + "_to_" + to;
                         });

}  // namespace
