#include "content/hud_switch.h"

#include <algorithm>

#include "core/data.h"
#include "core/game.h"
#include "core/helpers.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace content {

namespace {
void Put(engine::GameObject* bar, const HudSwitch::Place& place) {
  engine::RectTransform* rt = bar ? engine::RectTransform::Of(*bar) : nullptr;
  const engine::RectTransform* canvas = rt ? rt->parentRect() : nullptr;
  if (!canvas) return;
  const glm::vec2 offset(place.offsetX, place.heightShare * canvas->rect().height);
  if (rt->anchorMin == place.anchor && rt->pivot == place.pivot && rt->anchoredPosition == offset &&
      rt->transform().localScale == glm::vec3(1.0f))
    return;
  rt->anchorMin = rt->anchorMax = place.anchor;
  rt->pivot = place.pivot;
  rt->anchoredPosition = offset;
  rt->transform().localScale = glm::vec3(1.0f);
}
}  // namespace

bool HudSwitch::PutOnBand(engine::GameObject* bar) {
  engine::RectTransform* rt = bar ? engine::RectTransform::Of(*bar) : nullptr;
  const engine::RectTransform* parent = rt ? rt->parentRect() : nullptr;
  const brassmoor::Data* data = brassmoor::Data::instance.get();
  const engine::Camera* cam = data ? data->guiCamera.get() : nullptr;
  if (!parent || !cam) return false;
  // The stage is rebuilt on a turn; its band is looked up again only then.
  if (!band_ || !band_->activeInHierarchy()) band_ = gameObject().scene().Find(kHudBarBand);
  const engine::GameObject* band = band_.get();
  if (!band) return false;

  const glm::vec3 centre = band->transform().position();
  const glm::vec3 size = band->transform().lossyScale();
  const glm::vec3 c = cam->WorldToScreenPoint(centre);
  const glm::vec3 corner = cam->WorldToScreenPoint(centre + size * 0.5f);
  const float bandW = 2.0f * (corner.x - c.x), bandH = 2.0f * (corner.y - c.y);
  const float unit = parent->transform().lossyScale().x;  // pixels per canvas unit
  const engine::Rect own = rt->rect();
  if (!(unit > 0.0f) || own.width <= 0.0f || own.height <= 0.0f) return false;
  const float scale = std::min({1.0f, bandW / (own.width * unit), bandH / (own.height * unit)});

  const glm::vec2 anchor(0.0f), pivot(0.5f), offset(c.x / unit, c.y / unit);
  const glm::vec3 scale3(scale, scale, 1.0f);
  if (rt->anchorMin == anchor && rt->anchorMax == anchor && rt->pivot == pivot && rt->anchoredPosition == offset &&
      rt->transform().localScale == scale3)
    return true;
  rt->anchorMin = rt->anchorMax = anchor;
  rt->pivot = pivot;
  rt->anchoredPosition = offset;
  rt->transform().localScale = scale3;
  return true;
}

void HudSwitch::Show() {
  using State = brassmoor::Game::GameState;
  const brassmoor::Game* game = brassmoor::Game::instance.get();
  const State state = game ? game->gameState : State::NOTHING;
  // The double-up is a popup over the table: the table's bar takes no input while
  // it is up and would stand over its board, so the bar waits for it to close.
  const bool atTable = state == State::GAME;
  if (engine::GameObject* bar = selectorBar.get(); bar && bar->activeSelf() != (state == State::MENU))
    bar->SetActive(state == State::MENU);
  if (engine::GameObject* bar = tableBar.get(); bar && bar->activeSelf() != atTable) bar->SetActive(atTable);
  const bool portrait = brassmoor::Helpers::IsPortrait();
  if (!portrait || state != State::MENU || !PutOnBand(selectorBar.get()))
    Put(selectorBar.get(), portrait ? selectorPortrait : selectorLandscape);
  // In portrait the table's bar is a row on the header's band, like the wheel's:
  // a column there stands over the game's name row and the pay table.
  engine::GameObject* table = tableBar.get();
  const bool onBand = portrait && atTable;
  if (engine::LayoutGroup* group = table ? table->GetComponent<engine::LayoutGroup>() : nullptr;
      group && group->vertical == onBand)
    group->vertical = !onBand;
  if (!onBand || !PutOnBand(table)) Put(table, portrait ? tablePortrait : tableLandscape);
}

}  // namespace content
