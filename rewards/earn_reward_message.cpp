/*
 * Fills the popup in one pass whenever a menu hands over its info: the kind and amount give the
 * info line, the icon and the icon's label. The icon object is kept between openings, and its name
 * records which kind it shows.
 */
#include "rewards/earn_reward_message.h"

#include "core/data.h"
#include "core/helpers.h"
#include "engine/app/log.h"
#include "engine/app/resources.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene.h"

namespace brassmoor {
namespace {

// A null parent gives null, so lookups can be nested without a test at each level.
engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
  if (!parent) return nullptr;
  engine::Transform* t = Helpers::GetTransformByName(&parent->transform(), name, true, false);
  return t ? &t->gameObject() : nullptr;
}

}  // namespace

// The icon container is searched under the item, so the item has to be found first.
void EarnRewardMessage::Setup() {
  if (setupDone) return;
  itemContainer = Child(Child(&gameObject(), "product"), "item");
  if (engine::GameObject* info = Child(&gameObject(), "txt_info")) itemInfoText = info->GetComponent<engine::Text>();
  iconContainer = Child(itemContainer.get(), "icon");
  setupDone = true;
}

// Amounts below 1000 have no thousands to group, so Data is asked only from 1000 up.
std::string EarnRewardMessage::AmountText(int amount) {
  if (amount < 1000) return std::to_string(amount);
  const Data* data = Data::instance.get();
  return data ? data->FormatNumber(amount) : std::to_string(amount);
}

std::string EarnRewardMessage::InfoText(const std::string& kind, int amount) {
  return AmountText(amount) + " " + (kind == "gamble_coins" ? std::string("GambleCoins") : kind);
}

// A simple menu screen tells its scripts nothing; it still holds the request's
// info while it is being enabled, so the message reads it from there.
void EarnRewardMessage::OnEnable() {
  // Climbs from this object towards the root and stops at the nearest object that carries a menu.
  for (engine::Transform* t = &transform(); t; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (auto* menu = dynamic_cast<IUIMenu*>(c.get())) {
        OnMenuInit(*menu);
        return;
      }
}

void EarnRewardMessage::OnMenuInit(IUIMenu& menu) {
  parentMenu = &menu;
  Setup();
  const std::string kind = menu.GetMenuInfoString();
  const int amount = menu.GetMenuInfoInt();
  parentMenu = nullptr;
  if (engine::GameObject* item = itemContainer.get()) item->SetActive(true);
  if (engine::Text* info = itemInfoText.get()) info->text = InfoText(kind, amount);

  // The same kind as last time keeps its icon and only gets a new label.
  if (!icon || icon->name != kind) {
    if (engine::GameObject* old = icon.get()) gameObject().scene().DestroyImmediate(old);
    // Cleared before the kind is checked, so an unknown kind leaves no icon and the label step
    // below finds nothing to write.
    icon = nullptr;
    if (!IsKnownKind(kind)) {
      engine::Log::Warning("EarnRewardMessage: no icon for the kind \"" + kind + "\"");
    } else if (engine::GameObject* parent = iconContainer.get()) {
      engine::GameObject* made = engine::Resources::Instantiate(engine::Resources::Load("Moulds/menus/shop/" + kind),
                                                                &parent->transform());
      if (made) {
        // The next call compares this name with its kind.
        made->name = kind;
        made->transform().localPosition = glm::vec3(0.0f);
        made->transform().localScale = glm::vec3(1.0f);
        if (auto* rect = engine::RectTransform::Of(*made)) rect->anchoredPosition = glm::vec2(0.0f);
        made->SetActive(true);
        icon = made;
      }
    }
  }
  // One "2xBooster" gives "<margin=15%>1"; 500 "gamble_coins" give plain "500".
  if (engine::GameObject* txt = Child(icon.get(), "txt"))
    if (auto* label = txt->GetComponent<engine::Text>())
      label->text = (kind.find("Booster") != std::string::npos ? "<margin=15%>" : "") + AmountText(amount);
}

}  // namespace brassmoor
