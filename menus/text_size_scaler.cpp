/*
 * Steps the font size of registered texts up or down on a button click: a TextSizeScalerObj hands
 * its text over at Start, and OnClickedUp later walks the list, skipping texts that are gone.
 */
#include "menus/text_size_scaler.h"

#include <algorithm>

#include "engine/canvas/text.h"

namespace brassmoor {

void TextSizeScaler::Awake() {
  RegisterObjectMethod("OnClickedUp", [this](engine::GameObject& clicked) { OnClickedUp(clicked); });
}

void TextSizeScaler::RegisterText(engine::Text* text) {
  if (text) txtList.emplace_back(text);
}

void TextSizeScaler::OnClickedUp(engine::GameObject& clicked) {
  const float direction = clicked.name.find("Plus") != std::string::npos ? 1.0f : -1.0f;
  // The clamp holds the limits: at 39 a plus gives 41, cut to 40, and the next plus changes
  // nothing.
  for (const engine::Ref<engine::Text>& ref : txtList)
    if (engine::Text* t = ref.get()) t->fontSize = std::clamp(t->fontSize + direction * stepSize, minSize, maxSize);
}

void TextSizeScalerObj::Start() {
  auto* text = gameObject().GetComponent<engine::Text>();
  engine::Transform* t = transform().parent();
  // Starts at the parent, so a scaler on the text's own object is passed over.
  for (int depth = 0; t && depth < 10; ++depth, t = t->parent())
    if (auto* scaler = t->gameObject().GetComponent<TextSizeScaler>()) {
      scaler->RegisterText(text);
      return;
    }
}

}  // namespace brassmoor
