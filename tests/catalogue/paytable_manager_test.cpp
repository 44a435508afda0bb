// The current pay table: stored edits, win amounts, the set-up and the views it drives.
#include "catalogue/paytable_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/pay_table.h"
#include "catalogue/raw_data.h"
#include "core/data.h"
#include "core/game.h"
#include "core/post_man.h"
#include "core/round_stakes.h"
#include "engine/app/log.h"
#include "presentation/screen_orientation_manager.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"
#include "tests/support/log_capture.h"

namespace {

using brassmoor::Data;
using brassmoor::Game;
using brassmoor::PayTable;
using brassmoor::PaytableManager;
using brassmoor::PostMan;
using brassmoor::RawData;
using testing_support::MsgSpy;

// Lookups are case-sensitive: the win name "Jacks or Better" differs from this game name by one
// letter, and asking for it as a game finds nothing.
const std::string kJacks = "Jacks Or Better";
// An edit is stored under "paytable_" plus the exact game name, as one string of cells separated
// by semicolons; Join builds that string.
const std::string kJacksKey = "paytable_Jacks Or Better";

// Stands in for the bet and booster managers.
class FakeStakes : public engine::Component, public brassmoor::BetValues, public brassmoor::BoosterValues {
 public:
  // With both factors at 1 an amount equals the bare pay in the table. Tests raise them after the
  // set-up, and the next GetWinAmount already uses the new values.
  int multiplier = 1;
  int booster = 1;
  void Awake() override {
    brassmoor::RoundStakes::UseBet(this, this);
    brassmoor::RoundStakes::UseBooster(this, this);
  }
  // The fixed bet is no factor in the expected amounts: 35 with booster 2 and multiplier 10 gives
  // 700, not 3500.
  int64_t GetBet() const override { return 5; }
  int GetCoinMultiplier() const override { return multiplier; }
  int GetBoosterValue() const override { return booster; }
};

// A view that writes down every call the manager makes; Init lays it out at once.
class RecordingView : public PayTable {
 public:
  // Each entry is the call's name followed by its arguments in order, so tests can compare whole
  // sequences as well as single calls.
  std::vector<std::string> calls;
  // The base Init is not run, so initDone has to be set here; until every registered view has it
  // set, the manager does not act on coin values.
  void Init(const std::string& gameName) override {
    calls.push_back("Init " + gameName);
    initDone = true;
  }
  void ShowWin(int column, int row) override { calls.push_back("ShowWin " + Args(column, row)); }
  void HideWin(int row) override { calls.push_back("HideWin " + std::to_string(row)); }
  void SelectRow(int newRow, int oldRow) override { calls.push_back("SelectRow " + Args(newRow, oldRow)); }
  void Reset(int row) override { calls.push_back("Reset " + std::to_string(row)); }
  // The entry is written before the base call because the base may call Reset, which is recorded
  // too. A hidden view switched on therefore logs "SetOn 1 2" and then "Reset 2".
  void SetOn(bool visible, int row) override {
    calls.push_back("SetOn " + Args(visible, row));
    PayTable::SetOn(visible, row);
  }
  void UpdatePayTableNumbers(int newRow, int oldRow) override { calls.push_back("Numbers " + Args(newRow, oldRow)); }

 private:
  // A bool arrives here as an int, so "SetOn 1 3" reads as visible at row 3 and "SetOn 0 3" as
  // hidden.
  static std::string Args(int a, int b) { return std::to_string(a) + " " + std::to_string(b); }
};

// The separator goes in front of every cell but the first, so 54 cells give 53 semicolons and none
// at the end.
std::string Join(const std::vector<std::string>& cells) {
  std::string text;
  for (size_t i = 0; i < cells.size(); ++i) text += (i ? ";" : "") + cells[i];
  return text;
}

// Each test gets a fresh world with no game begun and no view registered. The usual path is
// AddView, StartGame, then Send for each value, with the outcome read from the manager's public
// fields, the views' call lists, the spy and the log.
class PaytableManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.postMan();
    world.scene().CreateObject("Data")->AddComponent<Data>();
    stakes = world.scene().CreateObject("Stakes")->AddComponent<FakeStakes>();
    spy = world.scene().CreateObject("spy")->AddComponent<MsgSpy>();
    manager = world.scene().CreateObject("PaytableManager")->AddComponent<PaytableManager>();
    world.Frame();
  }

  // The object's name decides which of the manager's two lists the view joins. The child
  // "container" is made before the view component is added; it is the object that SetOn switches
  // on and off.
  RecordingView* AddView(const std::string& name) {
    engine::Scene::BuildScope scope(world.scene());
    engine::GameObject* go = world.scene().CreateObject(name);
    world.scene().CreateObject("container", &go->transform());
    return go->AddComponent<RecordingView>();
  }
  // Just one frame follows the message, so whatever a test expects after Send must have happened
  // by the end of that frame.
  void Send(const std::string& key, int value) {
    PostMan::instance->SendMessage(key, value);
    world.Frame();
  }
  // Plays the game start up to the pay table's answer.
  void StartGame(const std::string& game = kJacks) {
    PostMan::instance->SendMessage("InitGame", game);
    PostMan::instance->SendMessage("MasterCardReady");
    world.Frames(2);
  }
  // Counts all captured lines holding this text since the test began. A test that checks several
  // cases in a row has to compare with an earlier count or expect the running total.
  int LogLines(const std::string& part) const { return log.CountContaining(part); }

  testing_support::TestWorld world;
  testing_support::LogCapture log;
  // These three point to components that live in the scene. Once the manager's object is
  // destroyed, its pointer must not be followed, so the last test looks at
  // PaytableManager::instance instead.
  FakeStakes* stakes = nullptr;
  MsgSpy* spy = nullptr;
  PaytableManager* manager = nullptr;
};

// No game is started: GetPaytableByName reads the store on each call, so every case only has to
// overwrite the key.
TEST_F(PaytableManagerTest, StoredEditIsUsedOnlyWhenItFitsTheGame) {
  const std::vector<std::string>& defaults = *RawData::GetPaytable(kJacks);
  std::vector<std::string> edited = defaults;
  // A line takes six cells, the win name and then the pays for 1 to 5 coins, so a pay sits at line
  // * 6 + coins. Here that is cell 29, whose default is 35; this one cell tells which table came
  // back.
  edited[4 * 6 + 5] = "40";  // "Flush" at 5 coins
  std::vector<std::string> shortEdit(edited.begin(), edited.end() - 1);
  std::vector<std::string> longEdit = edited;
  longEdit.push_back("7");
  std::vector<std::string> renamed = edited;
  // Only white space around the whole text is forgiven. A blank inside a cell makes a different
  // win name, which must not pass for "Flush".
  renamed[4 * 6] = "Flush ";
  std::vector<std::string> negative = edited;
  negative[3 * 6 + 1] = "-9";
  std::vector<std::string> letter = edited;
  letter[3 * 6 + 1] = "x";
  std::vector<std::string> huge = edited;
  // One more than the largest signed 32-bit number; the next edit holds that largest number itself
  // and must be accepted.
  huge[3 * 6 + 1] = "2147483648";
  std::vector<std::string> largest = edited;
  largest[3 * 6 + 1] = "2147483647";

  struct Case {
    const char* label;
    std::string stored;
    bool used;
    int logLines;  // a refused edit says so once
  };
  // Empty text is the one unused case without a log line: it gives the defaults just as a missing
  // key does.
  const Case cases[] = {
      {"54 cells", Join(edited), true, 0},
      {"white space around the whole text", "  " + Join(edited) + " \n", true, 0},
      {"the largest 32-bit pay", Join(largest), true, 0},
      {"a pay that is not a number", Join(letter), false, 1},
      {"a pay past 32 bits", Join(huge), false, 1},
      {"53 cells", Join(shortEdit), false, 1},
      {"55 cells", Join(longEdit), false, 1},
      {"plain text", "garbage", false, 1},
      {"empty text", "", false, 0},
      {"white space inside a win name", Join(renamed), false, 1},
      {"a negative pay", Join(negative), false, 1},
  };
  for (const Case& c : cases) {
    world.store().SetString(kJacksKey, c.stored);
    // The log keeps growing through the loop, so only the difference over this call belongs to the
    // case.
    const int before = LogLines("is not used");
    const std::vector<std::string> table = manager->GetPaytableByName(kJacks);
    EXPECT_EQ(table.size(), 54u) << c.label;
    EXPECT_EQ(table[4 * 6 + 5], c.used ? "40" : "35") << c.label;
    // The refused edits built from "edited" also carry the valid 40. Getting the full defaults
    // back shows that one bad cell discards the whole edit, not just that cell.
    if (!c.used) {
      EXPECT_EQ(table, defaults) << c.label;
    }
    EXPECT_EQ(LogLines("is not used") - before, c.logLines) << c.label;
  }
  world.store().DeleteKey(kJacksKey);
  EXPECT_EQ(manager->GetPaytableByName(kJacks), defaults);
  // An unknown game gives an empty table, not the defaults of some other game.
  EXPECT_TRUE(manager->GetPaytableByName("Jacks or Better").empty());
}

TEST_F(PaytableManagerTest, WinAmounts) {
  // No view is registered, so the set-up is still waiting, yet amounts can already be read: the
  // table is loaded before that wait.
  StartGame();
  struct Case {
    int line;
    int coins;
    int64_t amount;
  };
  const Case cases[] = {{8, 1, 1}, {9, 1, -1}, {0, 0, -1}, {0, 6, -1}, {-1, 1, -1}, {0, 5, 4000}, {4, 5, 35}};
  for (const Case& c : cases)
    EXPECT_EQ(manager->GetWinAmount(c.line, c.coins), c.amount) << c.line << " at " << c.coins;
  EXPECT_EQ(LogLines("PaytableManager getWinAmount... WARNING... coinValue = 0"), 1);
  // The coin value is checked before the line or the name.
  EXPECT_EQ(manager->GetWinAmount(-1, 0), -1);
  EXPECT_EQ(manager->GetWinAmount("Five Aces", 0), -1);
  // One warning from the cases above plus one for each of the two calls just made, by line and by
  // name.
  EXPECT_EQ(LogLines("PaytableManager getWinAmount... WARNING... coinValue = 0"), 3);

  EXPECT_EQ(manager->GetWinAmount("Flush", 5), 35);
  EXPECT_EQ(manager->GetWinAmount("Five Aces", 5), -1);
  EXPECT_EQ(manager->GetWinAmount("Flush", 0), -1);
  stakes->booster = 2;
  stakes->multiplier = 10;
  // The pay is multiplied by booster and coin multiplier: 35 * 2 * 10 = 700.
  EXPECT_EQ(manager->GetWinAmount("Flush", 5), 700);
  // Amounts are 64-bit: an edited pay at the top of the 32-bit range with the 10x
  // booster and multiplier 100 stays exact.
  stakes->booster = 10;
  stakes->multiplier = 100;
  manager->paytable[5] = "2147483647";
  // The braces make the expected product 64-bit too; 2147483647 * 1000 would overflow an int on
  // this side of the comparison.
  EXPECT_EQ(manager->GetWinAmount("Royal Flush", 5), int64_t{2147483647} * 1000);
}

TEST_F(PaytableManagerTest, UnreadablePayIsMendedFromTheDefaultOnce) {
  StartGame();
  // A stored edit with such a cell would be refused as a whole, so the bad text is put straight
  // into the loaded table.
  manager->paytable[3 * 6 + 1] = "nine";  // "Full House" at 1 coin
  stakes->booster = 2;
  stakes->multiplier = 10;
  EXPECT_EQ(manager->GetWinAmount("Full House", 1), 9 * 2 * 10);
  EXPECT_EQ(LogLines("PaytableManager GetWinAmount.... ERRROR.... comboType = Full House coinValue = 1 "
                     "winAmountString = #nine#"),
            1);
  // The bare default pay is written back, not the multiplied 180. The next call can then apply the
  // factors again and reach the same amount without a second log line.
  EXPECT_EQ(manager->paytable[3 * 6 + 1], "9");
  EXPECT_EQ(manager->GetWinAmount(3, 1), 180);
  EXPECT_EQ(LogLines("ERRROR"), 1);
}

TEST_F(PaytableManagerTest, SetUpRunsOnceInTheFirstFrameWithAView) {
  // Views from both lists are present, and both must be laid out whatever the number of hands.
  RecordingView* multi = AddView("PaytableMulti");
  RecordingView* single = AddView("PaytableSingle");
  PostMan::instance->SendMessage("InitGame", kJacks);
  PostMan::instance->SendMessage("MasterCardReady");
  PostMan::instance->SendMessage("MasterCardReady");  // a second answer before phase two
  world.Frames(3);
  // The second "MasterCardReady" must not lead to a second announcement or a second Init on either
  // view.
  EXPECT_EQ(spy->Count("PayTableReady"), 1);
  EXPECT_TRUE(manager->readyForGame);
  EXPECT_TRUE(manager->initDone);
  EXPECT_EQ(manager->gameName, kJacks);
  EXPECT_EQ(manager->paytable, *RawData::GetPaytable(kJacks));
  EXPECT_EQ(single->calls, (std::vector<std::string>{"Init Jacks Or Better"}));
  EXPECT_EQ(multi->calls, (std::vector<std::string>{"Init Jacks Or Better"}));
  EXPECT_EQ(LogLines("PaytableManager ****************** init paytables start"), 1);
}

TEST_F(PaytableManagerTest, SetUpWaitsForAView) {
  StartGame();
  EXPECT_FALSE(spy->Heard("PayTableReady"));
  // The flag stays set while there is no view, so registering one is enough to finish the set-up;
  // no message has to be sent again.
  EXPECT_TRUE(manager->initInNextUpdate);
  AddView("PaytableSingle");
  world.Frames(2);
  EXPECT_EQ(spy->Count("PayTableReady"), 1);
}

// Follows one sequence in which every step builds on the row and the number of hands left by the
// step before. The call lists are emptied in between so that each check sees only its own step.
TEST_F(PaytableManagerTest, HandsChooseTheViewsAndCoinsTheRow) {
  RecordingView* single = AddView("PaytableSingle");
  RecordingView* multi = AddView("PaytableMulti");
  StartGame();
  single->calls.clear();
  multi->calls.clear();

  Send("NewCoinValue", 3);
  EXPECT_EQ(manager->rowIndex, 3);
  // Row 0 is cleared before the selection moves. SelectRow takes the new row first, so "SelectRow
  // 3 0" goes from row 0 to row 3.
  EXPECT_EQ(single->calls, (std::vector<std::string>{"HideWin 0", "Reset 0", "SelectRow 0 0", "SelectRow 3 0"}))
      << "0 hands: the one-hand views are active";
  EXPECT_TRUE(multi->calls.empty());
  single->calls.clear();

  Send("NewLineValue", 1);
  // The row chosen before the change of hands is passed along, so the views come on at row 3 and
  // not at 0.
  EXPECT_EQ(single->calls.front(), "SetOn 1 3");
  EXPECT_EQ(multi->calls.front(), "SetOn 0 3");
  EXPECT_TRUE(single->isVisible);
  EXPECT_FALSE(multi->container->activeSelf());
  single->calls.clear();
  multi->calls.clear();

  Send("NewLineValue", 5);
  // The views going out of sight get SetOn and nothing else; row calls go to the active list only.
  EXPECT_EQ(single->calls, (std::vector<std::string>{"SetOn 0 3"}));
  EXPECT_EQ(multi->calls.front(), "SetOn 1 3");
  EXPECT_EQ(multi->calls[1], "Reset 3") << "a view coming into sight is reset";
  EXPECT_TRUE(multi->container->activeSelf());
  multi->calls.clear();

  Send("NewCoinValue", 9);  // out of range: held to the highest coin value
  EXPECT_EQ(manager->rowIndex, 5);
  // The clamped value is what the views receive: 9 becomes row 5, coming from row 3.
  EXPECT_EQ(multi->calls.back(), "SelectRow 5 3");

  manager->ShowWin("Flush", 5);
  // The manager turns the win name into its line, 4 for "Flush", and passes the coin value as the
  // row.
  EXPECT_EQ(multi->calls.back(), "ShowWin 4 5");
  manager->ShowWin("Five Aces", 5);
  EXPECT_EQ(multi->calls.back(), "ShowWin 4 5") << "a name the table does not hold lights nothing";
}

TEST_F(PaytableManagerTest, ValueMessagesWaitForEveryView) {
  RecordingView* single = AddView("PaytableSingle");
  StartGame();
  RecordingView* late = AddView("PaytableSingle2");  // registered after the set-up, not laid out
  single->calls.clear();
  Send("NewCoinValue", 2);
  // One view that is not laid out holds back the value for all, including the view that is ready.
  // The test sends the value again once the late view is done.
  EXPECT_EQ(manager->rowIndex, 0);
  EXPECT_TRUE(single->calls.empty());
  late->initDone = true;
  Send("NewCoinValue", 2);
  EXPECT_EQ(manager->rowIndex, 2);
}

TEST_F(PaytableManagerTest, PaytableUpdateReloadsOnlyDuringAGame) {
  RecordingView* single = AddView("PaytableSingle");
  StartGame();
  Send("NewCoinValue", 1);
  std::vector<std::string> edited = *RawData::GetPaytable(kJacks);
  edited[4 * 6 + 5] = "50";
  world.store().SetString(kJacksKey, Join(edited));
  single->calls.clear();

  PostMan::instance->SendMessage("PaytableUpdate");
  world.Frame();
  EXPECT_EQ(manager->GetWinAmount("Flush", 5), 50);
  // The reload redraws the numbers for the current row 1, with -1 in the old row's place, and does
  // not lay the view out again.
  EXPECT_EQ(single->calls, (std::vector<std::string>{"Numbers 1 -1"}));

  PostMan::instance->SendMessage("LoadMenu");
  world.Frame();
  // A third value, 60, keeps a reload at the selector apart from the 50 already loaded.
  edited[4 * 6 + 5] = "60";
  world.store().SetString(kJacksKey, Join(edited));
  PostMan::instance->SendMessage("PaytableUpdate");
  world.Frame();
  EXPECT_EQ(manager->GetWinAmount("Flush", 5), 50) << "ignored at the selector";
  StartGame();
  EXPECT_EQ(manager->GetWinAmount("Flush", 5), 60) << "the next set-up reads the store";
}

TEST_F(PaytableManagerTest, WithTheApplicationFlowPaytableUpdateFollowsItsState) {
  Game game;  // only its state and game name are read
  game.gameName = kJacks;
  Game::instance = &game;
  AddView("PaytableSingle");
  StartGame("Loose Deuces");  // the flow's game name wins over the message's
  EXPECT_EQ(manager->gameName, kJacks);
  Send("NewCoinValue", 1);
  std::vector<std::string> edited = *RawData::GetPaytable(kJacks);
  edited[4 * 6 + 5] = "50";
  world.store().SetString(kJacksKey, Join(edited));

  // Outside play (double-up or selector shown) the edit waits.
  for (Game::GameState state : {Game::GameState::DOUBLEUP, Game::GameState::MENU}) {
    // The edit is in the store before the loop, so the unchanged 35 can only mean that the message
    // was not acted on in this state.
    game.gameState = state;
    PostMan::instance->SendMessage("PaytableUpdate");
    world.Frame();
    EXPECT_EQ(manager->GetWinAmount("Flush", 5), 35) << static_cast<int>(state);
  }
  game.gameState = Game::GameState::GAME;
  PostMan::instance->SendMessage("PaytableUpdate");
  world.Frame();
  EXPECT_EQ(manager->GetWinAmount("Flush", 5), 50);
}

TEST_F(PaytableManagerTest, ViewsRegisterByName) {
  RecordingView* a = AddView("PaytableSingle");
  RecordingView* b = AddView("bigSingleView");
  RecordingView* c = AddView("Paytablesingle");
  RecordingView* d = AddView("PaytableMulti");
  ASSERT_EQ(manager->paytableList_single.size(), 2u);
  EXPECT_EQ(manager->paytableList_single[0], a);
  EXPECT_EQ(manager->paytableList_single[1], b);
  // The name must contain "Single" with a capital S to join the one-hand list; "Paytablesingle"
  // does not and lands among the multi-hand views.
  ASSERT_EQ(manager->paytableList_multi.size(), 2u);
  EXPECT_EQ(manager->paytableList_multi[0], c);

  a->initDone = true;
  a->gameObject().SetActive(false);
  // Disabling takes the view out of its list and clears initDone, so it counts as not laid out
  // when it comes back.
  EXPECT_FALSE(a->initDone);
  ASSERT_EQ(manager->paytableList_single.size(), 1u);
  a->gameObject().SetActive(true);
  ASSERT_EQ(manager->paytableList_single.size(), 2u);
  EXPECT_EQ(manager->paytableList_single[1], a) << "enabled again: appended at the end";

  manager->RegisterPaytable(a);
  EXPECT_EQ(manager->paytableList_single.size(), 2u) << "never held twice";

  for (RecordingView* v : {a, b, c, d}) v->initDone = true;
  EXPECT_TRUE(manager->IsInitOnTablesDone());
  d->initDone = false;
  EXPECT_FALSE(manager->IsInitOnTablesDone());
  // The view to be destroyed is the one not yet laid out. If its entry stayed in the list, the
  // check would go on failing.
  world.scene().Destroy(&d->gameObject());
  world.Frame();
  EXPECT_TRUE(manager->IsInitOnTablesDone()) << "a destroyed view is forgotten";
}

TEST_F(PaytableManagerTest, SetOnShowsAndResetsOnlyWhenComingIntoSight) {
  RecordingView* view = AddView("PaytableSingle");
  view->calls.clear();
  view->SetOn(true, 2);
  view->SetOn(true, 2);
  EXPECT_TRUE(view->container->activeSelf());
  view->SetOn(false, 2);
  EXPECT_FALSE(view->container->activeSelf());
  // Two calls with true give only one Reset: the second finds the view already visible. Hiding
  // does not reset either.
  EXPECT_EQ(view->calls, (std::vector<std::string>{"SetOn 1 2", "Reset 2", "SetOn 1 2", "SetOn 0 2"}));
}

TEST_F(PaytableManagerTest, SizeChangeListenerIsRegisteredOnce) {
  // The orientation manager is created before the view, so that it exists when the view is enabled
  // and registers its listener.
  world.scene().CreateObject("ScreenOrientationManager")->AddComponent<brassmoor::ScreenOrientationManager>();
  RecordingView* view = AddView("PaytableSingle");
  auto* orientation = brassmoor::ScreenOrientationManager::instance.get();
  ASSERT_NE(orientation, nullptr);
  const int before = orientation->listenerCount(PayTable::kSizeChangePriority);
  view->gameObject().SetActive(false);
  EXPECT_EQ(orientation->listenerCount(PayTable::kSizeChangePriority), before - 1);
  view->gameObject().SetActive(true);
  // Back to the earlier count, not one above it: enabling again must not leave two listeners for
  // the same view.
  EXPECT_EQ(orientation->listenerCount(PayTable::kSizeChangePriority), before);
}

TEST_F(PaytableManagerTest, InstanceIsClearedWhenDestroyed) {
  ASSERT_EQ(PaytableManager::instance, manager);
  world.scene().Destroy(&manager->gameObject());
  world.Frame();
  EXPECT_EQ(PaytableManager::instance, nullptr);
  RecordingView* view = AddView("PaytableSingle");  // enabling a view without a manager is harmless
  EXPECT_FALSE(view->initDone);
}

}  // namespace
