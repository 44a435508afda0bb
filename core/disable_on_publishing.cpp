/*
 * Deactivates the whole object, not just this component, unless Data::isDebug is set.
 */
#include "core/disable_on_publishing.h"

#include "core/data.h"

namespace brassmoor {

void DisableOnPublishing::Start() {
  if (!Data::isDebug) gameObject().SetActive(false);
}

}  // namespace brassmoor
