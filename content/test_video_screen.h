#pragma once
// The screen of a test video from the local test ad network: it stands above
// every popup, blocks the stage and the popups beneath, and takes the keys
// while it shows. It shows "Test video – <network> / <reward type>", counts
// down, and has a close button that is always there; closing after the
// countdown completes the view, before it skips it. Escape closes it too.
// There is no real video, audio or tracking behind it.
#include <functional>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace content {

class TestVideoScreen : public engine::Component {
 public:
  engine::Ref<engine::GameObject> screen;  // the part shown while a video plays
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> countdown;
  engine::Ref<engine::Text> closeCaption;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Plays a test video; `done(completed)` is called once when it is closed.
  void Present(const std::string& network, float seconds, std::function<void(bool completed)> done);
  void Close();
  bool showing() const { return static_cast<bool>(done_); }
  float remaining() const { return remaining_; }

 private:
  void ShowCount();
  std::function<void(bool)> done_;
  float remaining_ = 0.0f;
  int shownSeconds_ = -1;
};

// The canvas of the test-video screen, above the menu canvas; it installs
// itself as the test network's video screen.
void BuildTestVideoScreen(engine::Scene& scene);

}  // namespace content
