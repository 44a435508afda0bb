/*
 * Cycles the card manager's draw speed on each "SpeedButtonUp" message and redraws the labels from
 * the value the manager then reports. Start has to collect the labels first, because their number
 * also sets where the cycle wraps. The speed itself is kept only in the manager.
 */
#include "table/draw_speed_button.h"

#include <cstdlib>

#include "core/helpers.h"
#include "core/post_man.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"
#include "menus/slot_button.h"
#include "table/card_manager.h"

namespace brassmoor {

engine::Color DrawSpeedButton::ColorOf(engine::GameObject* label) {
  if (!label) return engine::Color::White();
  if (auto* s = label->GetComponent<engine::SpriteRenderer>()) return s->color;
  if (auto* t = label->GetComponent<engine::TextMesh>()) return t->color;
  return engine::Color::White();
}

void DrawSpeedButton::Tint(engine::GameObject* label, const engine::Color& c) {
  if (!label) return;
  if (auto* s = label->GetComponent<engine::SpriteRenderer>()) s->color = c;
  if (auto* t = label->GetComponent<engine::TextMesh>()) t->color = c;
}

void DrawSpeedButton::Start() {
  slotButton = gameObject().GetComponent<SlotButton>();
  engine::Transform* parent = transform().parent();
  std::vector<engine::Transform*> labels;
  if (parent) labels = Helpers::GetTransformArrayByName(parent, "speed_", false, false, false);
  txtList.assign(labels.size(), nullptr);
  for (engine::Transform* label : labels) {
    // The number after the six characters of "speed_" is the slot, so "speed_2" goes to slot 2. An
    // index not below the label count is dropped.
    const int index = std::atoi(label->name().substr(6).c_str());
    if (index >= 0 && index < static_cast<int>(txtList.size())) txtList[static_cast<size_t>(index)] = &label->gameObject();
  }
  // Both colours are sampled before UpdateDisplay tints the labels, which would overwrite them.
  if (!txtList.empty()) onColor = ColorOf(txtList[0].get());
  if (txtList.size() > 2) offColor = ColorOf(txtList[2].get());
  UpdateDisplay();
  if (PostMan::instance) PostMan::instance->Register(this);
}

void DrawSpeedButton::UpdateDisplay() {
  const CardManager* manager = CardManager::instance.get();
  const int s = manager ? manager->drawSpeed() : 3;
  for (size_t i = 0; i < txtList.size(); ++i) {
    engine::GameObject* label = txtList[i].get();
    if (!label) continue;
    // Speed 3 shows label 3 alone; at 0 to 2 the first three stay visible and the current one
    // takes the on colour.
    if (s == 3) {
      label->SetActive(i == 3);
    } else {
      label->SetActive(i <= 2);
      Tint(label, static_cast<int>(i) == s ? onColor : offColor);
    }
  }
}

void DrawSpeedButton::IncDrawSpeed() {
  CardManager* manager = CardManager::instance.get();
  if (!manager) return;
  int next = manager->drawSpeed() + 1;
  manager->SetDrawSpeed(next);
  // With four labels, a tap at speed 3 gives 4 and wraps to 0.
  if (next >= static_cast<int>(txtList.size())) manager->SetDrawSpeed(0);
  UpdateDisplay();
}

bool DrawSpeedButton::OnMessage(const Msg& msg) {
  if (msg.type == "SpeedButtonUp") IncDrawSpeed();
  return true;
}

}  // namespace brassmoor
