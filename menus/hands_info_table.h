#pragma once
// The world-space twin of the help page: the hands of the game played as rows
// of a help board, one column in portrait and two in landscape, squeezed to the
// board's free height. The first child is the row template; its direct
// children are "numberTxt" (the win's name), "infoTxt" (the description),
// "cardSet" (the example hand) and "background" (the row colour).
#include <string>
#include <vector>

#include "catalogue/pay_table.h"
#include "core/msg_receiver.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace brassmoor {

class HandsInfoTable : public MsgReceiver {
 public:
  static inline engine::Ref<HandsInfoTable> instance;  // empty once destroyed

  engine::Color firstBgColor, secondBgColor;  // even and odd rows as made
  engine::Ref<engine::GameObject> background;  // the board whose bounds hold the table
  std::string gameName, lastGameName;
  std::vector<std::string> winNameList;
  engine::Ref<engine::GameObject> firstHand;
  int maxFields = 0;
  int columnLen = 0;
  float defaultFieldHeight = 0.0f, maxSizeY = 0.0f, upperBorder = 0.0f, lowerBorder = 0.0f;
  float tableSizeY = 0.0f, scaleFactor = 1.0f, xSize = 0.0f, xScaleFactor = 1.0f;
  bool initMenu = false;
  bool fillPartTwo = false;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;
  bool OnMessage(const Msg& msg) override;

  void CreateTable();
  void FillTable();
  void FillTable2();
  void FillRow(engine::GameObject& row, int index);
  // Offered for the scene; nothing to do here.
  void InitGame(const std::string& /*gameName*/, const std::string& /*logo*/) {}
  void UpdateCardsetDesign() {}
  void ClearCardsetDesign() {}

 private:
  void CheckDue();
};

// The instruction text of a world-space help popup: the game's name, a blank
// and its help text, on every "InitMenu".
class HelpSubMenu : public MsgReceiver {
 public:
  void Awake() override;
  bool OnMessage(const Msg& msg) override;
};

// The logo of a world-space help popup: the game's logo, on every "InitMenu".
class HelpMenuLogo : public MsgReceiver {
 public:
  void Awake() override;
  bool OnMessage(const Msg& msg) override;
};

// A help popup's button as the scene sets it up: the pay-table view it belongs
// to and a flag, both set in the scene. It answers no message; the button's
// taps are the menu button's own.
class HelpButton : public MsgReceiver {
 public:
  engine::Ref<PayTable> paytable;
  bool flag = false;

  bool OnMessage(const Msg& /*msg*/) override { return false; }
};

}  // namespace brassmoor
