#pragma once
// The unlimited-coins panel ("UnlimitedCoinsMenu"): the player picks one of
// twelve amounts with the slider or the Left and Right keys, then sets the
// bank to it ("SetButton") or adds it ("AddButton"). From 100,000,000 coins in
// the bank the panel shows a note instead of the controls. The panel does not
// touch the bank: Data carries out the messages it sends.
#include <array>
#include <cstdint>

#include "core/msg_receiver.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace brassmoor {

class CoinsUnlimited : public MsgReceiver {
 public:
  static inline const std::string kLastIndexKey = "CoinsUnlimited_lastIndex";
  static constexpr int64_t kFullBank = 100'000'000;
  static constexpr int kDefaultIndex = 7;

  engine::Color defaultColor = engine::Color::FromBytes(170, 196, 180);
  engine::Color fullColor = engine::Color::FromBytes(230, 70, 60);
  engine::Ref<engine::Text> bank;
  engine::Ref<engine::Text> number;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> sliderInfo;
  engine::Ref<engine::GameObject> sliderContainer;
  engine::Ref<engine::GameObject> addButton;
  engine::Ref<engine::GameObject> setButton;
  std::array<int, 12> coinValueList{250, 500, 1000, 2500, 5000, 10000, 25000, 50000, 100000, 250000, 500000, 1000000};
  int lastValue = 0;
  int index = 0;
  bool setupDone = false;
  int64_t coins = 0;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  bool OnMessage(const Msg& msg) override;

  void Setup();
  int SetNumberIndex(int newIndex);
  void SetNumberBySlider();
  void SetSlider(float value);
  int GetIndexByValue(int value) const;
  bool CheckMaxCoins();
  std::string SetBankText();
};

}  // namespace brassmoor
