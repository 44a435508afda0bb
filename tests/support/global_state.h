#pragma once
// One reset of every piece of global engine and game state, so each test starts
// from the program's defaults whatever the test before it changed.
//
// Runs before and after every test (tests/main/test_main.cpp) and when a
// TestWorld is made and torn down. A fixture never resets a global by hand: what
// it sets, this puts back. A new global (a manager's `instance`, a static
// registry, a setting) gets its line in ResetGlobalState.
namespace testing_support {

void ResetGlobalState();

// Resets when made and again when destroyed: the first member of TestWorld, so
// the world's own set-up (its backend's mixer, its store) comes after the reset
// and its tear-down before the last one.
class GlobalStateReset {
 public:
  GlobalStateReset() { ResetGlobalState(); }
  ~GlobalStateReset() { ResetGlobalState(); }
  GlobalStateReset(const GlobalStateReset&) = delete;
  GlobalStateReset& operator=(const GlobalStateReset&) = delete;
};

}  // namespace testing_support
