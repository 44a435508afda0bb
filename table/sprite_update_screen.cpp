/*
 * Turns a progress value into a row of lit and unlit lights. The first enabling runs Setup, which
 * files the lights by the number in their names and takes both colours from the first two. Later
 * enablings just clear the row, and UpdateCounter repaints it from the value it is given.
 */
#include "table/sprite_update_screen.h"

#include <algorithm>
#include <cstdlib>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"

namespace brassmoor {

void SpriteUpdateScreen::OnEnable() {
  // Setup must read light 0 before ResetCounter paints it in the off colour; a second run would
  // take that for the on colour.
  if (!setupDone) Setup();
  ResetCounter();
}

void SpriteUpdateScreen::Setup() {
  if (engine::Transform* c = transform().Find("container")) {
    container = &c->gameObject();
    if (engine::Transform* counter = c->Find("counter")) {
      counterContainer = &counter->gameObject();
      counterList.assign(static_cast<size_t>(counter->childCount()), nullptr);
      for (engine::Transform* light : counter->children()) {
        const int index = std::atoi(light->name().c_str());
        if (index >= 0 && index < static_cast<int>(counterList.size()))
          counterList[static_cast<size_t>(index)] = light->gameObject().GetComponent<engine::SpriteRenderer>();
      }
    }
  }
  if (counterList.size() > 0 && counterList[0]) counterOnColor = counterList[0]->color;
  if (counterList.size() > 1 && counterList[1]) counterOffColor = counterList[1]->color;
  setupDone = true;
}

void SpriteUpdateScreen::ResetCounter() {
  for (auto& light : counterList)
    if (light) light->color = counterOffColor;
  lit_ = 0;
}

bool SpriteUpdateScreen::UpdateCounter(float counterValue) {
  // The cast drops the fraction: with ten lights, 0.75 gives 7.5, so lights 0 to 6 go on.
  const int n = static_cast<int>(std::clamp(counterValue * 10.0f, 0.0f, static_cast<float>(counterList.size())));
  for (size_t i = 0; i < counterList.size(); ++i)
    if (counterList[i]) counterList[i]->color = static_cast<int>(i) < n ? counterOnColor : counterOffColor;
  lit_ = n;
  return counterValue >= 0.9f;
}

}  // namespace brassmoor
