// Finding nodes and components by name and depth, sorted child lists, renderer
// bounds and the tree-wide setters.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/data.h"
#include "core/helpers.h"
#include "engine/app/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "tests/support/test_world.h"
#include "tests/support/log_capture.h"

namespace {

using brassmoor::Helpers;
using engine::Transform;
using testing_support::TestWorld;

// Builds trees and names the nodes by a key (names repeat, keys do not).
class TreeBuilder {
 public:
  explicit TreeBuilder(engine::Scene& scene) : scene_(scene) {}
  // The parent is looked up by its key, so it has to be added before its children; an unknown key
  // makes at() throw. Without a parent key the node is created with a null parent. The returned
  // transform lets callers change the node in the same statement.
  Transform* Add(const std::string& key, const std::string& name, const std::string& parentKey = {}) {
    Transform* parent = parentKey.empty() ? nullptr : nodes_.at(parentKey);
    Transform* t = &scene_.CreateObject(name, parent)->transform();
    // A key used twice would point to the newer node, and KeyOf would then answer "?" for the
    // older one.
    nodes_[key] = t;
    return t;
  }
  Transform* operator[](const std::string& key) const { return nodes_.at(key); }
  // Searches the map by node, the reverse of its order, which is fine for small trees. A null
  // pointer gives "none" and a node that was not added here gives "?", so a failed expectation
  // prints readable words and not addresses.
  std::string KeyOf(const Transform* t) const {
    for (const auto& [key, node] : nodes_)
      if (node == t) return key;
    return t ? "?" : "none";
  }
  // Keeps the order of the list and its duplicates, which lets the tests compare search order and
  // repeated entries.
  std::vector<std::string> KeysOf(const std::vector<Transform*>& list) const {
    std::vector<std::string> keys;
    for (const Transform* t : list) keys.push_back(KeyOf(t));
    return keys;
  }

 private:
  engine::Scene& scene_;
  // The pointers are not owned. An entry must not be used once its node has been destroyed.
  std::map<std::string, Transform*> nodes_;
};

// root
// ├── panel            P
// │   └── row          R
// │       └── label    Ldeep
// ├── label            L1
// │   └── label        L1c
// ├── speed_1          S1 (inactive)
// │   └── speed_fast   SF
// ├── Speed_2          S2
// ├── ""               E
// └── "button "        B
class NameSearchTest : public ::testing::Test {
 protected:
  // The order of the calls is the order of the siblings, and the expected results rest on it:
  // "panel" comes before the first "label", so Ldeep is met before L1. Moving a line here changes
  // what the searches find first.
  void SetUp() override {
    tree.Add("root", "root");
    tree.Add("P", "panel", "root");
    tree.Add("R", "row", "P");
    tree.Add("Ldeep", "label", "R");
    tree.Add("L1", "label", "root");
    tree.Add("L1c", "label", "L1");
    // Only S1 itself is switched off. SF is added below it later and is inactive through its
    // parent alone, which covers both ways of being inactive.
    tree.Add("S1", "speed_1", "root")->gameObject().SetActive(false);
    tree.Add("SF", "speed_fast", "S1");
    tree.Add("S2", "Speed_2", "root");
    tree.Add("E", "", "root");
    tree.Add("B", "button ", "root");
  }
  // Has to stand before tree, because members are initialised in the order of declaration and tree
  // takes its scene from world.
  TestWorld world;
  TreeBuilder tree{world.scene()};
};

// One search and its answer. With fullName the name must be equal, otherwise it is enough that it
// contains searchName; with searchAll the whole subtree is searched, otherwise just the direct
// children. The expected text is a key of the tree and not a node name, since several nodes are
// called "label".
struct FirstMatchCase {
  const char* searchName;
  bool fullName;
  bool searchAll;
  const char* expected;
};

// The start node is no candidate itself: an empty text is contained in "root" too, yet the first
// match is P. For "label" the search goes root, P, R, Ldeep and stops there, while the search of
// direct children passes over P and finds L1.
TEST_F(NameSearchTest, FirstMatchIsDepthFirstPreOrder) {
  const FirstMatchCase cases[] = {
      // A match deep in an earlier sibling's subtree beats a later direct child.
      {"label", true, true, "Ldeep"},
      {"label", true, false, "L1"},
      {"row", true, false, "none"},
      {"row", true, true, "R"},
      // Inactive nodes and what lies below them are searched too.
      {"speed_1", true, true, "S1"},
      {"speed_fast", true, true, "SF"},
      // Containment with an empty text matches every node; equality only "".
      {"", false, true, "P"},
      {"", true, true, "E"},
      // Case and trailing blanks count.
      {"SPEED_1", true, true, "none"},
      {"Label", false, true, "none"},
      {"button", true, true, "none"},
      {"button", false, true, "B"},
      // Containment at the start, in the middle, at the end.
      {"pan", false, false, "P"},
      {"eed_", false, false, "S1"},
      {"_2", false, false, "S2"},
  };
  for (const auto& c : cases) {
    // Names the row in a failure message. The quotes make an empty name or a trailing blank
    // visible.
    SCOPED_TRACE(std::string("'") + c.searchName + "' full=" + std::to_string(c.fullName) +
                 " all=" + std::to_string(c.searchAll));
    EXPECT_EQ(tree.KeyOf(Helpers::GetTransformByName(tree["root"], c.searchName, c.fullName, c.searchAll)),
              c.expected);
  }
}

struct AllMatchesCase {
  const char* searchName;
  bool fullName;
  bool searchAll;
  std::vector<std::string> expected;
};

// The list and the array version must agree on content and order. "speed" among the direct
// children finds S1 alone, because Speed_2 begins with a capital and SF lies a level deeper;
// "peed" in the whole subtree avoids the capital and finds the three of them.
TEST_F(NameSearchTest, ListAndArrayHoldEveryMatchInPreOrder) {
  const AllMatchesCase cases[] = {
      // A matching node is still descended into.
      {"label", true, true, {"Ldeep", "L1", "L1c"}},
      {"label", true, false, {"L1"}},
      {"speed", false, false, {"S1"}},
      {"peed", false, true, {"S1", "SF", "S2"}},
      {"nothing", false, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.searchName);
    EXPECT_EQ(tree.KeysOf(Helpers::GetTransformListByName(tree["root"], c.searchName, c.fullName, c.searchAll)),
              c.expected);
    EXPECT_EQ(tree.KeysOf(Helpers::GetTransformArrayByName(tree["root"], c.searchName, c.fullName, c.searchAll)),
              c.expected);
  }
}

// The list starts with R, and each of the two calls appends L1, so the result is R, L1, L1.
// Nothing is cleared and duplicates are not filtered, so a caller that reuses a list has to empty
// it first.
TEST_F(NameSearchTest, GivenListKeepsItsEntriesAndGrowsOnEveryCall) {
  std::vector<Transform*> list{tree["R"]};
  auto& result = Helpers::GetTransformListByName(tree["root"], "label", true, false, list);
  // The result is the caller's own list and not a copy.
  EXPECT_EQ(&result, &list);
  Helpers::GetTransformListByName(tree["root"], "label", true, false, list);
  EXPECT_EQ(tree.KeysOf(list), (std::vector<std::string>{"R", "L1", "L1"}));
}

TEST_F(NameSearchTest, NodeWithoutChildrenOrWithoutNodeFindsNothing) {
  Transform* leaf = tree["Ldeep"];
  // An empty text with containment would match any node, so finding nothing shows that the leaf is
  // not compared with itself.
  EXPECT_EQ(Helpers::GetTransformByName(leaf, "", false, true), nullptr);
  EXPECT_TRUE(Helpers::GetTransformListByName(leaf, "", false, true).empty());
  EXPECT_TRUE(Helpers::GetTransformArrayByName(leaf, "", false, true).empty());
  // Holds back what the calls with a null node may log, so that it does not clutter the test
  // output.
  testing_support::LogCapture quiet;
  EXPECT_EQ(Helpers::GetTransformByName(nullptr, "label", true, true), nullptr);
  EXPECT_TRUE(Helpers::GetTransformListByName(nullptr, "label", true, true).empty());
}

// The tag tells apart several components of one type, even two on the same node, so the tests can
// check which were found and in what order.
class Marker : public engine::Component {
 public:
  explicit Marker(std::string tag) : tag(std::move(tag)) {}
  std::string tag;
};
// Sits beside a Marker on one node and must not turn up when Markers are asked for.
class OtherKind : public engine::Component {};

// Turns the found components into plain texts, in the same order. The pointers must not be null.
std::vector<std::string> Tags(const std::vector<Marker*>& list) {
  std::vector<std::string> tags;
  for (const Marker* m : list) tags.push_back(m->tag);
  return tags;
}

// top ─┬─ a ── a1 (inactive, two markers) ── a1x
//      └─ b (marker disabled)
TEST(ComponentsInSubChildren, TakeNodeByNodeDownToTheDepthLimit) {
  TestWorld world;
  engine::Scene& scene = world.scene();
  auto* top = scene.CreateObject("top");
  top->AddComponent<Marker>("top");
  auto* a = scene.CreateObject("a", &top->transform());
  a->AddComponent<OtherKind>();
  a->AddComponent<Marker>("a");
  auto* a1 = scene.CreateObject("a1", &a->transform());
  a1->AddComponent<Marker>("a1");
  a1->AddComponent<Marker>("a1b");
  // An inactive node and a disabled marker still belong to the expected results: the search goes
  // by type and depth, not by state.
  a1->SetActive(false);
  auto* a1x = scene.CreateObject("a1x", &a1->transform());
  a1x->AddComponent<Marker>("a1x");
  auto* b = scene.CreateObject("b", &top->transform());
  b->AddComponent<Marker>("b")->SetEnabled(false);

  Transform* t = &top->transform();
  using List = std::vector<std::string>;
  EXPECT_EQ(Tags(Helpers::GetComponentsInSubChildren<Marker>(t, 0, 99)), (List{"top", "a", "a1", "a1b", "a1x", "b"}));
  // With a start depth of 0 and a limit of 2, a and b are at depth 1 and a1 is at depth 2. a1x
  // would be at depth 3 and is left out, though its parent is taken with both of its markers.
  EXPECT_EQ(Tags(Helpers::GetComponentsInSubChildren<Marker>(t, 0, 2)), (List{"top", "a", "a1", "a1b", "b"}));
  // The children are always taken, whatever the limit.
  EXPECT_EQ(Tags(Helpers::GetComponentsInSubChildren<Marker>(t, 0, 1)), (List{"top", "a", "b"}));
  EXPECT_EQ(Tags(Helpers::GetComponentsInSubChildren<Marker>(t, 0, 0)), (List{"top", "a", "b"}));
  // A given list keeps its entries and does not get t's own components.
  Marker outside("outside");
  // The first entry is a marker on the stack that belongs to no node. It only has to keep its
  // place at the front, and it outlives the list.
  std::vector<Marker*> list{&outside};
  auto& result = Helpers::GetComponentsInSubChildren(t, list, 0, 2);
  EXPECT_EQ(&result, &list);
  EXPECT_EQ(Tags(list), (List{"outside", "a", "a1", "a1b", "b"}));
  // A leaf without a list yields its own components.
  EXPECT_EQ(Tags(Helpers::GetComponentsInSubChildren<Marker>(&a1x->transform(), 0, 99)), (List{"a1x"}));
}

TEST(SortedChildren, ByWorldXAndByName) {
  TestWorld world;
  TreeBuilder tree(world.scene());
  // A mirrored parent: the children's world x runs against their local x.
  tree.Add("row", "row")->localScale = glm::vec3(-1.0f, 1.0f, 1.0f);
  // With the parent's scale of -1 the local positions 1, 3 and 2 become world positions -1, -3 and
  // -2. In ascending order that is three, two, one; a sort by local x would give the reverse. The
  // names b, c and a are chosen so that sorting by name gives yet another order.
  tree.Add("one", "b", "row")->localPosition.x = 1.0f;
  tree.Add("three", "c", "row")->localPosition.x = 3.0f;
  tree.Add("two", "a", "row")->localPosition.x = 2.0f;
  // Inactive children must stay in both sorted lists.
  tree["two"]->gameObject().SetActive(false);

  EXPECT_EQ(tree.KeysOf(Helpers::CreateSortedArrayByPositionX(tree["row"])),
            (std::vector<std::string>{"three", "two", "one"}));
  EXPECT_EQ(tree.KeysOf(Helpers::CreateSortedArrayByName(tree["row"])),
            (std::vector<std::string>{"two", "one", "three"}));
  // The scene's own sibling order is left alone.
  EXPECT_EQ(tree.KeysOf(tree["row"]->children()), (std::vector<std::string>{"one", "three", "two"}));
}

// Reports a fixed box whatever the position of its node, so the expected bounds can be worked out
// from the numbers given to the constructor. The sprite flag lets a test decide whether the
// renderer counts when only sprites are wanted.
class BoxRenderer : public engine::Renderer {
 public:
  BoxRenderer(glm::vec3 center, glm::vec3 extents, bool sprite) : sprite_(sprite) {
    box_.center = center;
    // Extents are half sizes: a centre of 5 with an extent of 1 reaches from 4 to 6.
    box_.extents = extents;
  }
  engine::Bounds bounds() const override { return box_; }
  bool isSprite() const override { return sprite_; }

 private:
  engine::Bounds box_;
  bool sprite_;
};

// Compares the corners axis by axis with a tolerance for rounding, and names the axis (0 to 2 for
// x to z) that differs.
void ExpectBox(const engine::Bounds& b, glm::vec3 min, glm::vec3 max) {
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(b.min()[i], min[i]) << "axis " << i;
    EXPECT_FLOAT_EQ(b.max()[i], max[i]) << "axis " << i;
  }
}

class BoundsTest : public ::testing::Test {
 protected:
  // A null parent is allowed and creates the node without one.
  engine::GameObject* Add(const char* name, engine::GameObject* parent) {
    return world.scene().CreateObject(name, parent ? &parent->transform() : nullptr);
  }
  TestWorld world;
  // Used as extents, it makes each box two units wide on each axis.
  const glm::vec3 one{1.0f};
};

TEST_F(BoundsTest, Combined2DStartsFromTheFirstRendererAndLeavesInactiveNodesOut) {
  // No renderer on the node itself, so nothing may pull the box to the origin.
  auto* root = Add("root", nullptr);
  auto* mesh = Add("mesh", root);
  mesh->AddComponent<BoxRenderer>(glm::vec3(5, 5, 0), one, false);
  auto* sprite = Add("sprite", root);
  sprite->AddComponent<BoxRenderer>(glm::vec3(8, 5, 0), one, true);
  auto* hidden = Add("hidden", root);
  // Lies far to the left, from -21 to -19 in x, so the combined box would clearly change if this
  // inactive node were counted.
  hidden->AddComponent<BoxRenderer>(glm::vec3(-20, 0, 0), one, true);
  hidden->SetActive(false);
  // A disabled renderer on an active node still counts.
  auto* off = Add("off", sprite);
  off->AddComponent<BoxRenderer>(glm::vec3(8, 9, 0), one, true)->SetEnabled(false);

  // The mesh covers x 4 to 6, the sprite x 7 to 9, and the disabled renderer raises the top in y
  // from 6 to 10. Together that gives (4, 4, -1) to (9, 10, 1).
  ExpectBox(Helpers::GetCombinedBounds2D(&root->transform(), false), {4, 4, -1}, {9, 10, 1});
  // With sprites only, the mesh drops out and the left edge moves from 4 to 7.
  ExpectBox(Helpers::GetCombinedBounds2D(&root->transform(), true), {7, 4, -1}, {9, 10, 1});
  // When no renderer qualifies the answer is a zero box at the origin. The same holds when the
  // start node itself is inactive, as in the next check.
  ExpectBox(Helpers::GetCombinedBounds2D(&mesh->transform(), true), {0, 0, 0}, {0, 0, 0});
  ExpectBox(Helpers::GetCombinedBounds2D(&hidden->transform(), false), {0, 0, 0}, {0, 0, 0});
}

// Here there is no choice by kind: mesh and sprite count alike, and inactive nodes are left out.
// The box reaches the origin only once the root gets a renderer there, which moves the lower
// corner from (4, 4, -1) to (-1, -1, -1).
TEST_F(BoundsTest, CombinedGrowsFromAnEmptyBox) {
  auto* root = Add("root", nullptr);
  // Without a single renderer the size is zero, so callers get a usable box and not an error.
  EXPECT_EQ(Helpers::GetCombinedBounds(&root->transform()).size(), glm::vec3(0.0f));
  auto* a = Add("a", root);
  a->AddComponent<BoxRenderer>(glm::vec3(5, 5, 0), one, true);
  auto* b = Add("b", root);
  b->AddComponent<BoxRenderer>(glm::vec3(8, 5, 0), one, false);
  auto* hidden = Add("hidden", root);
  hidden->AddComponent<BoxRenderer>(glm::vec3(-20, 0, 0), one, false);
  hidden->SetActive(false);
  ExpectBox(Helpers::GetCombinedBounds(&root->transform()), {4, 4, -1}, {9, 6, 1});
  root->AddComponent<BoxRenderer>(glm::vec3(0, 0, 0), one, false);
  ExpectBox(Helpers::GetCombinedBounds(&root->transform()), {-1, -1, -1}, {9, 6, 1});
}

TEST(TreeSetters, LayerGoesToChildrenOrToTheWholeSubtree) {
  TestWorld world;
  TreeBuilder tree(world.scene());
  tree.Add("root", "root");
  tree.Add("c1", "c1", "root");
  tree.Add("g1", "g1", "c1");
  tree.Add("c2", "c2", "root");
  // Reads the layer anew at each call, so the same lambda serves before and after the change.
  auto layer = [&](const char* key) { return tree[key]->gameObject().layer; };

  // Without the flag the call reaches the object itself and its direct children. The grandchild g1
  // keeps layer 0.
  Helpers::SetLayerInChildren(&tree["root"]->gameObject(), 5, false);
  EXPECT_EQ((std::vector<int>{layer("root"), layer("c1"), layer("g1"), layer("c2")}), (std::vector<int>{5, 5, 0, 5}));
  Helpers::SetLayerInChildren(&tree["root"]->gameObject(), 7, true);
  EXPECT_EQ((std::vector<int>{layer("root"), layer("c1"), layer("g1"), layer("c2")}), (std::vector<int>{7, 7, 7, 7}));
}

TEST(TreeSetters, ShowNamesWritesOnlyWhileDebugging) {
  TestWorld world;
  TreeBuilder tree(world.scene());
  tree.Add("root", "root");
  tree.Add("child", "child", "root");
  // Has to exist before the first call, so that a line written too early would be caught.
  testing_support::LogCapture log;
  Helpers::ShowNames(tree["root"]);
  // The world starts with isDebug off, so nothing may be written until the test switches it on.
  EXPECT_TRUE(log.lines.empty());
  brassmoor::Data::isDebug = true;
  Helpers::ShowNames(tree["root"]);
  // The depth shows as indentation: the start node has none and its child has two blanks.
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"root", "  child"}));
}

}  // namespace
