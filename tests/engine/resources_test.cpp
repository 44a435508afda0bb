// The resource registry: moulds built with the whole life cycle, sprite sheets
// and sound folders made once on first use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/log.h"
#include "engine/app/resources.h"
#include "tests/support/test_world.h"
#include "tests/support/log_capture.h"

namespace {

using engine::Resources;
using testing_support::TestWorld;

// Checks the resource registry through a small recording component: every Part appends its
// object's name and the call it received to the shared events list, so a test can compare the
// exact start-up order of a whole tree. The fixture clears that list and registers a two-object
// mould before each test. Tests then load by path and instantiate, or count how often a registered
// maker runs.
std::vector<std::string> events;

class Part : public engine::Component {
 public:
  void Awake() override { events.push_back(name() + ".Awake"); }
  void OnEnable() override { events.push_back(name() + ".OnEnable"); }
};

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    events.clear();
    // The maker hangs the root under the parent it is given and returns the root, which is what
    // Instantiate hands back. Neither Part may wake as it is added here, or root.OnEnable would be
    // recorded before child.Awake.
    Resources::RegisterMould("Moulds/test", [](engine::Scene& scene, engine::Transform* parent) {
      auto* root = scene.CreateObject("root", parent);
      root->AddComponent<Part>();
      auto* child = scene.CreateObject("child", &root->transform());
      child->AddComponent<Part>();
      return root;
    });
  }
  TestWorld world;
  testing_support::LogCapture quiet;
};

TEST_F(ResourcesTest, InstantiateWakesTheWholeTreeBeforeEnablingIt) {
  auto* holder = world.scene().CreateObject("holder");
  auto* root = Resources::Instantiate(Resources::Load("Moulds/test"), &holder->transform());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->transform().parent(), &holder->transform());
  EXPECT_EQ(events, (std::vector<std::string>{"root.Awake", "child.Awake", "root.OnEnable", "child.OnEnable"}));

  // Under an inactive parent the tree wakes but is not enabled.
  events.clear();
  // The first tree still hangs under holder and goes inactive with it, but Part records no
  // disabling, so the list holds only the second tree's calls.
  holder->SetActive(false);
  Resources::Instantiate(Resources::Load("Moulds/test"), &holder->transform());
  EXPECT_EQ(events, (std::vector<std::string>{"root.Awake", "child.Awake"}));
}

TEST_F(ResourcesTest, UnknownPathsLoadAsNothing) {
  EXPECT_EQ(Resources::Load("Moulds/none"), nullptr);
  // The null from Load goes straight into Instantiate, so the two calls can be chained without a
  // check between them.
  EXPECT_EQ(Resources::Instantiate(Resources::Load("Moulds/none")), nullptr);
  EXPECT_EQ(Resources::LoadSpriteSheet("SpriteSheets/none"), nullptr);
  EXPECT_TRUE(Resources::LoadAllClips("None").empty());
  // Here the path is known but its maker builds nothing, and the result is still null.
  Resources::RegisterMould("Moulds/empty", [](engine::Scene&, engine::Transform*) { return nullptr; });
  EXPECT_EQ(Resources::Instantiate(Resources::Load("Moulds/empty")), nullptr);
}

TEST_F(ResourcesTest, SheetsAndFoldersAreMadeOnceUntilRegisteredAgain) {
  int sheetsMade = 0;
  Resources::RegisterSpriteSheet("SpriteSheets/buttons", [&] {
    ++sheetsMade;
    engine::SpriteSheet sheet;
    for (const char* name : {"selectFrame", "Jacks or Better"}) {
      sheet.sprites.push_back(std::make_shared<engine::Sprite>());
      sheet.sprites.back()->name = name;
    }
    return sheet;
  });
  int foldersMade = 0;
  Resources::RegisterClips("Audio", [&] {
    ++foldersMade;
    return std::vector<std::shared_ptr<engine::AudioClip>>{
        std::make_shared<engine::AudioClip>("a", 8000, 1, std::vector<int16_t>(80)),
        std::make_shared<engine::AudioClip>("b", 8000, 1, std::vector<int16_t>(80))};
  });
  EXPECT_EQ(sheetsMade, 0);  // nothing is made before it is asked for
  const auto sheet = Resources::LoadSpriteSheet("SpriteSheets/buttons");
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(sheet->Find("Jacks or Better"), sheet->sprites[1]);
  // Shared pointers compare by address, so a second sheet with equal contents would fail here.
  EXPECT_EQ(Resources::LoadSpriteSheet("SpriteSheets/buttons"), sheet);
  EXPECT_EQ(sheetsMade, 1);
  EXPECT_EQ(sheet->Find("missing"), nullptr);

  const auto clips = Resources::LoadAllClips("Audio");
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[1]->name(), "b");
  EXPECT_EQ(Resources::LoadAllClips("Audio")[0], clips[0]);
  EXPECT_EQ(foldersMade, 1);

  // Registering the path again drops the sheet made before: the next load runs the new maker,
  // taking the count from 1 to 2, and returns an empty sheet rather than null.
  Resources::RegisterSpriteSheet("SpriteSheets/buttons", [&] {
    ++sheetsMade;
    return engine::SpriteSheet{};
  });
  EXPECT_TRUE(Resources::LoadSpriteSheet("SpriteSheets/buttons")->sprites.empty());
  EXPECT_EQ(sheetsMade, 2);
}

}  // namespace
