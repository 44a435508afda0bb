// The help pages: every game's lines against the catalogue, the example cards'
// dimming and faces, refilling for the game in front, and the world-space table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/raw_data.h"
#include "content/help_content.h"
#include "core/game.h"
#include "core/post_man.h"
#include "engine/app/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/text/text_mesh.h"
#include "menus/hands_info_table.h"
#include "menus/help_page_rules.h"
#include "menus/ui_help_menu_paytable.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::Game;
using brassmoor::HelpPageRules;
using brassmoor::RawData;

// Tests the help texts on two levels: first the plain text and card-code rules, then the canvas
// page and the world-space table in a running test world. Both fixtures create the post man and a
// Game before the object under test, then steer it through gameName and let frames pass. Expected
// values come from RawData, and this helper joins a hand's lines with " - " without going through
// HelpPageRules, so a one-line hand gets no separator.
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) text += (i ? " - " : "") + lines[i];
  return text;
}

TEST(HelpPageRules, DescriptionsJoinTheLinesAndSayJokerInTheJokerGames) {
  struct Case {
    const char* game;
    const char* hand;
    const char* text;
  };
  // The same hand stands here under two games, which shows that the game's name and not the hand
  // picks "wild" or "joker". "no joker" passes through as it is, and the one-line hand shows that
  // no separator is added.
  const Case cases[] = {
      {"Deuces Wild", "5 of a kind", "Four cards - of same rank - plus wild"},
      {"Joker Poker", "5 of a kind", "Four cards - of same rank - plus joker"},
      {"Joker Poker", "Natural Royal Flush", "10, J, Q, K, A - of same suit - no joker"},
      {"Jacks Or Better", "4 Aces", "Four aces"},
      {"Deuces Wild", "Deuces Royal Flush", "10, J, Q, K, A - of same suit - with wilds"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HelpPageRules::CreateInfoText(*RawData::GetHandInfoText(c.hand), c.game), c.text) << c.game;
  // The Joker Poker case above has already gone through this entry. Had the replacement been
  // written into the catalogue, the line would now say "plus joker" for the Deuces games as well.
  EXPECT_EQ((*RawData::GetHandInfoText("5 of a kind"))[2], "plus wild") << "the catalogue keeps its words";
}

TEST(HelpPageRules, ExampleCodesFindTheirFaces) {
  struct Case {
    const char* code;
    const char* suit;
    const char* value;
  };
  // The part before the underscore gives the value and the part after it the suit. A "*" turns "2"
  // into WILD while a plain "2" stays a 2, the dot in "J." is dropped, and a joker has no suit
  // even though its code ends in one.
  const Case cases[] = {{"10_herz", "herz", "10"}, {"2*_pik", "pik", "WILD"}, {"JOKER*_herz", "", "JOKER"},
                        {"J._karo", "karo", "J"},   {"2_herz", "herz", "2"},   {"A_kreuz", "kreuz", "A"}};
  for (const Case& c : cases) {
    const HelpPageRules::Face face = HelpPageRules::FaceOf(c.code);
    EXPECT_EQ(face.suit, c.suit) << c.code;
    EXPECT_EQ(face.value, c.value) << c.code;
  }
}

class HelpPage : public ::testing::Test {
 protected:
  void SetUp() override {
    world.postMan();
    game = world.scene().CreateObject("Game")->AddComponent<Game>();
    engine::GameObject* root = world.scene().CreateObject("Canvas");
    root->AddComponent<engine::Canvas>();
    content::RegisterHelpMoulds();
    world.Frame();
    page = content::BuildHelpPaytablePage(world.scene(), root);
    world.Frames(2);
  }
  // The popup opened again on another game.
  void Show(const std::string& name) {
    // Hiding the page first makes the SetActive(true) below a real opening, and the page refills
    // as it opens. The game is changed while the page is hidden, so the refill already sees the
    // new name.
    page->gameObject().SetActive(false);
    game->gameState = Game::GameState::GAME;
    game->gameName = name;
    page->gameObject().SetActive(true);
    world.Frame();
  }
  testing_support::TestWorld world;
  Game* game = nullptr;
  brassmoor::UIHelpMenuPaytable* page = nullptr;
};

TEST_F(HelpPage, EveryGamesLinesMatchTheCatalogue) {
  // The page holds as many rows as the game with the longest win list needs. A shorter game uses
  // the first rows, and the loop below expects the rest to be inactive.
  ASSERT_EQ(page->elementList.size(), static_cast<size_t>(RawData::GetHighestWinNameCount()));
  for (const std::string& name : RawData::GetGameNameList()) {
    Show(name);
    ASSERT_EQ(page->gameName, name);
    EXPECT_NE(page->description->text.find(RawData::GetHelpText(name)->front()), std::string::npos) << name;
    const std::vector<std::string> wins = *RawData::GetWinNameList(name);
    for (size_t j = 0; j < page->elementList.size(); ++j) {
      const bool shown = j < wins.size();
      ASSERT_EQ(page->elementList[j]->activeSelf(), shown) << name << " line " << j;
      if (!shown) continue;
      EXPECT_EQ(page->winTypeList[j]->text, wins[j]) << name;
      // This is a copy, so the replacement below leaves the catalogue's own lines alone.
      std::vector<std::string> lines = *RawData::GetHandInfoText(wins[j]);
      // The expected text is worked out here by hand: in "plus wild" the word is found at 5 and
      // its four letters give way to "joker". One replacement per line is enough for the
      // catalogue's wording.
      if (name.find("Joker") != std::string::npos)
        for (std::string& l : lines)
          if (const size_t at = l.find("wild"); at != std::string::npos) l.replace(at, 4, "joker");
      EXPECT_EQ(page->winInfoList[j]->text, Joined(lines)) << name << " / " << wins[j];
      const std::array<bool, 5> dim = *RawData::GetHandInfoDimList(wins[j]);
      // The cards of all rows lie in one flat list, five to a row, so card 3 of row 2 is entry 13.
      // A dimmed card has half brightness, a scoring one full.
      for (size_t k = 0; k < 5; ++k)
        EXPECT_EQ(page->cardList[j * 5 + k]->color.r, dim[k] ? 0.5f : 1.0f) << name << " / " << wins[j] << " card " << k;
    }
  }
}

TEST_F(HelpPage, AHandWithThreeScoringCardsDimsTheLastTwo) {
  Show("Jacks Or Better");
  // Row 6 covers cards 30 to 34 of the flat list. The assertion on the row's name stops the test
  // if the catalogue's order changes, before the colours of another hand are compared.
  const int line = 6;  // "3 of a kind"
  ASSERT_EQ(page->winTypeList[line]->text, "3 of a kind");
  const float expected[] = {1.0f, 1.0f, 1.0f, 0.5f, 0.5f};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(page->cardList[static_cast<size_t>(line * 5 + k)]->color.g, expected[k]) << k;
}

TEST_F(HelpPage, RefillsWhenTheGameInFrontChanges) {
  Show("Joker Poker");
  EXPECT_EQ(page->winInfoList[1]->text, "Four cards - of same rank - plus joker");
  Show("Deuces Wild");
  EXPECT_EQ(page->winTypeList[3]->text, "5 of a kind");
  EXPECT_EQ(page->winInfoList[3]->text, "Four cards - of same rank - plus wild");
  page->gameObject().SetActive(false);
  // The name changes while the page is hidden, and no frame runs between the opening and the
  // check. The refill therefore has to happen within SetActive itself, not in a later update.
  game->gameName = "Bonus Poker";
  page->gameObject().SetActive(true);
  EXPECT_EQ(page->gameName, "Bonus Poker") << "refilled as it opened";
  // Opening again with the same game must leave the page on that game.
  page->gameObject().SetActive(false);
  page->gameObject().SetActive(true);
  EXPECT_EQ(page->gameName, "Bonus Poker");
}

// ---------------------------------------------------------------- the world-space table

class HandsTable : public ::testing::Test {
 protected:
  void SetUp() override {
    world.postMan();
    game = world.scene().CreateObject("Game")->AddComponent<Game>();
    world.Frame();
    // Four pixels at four pixels per unit make one unit, so a localScale in Build reads directly
    // as a size in world units.
    auto white = std::make_shared<engine::Texture>(4, 4, engine::Color::White());
    sprite = engine::Sprite::Create(white, 4.0f);  // one unit square
  }
  // A board `boardHeight` high; the table hangs from its top, each row 0.5 high.
  brassmoor::HandsInfoTable* Build(float boardHeight) {
    engine::GameObject* board = world.scene().CreateObject("board");
    board->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
    board->transform().localScale = {6.0f, boardHeight, 1.0f};
    engine::GameObject* tableObject = world.scene().CreateObject("table");
    // The board is centred on the origin, so its top edge lies at half its height: at 10 for a
    // board of 20.
    tableObject->transform().localPosition = {0.0f, boardHeight / 2.0f, 0.0f};
    // One row is enough as a pattern. The column test finds as many children as the longest win
    // list has entries, so the table adds the others itself.
    engine::GameObject* row = world.scene().CreateObject("hand0", &tableObject->transform());
    for (const char* part : {"numberTxt", "infoTxt"})
      world.scene().CreateObject(part, &row->transform())->AddComponent<engine::TextMesh>();
    engine::GameObject* bg = world.scene().CreateObject("background", &row->transform());
    bg->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
    bg->transform().localScale = {2.0f, 0.475f, 1.0f};
    auto* table = tableObject->AddComponent<brassmoor::HandsInfoTable>();
    // No frame has run yet when the table is returned, so its first frame already finds the board.
    table->background = board;
    return table;
  }
  // Counts the active rows on one side by the sign of their world x; a row at exactly 0 counts as
  // right.
  int ActiveInColumn(const brassmoor::HandsInfoTable& table, bool left) const {
    int n = 0;
    for (engine::Transform* t : table.transform().children())
      if (t->gameObject().activeSelf() && (t->position().x < 0.0f) == left) ++n;
    return n;
  }
  testing_support::TestWorld world;
  Game* game = nullptr;
  std::shared_ptr<engine::Sprite> sprite;
};

TEST_F(HandsTable, LandscapeSplitsTheWinsIntoTwoColumnsPortraitKeepsOne) {
  struct Case {
    int width, height;
    const char* game;
    int left, right;
  };
  // With an odd number of wins the left column takes the extra one: 13 split into 7 and 6, and 9
  // into 5 and 4. A right count of 0 marks the portrait case, where all 13 stay in one column.
  const Case cases[] = {{1280, 720, "Deuces Wild Bonus", 7, 6}, {1280, 720, "Jacks Or Better", 5, 4},
                        {720, 1280, "Deuces Wild Bonus", 13, 0}};
  for (const Case& c : cases) {
    engine::Screen::SetSize(c.width, c.height);
    game->gameName = c.game;
    brassmoor::HandsInfoTable* table = Build(20.0f);
    world.Frames(2);
    ASSERT_EQ(static_cast<int>(table->transform().children().size()), RawData::GetHighestWinNameCount());
    EXPECT_EQ(table->winNameList.size(), static_cast<size_t>(c.left + c.right)) << c.game;
    if (c.right == 0) {
      // A single column may stand at any x, so the rows are counted here without asking for their
      // side.
      int active = 0;
      for (engine::Transform* t : table->transform().children()) active += t->gameObject().activeSelf() ? 1 : 0;
      EXPECT_EQ(active, c.left) << "portrait";
    } else {
      EXPECT_EQ(ActiveInColumn(*table, true), c.left) << c.game;
      EXPECT_EQ(ActiveInColumn(*table, false), c.right) << c.game;
    }
    // Despite its name, "numberTxt" shows the name of the win.
    const auto* first = table->transform().children().front()->gameObject().transform().Find("numberTxt");
    EXPECT_EQ(first->gameObject().GetComponent<engine::TextMesh>()->text, RawData::GetWinNameList(c.game)->front());
    // Table and board go before the next case builds its own pair, and the frame after that lets
    // the scene finish the removal.
    world.scene().Destroy(&table->gameObject());
    world.scene().Destroy(&*table->background);
    world.Frame();
  }
  // The screen size is static and does not belong to the test world, so it is put back by hand.
  engine::Screen::Reset();
}

TEST_F(HandsTable, ATallTableIsSqueezedToTheBoard) {
  engine::Screen::SetSize(720, 1280);
  game->gameName = "Deuces Wild Bonus";  // 13 rows of 0.5: 6.5 high
  brassmoor::HandsInfoTable* table = Build(4.0f);
  world.Frames(2);
  // 6.5 units do not fit on a board of 4, so the factor must drop below 1. The exact scale is
  // checked against the table's own two sizes, which keeps the test free of any assumption about
  // the margin at the board's edge.
  EXPECT_LT(table->scaleFactor, 1.0f);
  EXPECT_NEAR(table->transform().localScale.y, table->maxSizeY / table->tableSizeY, 1e-4f);
  world.scene().Destroy(&table->gameObject());
  world.scene().Destroy(&*table->background);
  world.Frame();
  game->gameName = "Jacks Or Better";  // 9 rows: 4.5 high on a board of 20
  brassmoor::HandsInfoTable* roomy = Build(20.0f);
  world.Frames(2);
  // A table with room to spare keeps its size: 4.5 on a board of 20 is not stretched to fill it.
  EXPECT_EQ(roomy->scaleFactor, 1.0f);
  engine::Screen::Reset();
}

}  // namespace
