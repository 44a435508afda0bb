// The component life cycle, handles, delayed calls and routines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

// Follows components through waking, enabling, starting, updating and destruction, and checks
// delayed calls and routines against the frame count. Recorder appends each callback to this
// shared list, which the tests compare with the expected order, while Timed notes the frame in
// which its handler or routine step ran. Nothing advances until a test runs frames on its
// TestWorld, so checks made before a frame show what happens at once and checks after it show what
// was deferred.
std::vector<std::string> events;

class Recorder : public engine::Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  void Awake() override { events.push_back(tag_ + ".Awake"); }
  void OnEnable() override { events.push_back(tag_ + ".OnEnable"); }
  void Start() override { events.push_back(tag_ + ".Start"); }
  // Counted rather than logged, so that frames do not bury the life cycle events the tests read
  // with back().
  void Update() override { ++updates; }
  void OnDisable() override { events.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { events.push_back(tag_ + ".OnDestroy"); }
  int updates = 0;

 private:
  std::string tag_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  // The list outlives each test, and a world torn down after a test body still adds OnDestroy
  // lines to it.
  void SetUp() override { events.clear(); }
  TestWorld world;
};

TEST_F(LifecycleTest, TreeWakesCompletelyBeforeAnyEnable) {
  {
    // While the scope is open, added components do not wake. Closing it at the end of the block
    // wakes the whole tree, parent first, and only then enables it.
    engine::Scene::BuildScope scope(world.scene());
    auto* root = world.scene().CreateObject("root");
    root->AddComponent<Recorder>("a");
    auto* child = world.scene().CreateObject("child", &root->transform());
    child->AddComponent<Recorder>("b");
    EXPECT_TRUE(events.empty());
  }
  EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
  world.Frame();
  EXPECT_EQ(events.back(), "b.Start");
}

TEST_F(LifecycleTest, StartRunsBeforeFirstUpdateAndInactiveObjectsDoNotUpdate) {
  auto* go = world.scene().CreateObject("go");
  auto* r = go->AddComponent<Recorder>("a");
  world.Frames(2);
  // Start takes no frame of its own: two frames give two updates.
  EXPECT_EQ(r->updates, 2);
  go->SetActive(false);
  // SetActive calls OnDisable directly; no frame has run in between.
  EXPECT_EQ(events.back(), "a.OnDisable");
  world.Frames(2);
  EXPECT_EQ(r->updates, 2);
  go->SetActive(true);
  EXPECT_EQ(events.back(), "a.OnEnable");
}

// The order written beside Component's virtuals.
TEST_F(LifecycleTest, TheDocumentedOrderFromAwakeToTeardown) {
  using Events = std::vector<std::string>;
  auto* go = world.scene().CreateObject("go");
  // Switched off before the component is added, so that Awake can be told apart from OnEnable.
  go->SetActive(false);
  go->AddComponent<Recorder>("a");
  EXPECT_EQ(events, (Events{"a.Awake"})) << "an inactive object's component wakes, but is not enabled";
  go->SetActive(true);
  world.Frame();
  EXPECT_EQ(events, (Events{"a.Awake", "a.OnEnable", "a.Start"}));

  events.clear();
  world.scene().Destroy(go);
  EXPECT_TRUE(events.empty()) << "destroying waits for the end of the frame";
  world.Frame();
  EXPECT_EQ(events, (Events{"a.OnDisable", "a.OnDestroy"}));
}

// Uses no fixture, because the world has to die inside the test body for its last events to be
// checked.
TEST(LifecycleTeardown, TheSceneTornDownGivesOnDestroyWithoutOnDisable) {
  events.clear();
  {
    TestWorld world;
    world.scene().CreateObject("kept")->AddComponent<Recorder>("b");
    world.Frame();
    // Drops the start-up events, leaving only what the teardown adds.
    events.clear();
  }
  EXPECT_EQ(events, (std::vector<std::string>{"b.OnDestroy"}));
}

TEST_F(LifecycleTest, RefReadsEmptyAfterDestroyAtEndOfFrame) {
  auto* go = world.scene().CreateObject("go");
  auto* r = go->AddComponent<Recorder>("a");
  engine::Ref<Recorder> ref(r);
  engine::Ref<engine::GameObject> goRef(go);
  world.scene().Destroy(go);
  EXPECT_TRUE(ref);  // deferred to the end of the frame
  world.Frame();
  // The raw pointers dangle from here on, so only the handles and the event list are read.
  EXPECT_FALSE(ref);
  EXPECT_FALSE(goRef);
  EXPECT_EQ(events.back(), "a.OnDestroy");
}

class Timed : public engine::Component {
 public:
  void Awake() override {
    // Invoke and SendMessage reach the handler by this name, so it has to be registered before
    // either is used.
    RegisterMethod("Ping", [this](const std::string&) { pings.push_back(engine::Time::frameCount); });
  }
  // Runs up to its first co_await inside StartCoroutine, so the first entry is the frame of the
  // call.
  engine::Routine Steps() {
    steps.push_back(engine::Time::frameCount);
    co_await engine::NextFrame{};
    steps.push_back(engine::Time::frameCount);
    co_await engine::WaitSeconds{1.0f};
    steps.push_back(engine::Time::frameCount);
  }
  std::vector<int> pings;
  std::vector<int> steps;
};

TEST_F(LifecycleTest, DelayedCallsAndRoutinesFollowFrameTime) {
  auto* t = world.scene().CreateObject("t")->AddComponent<Timed>();
  world.Frame();  // frame 1, time 0
  t->Invoke("Ping", 0.5f);
  t->StartCoroutine(t->Steps(), "Steps");
  EXPECT_EQ(t->steps, (std::vector<int>{1}));
  world.Frame();  // frame 2
  EXPECT_EQ(t->steps, (std::vector<int>{1, 2}));
  world.Seconds(1.0f);
  ASSERT_EQ(t->pings.size(), 1u);
  EXPECT_EQ(t->pings[0], 1 + 15);  // 0.5 s at 30 fps
  // The one second wait began in frame 2, so at 30 fps the third step falls due about frame 32.
  EXPECT_EQ(t->steps.size(), 3u);
  EXPECT_FALSE(t->IsRunning("Steps"));
}

TEST_F(LifecycleTest, RoutineStopsWithDeactivation) {
  auto* go = world.scene().CreateObject("t");
  auto* t = go->AddComponent<Timed>();
  world.Frame();
  t->StartCoroutine(t->Steps(), "Steps");
  go->SetActive(false);
  world.Frames(40);
  // Forty frames would have been enough for all three steps, so a count of one shows the routine
  // was cut off, not finished.
  EXPECT_EQ(t->steps.size(), 1u);
  EXPECT_FALSE(t->IsRunning("Steps"));
}

// The frame's walks skip what rests (an inactive object, a disabled
// component, no delayed calls): each way back is noticed, also after the
// scene's list closed the gaps of destroyed components.
TEST_F(LifecycleTest, WhatRestedForFramesRunsAgainEachWayBack) {
  auto* parent = world.scene().CreateObject("parent");
  // Only the parent is switched off later, so the child has to rest and return through its
  // ancestor's state.
  auto* child = world.scene().CreateObject("child", &parent->transform());
  auto* underParent = child->AddComponent<Recorder>("a");
  auto* disabled = world.scene().CreateObject("b")->AddComponent<Recorder>("b");
  auto* timed = world.scene().CreateObject("t")->AddComponent<Timed>();
  std::vector<engine::GameObject*> doomed;
  for (int i = 0; i < 5; ++i) doomed.push_back(world.scene().CreateObject("doomed"));
  for (engine::GameObject* go : doomed) go->AddComponent<Recorder>("d");
  world.Frame();
  parent->SetActive(false);
  disabled->SetEnabled(false);
  world.Frames(3);
  // Destroyed while the others rest, so the list is compacted before they come back.
  for (engine::GameObject* go : doomed) world.scene().Destroy(go);
  world.Frames(3);  // rested, and the list's gaps closed
  // The single update is from the frame before the rest; the six frames since added none.
  EXPECT_EQ(underParent->updates, 1);
  EXPECT_EQ(disabled->updates, 1);

  parent->SetActive(true);
  disabled->SetEnabled(true);
  timed->Invoke("Ping", 0.0f);
  world.Frames(2);
  // One update from before plus the two frames just run.
  EXPECT_EQ(underParent->updates, 3);
  EXPECT_EQ(disabled->updates, 3);
  // Two frames passed but the call fired once: Invoke does not repeat.
  EXPECT_EQ(timed->pings.size(), 1u);
  // A delayed call still fires on an inactive object.
  timed->Invoke("Ping", 0.1f);
  timed->gameObject().SetActive(false);
  world.Seconds(0.5f);
  // One ping from before and one now; unlike a routine, a delayed call survives deactivation.
  EXPECT_EQ(timed->pings.size(), 2u);
}

TEST_F(LifecycleTest, SendMessageCallsNamedHandlers) {
  auto* go = world.scene().CreateObject("t");
  auto* t = go->AddComponent<Timed>();
  go->SendMessage("Ping");
  go->SendMessage("Missing");  // silent
  // No frame has run, so SendMessage calls the handler directly.
  EXPECT_EQ(t->pings.size(), 1u);
}

}  // namespace
