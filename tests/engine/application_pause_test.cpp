// The application's pause and quit points: a minimised or hidden window pauses
// the game (OnApplicationPause), shown again it resumes; a quit signal ends the
// frame loop through the normal quit.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <csignal>
#include <cstdlib>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/scene/frame_loop.h"
#include "engine/sdl/sdl_backend.h"
#include "tests/support/test_world.h"

namespace {

// Keeps every pause value in order instead of the latest one, so a repeated or missing call shows
// up in the comparison.
class PauseRecorder : public engine::Component {
 public:
  void OnApplicationPause(bool paused) override { calls.push_back(paused); }
  void OnApplicationQuit() override { ++quits; }
  std::vector<bool> calls;
  int quits = 0;
};

TEST(ApplicationPauseTest, TheFrameLoopTellsComponentsOncePerPauseChange) {
  testing_support::TestWorld world;
  auto* r = world.scene().CreateObject("r")->AddComponent<PauseRecorder>();
  // The unpaused state at the start is not reported as a change.
  world.Frames(2);
  EXPECT_TRUE(r->calls.empty());
  world.backend().SetPaused(true);
  // Three paused frames give one call: the loop reports the change of state, not the state in each
  // frame.
  world.Frames(3);
  EXPECT_EQ(r->calls, (std::vector<bool>{true}));
  world.backend().SetPaused(false);
  world.Frames(2);
  EXPECT_EQ(r->calls, (std::vector<bool>{true, false}));
}

TEST(ApplicationPauseTest, AQuitSignalEndsTheLoopThroughTheQuit) {
  testing_support::TestWorld world;
  auto* r = world.scene().CreateObject("r")->AddComponent<PauseRecorder>();
  // Must come before the raise, because the default action of SIGHUP ends the whole process.
  engine::Application::InstallQuitSignals();
  engine::HeadlessBackend backend;
  engine::FrameLoop loop(world.scene(), backend);
  // raise returns only after the handler has run, so the quit is already requested when the loop
  // starts.
  std::raise(SIGHUP);
  // The result is 1 against an argument of 1000, so the signal ended the loop and not the limit.
  EXPECT_EQ(loop.Run(1000), 1);
  EXPECT_EQ(r->quits, 1);
  EXPECT_EQ(engine::Application::quitSignal(), SIGHUP);
  // The quit request and the signal handlers belong to the process, not to this world, and would
  // otherwise carry over into later tests.
  engine::Application::ResetQuit();
  for (int s : {SIGTERM, SIGINT, SIGHUP}) std::signal(s, SIG_DFL);
}

// The window backend under SDL's dummy driver: window events as the desktop sends them.
TEST(ApplicationPauseTest, MinimisingOrHidingTheWindowPausesAndRestoringResumes) {
  // The last argument 0 keeps a driver already set in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::SdlBackend window;
  if (!window.Open("test", 160, 120)) GTEST_SKIP() << "no SDL video";
  // Pushing only queues the event; the window's paused state follows when PumpEvents reads it.
  auto send = [](Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
  };
  // The expected values alternate, so each event has to change the state and none passes on what
  // the previous one left behind.
  const struct {
    Uint8 event;
    bool paused;
  } cases[] = {{SDL_WINDOWEVENT_MINIMIZED, true}, {SDL_WINDOWEVENT_RESTORED, false}, {SDL_WINDOWEVENT_HIDDEN, true},
               {SDL_WINDOWEVENT_SHOWN, false},    {SDL_WINDOWEVENT_MINIMIZED, true}, {SDL_WINDOWEVENT_MAXIMIZED, false}};
  for (const auto& c : cases) {
    send(c.event);
    EXPECT_TRUE(window.PumpEvents());
    EXPECT_EQ(window.paused(), c.paused) << "window event " << int(c.event);
  }
  send(SDL_WINDOWEVENT_CLOSE);
  // False tells the caller to stop; the pause events above return true and let the loop go on.
  EXPECT_FALSE(window.PumpEvents());
  engine::Screen::Reset();
}

}  // namespace
