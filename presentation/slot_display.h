#pragma once
// A number display: shows one amount (the bank or the win) in its "number" part
// with thousands separators, counts it up smoothly to a new value, blinks all its
// parts and narrows a long number so that it does not run into the label.
// Its parts are direct children named "background", "backgroundBorder", "info",
// "number", "label" and "unlimited", each with a SlotDisplayObject.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include <glm/vec3.hpp>

#include "core/msg.h"
#include "engine/scene/geometry.h"
#include "engine/scene/game_object.h"

namespace engine {
class TextMesh;
class RichTextMesh;
}  // namespace engine

namespace brassmoor {

class SlotDisplayObject;

class SlotDisplay : public engine::Component {
 public:
  // Scene settings.
  bool enableOnStart = true;
  bool unlimitedTurnsOffNumber = true;
  bool isUnlimited = false;
  int maxNumberDigits = 7;

  std::map<std::string, engine::Ref<SlotDisplayObject>> objectList;
  static inline const std::array<std::string, 6> objNames = {"background", "backgroundBorder", "info",
                                                             "number",     "label",            "unlimited"};
  Decimal lastNumber_dec{-555.55L};
  int64_t lastNumber_int = -123;
  std::string lastNumber_string;
  std::string lastLabel_string;
  bool isSetupDone = false;
  int64_t maxNumber_dec = 0;
  int64_t maxNumber_int = 0;
  glm::vec3 numberStartScale{0.0f};
  float maxNumberSpace = 0.0f;
  bool isBlinking = false;
  float maxBlinkTime = 0.0f;
  float blinkTime = 0.0f;
  int maxBlinkCount = 0;
  int blinkCount = 0;
  int64_t countStartValue_int = 0;
  int64_t countValue_int = 0;
  Decimal countStartValue_dec;
  Decimal countValue_dec;
  float countTime = 0.0f;
  float maxCountTime = 0.0f;
  bool countNumber_dec = false;
  bool countNumber_int = false;
  engine::Color defaultColor = engine::Color::Clear();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void Setup();
  void Init();
  float GetNumberSpace() const;
  void CheckNumberSpace();

  void UpdateNumber(int64_t value);
  void UpdateNumber(Decimal value);
  void UpdateNumber(const std::string& value);
  void CountNumberToValue(int64_t toValue, float countSeconds);
  void CountNumberToValue(Decimal toValue, float countSeconds);
  void FinishNumberCount();
  void UpdateLabel(const std::string& newText);
  void SetText(const std::string& objName, const std::string& newText);
  std::string GetText(const std::string& objName) const;

  void StartBlink(int blinks, float seconds);
  bool Blink();
  void SetBlinkColor(const engine::Color& color);
  void SetColorsToBlinkColor();
  void BlendColorsBlinkToDefault(float blendFactor);
  void ResetColors();
  void SetColor(const std::string& objName, const engine::Color& color);
  engine::Color GetColor(const std::string& objName) const;
  void SetDefaultColor(const std::string& objName, const engine::Color& color);
  engine::Color GetDefaultColor(const std::string& objName) const;
  void ResetColor(const std::string& objName);
  void SetOn(const std::string& objName, bool on);
  bool IsOn(const std::string& objName) const;
  SlotDisplayObject* GetDisplayObject(const std::string& objName) const;
  engine::TextMesh* GetTextMesh(const std::string& objName) const;
  engine::RichTextMesh* GetGlyphMesh(const std::string& objName) const;
  void SetTextMesh(const std::string& objName, engine::TextMesh* textMesh);
  void SetGlyphMesh(const std::string& objName, engine::RichTextMesh* glyphMesh);
  void CopyDisplay(const SlotDisplay& display);

  // The text forms of amounts.
  static void FormatWhole(int64_t value, std::string& out);
  static void FormatCents(Decimal value, std::string& out);

 private:
  void WriteWhole(int64_t value);
  void WriteCents(Decimal value);
  // Undoes a narrowing once the amount is short enough again.
  void RestoreNumberScale();

  std::string sb_;           // the reused text buffer of every number text
  bool isNarrowed_ = false;  // the number part is narrower than its start scale
};

}  // namespace brassmoor
