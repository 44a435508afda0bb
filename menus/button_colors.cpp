/*
 * Colours the categoryTxt child once at start; without that child or its text component nothing
 * happens.
 */
#include "menus/button_colors.h"

#include "engine/canvas/text.h"

namespace brassmoor {

void ButtonColors::Start() {
  if (engine::Transform* t = transform().Find("categoryTxt"))
    if (auto* label = t->gameObject().GetComponent<engine::Text>()) label->color = categoryTxtColor;
}

}  // namespace brassmoor
