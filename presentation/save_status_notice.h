#pragma once
// Tells the player on screen when progress stops being saved (the settings
// file cannot be written: a full disk, a read-only folder or file) and again
// when saving works once more: one notice for each change, never one per save.
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class TextMesh;
}

namespace brassmoor {

class SaveStatusNotice : public engine::Component {
 public:
  engine::Ref<engine::GameObject> panel;  // scene: the notice, hidden between notices
  engine::Ref<engine::TextMesh> txt;      // scene: the main line
  engine::Ref<engine::TextMesh> infoTxt;  // scene: the line below it
  float panelWidth = 8.0f;                // scene: the panel's width in world units
  float showTime = 8.0f;                  // seconds a notice stays

  static inline const std::string kNotSaving = "Progress is not being saved";
  static inline const std::string kNotSavingInfo = "The settings file cannot be written.";
  static inline const std::string kSavingAgain = "Progress is being saved again";

  void Start() override;
  void Update() override;

 private:
  void Show(bool saving);
  bool shownSaving_ = true;
  float hideAt_ = -1.0f;
};

}  // namespace brassmoor
