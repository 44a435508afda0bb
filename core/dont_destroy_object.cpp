/*
 * Asks the object's own scene, already in Awake, to keep it.
 */
#include "core/dont_destroy_object.h"

#include "engine/scene/scene.h"

namespace brassmoor {

void DontDestroyObject::Awake() { gameObject().scene().DontDestroyOnLoad(&gameObject()); }

}  // namespace brassmoor
