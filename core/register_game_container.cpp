/*
 * Registers its own game object in Start; without a Data instance it warns and does not retry.
 */
#include "core/register_game_container.h"

#include "core/data.h"
#include "engine/app/log.h"

namespace brassmoor {

void RegisterGameContainer::Start() {
  if (Data::instance)
    Data::instance->RegisterGameContainer(&gameObject());
  else
    engine::Log::Warning(name() + " RegisterGameContainer: no Data to register with");
}

}  // namespace brassmoor
