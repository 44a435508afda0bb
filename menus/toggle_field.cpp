/*
 * Keeps a tab field, its colours and its content object in step. Setup links the field to its
 * column and finds the tab through the column's menu. A release or submit asks the column to
 * select this field; the selected look and the content change in Activate and Deactivate. Showing
 * a tab also registers its content with the menu, and hiding it withdraws that.
 */
#include "menus/toggle_field.h"

#include <cmath>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "menus/button_colors.h"
#include "menus/change_text_color.h"
#include "menus/i_ui_menu.h"
#include "presentation/canvas_manager.h"

namespace brassmoor {

namespace {
IUIMenu* MenuOf(const ChangeTextColor* changer) { return changer ? changer->parentMenu : nullptr; }
}  // namespace

void ToggleField::Setup(ChangeTextColor* changer, int fieldId) {
  parentChanger = changer;
  id = fieldId;
  if (engine::Transform* t = transform().Find("txt")) txt = t->gameObject().GetComponent<engine::Text>();
  if (engine::Transform* b = transform().Find("Background")) background = b->gameObject().GetComponent<engine::Image>();
  selectable = gameObject().GetComponent<engine::Selectable>();
  isTouched = false;
  setupDone_ = true;
  ChangeColor();
  if (IUIMenu* menu = MenuOf(changer)) tab = menu->GetTabContentByName(gameObject().name);
  if (engine::GameObject* t = tab.get()) t->SetActive(isActive);
}

void ToggleField::ChangeColor() {
  const ButtonColors* colors = buttonColors.get();
  if (!colors) return;
  if (engine::Text* t = txt.get()) t->color = isActive ? colors->txtActiveColor : colors->txtNormalColor;
  // Active wins over touched, so a press on the selected tab does not change its background.
  if (engine::Image* b = background.get())
    b->color = isActive ? colors->bgActiveColor : isTouched ? colors->bgTouchColor : colors->bgNormalColor;
}

void ToggleField::ShowTab(bool show) {
  engine::GameObject* t = tab.get();
  if (!t) return;
  t->SetActive(show);
  IUIMenu* menu = MenuOf(parentChanger.get());
  engine::Transform* content = t->transform().Find("Content");
  // The tab is already switched by now; without a menu or a "Content" child just the scrolling
  // registration is left out.
  if (!menu || !content) return;
  engine::RectTransform* rect = engine::RectTransform::Of(content->gameObject());
  if (show)
    menu->RegisterContent("right", rect);
  else
    menu->RemoveContent("right", rect);
}

void ToggleField::Activate() {
  isActive = true;
  ChangeColor();
  // On a hidden field only the flag and colours change; OnEnable shows the tab later.
  if (gameObject().activeInHierarchy()) ShowTab(true);
}

void ToggleField::Deactivate() {
  isActive = false;
  ChangeColor();
  if (gameObject().activeInHierarchy()) ShowTab(false);
}

void ToggleField::OnEnable() {
  if (setupDone_ && isActive) ShowTab(true);
}

void ToggleField::OnDisable() {
  // isActive is kept, so a selected field shows its tab again when re-enabled.
  if (setupDone_ && tab) ShowTab(false);
}

void ToggleField::OnPointerPress(engine::PointerEventData& e) {
  startTouch = e.position;
  isTouched = true;
  ChangeColor();
}

void ToggleField::OnPointerRelease(engine::PointerEventData& e) {
  isTouched = false;
  const IUIMenu* menu = MenuOf(parentChanger.get());
  const CanvasManager* cm = CanvasManager::instance.get();
  const float threshold = cm ? cm->touchThreshold : 0.0f;
  // With a threshold of 10 on a scrolling column, a vertical delta of -4 selects and one of -12
  // does not; a column that does not scroll selects whatever the delta.
  if (!menu || !menu->IsScrollableLeft() || std::abs(e.delta.y) < threshold) {
    if (ChangeTextColor* changer = parentChanger.get()) changer->SetSelectedObj(&gameObject());
  }
  ChangeColor();
}

void ToggleField::OnSubmit() {
  if (ChangeTextColor* changer = parentChanger.get()) changer->SetSelectedObj(&gameObject());
}

}  // namespace brassmoor
