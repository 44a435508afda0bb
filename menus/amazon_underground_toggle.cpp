/*
 * Pairs each edition flag of the shared Data object with one field and applies that field to the
 * object's active state; without Data nothing changes.
 */
#include "menus/amazon_underground_toggle.h"

#include "core/data.h"

namespace brassmoor {

void AmazonUndergroundToggle::Toggle() {
  const Data* d = Data::instance.get();
  if (!d) return;
  // A pointer is chosen, not a bool, so that no matching edition (null) stays distinct from a
  // field that says hide.
  const bool* show = d->isAmazonUnderground ? &turnOnInAmazonUnderground
                     : d->isAmazon          ? &amazon
                     : d->isIOS             ? &ios
                     : d->isGoogle          ? &google
                     : d->isWindowsUniversalApp ? &windows
                     : d->isFacebook        ? &facebook
                     : d->isSteam           ? &steam
                     : d->isMacOS           ? &mac
                                            : nullptr;
  if (show) gameObject().SetActive(*show);
}

}  // namespace brassmoor
