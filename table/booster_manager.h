#pragma once
// The win booster: one of 2x, 3x, 5x and 10x is the active booster, switched on
// or off with the booster button of the table. While it is on every win is
// multiplied by its value: the pay table and the bank booking ask
// GetBoosterValue (through RoundStakes), which gives 1 while it is off.
//
// Boosters never run out. Each still keeps a stored count that drops by one per
// finished round played with it on and rises with a rewarded video; the button's
// counter always reads "U" (unlimited).
//
// Stored: "BoosterManager_activeBoosterIndex" (default 0), "BoosterManager_boosterIsOn"
// (default true) and "BoosterManager_boosterCounter_" + index (default 15 for the
// 2x booster, 0 for the others), so a fresh start has the 2x booster on with 15.
#include <array>
#include <string>
#include <vector>

#include "core/msg_receiver.h"
#include "core/round_stakes.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace brassmoor {

class ToggleButton;

class BoosterManager : public MsgReceiver, public BoosterValues {
 public:
  static inline engine::Ref<BoosterManager> instance;  // empty once the manager is destroyed
  static inline const std::string kKeyPrefix = "BoosterManager";
  static constexpr int kUnlimited = -99;
  // What every booster counter reads. A string object rather than a literal:
  // GCC 12 warns falsely (-Wrestrict) on assigning a one-character literal.
  static inline const std::string kCounterText = "U";

  engine::Ref<ToggleButton> boosterButton;
  engine::Ref<engine::TextMesh> boosterNumber;
  engine::Ref<engine::SpriteRenderer> boosterBackground;
  engine::Ref<engine::GameObject> boosterFX;
  int boosterValue = -1;
  bool isOn = false;
  std::vector<engine::Ref<engine::TextMesh>> counterTextMeshList;
  std::array<int, 4> boosterValueList{2, 3, 5, 10};
  int activeBoosterIndex = 0;
  int boosterCounter = 0;
  std::array<engine::Color, 4> boosterColorList{};
  // The state when the options were opened; -1: no options open.
  int beforeOptionOpen_activeBoosterIndex = -1;
  bool beforeOptionOpen_isOn = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  bool OnMessage(const Msg& msg) override;

  // The factor every win is multiplied by: the active value while on, else 1.
  int GetBoosterValue() const override;
  int GetActiveBoosterIndex() const;
  void SetActiveBoosterIndex(int newIndex);
  int GetBoosterIndexByValue(int value) const;
  // 1 (no booster) for an index outside the list.
  int GetBoosterValueByIndex(int index) const;
  int GetBoosterCounterByIndex(int index) const;
  int GetBoosterCounterByValue(int value) const { return GetBoosterCounterByIndex(GetBoosterIndexByValue(value)); }
  int GetBoosterCounter() const { return kUnlimited; }
  bool SetBoosterValue(int value);
  bool SetBoosterCounter(int value, bool updateBoosterButton);
  void SetOn(bool on, bool updateButton);
  bool CallFromBoosterButton(ToggleButton& toggleButton);
  void ShoppingUpdate(int value, int count, bool turnOn, bool isVideoReward);
  void SaveToPrefs();
  void Init();
  void LoadColors();
  void OnChangeScreenOrientation();

  static std::string ActiveIndexKey() { return kKeyPrefix + "_activeBoosterIndex"; }
  static std::string IsOnKey() { return kKeyPrefix + "_boosterIsOn"; }
  static std::string CounterKey(int index) { return kKeyPrefix + "_boosterCounter_" + std::to_string(index); }

 private:
  bool IsIndex(int index) const { return index >= 0 && index < static_cast<int>(boosterValueList.size()); }
  void Flash();
};

}  // namespace brassmoor
