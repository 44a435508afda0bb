#include "menus/rate_button.h"

#include "core/data.h"

namespace brassmoor {

void RateButton::OnEnable() {
  if (engine::Transform* r = transform().Find("Rate")) rateButton = &r->gameObject();
  // The stored flag is read, as the rating action writes it, but the entry
  // hides either way.
  if (Data* data = Data::instance.get()) (void)data->LoadFromStashbook("RateButton_hasRated", false);
  DisableRateButton();
}

void RateButton::DisableRateButton() {
  if (engine::GameObject* r = rateButton.get()) r->SetActive(false);
}

void RateButton::EnableRateButton() {
  if (engine::GameObject* r = rateButton.get()) r->SetActive(true);
}

}  // namespace brassmoor
