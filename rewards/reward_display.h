#pragma once
// One display of the timed reward: the counter line, the counter alone, the
// value, the plan, the value icon or the interval icon, by its type. Text
// displays register with the reward manager, which redraws them; a text is
// written only when it changes.
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "rewards/reward_manager.h"

namespace engine {
class Text;
class TextMesh;
}  // namespace engine

namespace brassmoor {

class RewardDisplay : public engine::Component {
 public:
  using RewardDisplayType = RewardManager::RewardDisplayType;

  RewardDisplayType rewardDisplayType = RewardDisplayType::RewardCounter;
  engine::Ref<engine::TextMesh> textMesh;  // the 3D text, or
  engine::Ref<engine::Text> uiText;        // the canvas text
  bool deactivated = false;
  engine::Ref<engine::GameObject> valueIcon;     // else the child "icon"
  engine::Ref<engine::GameObject> intervalIcon;  // else the child "icon"

  void OnEnable() override;
  void OnDisable() override;

  void UpdateDisplay(bool onEnable);
  void CheckTextMesh();
  void SetCounter();
  void SetRewardValue(int newValue, RewardDisplayType rewardType);
  void SetRewardPlan();
  void SetRewardValueIcon();
  void SetRewardIntervalIcon();

  // The text now shown.
  std::string text() const;

 private:
  void SetText(const std::string& text);
  void Register(bool onEnable);
  bool textChecked_ = false;
  bool iconChecked_ = false;
};

}  // namespace brassmoor
