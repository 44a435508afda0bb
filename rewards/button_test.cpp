/*
 * Registers the click handler by name in Awake; each click flips the flag and hands it to the
 * VideoAdButton, if there is one.
 */
#include "rewards/button_test.h"

#include "engine/app/log.h"
#include "rewards/video_ad_button.h"

namespace brassmoor {

void ButtonTest::Awake() {
  RegisterObjectMethod("OnClickedUp", [this](engine::GameObject& sender) { OnClickedUp(sender); });
}

void ButtonTest::OnClickedUp(engine::GameObject& /*sender*/) {
  engine::Log::Info("onButtonClick");
  on = !on;
  if (auto* button = gameObject().GetComponent<VideoAdButton>()) button->Test(on);
}

}  // namespace brassmoor
