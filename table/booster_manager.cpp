/*
 * Keeps the active booster, its on state and its count in step across three places: the fields,
 * the stashbook and the table's button. Messages drive almost everything: a new orientation looks
 * the button up again, the bet manager's set-up loads the stored state, and later messages switch,
 * count down or flash the booster. Changes are written to the stashbook as they are made, so the
 * fields can be rebuilt from it at the next load. The active index must be set before value or
 * count, because both setters use it to pick the colour and the storage key.
 */
#include "table/booster_manager.h"

#include "core/audio_manager.h"
#include "core/data.h"
#include "core/helpers.h"
#include "core/post_man.h"
#include "engine/app/log.h"
#include "engine/app/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/text/text_mesh.h"
#include "menus/toggle_button.h"
#include "menus/toggle_color.h"

namespace brassmoor {

namespace {

// Without a post man the message is dropped, so the state changes below work with nobody
// listening.
void Queue(const std::string& key) {
  if (PostMan::instance) PostMan::instance->SendMessage(key);
}
void Queue(const std::string& key, int value) {
  if (PostMan::instance) PostMan::instance->SendMessage(key, value);
}
void Queue(const std::string& key, int value, const std::string& text) {
  if (PostMan::instance) PostMan::instance->SendMessage(key, value, text);
}

}  // namespace

void BoosterManager::Awake() {
  instance = this;
  RoundStakes::UseBooster(this, this);
}

// The colours are loaded before registering, so the first message handled already finds them
// filled in.
void BoosterManager::Start() {
  LoadColors();
  if (PostMan::instance) PostMan::instance->Register(this);
}

// Clears the pointer only when it still names this object; a manager that woke later keeps its
// place.
void BoosterManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// The value is -1 until Init has run, and the second test turns that into the neutral factor 1 as
// well.
int BoosterManager::GetBoosterValue() const { return isOn && boosterValue > 0 ? boosterValue : 1; }

// A stored index outside the list falls back to 0, so Init can pass the result on without a
// further check.
int BoosterManager::GetActiveBoosterIndex() const {
  const int index = Data::instance ? Data::instance->LoadFromStashbook(ActiveIndexKey(), 0) : 0;
  if (IsIndex(index)) return index;
  engine::Log::Warning(name() + " GetActiveBoosterIndex... stored index " + std::to_string(index) +
                       " is no booster, the 2x booster is used");
  return 0;
}

// Gives the position in the value list, so 5 gives 2, and -1 for a number that is no booster, such
// as 1 or 4.
int BoosterManager::GetBoosterIndexByValue(int value) const {
  for (size_t i = 0; i < boosterValueList.size(); ++i)
    if (boosterValueList[i] == value) return static_cast<int>(i);
  return -1;
}

int BoosterManager::GetBoosterValueByIndex(int index) const {
  return IsIndex(index) ? boosterValueList[static_cast<size_t>(index)] : 1;
}

int BoosterManager::GetBoosterCounterByIndex(int index) const {
  // Another index reads a key of its own that nothing writes.
  const int fallback = index == 0 ? 15 : 0;
  return Data::instance ? Data::instance->LoadFromStashbook(CounterKey(index), fallback) : fallback;
}

// Makes another booster active and loads its own stored count. Going from 2x with 15 to a 5x
// without a stored count sets index 2, value 5 and count 0, then sends "NewBoosterValue" with 5
// and "NewBoosterCount" with 0 and "5". An index outside the list changes nothing.
void BoosterManager::SetActiveBoosterIndex(int newIndex) {
  if (!IsIndex(newIndex)) {
    engine::Log::Warning(name() + " SetActiveBoosterIndex... no booster at index " + std::to_string(newIndex));
    return;
  }
  activeBoosterIndex = newIndex;
  const bool valueChanged = SetBoosterValue(boosterValueList[static_cast<size_t>(newIndex)]);
  const bool countChanged = SetBoosterCounter(GetBoosterCounterByIndex(newIndex), true);
  // Sent while the booster is on even if the same one is chosen again; the two messages below need
  // a changed value.
  if (isOn) Queue("UpdateBoosterValue", boosterValue);
  if (valueChanged) {
    Queue("NewBoosterValue", boosterValue);
    if (countChanged) Queue("NewBoosterCount", boosterCounter, std::to_string(boosterValue));
  }
}

// Returns whether the value differs from the one before. As the field starts at -1, the first call
// from Init reports a change.
bool BoosterManager::SetBoosterValue(int value) {
  const bool changed = value != boosterValue;
  boosterValue = value;
  if (engine::TextMesh* number = boosterNumber.get()) number->text = std::to_string(value) + "x";
  // The colour follows the active index, not the value passed in, so the caller has to set the
  // index first.
  const engine::Color& color = boosterColorList[static_cast<size_t>(activeBoosterIndex)];
  if (engine::SpriteRenderer* background = boosterBackground.get()) {
    ToggleButton* button = boosterButton.get();
    // The background is painted at once only while the button is on; otherwise the colour just
    // waits in the toggle's on colour.
    if (button && button->isOn) background->color = color;
    if (auto* toggle = background->gameObject().GetComponent<ToggleColor>()) toggle->onColor = color;
  }
  if (Data::instance) Data::instance->SaveToStashbook(ActiveIndexKey(), activeBoosterIndex);
  return changed;
}

// Stores the count, held at 0 or above, under the active booster's key. Called before the index is
// switched, it would overwrite the previous booster's count.
bool BoosterManager::SetBoosterCounter(int value, bool /*updateBoosterButton*/) {
  const int before = boosterCounter;
  boosterCounter = value < 0 ? 0 : value;
  for (const engine::Ref<engine::TextMesh>& ref : counterTextMeshList)
    if (engine::TextMesh* text = ref.get()) text->text = kCounterText;
  if (Data::instance) Data::instance->SaveToStashbook(CounterKey(activeBoosterIndex), boosterCounter);
  return value != before;
}

// Pass updateButton as false when the button itself reported the switch, so that it isn't toggled
// again.
void BoosterManager::SetOn(bool on, bool updateButton) {
  isOn = on;
  if (updateButton)
    if (ToggleButton* button = boosterButton.get()) button->Toggle(on);
  if (Data::instance) Data::instance->SaveToStashbook(IsOnKey(), isOn);
  // Switching the effect object on starts a flash, so turning the booster on flashes once and
  // turning it off ends a running flash.
  if (engine::GameObject* fx = boosterFX.get()) fx->SetActive(isOn);
}

bool BoosterManager::CallFromBoosterButton(ToggleButton& toggleButton) {
  if (toggleButton.isOn) {
    if (AudioManager::instance) AudioManager::instance->ButtonClick();
  } else {
    Queue("BoosterOn");
  }
  return true;
}

// Makes the booster of this value active, then adds to its count: 15 stored and 5 more gives 20.
// An unknown value leaves everything as it was.
void BoosterManager::ShoppingUpdate(int value, int count, bool turnOn, bool /*isVideoReward*/) {
  const int index = GetBoosterIndexByValue(value);
  if (!IsIndex(index)) {
    engine::Log::Warning(name() + " ShoppingUpdate... no booster of value " + std::to_string(value));
    return;
  }
  SetActiveBoosterIndex(index);
  // The switch above has just loaded this booster's stored count, so the sum builds on the right
  // number.
  boosterCounter += count;
  SetBoosterCounter(boosterCounter, true);
  SetOn(turnOn, true);
  Queue("NewBoosterCount", boosterCounter, std::to_string(value));
}

void BoosterManager::SaveToPrefs() {
  if (!Data::instance) return;
  Data::instance->SaveToStashbook(ActiveIndexKey(), activeBoosterIndex);
  Data::instance->SaveToStashbook(CounterKey(activeBoosterIndex), boosterCounter);
  Data::instance->SaveToStashbook(IsOnKey(), isOn);
}

// The booster is chosen before the on state is applied, so the button already has its value and on
// colour when it is toggled.
void BoosterManager::Init() {
  SetActiveBoosterIndex(GetActiveBoosterIndex());
  SetOn(Data::instance ? Data::instance->LoadFromStashbook(IsOnKey(), true) : true, true);
}

void BoosterManager::LoadColors() {
  // Each booster's colour is the colour of the "background" sprite of its mould.
  engine::Scene* scene = engine::Scene::Current();
  for (size_t i = 0; i < boosterValueList.size(); ++i) {
    const std::string path = "Moulds/" + std::to_string(boosterValueList[i]) + "xbooster";
    const std::shared_ptr<const engine::Mould> mould = engine::Resources::Load(path);
    engine::GameObject* sample = mould && scene ? engine::Resources::Instantiate(mould) : nullptr;
    engine::Transform* background =
        sample ? Helpers::GetTransformByName(&sample->transform(), "background", true, false) : nullptr;
    auto* sprite = background ? background->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    if (sprite)
      boosterColorList[i] = sprite->color;
    else
      engine::Log::Warning(name() + " LoadColors... no booster colour in " + path);
    // A sample exists only if there was a scene, so the pointer needs no test here. The sample
    // served only to read its colour.
    if (sample) scene->DestroyImmediate(sample);
  }
}

// Drops every reference to the old layout before searching, so a stage without the button leaves
// them empty and the other methods skip the display.
void BoosterManager::OnChangeScreenOrientation() {
  boosterButton = nullptr;
  boosterNumber = nullptr;
  boosterBackground = nullptr;
  boosterFX = nullptr;
  counterTextMeshList.clear();
  engine::GameObject* container = Data::instance ? Data::instance->gameContainer.get() : nullptr;
  engine::Transform* found =
      container ? Helpers::GetTransformByName(&container->transform(), "BoosterToggleButton", true, true) : nullptr;
  ToggleButton* button = found ? found->gameObject().GetComponent<ToggleButton>() : nullptr;
  if (!button) return;  // a stage without a booster button
  boosterButton = button;
  button->SetToggleDependency(this, [this](ToggleButton& b) { return CallFromBoosterButton(b); });
  // Stays hidden until "BetManagerSetupDone", whose Init also fills in the number and counter
  // texts found below.
  button->gameObject().SetActive(false);
  engine::Transform* t = &button->transform();
  if (engine::Transform* n = Helpers::GetTransformByName(t, "boosterNumber", true, true))
    boosterNumber = n->gameObject().GetComponent<engine::TextMesh>();
  if (engine::Transform* b = Helpers::GetTransformByName(t, "background", true, true))
    boosterBackground = b->gameObject().GetComponent<engine::SpriteRenderer>();
  if (engine::Transform* fx = Helpers::GetTransformByName(t, "boosterFX", true, true)) boosterFX = &fx->gameObject();
  for (engine::Transform* c : Helpers::GetTransformListByName(t, "txt_counter", true, true))
    if (auto* text = c->gameObject().GetComponent<engine::TextMesh>()) counterTextMeshList.emplace_back(text);
}

void BoosterManager::Flash() {
  engine::GameObject* fx = boosterFX.get();
  if (!fx) return;
  fx->SetActive(false);  // a running flash starts again from the beginning
  fx->SetActive(true);
}

bool BoosterManager::OnMessage(const Msg& msg) {
  const std::string& key = msg.type;
  if (key == "NewScreenOrientation") {
    OnChangeScreenOrientation();
  } else if (key == "BetManagerSetupDone") {
    if (ToggleButton* button = boosterButton.get()) button->gameObject().SetActive(true);
    Init();
  } else if (key == "LoadMenu") {
    if (ToggleButton* button = boosterButton.get()) button->gameObject().SetActive(false);
  } else if (key == "BetIsPayed") {
    if (ToggleButton* button = boosterButton.get()) button->isFreeze = true;
  } else if (key == "RoundFinished") {
    // The count falls only for a round that ends with the booster on: 15 becomes 14, while 0 gives
    // -1 and is held at 0.
    if (isOn) SetBoosterCounter(boosterCounter - 1, false);
    if (ToggleButton* button = boosterButton.get()) button->isFreeze = false;
    SaveToPrefs();
  } else if (key == "BoosterToggleButtonOn" || key == "BoosterToggleButtonOff") {
    SetOn(key == "BoosterToggleButtonOn", false);
    Queue("UpdateBoosterValue");
  } else if (key == "BoosterToggleUp") {
    int64_t value = 0;
    // The range is checked on the 64-bit number before the cast, so a huge one cannot shrink into
    // a valid booster value. "5" gives index 2; "4" passes the range but gives -1 and a warning.
    const int index = Helpers::ParseWholeNumber(msg.info_string, value) && value > 0 && value <= 10
                          ? GetBoosterIndexByValue(static_cast<int>(value))
                          : -1;
    if (index >= 0)
      SetActiveBoosterIndex(index);
    else
      engine::Log::Warning(name() + " BoosterToggleUp... not a booster: " + msg.info_string);
  } else if (key == "NewPopupWindow" && msg.info_string == "OptionsMenu") {
    // Choices made while the options are open take effect and are stored at once, so cancelling
    // has to put this state back through the same setters.
    beforeOptionOpen_activeBoosterIndex = activeBoosterIndex;
    beforeOptionOpen_isOn = isOn;
  } else if (key == "CancelButtonUp" && msg.info_string == "OptionsMenu") {
    if (beforeOptionOpen_activeBoosterIndex >= 0) {
      SetActiveBoosterIndex(beforeOptionOpen_activeBoosterIndex);
      SetOn(beforeOptionOpen_isOn, true);
    }
  } else if (key == "Win" || key == "MegaWin" || key == "JackPot") {
    if (isOn && msg.info_bool) Flash();
  }
  return false;
}

}  // namespace brassmoor
