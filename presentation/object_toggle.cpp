/*
 * Deactivates the object when the flag chosen for the edition is false; without Data nothing
 * changes.
 */
#include "presentation/object_toggle.h"

#include "core/data.h"

namespace brassmoor {

void ObjectToggle::Awake() {
  const Data* data = Data::instance.get();
  if (!data) return;
  const bool show = data->isAmazonUnderground ? amazonUnderground : data->isAmazon ? amazon : google;
  if (!show) gameObject().SetActive(false);
}

}  // namespace brassmoor
