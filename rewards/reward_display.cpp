/*
 * Draws one piece of the reward manager's state, chosen by the display's type. UpdateDisplay is
 * the common entry: OnEnable calls it with true, which also registers the text kinds, and the
 * manager calls it with false to redraw them. Icon kinds do not register, so here they are drawn
 * on enable only.
 */
#include "rewards/reward_display.h"

#include "core/data.h"
#include "core/helpers.h"
#include "engine/app/log.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_mesh.h"

namespace brassmoor {
namespace {

// Without Data the option counts as on.
bool HourlyRewardOption() {
  const Data* data = Data::instance.get();
  return data ? data->GetOption("HourlyReward") : true;
}

engine::GameObject* ChildIcon(engine::Transform& t) {
  engine::Transform* icon = Helpers::GetTransformByName(&t, "icon", true, false);
  return icon ? &icon->gameObject() : nullptr;
}

}  // namespace

void RewardDisplay::OnEnable() {
  // Read once per enable, so a plan already on screen keeps its wording until it is enabled again.
  deactivated = !HourlyRewardOption();
  UpdateDisplay(true);
}

void RewardDisplay::OnDisable() {
  // The types are picked by their enum numbers, so reordering the enum changes which displays are
  // removed here.
  const int type = static_cast<int>(rewardDisplayType);
  if ((type <= 3 || type == 7) && RewardManager::instance) RewardManager::instance->RemoveRewardDisplay(this);
}

void RewardDisplay::Register(bool onEnable) {
  if (onEnable && RewardManager::instance) RewardManager::instance->RegisterRewardDisplay(this);
}

void RewardDisplay::UpdateDisplay(bool onEnable) {
  switch (rewardDisplayType) {
    case RewardDisplayType::RewardCounter:
    case RewardDisplayType::RewardCounterSimple:
      CheckTextMesh();
      Register(onEnable);
      SetCounter();
      break;
    case RewardDisplayType::RewardValue:
    case RewardDisplayType::RewardValueMenu:
      CheckTextMesh();
      Register(onEnable);
      // The -1 asks for the manager's current value, and All passes the type filter.
      SetRewardValue(-1, RewardDisplayType::All);
      break;
    case RewardDisplayType::RewardPlan:
      Register(onEnable);
      SetRewardPlan();
      break;
    case RewardDisplayType::RewardValueIcon: SetRewardValueIcon(); break;
    case RewardDisplayType::RewardIntervalIcon: SetRewardIntervalIcon(); break;
    case RewardDisplayType::All: break;
  }
}

void RewardDisplay::CheckTextMesh() {
  if (textChecked_) return;
  // Set before the search, so an object without a text is searched only once. Refs set beforehand
  // win, and a canvas text is preferred to a 3D one.
  textChecked_ = true;
  if (textMesh || uiText) return;
  if (auto* ui = gameObject().GetComponent<engine::Text>())
    uiText = ui;
  else
    textMesh = gameObject().GetComponent<engine::TextMesh>();
}

void RewardDisplay::SetText(const std::string& value) {
  if (engine::TextMesh* mesh = textMesh.get()) {
    if (mesh->text != value) mesh->text = value;
  } else if (engine::Text* ui = uiText.get()) {
    if (ui->text != value) ui->text = value;
  }
}

std::string RewardDisplay::text() const {
  if (const engine::TextMesh* mesh = textMesh.get()) return mesh->text;
  if (const engine::Text* ui = uiText.get()) return ui->text;
  return {};
}

void RewardDisplay::SetCounter() {
  if (const RewardManager* manager = RewardManager::instance.get())
    SetText(manager->GetCounterString(rewardDisplayType == RewardDisplayType::RewardCounterSimple));
}

void RewardDisplay::SetRewardValue(int newValue, RewardDisplayType rewardType) {
  // Lets a caller address one kind of display: a value sent for RewardValueMenu leaves a
  // RewardValue display unchanged.
  if (rewardType != RewardDisplayType::All && rewardType != rewardDisplayType) return;
  RewardManager* manager = RewardManager::instance.get();
  // Here -1 means "ask the manager"; without a manager the old text stays.
  if (newValue == -1) {
    if (!manager) return;
    newValue = manager->GetRewardValue();
  }
  const Data* data = Data::instance.get();
  SetText(data ? data->FormatNumber(newValue) : std::to_string(newValue));
}

void RewardDisplay::SetRewardPlan() {
  CheckTextMesh();
  RewardManager* manager = RewardManager::instance.get();
  // The hint comes first and needs no manager; with neither, the text is left alone.
  if (deactivated) {
    SetText("Please activate in options menu!");
  } else if (manager) {
    const Data* data = Data::instance.get();
    const int value = manager->GetRewardValue();
    SetText((data ? data->FormatNumber(value) : std::to_string(value)) + " GambleCoins every " +
            std::to_string(manager->GetRewardInterval()) + " minutes");
  }
}

void RewardDisplay::SetRewardValueIcon() {
  // A failed search is remembered too. The flag is shared with the interval icon, which works as
  // long as a display keeps one type.
  if (!iconChecked_) {
    iconChecked_ = true;
    if (!valueIcon) valueIcon = ChildIcon(transform());
  }
  engine::GameObject* icon = valueIcon.get();
  if (!icon) return;
  RewardManager* manager = RewardManager::instance.get();
  const int value = manager ? manager->GetRewardValue() : 0;
  // Only a value above the default earns an icon; a value equal to it hides the icon.
  if (!manager || value <= RewardManager::DEFAULT_REWARD) {
    icon->SetActive(false);
    return;
  }
  // The picture is set before the icon is shown, so a stale one does not appear. If no sprite fits
  // the value, the icon shows with the picture it has.
  if (auto sprite = manager->GetSpriteByValue(value)) {
    if (auto* image = icon->GetComponent<engine::Image>())
      image->sprite = sprite;
    else if (auto* renderer = icon->GetComponent<engine::SpriteRenderer>())
      renderer->sprite = sprite;
  }
  icon->SetActive(true);
}

void RewardDisplay::SetRewardIntervalIcon() {
  if (!iconChecked_) {
    iconChecked_ = true;
    if (!intervalIcon) intervalIcon = ChildIcon(transform());
    if (!intervalIcon) engine::Log::Info("RewardDisplay: " + name() + " has no child \"icon\"");
  }
  engine::GameObject* icon = intervalIcon.get();
  if (!icon) return;
  const RewardManager* manager = RewardManager::instance.get();
  // The reverse of the value icon: only an interval shorter than the default is shown.
  if (!manager || manager->GetRewardInterval() >= RewardManager::DEFAULT_INTERVAL) {
    icon->SetActive(false);
    return;
  }
  if (engine::Transform* txt = Helpers::GetTransformByName(&icon->transform(), "txt", true, false))
    if (auto* label = txt->gameObject().GetComponent<engine::Text>())
      label->text = std::to_string(manager->GetRewardInterval());
  icon->SetActive(true);
}

}  // namespace brassmoor
