/*
 * Pairs each registration with a removal through Data; while Data is absent both are skipped.
 */
#include "presentation/register_display.h"

#include "core/data.h"

namespace brassmoor {

void RegisterDisplay::OnEnable() {
  if (Data::instance) Data::instance->RegisterDisplay(&gameObject());
}

void RegisterDisplay::OnDisable() {
  if (Data::instance) Data::instance->RemoveDisplay(&gameObject());
}

}  // namespace brassmoor
