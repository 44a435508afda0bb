/*
 * Runs the loading overlay as a small state machine kept in loadScreenType. Start looks up the
 * overlay's parts, begins the scene load and shows the lamps. Update then steps the load and
 * paints its progress until UpdateCounter reports 90 %, when the INIT text takes over. While
 * isStart is set, Hide and orientation announcements do nothing, so GameIsReady has to run before
 * the overlay can be taken down.
 */
#include "core/load_screen.h"

#include <algorithm>
#include <charconv>

#include "core/helpers.h"
#include "engine/app/log.h"
#include "engine/scene/scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "engine/app/time.h"
#include "presentation/screen_orientation_manager.h"

namespace brassmoor {
namespace {

engine::GameObject* Child(engine::GameObject* parent, const std::string& childName) {
  if (!parent) return nullptr;
  engine::Transform* t = parent->transform().Find(childName);
  return t ? &t->gameObject() : nullptr;
}

// A lamp's number is its object name in decimal; -1 for any other name.
int LampNumber(const std::string& text) {
  int value = -1;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it can't use, so ptr must have reached the end: "7"
  // gives 7, but "7a" gives -1. "-2" parses and is refused by the sign test.
  return (ec == std::errc() && ptr == end && value >= 0) ? value : -1;
}

}  // namespace

void LoadScreen::Awake() {
  instance = this;
  showTime = engine::Time::realtimeSinceStartup;
  // The orientation manager announces turns through this overlay.
  ScreenOrientationManager::UseLoadingOverlay(
      this,
      [this](const std::string& header, const std::string& info) {
        Show(header, info, false, LoadScreenType::SCREEN_ORIENTATION);
      },
      [this] { Hide(); });
}

void LoadScreen::OnDestroy() {
  // Another screen may have taken over the pointer since; only its current holder clears it.
  if (instance == this) instance = nullptr;
}

void LoadScreen::FindParts() {
  container = Child(&gameObject(), "container");
  counterContainer = Child(container.get(), "counter");
  if (engine::GameObject* header = Child(container.get(), "txt_header"))
    txt_header = header->GetComponent<engine::RichTextMesh>();
  if (engine::GameObject* info = Child(container.get(), "txt_info"))
    txt_info = info->GetComponent<engine::RichTextMesh>();
  counterList.clear();
  if (engine::GameObject* counter = counterContainer.get()) {
    // One slot per child, so ten lamps need the names 0 to 9. The slot of a missing number stays
    // empty, which the painting loops test for.
    counterList.resize(static_cast<size_t>(counter->transform().childCount()));
    for (engine::Transform* lamp : counter->transform().children()) {
      const int number = LampNumber(lamp->name());
      if (number < 0 || number >= static_cast<int>(counterList.size())) {
        engine::Log::Warning(name() + " LoadScreen: lamp " + lamp->name() + " has no usable number");
        continue;
      }
      counterList[static_cast<size_t>(number)] = lamp->gameObject().GetComponent<engine::SpriteRenderer>();
    }
  }
  // The scene's own lamps supply the two colours, lamp 0 the lit one and lamp 1 the unlit one, so
  // they must be read before any repainting.
  if (!counterList.empty() && counterList[0]) counterOnColor = counterList[0]->color;
  if (counterList.size() > 1 && counterList[1]) counterOffColor = counterList[1]->color;
}

void LoadScreen::Start() {
  isStart = true;
  // Must come before Show, which skips parts that have not been found.
  FindParts();
  LoadScene(kMainScene);
  Show("Welcome!", "Loading Game...", true, LoadScreenType::LOADING);
}

void LoadScreen::Update() {
  // Stepping does not depend on the state: the rest of the load goes on after the text has
  // switched to INIT.
  if (sceneLoader && !sceneLoader->isDone()) sceneLoader->Step();
  if (loadScreenType == LoadScreenType::LOADING) {
    const float progress = sceneLoader ? sceneLoader->progress() : 1.0f;
    if (UpdateCounter(progress)) Show("Welcome!", "Initializing Game...", false, LoadScreenType::INIT);
  }
}

void LoadScreen::Show(const std::optional<std::string>& headerText, const std::optional<std::string>& infoText,
                      bool showCounter, LoadScreenType type) {
  if (type == LoadScreenType::SCREEN_ORIENTATION && isStart) return;
  loadScreenType = type;
  if (engine::GameObject* c = container.get()) c->SetActive(true);
  SetText(headerText, infoText);
  if (engine::GameObject* counter = counterContainer.get()) {
    counter->SetActive(showCounter);
    if (showCounter) ResetCounter();
  }
}

void LoadScreen::Hide() {
  if (loadScreenType == LoadScreenType::NOTHING || isStart) return;
  if (engine::GameObject* c = container.get()) c->SetActive(false);
  loadScreenType = LoadScreenType::NOTHING;
}

void LoadScreen::SetText(const std::optional<std::string>& headerText, const std::optional<std::string>& infoText) {
  auto apply = [](engine::RichTextMesh* line, const std::optional<std::string>& text) {
    if (!line) return;
    // An empty string still shows its line; an absent one hides it and leaves the old text in
    // place.
    line->gameObject().SetActive(text.has_value());
    if (text) line->text = *text;
  };
  apply(txt_header.get(), headerText);
  apply(txt_info.get(), infoText);
}

bool LoadScreen::UpdateCounter(float counterValue) {
  const int lamps = static_cast<int>(counterList.size());
  // A lamp stands for one tenth, rounded down: 0.35 gives 3.5, so lamps 0 to 2 light up. The clamp
  // keeps the count inside a row shorter than ten.
  const int lit = static_cast<int>(std::clamp(counterValue * 10.0f, 0.0f, static_cast<float>(lamps)));
  for (int i = 0; i < lamps; ++i)
    if (engine::SpriteRenderer* lamp = counterList[static_cast<size_t>(i)].get())
      lamp->color = i < lit ? counterOnColor : counterOffColor;
  return counterValue >= 0.9f;
}

void LoadScreen::ResetCounter() {
  for (auto& lamp : counterList)
    if (lamp) lamp->color = counterOffColor;
}

void LoadScreen::LoadScene(const std::string& sceneName) {
  sceneLoader = std::make_unique<SceneLoad>(gameObject().scene(), sceneName);
}

void LoadScreen::ShowTime(const std::string& txt) const {
  engine::Log::Info(name() + " ################################## " + txt + " ... time = " +
                    std::to_string(engine::Time::realtimeSinceStartup - showTime));
}

}  // namespace brassmoor
