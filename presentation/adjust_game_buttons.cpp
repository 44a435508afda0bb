/*
 * Measures the row of hold buttons once, at Start, and shifts each button right by a growing
 * multiple of one extra gap. The markers and buttons must already be in place, as nothing is
 * measured again later.
 */
#include "presentation/adjust_game_buttons.h"

#include <algorithm>

#include "core/helpers.h"
#include "engine/app/log.h"
#include "engine/scene/scene.h"
#include "presentation/center_on_screen.h"
#include "presentation/mirror_on_option.h"

namespace brassmoor {

void AdjustGameButtons::Start() {
  engine::Scene& scene = gameObject().scene();
  const engine::GameObject* start = scene.Find("startButtonMarker");
  const engine::GameObject* left = scene.Find("leftBorderMarker");
  engine::GameObject* holds = scene.Find("holdGameButtons");
  if (!start || !left || !holds) {
    engine::Log::Info(gameObject().name + ": no hold buttons or markers, nothing spread");
    return;
  }
  space = start->transform().position().x - left->transform().position().x;
  std::vector<engine::Transform*> row;
  buttonWidths.clear();
  buttonsSize = 0.0f;
  for (engine::Transform* child : holds->transform().children()) {
    const float w = Helpers::GetCombinedBounds2D(child, true).size().x;
    buttonWidths.push_back(w);
    buttonsSize += w;
    CenterOnScreen::AddButtonToList(child, row);
  }
  if (row.empty()) return;
  buttonsSize += spacer * static_cast<float>(row.size() - 1);
  if (space <= buttonsSize) return;  // never narrowed
  diff = space - buttonsSize;
  // Dividing by the number of buttons, not the gaps between them, gives the first button a shift
  // too. With space 6, a row of 5 and five buttons, each step is 1/5 = 0.2, so the shifts run from
  // 0.2 to 1.0.
  newSpacer = std::min(diff / static_cast<float>(row.size()), maxSpacer);
  for (size_t k = 0; k < row.size(); ++k) {
    row[k]->localPosition.x += newSpacer * static_cast<float>(k + 1);
    if (auto* mirror = row[k]->gameObject().GetComponent<MirrorOnOption>()) mirror->SetStartPos();
  }
}

}  // namespace brassmoor
