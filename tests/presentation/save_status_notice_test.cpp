// The notice that progress is not being saved: once when saving stops working,
// once when it works again, never one per save.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/scene.h"
#include "engine/storage/settings_store.h"
#include "engine/text/text_mesh.h"
#include "presentation/save_status_notice.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::SaveStatusNotice;

// Runs the notice against a settings store whose saving state can be flipped during a test. The
// store is installed before the notice is made, because making it already runs a frame. After that
// the test flips the flag, lets time pass, and checks the panel and its two texts: a notice
// follows a change of state, not the state itself.
class SwitchableStore : public engine::MemorySettingsStore {
 public:
  bool ok = true;
  bool saving() const override { return ok; }
};

class SaveNotice : public ::testing::Test {
 protected:
  SaveStatusNotice* Make() {
    engine::Scene& scene = world.scene();
    engine::GameObject* root = scene.CreateObject("SaveNotice");
    engine::GameObject* panel = scene.CreateObject("panel", &root->transform());
    auto* notice = root->AddComponent<SaveStatusNotice>();
    // The parts are wired by hand before the first frame, in which the notice may already have to
    // show itself.
    notice->panel = panel;
    notice->txt = scene.CreateObject("txt", &panel->transform())->AddComponent<engine::TextMesh>();
    notice->infoTxt = scene.CreateObject("infoTxt", &panel->transform())->AddComponent<engine::TextMesh>();
    world.Frame();
    return notice;
  }
  bool Shown(const SaveStatusNotice& n) const { return n.panel->activeSelf(); }
  testing_support::TestWorld world;
};

TEST_F(SaveNotice, ToldOnceWhenSavingStopsAndOnceWhenItWorksAgain) {
  auto store = std::make_shared<SwitchableStore>();
  engine::SettingsStore::Use(store);
  SaveStatusNotice* notice = Make();
  EXPECT_FALSE(Shown(*notice));

  store->ok = false;
  world.Frame();
  ASSERT_TRUE(Shown(*notice));
  EXPECT_EQ(notice->txt->text, SaveStatusNotice::kNotSaving);
  EXPECT_TRUE(notice->infoTxt->gameObject().activeSelf());
  // Half a second beyond the show time, so that frame rounding cannot leave the panel up.
  world.Seconds(notice->showTime + 0.5f);
  EXPECT_FALSE(Shown(*notice));
  world.Seconds(20.0f);  // saves go on failing: no second notice
  EXPECT_FALSE(Shown(*notice));

  store->ok = true;
  world.Frame();
  ASSERT_TRUE(Shown(*notice));
  EXPECT_EQ(notice->txt->text, SaveStatusNotice::kSavingAgain);
  // The second line belongs to the bad news only; it was switched on above and has to be switched
  // off again here.
  EXPECT_FALSE(notice->infoTxt->gameObject().activeSelf());
  world.Seconds(notice->showTime + 0.5f);
  EXPECT_FALSE(Shown(*notice));
}

TEST_F(SaveNotice, AStoreKeptInMemoryInPlaceOfItsFileIsToldAtTheStart) {
  // The flag marks a memory store that stands in for a file, so it reports as not saving from the
  // start and the first frame already shows the notice.
  engine::SettingsStore::Use(std::make_shared<engine::MemorySettingsStore>(true));
  SaveStatusNotice* notice = Make();
  EXPECT_TRUE(Shown(*notice));
  EXPECT_EQ(notice->txt->text, SaveStatusNotice::kNotSaving);
}

}  // namespace
