/*
 * Plays a click when the slot button's own "Down" message arrives. Start derives that message's
 * name from the button type, and OnMessage compares against it, choosing the clip by the label
 * shown at that moment.
 */
#include "menus/up_down_button.h"

#include "core/audio_manager.h"
#include "core/post_man.h"
#include "engine/text/text_mesh.h"
#include "menus/slot_button.h"

namespace brassmoor {

namespace {
// A missing object or text mesh reads as an empty string.
std::string TextOf(const engine::GameObject* go) {
  const auto* t = go ? go->GetComponent<engine::TextMesh>() : nullptr;
  return t ? t->text : std::string();
}
void Play(const char* clip) {
  if (AudioManager* a = AudioManager::instance.get()) a->PlaySound(clip, -1.0f);
}
}  // namespace

void UpDownButton::Start() {
  slotButton = gameObject().GetComponent<SlotButton>();
  if (engine::Transform* j = transform().Find("jumpBtn")) jumpObj = &j->gameObject();
  if (engine::Transform* b = transform().Find("txt_btn")) btnObj = &b->gameObject();
  jumpText = TextOf(jumpObj.get());
  btnText = TextOf(btnObj.get());
  if (const SlotButton* button = slotButton.get()) {
    const std::string& type = button->buttonType;
    // A type "BetSub" gives "BetSubDown". "Sub" is tested first, so a type holding both words
    // counts as a minus button, and one with neither leaves both names empty and makes no sound.
    if (type.find("Sub") != std::string::npos)
      subEnding = type + "Down";
    else if (type.find("Add") != std::string::npos)
      addEnding = type + "Down";
  }
  if (engine::GameObject* b = btnObj.get()) b->SetActive(true);
  if (engine::GameObject* j = jumpObj.get()) j->SetActive(false);
  if (PostMan::instance) PostMan::instance->Register(this);
}

// An empty jump text never matches, so a button without one keeps its normal sounds even when its
// label is blank.
bool UpDownButton::LabelIsJump() const {
  const SlotButton* button = slotButton.get();
  return button && button->txt && !jumpText.empty() && button->txt->text == jumpText;
}

bool UpDownButton::OnMessage(const Msg& msg) {
  if (!subEnding.empty() && msg.type == subEnding)
    Play(LabelIsJump() ? "nice_nav_07" : "nice_nav_08");
  else if (!addEnding.empty() && msg.type == addEnding)
    Play(LabelIsJump() ? "nice_nav_08" : "nice_nav_07");
  return false;
}

void UpDownButton::PlaySubSound() { Play("nice_nav_08"); }
void UpDownButton::PlayAddSound() { Play("nice_nav_07"); }

}  // namespace brassmoor
