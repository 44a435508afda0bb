#pragma once
// The registry of number displays. Every active display is filed under its
// scene object's name; Data drives the bank and win displays through it by name.
// It ticks the blinking displays once per frame and re-initialises every active
// display on the frame after a game or menu screen became ready.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "core/msg.h"
#include "core/msg_receiver.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {
class TextMesh;
class RichTextMesh;
}  // namespace engine

namespace brassmoor {

class SlotDisplay;

class SlotDisplayManager : public MsgReceiver {
 public:
  static inline engine::Ref<SlotDisplayManager> instance;  // empty once the manager is destroyed

  std::unordered_map<std::string, engine::Ref<SlotDisplay>> displayList;
  bool doInit = false;
  bool doBlink = false;
  std::vector<std::string> blinkList;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  bool OnMessage(const Msg& msg) override;

  // Called by the displays themselves.
  void RegisterDisplay(SlotDisplay* slotDisplay);
  void RemoveDisplay(SlotDisplay* slotDisplay);

  bool IsDisplayRegistered(const std::string& displayName) const;
  // The registered display, or none.
  SlotDisplay* GetDisplay(const std::string& displayName) const;

  void UpdateNumber(const std::string& displayName, int64_t value);
  void UpdateNumber(const std::string& displayName, Decimal value);
  void UpdateNumber(const std::string& displayName, const std::string& newText);
  void CountNumberToValue(const std::string& displayName, int64_t toValue, float maxCountTime);
  void CountNumberToValue(const std::string& displayName, Decimal toValue, float maxCountTime);
  void FinishNumberCount(const std::string& displayName);
  void Blink(const std::string& displayName, int maxBlinkCount, float maxBlinkTime);
  void SetBlinkColor(const std::string& displayName, const engine::Color& color);
  void SetText(const std::string& displayName, const std::string& objName, const std::string& newText);
  std::string GetText(const std::string& displayName, const std::string& objName) const;
  void SetOn(const std::string& displayName, bool on);
  void SetOn(const std::string& displayName, const std::string& objName, bool on);
  bool IsOn(const std::string& displayName, const std::string& objName) const;
  void SetDefaultColor(const std::string& displayName, const std::string& objName, const engine::Color& color);
  engine::Color GetDefaultColor(const std::string& displayName, const std::string& objName) const;
  void SetColor(const std::string& displayName, const std::string& objName, const engine::Color& color);
  engine::Color GetColor(const std::string& displayName, const std::string& objName) const;
  void ResetColors(const std::string& displayName);
  void ResetColor(const std::string& displayName, const std::string& objName);
  engine::TextMesh* GetTextMesh(const std::string& displayName, const std::string& objName) const;
  engine::RichTextMesh* GetGlyphMesh(const std::string& displayName, const std::string& objName) const;
  void SetTextMesh(const std::string& displayName, const std::string& objName, engine::TextMesh* textMesh);
  void SetGlyphMesh(const std::string& displayName, const std::string& objName, engine::RichTextMesh* glyphMesh);
  void CopyDisplay(const std::string& targetDisplayName, const std::string& sourceDisplayName);
  void SetLocalScale(const std::string& displayName, const glm::vec3& newScale);
  glm::vec3 GetPosition(const std::string& displayName, const std::string& objName) const;

 private:
  void ReInit();
  void RemoveFromBlinkList(const std::string& displayName);
  void RemoveFromBlinkListAt(size_t position);
};

}  // namespace brassmoor
