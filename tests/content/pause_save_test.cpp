// Minimising the window is a save point of the running game: the pause reaches
// Data and the stored values are flushed, without waiting for a quit.
#include <gtest/gtest.h>

#include "content/content.h"
#include "content/scenes.h"
#include "core/data.h"
#include "engine/app/screen.h"
#include "tests/support/test_world.h"

namespace {

TEST(PauseSaveTest, MinimisingTheWindowSavesAndRestoringArmsTheNextSave) {
  engine::Screen::SetSize(1280, 720);
  testing_support::TestWorld world;
  content::RegisterAll();
  ASSERT_TRUE(world.scene().LoadScene(content::kLoadingScene));
  world.Seconds(6.0f);
  ASSERT_NE(brassmoor::Data::instance.get(), nullptr);

  const int before = world.store().saveCount;
  world.backend().SetPaused(true);  // the window is minimised
  world.Frames(2);
  EXPECT_GT(world.store().saveCount, before);

  world.backend().SetPaused(false);
  world.Frames(2);
  const int afterFirst = world.store().saveCount;
  world.backend().SetPaused(true);  // and minimised again: saved again
  world.Frames(2);
  EXPECT_GT(world.store().saveCount, afterFirst);
  engine::Screen::Reset();
}

}  // namespace
