/*
 * Builds the rows of the hands table once and refills them when the game changes. Waking, enabling
 * and "InitMenu" only mark the work as due through CheckDue; Update then runs FillTable, which
 * creates the rows if needed, loads the win names, switches on as many rows as there are wins and
 * calls FillTable2 for texts, cards, colours and scale. The row order of the children is what ties
 * a row to its win. The two help popup classes at the end refresh their text or logo on the same
 * message.
 */
#include "menus/hands_info_table.h"

#include <algorithm>
#include <cmath>

#include "catalogue/raw_data.h"
#include "core/game.h"
#include "core/helpers.h"
#include "core/post_man.h"
#include "engine/app/log.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/text/text_mesh.h"
#include "menus/help_page_rules.h"
#include "menus/paytable_editor_paytable.h"
#include "table/card_set.h"

namespace brassmoor {

namespace {

// Looks at direct children only and returns the first match, or null.
engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
  for (engine::Transform* child : parent.transform().children())
    if (child->gameObject().name == name) return &child->gameObject();
  return nullptr;
}

engine::Renderer* RowRenderer(engine::GameObject& row) {
  engine::GameObject* bg = Child(row, "background");
  return bg ? bg->GetComponent<engine::Renderer>() : nullptr;
}

void Paint(engine::GameObject& row, const engine::Color& color) {
  if (engine::Renderer* r = RowRenderer(row)) r->material().color = color;
}

const std::string& CurrentGame() {
  // The result is a reference, so the empty name needs storage that outlives the call.
  static const std::string none;
  return Game::instance ? Game::instance->gameName : none;
}

}  // namespace

void HandsInfoTable::Awake() {
  instance = this;
  if (PostMan::instance) PostMan::instance->Register(this);
}

void HandsInfoTable::Start() {
  // The passer may have come after this object woke.
  if (PostMan::instance) PostMan::instance->Register(this);
}

void HandsInfoTable::OnDestroy() {
  // Cleared only if it still points here, so a newer table is not unregistered by an older one
  // going away.
  if (instance == this) instance = nullptr;
}

void HandsInfoTable::OnEnable() { CheckDue(); }

void HandsInfoTable::CheckDue() {
  // An empty last name means that no named game has been filled in yet.
  if (gameName != CurrentGame() || lastGameName.empty()) initMenu = true;
}

bool HandsInfoTable::OnMessage(const Msg& msg) {
  if (msg.type == "InitMenu") {
    CheckDue();
  } else if (msg.type == "CloseMenu") {
    // Only the names are dropped. The filled rows stay, and opening again with the same game does
    // not refill them.
    winNameList.clear();
  }
  return false;
}

void HandsInfoTable::Update() {
  if (initMenu) {
    initMenu = false;
    FillTable();
  }
  if (fillPartTwo) {
    fillPartTwo = false;
    FillTable2();
  }
}

void HandsInfoTable::CreateTable() {
  engine::GameObject* board = background.get();
  engine::Renderer* boardRenderer = board ? board->GetComponent<engine::Renderer>() : nullptr;
  // The first child is copied for the other rows and the board gives the limits, so neither can be
  // missing.
  if (transform().children().empty() || !boardRenderer) {
    engine::Log::Warning(name() + " HandsInfoTable: no row template or no board; no table");
    return;
  }
  const engine::Bounds boardBounds = boardRenderer->bounds();
  const glm::vec3 tablePos = transform().position();
  lowerBorder = board->transform().position().y - boardBounds.extents.y;
  upperBorder = tablePos.y;
  // The height from the table's top to the board's lower edge, less 1.5 percent as a margin: 8
  // units leave 7.88.
  maxSizeY = (tablePos.y - lowerBorder) * 0.985f;
  maxFields = RawData::GetHighestWinNameCount();
  // Rounded up, so with an odd count the left column takes the extra row: 11 gives 6 and 5.
  const int half = (maxFields + 1) / 2;

  engine::GameObject& first = transform().children().front()->gameObject();
  firstHand = &first;
  Paint(first, firstBgColor);
  engine::Renderer* rowRenderer = RowRenderer(first);
  const engine::Bounds rowBounds = rowRenderer ? rowRenderer->bounds() : engine::Bounds{};
  defaultFieldHeight = rowBounds.size().y + 0.025f;
  const float w = rowBounds.size().x;
  const bool portrait = Helpers::IsPortrait();
  // With rows 4 units wide, portrait needs 4.25 and landscape 8.25, to which the room below adds
  // another 0.25. A board 17 wide is then stretched over 8.5 by a factor of 2.
  xSize = portrait ? w + 0.25f : 2.0f * w + 0.25f;
  const float room = portrait ? xSize : xSize + 0.25f;
  xScaleFactor = room > 0.0f ? boardBounds.size().x / room : 1.0f;

  // In landscape the left column's centre lies half a row and half the 0.25 gap left of the table:
  // for a table at 0 and a width of 4, at -2.125.
  const float firstX = portrait ? tablePos.x : tablePos.x - (0.125f + w / 2.0f);
  const float z = first.transform().position().z;
  first.transform().SetPosition({firstX, tablePos.y - defaultFieldHeight / 2.0f, z});
  columnLen = portrait ? maxFields : half;

  glm::vec3 at = first.transform().position();
  for (int i = 1; i < maxFields; ++i) {
    // The second column starts at the top again, at the first row's x mirrored about world x 0.
    if (!portrait && i == half) {
      at = {-first.transform().position().x, first.transform().position().y, z};
    } else {
      at.y -= defaultFieldHeight;
    }
    engine::GameObject* copy = engine::Instantiate(first, &transform());
    copy->name = "hand" + std::to_string(i);
    copy->transform().SetPosition(at);
    copy->transform().SetRotation(first.transform().rotation());
    copy->transform().localScale = first.transform().localScale;
    Paint(*copy, i % 2 == 1 ? secondBgColor : firstBgColor);
  }
}

void HandsInfoTable::FillTable() {
  // More than one child means the rows exist already; they are reused and only switched on or off.
  if (transform().children().size() <= 1) CreateTable();
  transform().localScale = glm::vec3(1.0f);
  gameName = CurrentGame();
  lastGameName = gameName;
  // A game without a list gives no names, so every row is switched off.
  winNameList = RawData::GetWinNameList(gameName).value_or(std::vector<std::string>{});
  const int n = static_cast<int>(winNameList.size());
  const int half = (n + 1) / 2;
  const bool portrait = Helpers::IsPortrait();
  int filled = 0;
  const std::vector<engine::Transform*>& rows = transform().children();
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    // In landscape both columns must fill from the top, so the unused rows at the foot of the left
    // one are skipped. With 9 wins and columns of 6, half is 5: rows 0 to 4 are on, row 5 is off
    // and rows 6 to 9 take the other four. The filled count stops the right column.
    const bool inColumn = portrait ? i < n : (i < half || i >= columnLen);
    const bool active = filled < n && inColumn;
    if (active) ++filled;
    engine::GameObject& row = rows[static_cast<size_t>(i)]->gameObject();
    if (row.activeSelf() != active) row.SetActive(active);
  }
  fillPartTwo = true;
  FillTable2();
  // Update tests this flag right after FillTable, so leaving it set would fill the rows twice.
  fillPartTwo = false;
}

void HandsInfoTable::FillTable2() {
  const int n = static_cast<int>(winNameList.size());
  int index = 0;
  for (engine::Transform* t : transform().children()) {
    if (index >= n) break;
    // Inactive rows use up no win, so the names run on from the left column into the right one.
    if (!t->gameObject().activeSelf()) continue;
    FillRow(t->gameObject(), index++);
  }
  const int half = (n + 1) / 2;
  tableSizeY = defaultFieldHeight * static_cast<float>(Helpers::IsPortrait() ? n : half);
  // The table is squeezed but never stretched in height: 7.88 units for 12 rows of 0.8 (9.6) give
  // about 0.82, while 9 such rows (7.2) stay at 1.
  scaleFactor = tableSizeY > 0.0f ? std::clamp(maxSizeY / tableSizeY, 0.0f, 1.0f) : 1.0f;
  transform().localScale = {xScaleFactor, scaleFactor, 1.0f};
}

void HandsInfoTable::FillRow(engine::GameObject& row, int index) {
  if (index < 0 || index >= static_cast<int>(winNameList.size())) return;
  const std::string& win = winNameList[static_cast<size_t>(index)];
  const HelpPageRules::RowColors colors = HelpPageRules::ColorsOf(PaytableEditorPaytable::WinColor(win));
  if (engine::GameObject* label = Child(row, "numberTxt"))
    if (auto* text = label->GetComponent<engine::TextMesh>()) {
      text->text = win;
      text->color = engine::Color::White();
    }
  if (engine::GameObject* info = Child(row, "infoTxt"))
    if (auto* text = info->GetComponent<engine::TextMesh>()) {
      const RawData::StringList* lines = RawData::GetHandInfoText(win);
      text->text = lines ? HelpPageRules::CreateInfoText(*lines, gameName) : std::string();
      text->color = colors.info;
    }
  if (engine::GameObject* cards = Child(row, "cardSet"))
    if (auto* set = cards->GetComponent<CardSet>()) {
      set->UpdateCardSetDesign();
      // Places without a code stay empty strings, and codes beyond the fifth are ignored.
      std::array<std::string, 5> hand{};
      if (const RawData::StringList* codes = RawData::GetHandInfoCards(win)) {
        // A copy for the joker games: the catalogue keeps its wild deuces.
        RawData::StringList copy = *codes;
        // Turns "2*_pik" into "JOKER*_pik", which keeps the mark and the suit.
        if (gameName.find("Joker") != std::string::npos) HelpPageRules::SwapWildForJoker(copy, "2*", "JOKER*");
        for (size_t k = 0; k < hand.size() && k < copy.size(); ++k) hand[k] = copy[k];
      }
      set->SetCards(hand);
      set->SetCardDim(HelpPageRules::DimList(win));
    }
  // Replaces the alternating colour given at creation with the win's own.
  Paint(row, colors.background);
}

// ---------------------------------------------------------------- help popup texts

void HelpSubMenu::Awake() {
  if (PostMan::instance) PostMan::instance->Register(this);
}

bool HelpSubMenu::OnMessage(const Msg& msg) {
  if (msg.type != "InitMenu") return false;
  auto* text = gameObject().GetComponent<engine::TextMesh>();
  if (!text) return false;
  const std::string& game = CurrentGame();
  const RawData::StringList* help = RawData::GetHelpText(game);
  // Only the first entry of the help text is shown; without one the name stands alone.
  text->text = game + "\n\n" + (help && !help->empty() ? help->front() : std::string());
  return false;
}

void HelpMenuLogo::Awake() {
  if (PostMan::instance) PostMan::instance->Register(this);
}

bool HelpMenuLogo::OnMessage(const Msg& msg) {
  if (msg.type != "InitMenu") return false;
  // The cast is needed because the game holds its logo as const while the renderer's field is not.
  // Both share the same sprite.
  if (auto* logo = gameObject().GetComponent<engine::SpriteRenderer>(); logo && Game::instance)
    logo->sprite = std::const_pointer_cast<engine::Sprite>(Game::instance->gameLogoSprite);
  return false;
}

}  // namespace brassmoor
