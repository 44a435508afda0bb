/*
 * Sorts the active children by world x, spaces them evenly around the parent's origin and gives
 * them one common scale.
 */
#include "presentation/center_on_screen.h"

#include <algorithm>

namespace brassmoor {

void CenterOnScreen::AddButtonToList(engine::Transform* t, std::vector<engine::Transform*>& list) {
  const float x = t->position().x;
  auto at = list.begin();
  while (at != list.end() && (*at)->position().x < x) ++at;
  // On equal x the newcomer goes in front of those already listed.
  list.insert(at, t);
}

void CenterOnScreen::SetColliderSize() {
  std::vector<engine::Transform*> row;
  for (engine::Transform* child : transform().children())
    if (child->gameObject().activeSelf()) AddButtonToList(child, row);
  const float n = static_cast<float>(row.size());
  // Three buttons 1.1 apart land at -1.1, 0 and 1.1.
  for (size_t i = 0; i < row.size(); ++i) row[i]->localPosition = -offset * (n - 1.0f) / 2.0f + static_cast<float>(i) * offset;
  // Capped at 1, so spare room does not enlarge the buttons; a gap of 0.7 gives 0.7 / 0.875 = 0.8.
  float g = 1.0f;
  if (topMarker && btmMarker)
    g = std::min(1.0f, (topMarker->transform().position().y - btmMarker->transform().position().y) / 0.875f);
  for (engine::Transform* t : row) t->localScale = glm::vec3(g);
}

}  // namespace brassmoor
