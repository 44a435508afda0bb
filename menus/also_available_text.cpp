/*
 * Picks a platform sentence from the flags in Data, writes it to the object's text and shows the
 * object until waitTime has passed. Start makes the first decision and Update applies the time
 * limit; both act through TurnOnOff, which keeps the dependency object in the opposite state.
 */
#include "menus/also_available_text.h"

#include <string>

#include "core/data.h"
#include "engine/app/time.h"
#include "engine/canvas/text.h"
#include "engine/text/text_mesh.h"

namespace brassmoor {

void AlsoAvailableText::Start() {
  // Time counts from application start, so an object started after 20 seconds at the default
  // waitTime hides at once.
  if (turnOffAfterWaitTime && engine::Time::realtimeSinceStartup > waitTime) {
    TurnOnOff(false);
    return;
  }
  const Data* d = Data::instance.get();
  // The first matching flag wins, so order matters when several are set.
  const char* platforms = !d                      ? nullptr
                          : d->isMacOS            ? "iPhone and iPad."
                          : d->isIOS              ? "Mac."
                          : d->isWindowsUniversalApp ? "iPhone and Android."
                          : d->isGoogle || d->isAmazon || d->isAmazonUnderground ? "Mac and Windows."
                          : d->isFacebook || d->isSteam ? "iPhone and Android."
                                                        : nullptr;
  if (!platforms) {
    TurnOnOff(false);
    return;
  }
  const std::string text = std::string("Also available on ") + platforms;
  if (auto* mesh = gameObject().GetComponent<engine::TextMesh>())
    mesh->text = text;
  else if (auto* label = gameObject().GetComponent<engine::Text>())
    label->text = text;
  TurnOnOff(true);
}

void AlsoAvailableText::Update() {
  if (turnOffAfterWaitTime && engine::Time::realtimeSinceStartup > waitTime) TurnOnOff(false);
}

void AlsoAvailableText::TurnOnOff(bool on) {
  if (engine::GameObject* d = dependencyObj.get()) d->SetActive(!on);
  // Update can repeat the same request, so an unchanged state is not set again.
  if (gameObject().activeSelf() != on) gameObject().SetActive(on);
}

}  // namespace brassmoor
