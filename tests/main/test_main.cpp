// The entry point of every test program: SDL runs on its dummy drivers, so tests
// need no display and no sound card; every test starts and ends with the engine's
// and the game's global state at its defaults.
#include <cstdlib>

#include <gtest/gtest.h>

#include "tests/support/global_state.h"

namespace {

class ResetAroundEachTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { testing_support::ResetGlobalState(); }
  void OnTestEnd(const ::testing::TestInfo&) override { testing_support::ResetGlobalState(); }
};

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ResetAroundEachTest);
  return RUN_ALL_TESTS();
}
