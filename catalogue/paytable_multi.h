#pragma once
// The pay table beside many hands: the current game's wins as cells in a left
// and a right column (the right one mirrored), each showing its pay at the
// current coin value. When hands win, the winning cells count their hits and
// every other cell is dimmed. The columns are fitted between the header and the
// bottom limit, and the left border of the hands' grid moves beside the left
// column.
#include <memory>
#include <vector>

#include "catalogue/pay_table.h"
#include "engine/scene/geometry.h"

namespace engine {
struct Mould;
}

namespace brassmoor {

class PayTableField;

class PaytableMulti : public PayTable {
 public:
  engine::Ref<engine::GameObject> leftSide;
  engine::Ref<engine::GameObject> rightSide;  // named "right": its cells mirror themselves
  std::shared_ptr<const engine::Mould> fieldMould;
  std::vector<engine::Ref<PayTableField>> fieldList;
  float centerSizeY = 0.0f;
  engine::Color tableColor{0.25f, 0.25f, 0.25f, 1.0f};
  int maxRows = 0;
  int breakPoint = 0;
  bool emptyField = true;
  float tableSizeY = 0.0f;
  float tableSizeYScaled = 0.0f;
  bool setupDone = false;
  engine::Ref<engine::GameObject> boardLeft, boardRight;
  int winCounter = 0;

  void OnSizeChanged() override;
  void Init(const std::string& gameName) override;
  void ShowWin(int columnIndex, int rowIndex) override;
  void HideWin(int winRowIndex) override { Reset(winRowIndex); }
  void SelectRow(int newRowIndex, int rowIndex) override;
  void Reset(int activeRowIndex) override;
  float GetWidth() override;
  void SetOn(bool visible, int activeRowIndex) override;
  void UpdatePayTableNumbers(int newRowIndex, int oldRowIndex) override { SelectRow(newRowIndex, oldRowIndex); }

  void Setup();
  void SetTableSize();
  // Re-stacks the column of cell fieldId so that won cells stand 1.5 times as
  // high as the others, 0.025 apart; the table's own layout does not use it.
  void RescaleSide(int fieldId);
  // The step of RescaleSide: cells start to end - 1, stacked under parent and
  // centred on it like the column SetTableSize lays out.
  void SetFieldScale(int start, int end, engine::GameObject* parent);
  // The cell's width factor of an orientation: narrower in portrait.
  static float FieldScale(bool portrait) { return portrait ? 0.625f : 1.0f; }

 private:
  PayTableField* Field(int i) const;
  int Rows() const;
};

}  // namespace brassmoor
