/*
 * Matches the two button bars to the game's state and the window's shape. Show runs at the start
 * and again after each frame's updates, reading the state afresh, so nothing has to report a
 * change to it; Put then places both bars, hidden or not.
 */
#include "content/hud_switch.h"

#include "core/game.h"
#include "core/helpers.h"
#include "engine/canvas/rect_transform.h"

namespace content {

namespace {
// The height share is taken of the parent's current height: -0.135 on a parent 1000 units high
// moves the bar down by 135.
void Put(engine::GameObject* bar, const HudSwitch::Place& place) {
  engine::RectTransform* rt = bar ? engine::RectTransform::Of(*bar) : nullptr;
  const engine::RectTransform* canvas = rt ? rt->parentRect() : nullptr;
  if (!canvas) return;
  const glm::vec2 offset(place.offsetX, place.heightShare * canvas->rect().height);
  // Writes nothing when the bar already stands right, as this runs every frame.
  if (rt->anchorMin == place.anchor && rt->pivot == place.pivot && rt->anchoredPosition == offset) return;
  rt->anchorMin = rt->anchorMax = place.anchor;
  rt->pivot = place.pivot;
  rt->anchoredPosition = offset;
}
}  // namespace

void HudSwitch::Show() {
  using State = brassmoor::Game::GameState;
  const brassmoor::Game* game = brassmoor::Game::instance.get();
  const State state = game ? game->gameState : State::NOTHING;
  const bool atTable = state == State::GAME || state == State::DOUBLEUP;
  if (engine::GameObject* bar = selectorBar.get(); bar && bar->activeSelf() != (state == State::MENU))
    bar->SetActive(state == State::MENU);
  if (engine::GameObject* bar = tableBar.get(); bar && bar->activeSelf() != atTable) bar->SetActive(atTable);
  const bool portrait = brassmoor::Helpers::IsPortrait();
  Put(selectorBar.get(), portrait ? selectorPortrait : selectorLandscape);
  Put(tableBar.get(), portrait ? tablePortrait : tableLandscape);
}

}  // namespace content
