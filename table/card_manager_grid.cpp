// The multi-hand grid: the 99 extra hands made once from "Moulds/cardSet", as
// many switched on as the bet needs, laid out in rows between the player's hand
// and the table's header, and laid out again after a change of screen shape.
#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/helpers.h"
#include "engine/app/log.h"
#include "engine/app/resources.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "table/card_manager.h"
#include "table/card_set.h"
#include "table/master_cardset_scaler.h"

namespace brassmoor {

// Slot i holds the hand with id i + 2, because the player's hand is 1; the ids therefore run from
// 2 to 100. A copy without a CardSet still takes its slot, as an empty reference, so that slot and
// id stay in step and the loops over the list test each entry.
void CardManager::CreateMultiCardList() {
  cardSetMould = engine::Resources::Load("Moulds/cardSet");
  if (!cardSetMould || !cardSetContainer) {
    engine::Log::Warning(name() + " CreateMultiCardList... no extra-hand mould or no cardSetContainer");
    return;
  }
  multiCardList.clear();
  // The template, inactive, so that every copy starts inactive.
  engine::GameObject* mould = engine::Resources::Instantiate(cardSetMould, &transform());
  if (!mould) return;
  mould->name = "cardSetMould";
  mould->SetActive(false);
  engine::Transform* parent = &cardSetContainer->transform();
  for (int i = 0; i < kExtraHands; ++i) {
    engine::GameObject* copy = engine::Instantiate(*mould, parent);
    copy->name = "cardSetMould" + std::to_string(i + 2);
    CardSet* set = copy->GetComponent<CardSet>();
    if (set) set->Setup(i + 2);
    multiCardList.emplace_back(set);
  }
}

// Picks columns and spacing by the number of hands and screen shape, then works out how the hands
// fall into rows. Only 9, 24, 49 and 99 hands accept the caller's column count on a later attempt;
// the other counts get the same plan each time.
CardManager::GridPlan CardManager::PlanGrid(int n, bool portrait, float w, float h, int calcCounter, int newXTiles) {
  GridPlan p;
  p.spacing = 1.1f * w;
  p.gap = w;
  bool retries = false;
  switch (n) {
    case 1: p = {1, 1.045f * w, w}; break;
    case 2: p = portrait ? GridPlan{1, 1.045f * w, w} : GridPlan{2, 0.55f * w, 0.75f * w}; break;
    case 4: p = portrait ? GridPlan{2, 0.6f, 0.85f * w} : GridPlan{2, 1.045f * w, 0.35f * w}; break;
    case 9: p = portrait ? GridPlan{3, 0.6f, 0.85f * w} : GridPlan{3, 1.045f * w, 0.25f * w}, retries = true; break;
    case 24: p = portrait ? GridPlan{7, 0.6f, 0.85f * w} : GridPlan{10, 0.6f, 0.85f * w}, retries = true; break;
    case 49: p = portrait ? GridPlan{7, 0.6f, w} : GridPlan{13, 0.6f, 0.85f * w}, retries = true; break;
    case 99: p = portrait ? GridPlan{11, 0.6f, w} : GridPlan{17, 0.6f, w}, retries = true; break;
    default: p = {1, 1.1f * w, w}; break;
  }
  if (retries && calcCounter > 0) p.columns = std::max(1, newXTiles);
  // Rounds up, so a started row counts as a row: 24 hands in 10 columns need 33 / 10 = 3 rows.
  p.rows = (n + p.columns - 1) / p.columns;
  const int rem = n % p.columns;
  p.bottomRow = 0;
  p.secondRow = 0;
  if (rem >= 1) {
    // A very short bottom row borrows two hands from the row above. 24 hands in 10 columns leave 4
    // over; 6 is less than 8, so the rows hold 6, 8 and 10 from the bottom up. In 7 columns 3 are
    // left over, 5 is not less than 5, and the bottom row keeps its 3.
    if (rem + 2 < p.columns - 2) {
      p.bottomRow = rem + 2;
      p.secondRow = p.columns - 2;
    } else {
      p.bottomRow = rem;
    }
  }
  (void)h;
  return p;
}

// Returns early if the number of hands is unchanged, unless a new game, a forced init or a changed
// screen shape asks for the layout anyway.
void CardManager::SetHands(int n, bool newInit, bool onSizeChange) {
  if (!isNewGame && !newInit && !onSizeChange && n == hands) {
    hands = n;
    return;
  }
  CardSet* master = masterSet.get();
  // A change of screen shape skips this Init, because Init switches the cards off and a round may
  // be on the table.
  if (master && !onSizeChange) {
    master->Init(-1.0f, true, n, -1.0f);
    // The hand stands at its table type's scale before the space above it is measured.
    if (auto* scaler = master->gameObject().GetComponent<MasterCardsetScaler>()) scaler->CheckScaling(n == 0 ? "single" : "multi");
  }
  const Game* game = Game::instance.get();
  const engine::GameObject* header = game ? game->headerMarker.get() : nullptr;
  const engine::GameObject* left = game ? game->leftBorderMarker.get() : nullptr;
  if (const engine::GameObject* marker = masterCardMarker.get(); marker && header && left) {
    lowerBorder = marker->transform().position();
    centerSizeY = header->transform().position().y - lowerBorder.y;
    leftBorder = left->transform().position();
    // The full width is twice the left border's distance from x = 0, so the table has to be
    // centred there.
    centerSizeX = 2.0f * std::fabs(leftBorder.x);
    if (n >= 1) CalcMultiCardPattern(n, 0, 0, 0, onSizeChange);
  } else if (n >= 1) {
    engine::Log::Warning(name() + " SetHands... the table's markers are missing, no grid");
  }
  if (n == 0 && !onSizeChange)
    if (engine::GameObject* c = cardSetContainer.get()) c->SetActive(false);
  hands = n;
  ShowLogo();
  hands = n;
}

// Lays the hands out at scale 1, measures the grid, and either tries again with one column fewer
// or shrinks the container to fit. The hands are switched on and initialised by the final attempt
// alone, since a retry returns before that part.
void CardManager::CalcMultiCardPattern(int n, int newXTiles, int /*newYTiles*/, int calcCounter, bool onSizeChange) {
  engine::GameObject* container = cardSetContainer.get();
  if (!container || multiCardList.empty() || !multiCardList[0]) return;
  if (!onSizeChange) container->SetActive(true);
  // Back to 1 before the card is measured, so that no earlier layout's scale can enter its size.
  container->transform().localScale = glm::vec3(1.0f);
  const CardSet* first = multiCardList[0].get();
  const float w = first->GetCardWidth(), h = first->GetCardHeight();
  const bool portrait = Helpers::IsPortrait();
  const GridPlan plan = PlanGrid(n, portrait, w, h, calcCounter, newXTiles);
  const int columns = plan.columns;
  const float tile = 5.0f * plan.spacing + (columns > 1 ? plan.gap : 0.0f);
  const int rows = plan.rows;
  const float rowGap = rows > 1 ? 0.1f * h : 0.0f;
  const float rowHeight = h + rowGap;
  // No gap above the top row: three rows make 3 * 1.1h - 0.1h = 3.2h.
  const float gridHeight = static_cast<float>(rows) * rowHeight - rowGap;
  const float gridWidth = static_cast<float>(columns) * tile;

  // Bottom row first, left to right; a short bottom row (and the row above it
  // when that one is shortened too) stands centred.
  int placed = 0;
  for (int row = 0; row < rows && placed < n; ++row) {
    int inRow = columns;
    if (row == 0 && plan.bottomRow > 0) inRow = plan.bottomRow;
    else if (row == 1 && plan.secondRow > 0) inRow = plan.secondRow;
    inRow = std::min(inRow, n - placed);
    for (int k = 0; k < inRow; ++k, ++placed) {
      CardSet* set = multiCardList[static_cast<size_t>(placed)].get();
      if (!set) continue;
      // Offsets count from the middle of the row and of the grid: three hands stand at -1, 0 and 1
      // tiles, two at -0.5 and 0.5. Row 0 is the lowest.
      set->transform().localPosition = {(static_cast<float>(k) - static_cast<float>(inRow - 1) / 2.0f) * tile,
                                        (static_cast<float>(row) - static_cast<float>(rows - 1) / 2.0f) * rowHeight,
                                        0.0f};
    }
  }
  // The tighter direction decides, and the grid is never enlarged. A hand without cards measures 0
  // and gives scale 0, which also rules out the retry below and its division by the scale.
  float s = (gridWidth > 0.0f && gridHeight > 0.0f) ? std::min(centerSizeX / gridWidth, centerSizeY / gridHeight) : 0.0f;
  s = std::clamp(s, 0.0f, 1.0f);

  // One column fewer while whole rows would still fit; never below one column,
  // and not without a scale to measure with.
  if (calcCounter + 1 <= 5 && s > 0.0f && columns > 1) {
    // Counts the whole scaled rows that fit into the height left over: 4 units with rows of 1.5
    // give 2.
    const int free = static_cast<int>((centerSizeY - gridHeight * s) / (rowHeight * s));
    // Two free rows always allow a retry, a single one only if the hands of the lost column find
    // room in the bottom row. 99 hands in 11 columns fill 9 rows, and 0 + 9 < 10 passes; in 10
    // columns 9 + 10 < 9 fails and the search stops. For counts whose columns are fixed, the
    // attempt limit ends the recursion.
    if (free >= 2 || (free == 1 && plan.bottomRow + rows < columns - 1)) {
      CalcMultiCardPattern(n, columns - 1, 0, calcCounter + 1, onSizeChange);
      return;
    }
  }
  container->transform().localScale = glm::vec3(s);
  container->transform().localPosition = {0.0f, lowerBorder.y + centerSizeY / 2.0f, 0.0f};
  if (!onSizeChange) {
    for (int i = 0; i < static_cast<int>(multiCardList.size()); ++i) {
      CardSet* set = multiCardList[static_cast<size_t>(i)].get();
      if (!set) continue;
      set->gameObject().SetActive(i < n);
      if (i < n) set->Init(plan.spacing, true, n, -1.0f);
    }
    // Measured after the final scale and after each Init has placed the cards, hence the second
    // loop for the boxes. -1 stands for no neighbour in the same row, as with two hands in one
    // column.
    float setDistance = -1.0f;
    if (n >= 2 && multiCardList[1]) {
      const CardSet* second = multiCardList[1].get();
      const glm::vec3 a = first->transform().position(), b = second->transform().position();
      if (a.y == b.y) setDistance = b.x - a.x - first->GetCardSetWidth();
    }
    for (int i = 0; i < n; ++i)
      if (CardSet* set = multiCardList[static_cast<size_t>(i)].get()) set->InitMsgBox(n, setDistance);
  }
  // Divided by the container's scale to offset it: at 0.25 the default 0.5 becomes 2. Scale 0
  // gives 0 instead of a division by zero.
  showWin_zoomFactor = s > 0.0f ? showWin_zoomFactor_Default / s : 0.0f;
}

void CardManager::ShowLogo() {
  // The game's name stays in the header on every number of hands: a player
  // always sees which game is on the table.
  if (const Game* game = Game::instance.get())
    if (engine::GameObject* logo = game->gameLogo.get()) logo->SetActive(true);
}

// Passes the current number of hands; the size-change flag gets it past SetHands' early return and
// keeps the cards on the table. Before a player's hand is registered there is nothing to lay out.
void CardManager::OnSizeChanged() {
  if (masterSet) SetHands(hands, false, true);
}

}  // namespace brassmoor
