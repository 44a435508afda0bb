#pragma once
// One field of the double-up ladder: field `id` (0 bottom to 5 top) holds the
// round's win × 2^id. The field at stake blinks between the win and the
// old-win colour, the next one up between the next-step and the win colour;
// lower fields show the old-win colour, higher ones the unselected colour. A
// loss fades every field to dark, the top first; the top of the ladder makes
// the top field pulse in size. The colours are the double-up manager's.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {
class Renderer;
class TextMesh;
}  // namespace engine

namespace brassmoor {

class DoubleUpManager;

class DoubleUpWinField : public engine::Component {
 public:
  static constexpr int UNSLECTED = 0;
  static constexpr int NEXT_DOUBLEUP = 1;
  static constexpr int WIN = 2;
  static constexpr int OLD_WIN = 3;
  static constexpr int LOSE = 4;

  int id = 0;
  engine::Ref<engine::TextMesh> number;
  engine::Ref<engine::Renderer> background;
  engine::Ref<engine::Renderer> border;
  int gameState = UNSLECTED;
  glm::vec3 startScale{1.0f};
  float fadeTime = 0.0f;
  float maxFadeTime = 1.0f;
  bool fadeIn = false;
  bool isBlinking = false;
  float scaleTime = 0.0f;
  float maxScaleTime = 0.5f;
  bool scaleIn = false;
  bool isFinished = false;
  engine::Color wfcBg_lastColor, wfcBorder_lastColor, wfcNumber_lastColor;
  // The manager whose colours the field shows (the instance when not set).
  engine::Ref<DoubleUpManager> manager;

  // Sizes and places the field; returns the world height at which the next
  // field's bottom goes.
  float Setup(int fieldId, float lastYTopBorderPos);
  void Init(int64_t win);
  void UpdateWinField(int doubleCounter, bool lose, bool finished);
  void Update() override;

  // The amount the field shows.
  int64_t value() const { return value_; }

  // How often a blinking or pulsing field changes on screen: smooth enough to
  // read as a fade, and the screen is drawn a few times a second, not at the
  // frame rate, while the player decides.
  static constexpr float kBlinkStepsPerSecond = 8.0f;
  // The step of the blink at the current frame time.
  static int BlinkStep();

 private:
  void SetColors(const engine::Color& bg, const engine::Color& frame, const engine::Color& text);
  DoubleUpManager* Colors() const;
  int64_t value_ = 0;
  float numberStartScaleX_ = 1.0f;
  int shownStep_ = -1;
};

}  // namespace brassmoor
