/*
 * Shows the wins of the current game in two columns of cells, built once from a template and
 * reused from game to game. Init hands each cell its win name from the manager's table;
 * SetTableSize then stacks the cells, shrinks the container to the room between header and bottom
 * marker, and fits the boards behind the columns. SelectRow fetches the amounts from the manager,
 * and ShowWin counts hits until Reset clears them. Init or SetTableSize must have run first,
 * because they set the maxRows and breakPoint that the other methods rely on.
 */
#include "catalogue/paytable_multi.h"

#include <algorithm>
#include <cmath>

#include "catalogue/pay_table_field.h"
#include "catalogue/paytable_manager.h"
#include "catalogue/raw_data.h"
#include "catalogue/table_anchors.h"
#include "core/game.h"
#include "core/helpers.h"
#include "engine/app/log.h"
#include "engine/app/resources.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/screen_orientation_manager.h"

namespace brassmoor {

namespace {

// A board stretches as a sliced sprite: its corners keep their size.
void SetBoardSize(engine::GameObject* board, glm::vec2 size) {
  if (auto* sprite = board ? board->GetComponent<engine::SpriteRenderer>() : nullptr) {
    sprite->drawMode = engine::SpriteDrawMode::Sliced;
    sprite->size = size;
  }
}

}  // namespace

// Gives null for an index outside the list and for a cell that is gone or was never found, so
// callers loop freely and test the result.
PayTableField* PaytableMulti::Field(int i) const {
  return i >= 0 && i < static_cast<int>(fieldList.size()) ? fieldList[static_cast<size_t>(i)].get() : nullptr;
}

int PaytableMulti::Rows() const {
  const PaytableManager* manager = PaytableManager::instance.get();
  // Six cells make a line; an incomplete line at the end is not counted.
  return manager ? static_cast<int>(manager->paytable.size() / 6) : 0;
}

void PaytableMulti::Setup() {
  if (setupDone) return;
  // Set before the work, so Init and the size methods can all call Setup and the cells are still
  // built once. A missing template is not tried again either.
  setupDone = true;
  if (engine::Transform* b = Helpers::GetTransformByName(&transform(), "boardLeft", true, false)) boardLeft = &b->gameObject();
  if (engine::Transform* b = Helpers::GetTransformByName(&transform(), "boardRight", true, false)) boardRight = &b->gameObject();
  const int highest = RawData::GetHighestWinNameCount();
  // Sized for the longest table in the catalogue and rounded up to an even number, so two equal
  // columns always find enough cells: 9 wins need 10.
  const int n = highest + highest % 2;
  fieldList.clear();
  if (!fieldMould) {
    engine::Log::Warning(name() + " PaytableMulti... no cell template, the table stays empty");
    return;
  }
  for (int i = 0; i < n; ++i) {
    engine::GameObject* copy = engine::Resources::Instantiate(fieldMould, &transform());
    if (!copy) break;
    copy->name = "field" + std::to_string(i);
    auto* field = copy->GetComponent<PayTableField>();
    // A copy without the component still takes its place as an empty reference, which keeps the
    // list index equal to the win's line.
    fieldList.emplace_back(field ? field->Setup() : nullptr);
    copy->SetActive(false);
  }
}

void PaytableMulti::OnSizeChanged() {
  Setup();
  SetTableSize();
}

void PaytableMulti::Init(const std::string& gameName) {
  Setup();
  // The last fitting may have left the container shrunk; the cells are set up at full scale.
  if (engine::GameObject* c = container.get()) c->transform().localScale = glm::vec3(1.0f);
  const int rows = Rows();
  // The left column takes the extra win: 9 wins give a breakPoint of 5, cells 0 to 4 on the left,
  // 5 to 8 on the right, and cell 9 without a type.
  breakPoint = (rows + 1) / 2;
  emptyField = rows % 2 == 1;
  maxRows = emptyField ? rows + 1 : rows;
  if (!gameName.empty()) {
    const engine::Color game = RawData::GetColor(gameName);
    // A quarter of the game colour's brightness, fully opaque: a channel of 0.8 becomes 0.2. An
    // empty game name keeps the previous colour.
    tableColor = {game.r * 0.25f, game.g * 0.25f, game.b * 0.25f, 1.0f};
    for (engine::GameObject* board : {boardLeft.get(), boardRight.get()})
      if (auto* sprite = board ? board->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->color = tableColor;
  }
  const float f = FieldScale(TableAnchors::IsPortrait());
  const PaytableManager* manager = PaytableManager::instance.get();
  for (int j = 0; j < static_cast<int>(fieldList.size()); ++j) {
    PayTableField* field = Field(j);
    if (!field) continue;
    if (j >= maxRows) {
      // The previous game may have had more wins, so surplus cells are hidden.
      field->gameObject().SetActive(false);
      continue;
    }
    engine::GameObject* side = (j < breakPoint ? leftSide : rightSide).get();
    if (side) field->transform().SetParent(&side->transform(), false);
    const bool empty = emptyField && j == maxRows - 1;
    // The empty cell has to be ruled out before the table is read: with 9 wins its name would be
    // cell 54 of a table that ends at 53.
    const std::string* type = empty || !manager ? nullptr : &manager->paytable[static_cast<size_t>(j) * 6];
    field->Init(type, 0, this, f);
  }
  // Comes after the cells are initialised, because the layout takes its height and width from the
  // first one.
  SetTableSize();
  // The boards follow the view: a hidden view's boards would stand alone on the table.
  for (engine::GameObject* board : {boardLeft.get(), boardRight.get()})
    if (board) board->SetActive(isVisible);
  initDone = true;
}

void PaytableMulti::SetTableSize() {
  if (!setupDone || fieldList.empty()) Setup();
  PayTableField* first = Field(0);
  maxRows = Rows();
  if (!first || maxRows == 0) return;  // no game yet: nothing to lay out
  breakPoint = (maxRows + 1) / 2;
  const float c = first->GetFieldYSize();
  // The left column is never the shorter one, so its number of cells gives the height of the
  // table.
  tableSizeY = c * static_cast<float>(breakPoint);
  for (int i = 0; i < static_cast<int>(fieldList.size()); ++i) {
    PayTableField* field = Field(i);
    if (!field) continue;
    if (i >= maxRows) {
      field->gameObject().SetActive(false);
      continue;
    }
    const bool left = i < breakPoint;
    if (engine::GameObject* side = (left ? leftSide : rightSide).get())
      if (field->transform().parent() != &side->transform()) field->transform().SetParent(&side->transform(), false);
    const int slot = left ? i : i - breakPoint;
    // A cell's origin is its lower edge, hence the extra c. With 5 cells of height 1 the origins
    // run from 1.5 down to -2.5. Both columns start at the same top, and a shorter right one
    // leaves its gap at the bottom.
    field->transform().localPosition = {0.0f, tableSizeY / 2.0f - c - static_cast<float>(slot) * c, -0.1f};
  }

  const Game* game = Game::instance.get();
  engine::GameObject* header = game ? game->headerMarker.get() : nullptr;
  engine::GameObject* small = game ? game->paytableSmallMarker.get() : nullptr;
  engine::Transform* bottom = small ? &small->transform() : nullptr;
  if (Helpers::IsPortrait() && Helpers::GetCameraAspect(TableAnchors::GuiCamera()) <= 0.65f)
    bottom = TableAnchors::MasterCardMarker();
  if (!header || !bottom) {
    engine::Log::Warning(name() + " SetTableSize... no header or bottom marker, the table is not fitted");
    return;
  }
  // A header found here also means that game is not null, which the border step below relies on.
  const float headerY = header->transform().position().y;
  centerSizeY = std::abs(headerY - bottom->position().y);
  // The table shrinks but never grows: height 6 in a room of 4.5 gives 0.75, in a room of 8 it
  // gives 1. A table without height keeps 1, which avoids a division by zero.
  const float s = tableSizeY > 0.0f ? std::clamp(centerSizeY / tableSizeY, 0.0f, 1.0f) : 1.0f;
  engine::GameObject* box = container.get();
  if (box) box->transform().localScale.y = s;

  tableSizeYScaled = s * tableSizeY;
  const float k = TableAnchors::IsPortrait() ? 1.1f : 1.05f;
  const glm::vec2 boardSize{k * first->GetWidth(), tableSizeYScaled * 1.05f};
  if (box) {
    // The boards stand on the bottom marker: room left over stays above them,
    // under the reward countdown and the button bar at the screen's sides.
    glm::vec3 p = box->transform().position();
    // With the bottom marker below the header, the first two terms give the marker's height.
    // Header at 5, marker at 1 and a board 3 high put the centre at 2.5.
    p.y = headerY - centerSizeY + boardSize.y / 2.0f;
    box->transform().SetPosition(p);
  }
  // The grid's left border beside the lowest cell of the left column, where the box stands now.
  if (engine::GameObject* border = game->leftBorderMarker.get())
    if (PayTableField* lowest = Field(breakPoint - 1)) {
      // World positions are read from here on, so the container must already have its final scale
      // and place.
      const glm::vec3 at = lowest->transform().position();
      border->transform().SetPosition({at.x + 0.125f + lowest->GetWidth() / 2.0f, at.y, at.z});
    }
  if (engine::GameObject* side = leftSide.get())
    if (engine::GameObject* board = boardLeft.get()) board->transform().SetPosition(side->transform().position());
  if (engine::GameObject* side = rightSide.get())
    if (engine::GameObject* board = boardRight.get()) board->transform().SetPosition(side->transform().position());
  SetBoardSize(boardLeft.get(), boardSize);
  SetBoardSize(boardRight.get(), boardSize);
  TableAnchors::CheckScaling("multi");
}

// Stacks again just the column that holds the cell; the other column keeps its layout.
void PaytableMulti::RescaleSide(int fieldId) {
  if (fieldId < 0 || fieldId >= maxRows) return;  // not a cell of the table
  if (fieldId < breakPoint)
    SetFieldScale(0, breakPoint, leftSide.get());
  else
    SetFieldScale(breakPoint, maxRows, rightSide.get());
}

void PaytableMulti::SetFieldScale(int start, int end, engine::GameObject* parent) {
  constexpr float kWonScale = 1.5f;
  constexpr float kGap = 0.025f;
  start = std::max(start, 0);
  end = std::min(end, static_cast<int>(fieldList.size()));
  auto scaleOf = [](const PayTableField& field) { return field.IsWin() ? kWonScale : 1.0f; };
  float height = 0.0f;
  int count = 0;
  for (int i = start; i < end; ++i)
    if (PayTableField* field = Field(i)) {
      // The first pass adds up the column's height with won cells counted at 1.5. Five cells of
      // height 1 with one won make 5.5, and four gaps bring it to 5.6, so stacking starts at 2.8
      // and the column stays centred.
      height += scaleOf(*field) * field->GetFieldYSize();
      ++count;
    }
  // Without cells the gap count below would be negative.
  if (count == 0) return;
  height += kGap * static_cast<float>(count - 1);
  // A cell's origin is its lower edge: each one stands a cell's height below the
  // top of the space left above it.
  float top = height / 2.0f;
  for (int i = start; i < end; ++i) {
    PayTableField* field = Field(i);
    if (!field) continue;
    engine::Transform& t = field->transform();
    if (parent && t.parent() != &parent->transform()) t.SetParent(&parent->transform(), false);
    const float k = scaleOf(*field);
    t.localScale.y = k;
    top -= k * field->GetFieldYSize();
    t.localPosition = {0.0f, top, -0.1f};
    top -= kGap;
  }
}

void PaytableMulti::ShowWin(int columnIndex, int /*rowIndex*/) {
  // Dimming happens at the first win after a Reset. Later wins must not repeat it, or they would
  // dim cells that have already been hit.
  if (winCounter == 0)
    for (int i = 0; i < maxRows; ++i)
      if (i != columnIndex)
        if (PayTableField* field = Field(i)) field->Disable();
  ++winCounter;
  if (PayTableField* field = Field(columnIndex)) field->ShowWin();
}

void PaytableMulti::SelectRow(int newRowIndex, int /*rowIndex*/) {
  // Row 0 means that no coin value is selected; the cells keep the numbers they have.
  if (newRowIndex == 0) return;
  PaytableManager* manager = PaytableManager::instance.get();
  if (!manager) return;
  for (int i = 0; i < maxRows; ++i)
    if (PayTableField* field = Field(i)) field->SetFieldNumber(manager->GetWinAmount(i, newRowIndex));
}

void PaytableMulti::Reset(int /*activeRowIndex*/) {
  winCounter = 0;
  // Goes through the whole list and not just up to maxRows, so cells hidden since a longer table
  // lose their hits too.
  for (const engine::Ref<PayTableField>& ref : fieldList)
    if (PayTableField* field = ref.get()) field->Reset();
}

float PaytableMulti::GetWidth() {
  PayTableField* first = Field(0);
  return first ? first->GetWidth() : 0.0f;
}

void PaytableMulti::SetOn(bool visible, int activeRowIndex) {
  // The base class switches the view itself; the boards are switched here to match.
  PayTable::SetOn(visible, activeRowIndex);
  for (engine::GameObject* board : {boardLeft.get(), boardRight.get()})
    if (board) board->SetActive(visible);
}

}  // namespace brassmoor
