#pragma once
// The loading overlay: the only content of the loading scene. It loads the main
// scene beside itself, shows a header, an information line and a row of
// progress lamps while that scene loads, switches to an initialising text when
// loading is nearly done, and stays up until the application flow says the
// game is ready. Later it covers orientation changes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scene_load.h"
#include "engine/scene/geometry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

namespace engine {
class RichTextMesh;
class SpriteRenderer;
}  // namespace engine

namespace brassmoor {

class LoadScreen : public engine::Component {
 public:
  enum class LoadScreenType { NOTHING = 0, LOADING = 1, INIT = 2, SCREEN_ORIENTATION = 3 };

  static inline engine::Ref<LoadScreen> instance;  // empty once the manager is destroyed
  static inline const std::string kMainScene = "WySm_22a";

  LoadScreenType loadScreenType = LoadScreenType::NOTHING;
  float showTime = 0.0f;
  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::GameObject> counterContainer;
  std::vector<engine::Ref<engine::SpriteRenderer>> counterList;
  engine::Ref<engine::RichTextMesh> txt_header;
  engine::Ref<engine::RichTextMesh> txt_info;
  engine::Color counterOffColor = engine::Color::Black();
  engine::Color counterOnColor = engine::Color::White();
  std::unique_ptr<SceneLoad> sceneLoader;
  bool isStart = false;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // An absent text hides its line.
  void Show(const std::optional<std::string>& headerText, const std::optional<std::string>& infoText,
            bool showCounter, LoadScreenType type);
  void Hide();
  void SetText(const std::optional<std::string>& headerText, const std::optional<std::string>& infoText);
  // Lights the lamps for a progress value; true once loading is nearly done (90 %).
  bool UpdateCounter(float counterValue);
  void ResetCounter();
  void LoadScene(const std::string& sceneName);
  void GameIsReady() { isStart = false; }
  void ShowTime(const std::string& txt) const;

 private:
  void FindParts();
};

}  // namespace brassmoor
