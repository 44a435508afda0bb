#pragma once
// The pay-table editor's controller. It owns the selection (game, win row, coin
// column) and the four digits of the selected pay, and drives the table
// (PaytableEditorPaytable), the views that follow the selected row
// (IPaytableEditorUpdate), the header strip of games and the digit wheels.
// The scene's controls call its public operations; Okay and Cancel of the
// menu reach it as "OkayButtonUp" / "CancelButtonUp" with the menu's name.
//
// A game change is carried out after all updates of the frame; of several
// within one frame the first wins. Turning the wheels by code changes no pay:
// only a turn by the player, framed by OnDragStart and OnDragEnd, does.
#include <array>
#include <string>
#include <vector>

#include "core/msg_receiver.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {
class Image;
class ScrollSnap;
class Text;
}  // namespace engine

namespace brassmoor {

class BlendMe;
class IPaytableEditorUpdate;
class PaytableEditorGameScroll;
class PaytableEditorNumberScroll;
class PaytableEditorPaytable;

class PaytableEditor : public MsgReceiver {
 public:
  static inline engine::Ref<PaytableEditor> instance;  // empty once destroyed

  // Which of the editor's lists a view joins, by its kind and object name.
  enum class ViewList { None, CoinVal, WinName, ColorBackground, ColorForeground, ColorButton, ColorScrollBg,
                        ColorScrollGrad, ColorGame };
  static ViewList ListFor(const IPaytableEditorUpdate& view);

  std::string gameName;
  int gameNumber = -1;
  std::vector<std::string> gameNameArray;
  int activeWinIndex = 0;
  int activeCoinIndex = 0;
  int winCount = 0;
  engine::Color gameColor;
  std::array<int, 4> numbers{};  // the selected pay's digits, ones first
  bool setupDone = false;
  bool init = false;
  bool mouseDown = false;
  bool didChangeValue = false;
  bool closedWithChangedValues = false;

  std::vector<IPaytableEditorUpdate*> coinValList, winNameList, colorBackgroundList, colorForegroundList,
      colorButtonList, colorScrollBgList, colorScrollGradList, colorGameList;

  engine::Ref<PaytableEditorPaytable> paytable;
  // Scene references.
  engine::Ref<PaytableEditorNumberScroll> numberScroll;
  engine::Ref<PaytableEditorGameScroll> gameScroll;
  engine::Ref<engine::ScrollSnap> headScroller;
  engine::Ref<engine::Image> menuBackground;
  engine::Ref<BlendMe> blendImage;
  engine::Ref<engine::Text> txt_help;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  bool OnMessage(const Msg& msg) override;

  // The scene's controls.
  void OnClicked(const std::string& button);
  void OnClickedUp(engine::GameObject& object);
  void OnClickedCoinVal(const std::string& button);
  void OnScroll(int value);
  void OnDragStart(const std::string& senderName);
  void OnDragEnd(const std::string& senderName);
  void OnGameChange(int page);
  void OnGameChange(int number, bool updateScroll);
  void OnGameChange(const std::string& name, int number, bool updateScroll);
  // The pay cells.
  bool OnSelectValue(int winIndex, int coinIndex);
  void OnValueChanged(int32_t value, int winIndex, int coinIndex);

  void SelectRow(const std::string& command);
  void Init(const std::string& name, bool initNow, int number);
  void ChangeValue(int32_t value);
  void SetNumbers(int64_t pay);
  int GetNumber() const { return NumberOf(numbers); }

  // The four digits of a pay, ones first: its last four digits; 0000 for 0 or less.
  static std::array<int, 4> DigitsOf(int64_t pay);
  static int NumberOf(const std::array<int, 4>& digits);
  // The reset of a button name: every "Button" and then every lower-case "r" removed.
  static std::string ResetType(std::string objectName);
  // The key command of this frame ("up", ..., "prev", "next"), or empty.
  std::string KeyCommand();

 private:
  void Setup();
  void OnOpenMenu();
  void UpdateWinType();
  void UpdateCoinIndex();
  void ShowNumbers();
  void CollectViews();
  void StartTypingInSelectedCell();
  bool tabChordUsed_ = false;
};

}  // namespace brassmoor
