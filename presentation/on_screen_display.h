#pragma once
// Pops a short text (with an optional information line) onto the stage for a
// few seconds: it grows from nothing while fading in, stays, and shrinks away,
// carried by a stage tween.
#include <string>

#include "engine/scene/geometry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class TextMesh;
}

namespace brassmoor {

class EnterExitStage;

class OnScreenDisplay : public engine::Component {
 public:
  engine::Ref<engine::TextMesh> txt;      // scene: the main line
  engine::Ref<engine::TextMesh> infoTxt;  // scene: the information line (a child of the tween's object)
  engine::Ref<EnterExitStage> enterExitStage;  // scene
  engine::Color endCol = engine::Color::White();

  void Awake() override;
  void Start() override;

  void ShowText(const std::string& newTxt);
  void ShowText(const std::string& newTxt, const std::string& newInfoTxt);
  void ShowText(const std::string& newTxt, float enterTime, float showTime, float exitTime);
  void ShowText(const std::string& newTxt, const std::string& newInfoTxt, float enterTime, float showTime,
                float exitTime);
  void EnterExitStageCallback(const std::string& msgType);

 private:
  void SetInfo(const std::string& newInfoTxt);
};

}  // namespace brassmoor
