/*
 * Shows one of two children by the orientation manager's answer, asked in OnEnable only.
 */
#include "presentation/switch_child_by_screen_orientation.h"

#include "presentation/screen_orientation_manager.h"

namespace brassmoor {

void SwitchChildByScreenOrientation::Setup() {
  for (engine::Transform* child : transform().children()) {
    const std::string& name = child->gameObject().name;
    // Leaving out the first letter matches both "Portrait" and "portrait".
    if (name.find("ortrait") != std::string::npos)
      portrait = &child->gameObject();
    else if (name.find("andscape") != std::string::npos)
      landscape = &child->gameObject();
  }
}

void SwitchChildByScreenOrientation::OnEnable() {
  if (!portrait) Setup();
  const ScreenOrientationManager* som = ScreenOrientationManager::instance.get();
  // Without a manager this is false, so the landscape child shows.
  const bool inPortrait = som && som->screenOrientation() == Orientation::Portrait;
  if (engine::GameObject* p = portrait.get()) p->SetActive(inPortrait);
  if (engine::GameObject* l = landscape.get()) l->SetActive(!inPortrait);
}

}  // namespace brassmoor
