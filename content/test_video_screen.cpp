#include "content/test_video_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/app/screen.h"
#include "engine/app/time.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "platform/test_ad_network.h"
#include "rewards/ad_manager.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

// Above the menu canvas and its popups, below the loading overlay (100).
constexpr float kDepth = 90.0f;

// Both anchors are the same point, so the element keeps its given size and pos is an offset from
// that point of the parent. The title, anchored at the frame's top centre with {0, -50}, sits 50
// units below the top edge.
GameObject* Place(engine::Scene& scene, GameObject* parent, const std::string& name, glm::vec2 anchor, glm::vec2 pos,
                  glm::vec2 size) {
  GameObject* go = engine::canvas::Element(scene, parent, name, size);
  RectTransform* rt = RectTransform::Of(*go);
  rt->anchorMin = rt->anchorMax = anchor;
  rt->anchoredPosition = pos;
  return go;
}

engine::Text* Label(GameObject* go, const std::string& text, float size, Color color) {
  auto* t = go->AddComponent<engine::Text>();
  t->text = text;
  t->fontSize = size;
  t->alignment = engine::TextAnchor::MiddleCenter;
  t->color = color;
  return t;
}

}  // namespace

void TestVideoScreen::Awake() {
  // The network may hold the presenter longer than this component lives, so the lambda keeps a Ref
  // and not a bare pointer. If the component is gone, the request is still answered, with false.
  engine::Ref<TestVideoScreen> self(this);
  platform::TestAdNetwork::Current().SetPresenter(
      [self](const platform::TestVideo& video, std::function<void(bool)> done) {
        if (TestVideoScreen* s = self.get())
          s->Present(video.network, video.seconds, std::move(done));
        else
          done(false);
      });
}

void TestVideoScreen::OnDestroy() {
  // A video on screen ends as skipped; the network stops calling a gone screen.
  if (done_) Close();
  platform::TestAdNetwork::Current().SetPresenter({});
}

void TestVideoScreen::Present(const std::string& network, float seconds, std::function<void(bool completed)> done) {
  if (done_) {  // one video at a time: a second is refused at once
    done(false);
    return;
  }
  done_ = std::move(done);
  remaining_ = std::max(0.0f, seconds);
  // No count can be -1, so the ShowCount call below always writes fresh texts, even when the last
  // video stopped at the same number.
  shownSeconds_ = -1;
  std::string type = "video";
  if (const brassmoor::AdManager* ads = brassmoor::AdManager::instance.get())
    type = brassmoor::VideoRewardTypeName(ads->playingType());
  if (engine::Text* t = title.get()) t->text = "<b>Test video \u2013 " + network + " / " + type + "</b>";
  if (GameObject* s = screen.get()) s->SetActive(true);
  engine::Input::CaptureKeys(true);  // nothing beneath hears the keys meanwhile
  ShowCount();
}

// Rounds up, so 4.2 seconds left shows 5, and 0 appears only once nothing is left. The reward text
// therefore shows exactly when Close would report true.
void TestVideoScreen::ShowCount() {
  const int whole = static_cast<int>(std::ceil(remaining_));
  if (whole == shownSeconds_) return;  // the texts change once a second
  shownSeconds_ = whole;
  if (engine::Text* c = countdown.get())
    c->text = whole > 0 ? std::to_string(whole) : "<color=#F0C85A>Reward earned</color>";
  if (engine::Text* c = closeCaption.get()) c->text = whole > 0 ? "Skip video  (Esc)" : "Close  (Esc)";
}

void TestVideoScreen::Update() {
  if (!done_) return;
  // The screen keeps its look on any window: 720 canvas units on the short side.
  if (auto* canvas = gameObject().GetComponent<engine::Canvas>()) {
    const float side = static_cast<float>(std::min(engine::Screen::width(), engine::Screen::height()));
    // 1080 pixels on the short side give a scale of 1.5, and 300 would give 0.42 but is held at
    // 0.5. A window with no size keeps the last scale.
    if (side > 0.0f) canvas->scaleFactor = std::clamp(side / 720.0f, 0.5f, 3.0f);
  }
  // Counts down before Escape is checked, so a key released in the frame that reaches zero still
  // earns the reward.
  remaining_ = std::max(0.0f, remaining_ - engine::Time::deltaTime);
  ShowCount();
  if (engine::Input::RawKey(engine::KeyCode::Escape).up) Close();
}

// Safe to call with no video running. The outcome depends on the time left alone: with 0.5 seconds
// remaining it reports false, at zero true, whichever way the screen was closed.
void TestVideoScreen::Close() {
  if (!done_) return;
  auto done = std::move(done_);
  // A moved-from std::function has no guaranteed state, so it is cleared explicitly; done_ being
  // empty is what lets the next video in.
  done_ = nullptr;
  if (GameObject* s = screen.get()) s->SetActive(false);
  engine::Input::CaptureKeys(false);
  engine::Input::TakeKey(engine::KeyCode::Escape);  // the closing key stops here
  // Comes last because the callback may ask for another video at once. By then the screen is
  // hidden and the keys are released, so none of this cleanup can undo the new video's setup.
  done(remaining_ <= 0.0f);
}

void BuildTestVideoScreen(engine::Scene& scene) {
  GameObject* root = scene.CreateObject("TestVideoCanvas");
  root->AddComponent<engine::Canvas>()->depth = kDepth;
  // The component sits on the root, not on the panel that gets hidden, so it can take requests
  // while nothing is shown.
  auto* screenComponent = root->AddComponent<TestVideoScreen>();

  GameObject* screen = engine::canvas::Element(scene, root, "TestVideo");
  RectTransform::Of(*screen)->Stretch();
  screen->AddComponent<engine::Image>()->color = Color(0.02f, 0.03f, 0.03f, 0.94f);  // blocks what is beneath
  screenComponent->screen = screen;

  GameObject* frame = Place(scene, screen, "frame", {0.5f, 0.5f}, {0, 0}, {780, 440});
  frame->AddComponent<engine::Image>()->color = Color::FromBytes(20, 24, 30);
  screenComponent->title =
      Label(Place(scene, frame, "txt_title", {0.5f, 1.0f}, {0, -50}, {740, 60}), "", 30.0f, Color::FromBytes(238, 244, 239));
  screenComponent->countdown =
      Label(Place(scene, frame, "txt_countdown", {0.5f, 0.5f}, {0, 30}, {740, 110}), "", 84.0f, Color::White());
  Label(Place(scene, frame, "txt_note", {0.5f, 0.5f}, {0, -70}, {740, 60}),
        "A stand-in for a rewarded video.\nWatch to the end to earn the reward.", 20.0f,
        Color::FromBytes(170, 196, 180));

  GameObject* close = Place(scene, frame, "CloseVideoButton", {0.5f, 0.0f}, {0, 56}, {300, 60});
  close->AddComponent<engine::Image>()->color = Color::FromBytes(214, 168, 58);
  auto* button = close->AddComponent<engine::Button>();
  engine::Ref<TestVideoScreen> self(screenComponent);
  button->onClick.AddListener(
      [self] {
        if (self) self->Close();
      },
      screenComponent);
  GameObject* caption = engine::canvas::Element(scene, close, "txt");
  RectTransform::Of(*caption)->Stretch();
  screenComponent->closeCaption = Label(caption, "Close", 26.0f, Color::FromBytes(28, 30, 20));
  // Hides only the panel; Present switches it on again.
  screen->SetActive(false);
}

}  // namespace content
