/*
 * Keeps one tab of a column selected and passes the change on to the tabs' ToggleField components.
 * Setup numbers the tabs and selects the first; SetTab and SetStartToggle lead to SetSelectedObj,
 * the one place where the selection changes.
 */
#include "menus/change_text_color.h"

#include "engine/app/log.h"
#include "menus/toggle_field.h"

namespace brassmoor {

void ChangeTextColor::Setup(IUIMenu* menu) {
  parentMenu = menu;
  int id = 0;
  engine::GameObject* first = nullptr;
  for (engine::Transform* child : transform().children()) {
    auto* field = child->gameObject().GetComponent<ToggleField>();
    if (!field) continue;
    // Only children with a ToggleField use up a number: tab, divider, tab gives 0 and 1.
    field->Setup(this, id++);
    if (!first) first = &child->gameObject();
  }
  if (!first) {
    engine::Log::Warning("---------- warning ... startToggle is null ");
    return;
  }
  // Selected after the loop, so every field has its column and number before one is activated.
  SetSelectedObj(first);
}

void ChangeTextColor::SetSelectedObj(engine::GameObject* newSelectedObj) {
  if (newSelectedObj && newSelectedObj == selectedObj.get()) return;  // selected already
  // The old tab is deactivated before the new one is activated. Selecting A, then B, leaves B
  // selected and A as the last one.
  lastSelectedObj = selectedObj;
  if (engine::GameObject* old = selectedObj.get())
    if (auto* field = old->GetComponent<ToggleField>()) field->Deactivate();
  if (!newSelectedObj) {
    engine::Log::Info(gameObject().name + " set selected... the selection is empty");
  } else if (auto* field = newSelectedObj->GetComponent<ToggleField>()) {
    field->Activate();
  }
  selectedObj = newSelectedObj;
  // On the first selection there is no earlier tab, so the last one equals the current one.
  if (!lastSelectedObj) lastSelectedObj = selectedObj;
}

void ChangeTextColor::SetTab(const std::string& tabName) {
  engine::Transform* tab = transform().Find(tabName);
  if (!tab || !tab->gameObject().GetComponent<ToggleField>()) {
    engine::Log::Info(gameObject().name + " set tab... tab gibts nich = " + tabName);
    return;
  }
  SetSelectedObj(&tab->gameObject());
}

void ChangeTextColor::SetStartToggle(engine::GameObject* startToggle) {
  engine::Log::Info(gameObject().name + " SetStartToggle = " + (startToggle ? startToggle->name : std::string()));
  SetSelectedObj(startToggle);
}

void ChangeTextColor::OnEnable() { SetSelectedObj(selectedObj.get()); }

}  // namespace brassmoor
