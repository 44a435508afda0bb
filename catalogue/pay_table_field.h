#pragma once
// One cell of the many-hands pay table: a win's name and its pay at the current
// coin value. Until the win is hit the cell shows its default face; each hit
// counts on the win face ("3x") and the pay shows hits × pay. A dark overlay
// dims the cell while other wins were hit and this one was not. Every colour is a
// shade of the win's own colour.
//
// The cell is driven by its view (PaytableMulti) and hears no messages.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace brassmoor {

class PaytableMulti;

class PayTableField : public engine::Component {
 public:
  engine::Ref<engine::GameObject> winDisplay;      // "win"
  engine::Ref<engine::GameObject> defaultDisplay;  // "default"
  engine::Ref<engine::GameObject> sizeRef;         // "sizeRef": hidden, measures the cell
  engine::Ref<engine::TextMesh> typeTxt;
  engine::Ref<engine::TextMesh> numberTxt;
  engine::Ref<engine::SpriteRenderer> counterBg;
  engine::Ref<engine::TextMesh> counterTxt;
  engine::Ref<engine::SpriteRenderer> typeBg_default, typeBalken_default, typeGradient_default, numberBg_default,
      numberGradient_default;
  engine::Ref<engine::SpriteRenderer> numberBg_win, numberGradient_win, typeBg_win;
  engine::Ref<engine::SpriteRenderer> disablBg;
  int winCounter = 0;
  engine::Color winColor{};
  float defaultYSize = 0.0f;
  glm::vec3 typeTextDefaultScale{1.0f};
  bool setupDone = false;
  float numberTextDefaultScale = 1.0f;
  float fieldNumberScaleStep = 0.075f;
  int64_t fieldNumber = 0;

  void Start() override;

  PayTableField* Setup();
  // An empty type (none) makes the empty cell.
  void Init(const std::string* type, int64_t number, const PaytableMulti* parentPayTable, float fieldXScaleFactor);
  void SetInitSize(float xScaleFactor);
  void Reset();
  void SetFieldType(const std::string* type);
  void SetFieldNumber(int64_t number);
  void UpdateFieldNumberDisplay(int64_t number);
  void SetEmpty(bool emptyField);
  void ShowWin();
  void Disable();
  bool IsWin() const { return winCounter > 0; }
  float GetFieldYSize();
  float GetDefaultSize() { return GetFieldYSize(); }
  float GetWidth() const;

  // The pay text's horizontal scale for a number, in steps of fieldNumberScaleStep.
  static float NumberScaleSteps(int64_t number, bool portrait);
  // The hit counter's text: "3x", and the bare count from 100 on.
  static std::string CounterText(int count);
  // The colour of a text on a face of colour `face`: white, or a deep shade
  // of the face's hue where white would not read.
  static engine::Color TextOn(const engine::Color& face);
};

}  // namespace brassmoor
