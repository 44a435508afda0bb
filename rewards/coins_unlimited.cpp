/*
 * Keeps a position in a fixed list of amounts in step with a slider and a number text, and sends
 * the chosen amount when a button is pressed. Slider moves, arrow keys and the stored position all
 * pass through SetNumberIndex, which clamps the position and derives lastValue from it. The
 * balance in coins is a copy, read from Data when the panel is enabled and adjusted on a button
 * press for display.
 */
#include "rewards/coins_unlimited.h"

#include <algorithm>

#include "core/data.h"
#include "core/helpers.h"
#include "core/post_man.h"
#include "core/stashbook_manager.h"
#include "engine/app/log.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"

namespace brassmoor {
namespace {

engine::GameObject* Find(engine::Transform& root, const std::string& name, bool fullName = true) {
  // A part that is not found gives null, and Setup then leaves its reference empty; the code that
  // uses the references checks them first.
  engine::Transform* t = Helpers::GetTransformByName(&root, name, fullName, true);
  return t ? &t->gameObject() : nullptr;
}

std::string Format(int64_t amount) {
  const Data* data = Data::instance.get();
  return data ? data->FormatNumber(amount) : std::to_string(amount);
}

}  // namespace

void CoinsUnlimited::Setup() {
  // Both Start and OnEnable come here; without the guard the slider listener would be added again
  // at every enable.
  if (setupDone) return;
  engine::Transform& t = transform();
  if (engine::GameObject* go = Find(t, "txt_bank")) bank = go->GetComponent<engine::Text>();
  if (engine::GameObject* go = Find(t, "txt_number")) number = go->GetComponent<engine::Text>();
  if (engine::GameObject* go = Find(t, "txt_sliderInfo", false)) sliderInfo = go->GetComponent<engine::Text>();
  if (engine::GameObject* go = Find(t, "AddButton")) addButton = go;
  if (engine::GameObject* go = Find(t, "SetButton")) setButton = go;
  if (engine::Transform* s = Helpers::GetTransformByName(&t, "Slider", true, false)) {
    sliderContainer = &s->gameObject();
    slider = s->gameObject().GetComponent<engine::Slider>();
  }
  if (engine::Slider* s = slider.get()) {
    s->minValue = 0.0f;
    // The last position of the twelve-entry coinValueList; this has to change together with the
    // length of that list.
    s->maxValue = 11.0f;
    s->wholeNumbers = true;
    s->onValueChanged.AddListener([this](float) { SetNumberBySlider(); }, this);
  }
  // A stored position outside the list is clamped.
  SetNumberIndex(StashbookManager::LoadFromStashbook(kLastIndexKey, kDefaultIndex));
  SetSlider(static_cast<float>(index));
  setupDone = true;
}

void CoinsUnlimited::Start() { Setup(); }

void CoinsUnlimited::OnEnable() {
  Setup();
  CheckMaxCoins();
  if (PostMan::instance) PostMan::instance->Register(this);
}

void CoinsUnlimited::OnDisable() {
  if (PostMan::instance) PostMan::instance->Remove(this);
  if (Data::instance) StashbookManager::SaveToStashbook(kLastIndexKey, index);
}

int CoinsUnlimited::SetNumberIndex(int newIndex) {
  // Right on the last entry asks for 12 and gets 11, Left on the first asks for -1 and gets 0, so
  // the keys stop at the ends instead of wrapping.
  index = std::clamp(newIndex, 0, static_cast<int>(coinValueList.size()) - 1);
  lastValue = coinValueList[static_cast<size_t>(index)];
  if (engine::Text* t = number.get()) t->text = Format(lastValue);
  return index;
}

void CoinsUnlimited::SetNumberBySlider() {
  if (const engine::Slider* s = slider.get()) SetNumberIndex(static_cast<int>(s->value()));
}

void CoinsUnlimited::SetSlider(float value) {
  // Set without notifying, so that a move made by code does not come back through the listener
  // into SetNumberIndex.
  if (engine::Slider* s = slider.get()) s->SetValueWithoutNotify(value);
}

int CoinsUnlimited::GetIndexByValue(int value) const {
  for (size_t i = 0; i < coinValueList.size(); ++i)
    if (coinValueList[i] == value) return static_cast<int>(i);
  // An amount that is not in the list gives 0, the same answer as for 250; 2500 gives 3.
  return 0;
}

std::string CoinsUnlimited::SetBankText() {
  const std::string formatted = Format(coins);
  if (engine::Text* t = bank.get()) t->text = "bank: " + formatted;
  return formatted;
}

bool CoinsUnlimited::CheckMaxCoins() {
  const Data* data = Data::instance.get();
  coins = data ? data->score : 0;
  const std::string formatted = SetBankText();
  // 99,999,999 coins still leave room; 100,000,000 do not.
  const bool room = coins < kFullBank;
  if (engine::Text* info = sliderInfo.get()) {
    // The hint stands 3 em below the top of its box. A line that holds only
    // lowered text keeps its place here (line metrics ignore the offset), so
    // it needs no visible character in front to hold the line up.
    info->text = room ? "<voffset=-3em>Move slider to change amount.</voffset>"
                      : "You have\n" + formatted +
                            "\nGambleCoins\nin your bank account...\nthat should be enough for now... ;)";
    info->color = room ? defaultColor : fullColor;
  }
  for (const auto& part : {sliderContainer, addButton, setButton})
    if (engine::GameObject* go = part.get()) go->SetActive(room);
  return room;
}

void CoinsUnlimited::Update() {
  // The arrow keys go through the panel only while no text field or video holds them.
  if (engine::Input::GetKeyUp(engine::KeyCode::LeftArrow))
    SetNumberIndex(index - 1);
  else if (engine::Input::GetKeyUp(engine::KeyCode::RightArrow))
    SetNumberIndex(index + 1);
  // Catches up after an arrow key: Right at 7 makes index 8 while the slider still reads 7, so it
  // is moved to 8. After a drag the listener has already made both equal.
  if (const engine::Slider* s = slider.get(); s && static_cast<int>(s->value()) != index)
    SetSlider(static_cast<float>(index));
}

bool CoinsUnlimited::OnMessage(const Msg& msg) {
  const bool set = msg.type == "SetButtonUp";
  if (!set && msg.type != "AddButtonUp") return false;
  engine::Log::Info("CoinsUnlimited: " + msg.type + " " + msg.info_string + " " + std::to_string(lastValue));
  // The button names alone do not identify the panel; presses that come from another menu end
  // here.
  if (msg.info_string != "UnlimitedCoinsMenu") return false;
  // Updates the panel's own copy, so the text changes at once. With 3,000 in the bank and 50,000
  // chosen, add shows 53,000 and set shows 50,000.
  coins = set ? lastValue : coins + lastValue;
  SetBankText();
  if (PostMan::instance) {
    if (set)
      PostMan::instance->SendMessage("SetGambleCoins", lastValue);
    else
      PostMan::instance->SendMessage("FreeGambleCoins", lastValue, false);
  }
  return false;
}

}  // namespace brassmoor
