// The whole game on the real content, driven only as a player drives it: keys,
// clicks, drags and wheel turns at random places, on the wheel, at the table on
// 1 to 100 hands at every speed, in the gamble and in every popup (the coins
// panel and the reward popup too); videos from the test network that complete,
// are skipped, fail or never answer; the timed reward on a wall clock that runs
// fast; window-shape changes, minimising, and quits or kills followed by a start
// on the same store. After every frame with no message in flight the bank is
// what the books say (the start, minus every bet, plus every amount counted in
// (wins, rewards, coins added), minus every lost gamble, or the amount the coins
// panel set); no popup, video, gamble or table stays stuck for more than a few
// seconds of game time; every start shows the bank the last run stored plus
// what its recorded round still owed.
//
// What the player does is a table of weighted actions (kActions); a new popup
// or panel is one more row. The seed is printed with every failure; set
// BRASSMOOR_SOAK_SEED to run another one.
#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/data.h"
#include "core/game.h"
#include "core/post_man.h"
#include "engine/app/application.h"
#include "engine/app/screen.h"
#include "engine/app/time.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/selectable.h"
#include "content/test_video_screen.h"
#include "platform/test_ad_network.h"
#include "menus/menu_manager.h"
#include "table/card_manager.h"
#include "table/bet_manager.h"
#include "table/card_set.h"
#include "table/double_up_manager.h"
#include "tests/support/canvas_driver.h"
#include "tests/support/restart_world.h"

namespace {

using engine::KeyCode;

// The window shapes players use, landscape and portrait.
struct Shape {
  int width, height;
};
constexpr Shape kShapes[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {800, 600},  {2560, 1080},
                             {720, 1280}, {1080, 1920}, {600, 1000}, {768, 1024}, {1280, 800}};

// Every key the game answers somewhere, and some it does not.
constexpr KeyCode kKeys[] = {
    KeyCode::Space,     KeyCode::Space,      KeyCode::Return,    KeyCode::KeypadEnter, KeyCode::Alpha1,
    KeyCode::Alpha2,    KeyCode::Alpha3,     KeyCode::Alpha4,    KeyCode::Alpha5,      KeyCode::H,
    KeyCode::D,         KeyCode::C,          KeyCode::UpArrow,   KeyCode::DownArrow,   KeyCode::LeftArrow,
    KeyCode::RightArrow, KeyCode::RightArrow, KeyCode::M,        KeyCode::S,           KeyCode::B,
    KeyCode::X,         KeyCode::Escape,     KeyCode::Tab,       KeyCode::F1,         KeyCode::O,
    KeyCode::P,         KeyCode::Backspace,  KeyCode::Alpha0,    KeyCode::Alpha9,      KeyCode::Q,
    KeyCode::V,         KeyCode::V};

// The wall clock runs this much faster than game time: the half-hour reward
// comes every 45 seconds of play, the first one after 7.5.
constexpr int kClockSpeed = 40;

class GameSoak : public testing_support::RestartWorld {
 protected:
  using Run = void (GameSoak::*)();
  struct Action {
    const char* name;
    int weight;
    Run run;
  };

  int Rand(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  float RandX() { return static_cast<float>(rng_() % static_cast<unsigned>(engine::Screen::width())); }
  float RandY() { return static_cast<float>(rng_() % static_cast<unsigned>(engine::Screen::height())); }

  // Frames with the check of every step.
  void Step(int frames) {
    // The window's loop ends with the frame in which the game asked to quit:
    // no frame runs after it (the soak once played on past the quit question's
    // Quit, and then found the round it dealt meanwhile left open by the quit).
    for (int i = 0; i < frames && !HasFatalFailure() && !engine::Application::quitRequested(); ++i) {
      world().Frame();
      clock_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(
          std::chrono::duration<double>(static_cast<double>(engine::Time::deltaTime) * kClockSpeed));
      books_.Follow(*spy);
      ASSERT_EQ(books_.doubleBets, 0) << "a second bet while the round's bet was unplayed\n" << Recent(200);
      if (brassmoor::PostMan::instance->activeMessages == 0) {
        ASSERT_EQ(Bank().score, books_.expected()) << "frame " << engine::Time::frameCount << "\n" << Recent();
      }
    }
  }
  void Tap(KeyCode key, int hold = 1) {
    world().backend().PressKey(key);
    Step(hold);
    world().backend().ReleaseKey(key);
    Step(1);
  }
  void TapAt(float x, float y) {
    world().backend().PressPointer(x, y);
    Step(1 + Rand(3));
    world().backend().ReleasePointer();
    Step(1);
  }

  // The popup on screen now, or none.
  engine::GameObject* OpenPopup() const {
    engine::GameObject* manager = const_cast<GameSoak*>(this)->world().scene().Find("MenuManager");
    auto* menus = manager ? manager->GetComponent<brassmoor::MenuManager>() : nullptr;
    if (!menus || !menus->isShowingMenu || !menus->menuContainer) return nullptr;
    for (engine::Transform* child : menus->menuContainer->transform().children())
      if (child->gameObject().activeInHierarchy()) return &child->gameObject();
    return nullptr;
  }
  bool Gambling() const {
    const brassmoor::DoubleUpManager* gamble = brassmoor::DoubleUpManager::instance.get();
    return gamble && gamble->isOpen();
  }
  content::TestVideoScreen* Video() {
    engine::GameObject* canvas = world().scene().Find("TestVideoCanvas");
    return canvas ? canvas->GetComponent<content::TestVideoScreen>() : nullptr;
  }
  bool WatchingAVideo() {
    content::TestVideoScreen* video = Video();
    return video && video->showing();
  }
  bool AtTheWheel() const {
    const brassmoor::Game* game = brassmoor::Game::instance.get();
    return game && game->gameState == brassmoor::Game::GameState::MENU;
  }

  std::string TableState() {
    brassmoor::CardManager* t = brassmoor::CardManager::instance.get();
    if (!t) return "no table";
    brassmoor::CardSet* h = t->cardSet_inAuswertung.get();
    return "speed " + std::to_string(t->drawSpeed()) + " hands " + std::to_string(t->hands) + " counter " +
           std::to_string(t->auswertCounter) + " hand " + (h ? h->name() + " boxed " + std::to_string(h->isBoxed) +
           " step " + std::to_string(h->showWin_turnCounter) + " t " + std::to_string(h->showWin_turnTime) : "none") +
           Bet();
  }
  static std::string Bet() {
    const brassmoor::BetManager* b = brassmoor::BetManager::instance.get();
    if (!b) return ", no bet";
    return ", bet paid " + std::to_string(b->betIsPayed) + " counting " + std::to_string(b->doubleUpCounting) +
           " table ready " + std::to_string(b->tableReady) + " takes bets " + std::to_string(b->TakesBets());
  }

  KeyCode RandomKey() { return kKeys[Rand(static_cast<int>(std::size(kKeys)))]; }

  // --- the player's actions ---------------------------------------------

  // One to three keys held together, released together a few frames later.
  void Keys() {
    std::vector<KeyCode> pressed(Rand(4) == 0 ? 1 + Rand(3) : 1);
    for (KeyCode& k : pressed) k = RandomKey();
    // Each a frame after the other: two phase changes in one frame (a deal and
    // the leave of the table) are the table soak's.
    for (KeyCode k : pressed) {
      world().backend().PressKey(k);
      Step(1);
    }
    Step(Rand(2));
    for (KeyCode k : pressed) world().backend().ReleaseKey(k);
    Step(Rand(20));
  }
  // A held key, stepping by the system's repeat.
  void HeldKey() {
    const KeyCode k = RandomKey();
    world().backend().PressKey(k);
    for (int i = 0; i < 3 + Rand(8); ++i) {
      Step(2);
      world().backend().PressKey(k);
    }
    world().backend().ReleaseKey(k);
    Step(Rand(10));
  }
  void Click() {
    TapAt(RandX(), RandY());
    if (Rand(4) == 0) TapAt(RandX(), RandY());
    Step(Rand(15));
  }
  void Drag() {
    float x = RandX(), y = RandY();
    const float dx = (RandX() - x) / 8.0f, dy = (RandY() - y) / 8.0f;
    world().backend().PressPointer(x, y);
    Step(1);
    for (int i = 0, n = 2 + Rand(8); i < n; ++i) {
      x += dx;
      y += dy;
      world().backend().MovePointer(x, y);
      Step(1);
    }
    world().backend().ReleasePointer();
    Step(Rand(20));
  }
  void Wheel() {
    world().backend().MovePointer(RandX(), RandY());
    for (int i = 0, n = 1 + Rand(4); i < n; ++i) {
      world().backend().Scroll(Rand(2) ? 1.0f : -1.0f);
      Step(1 + Rand(3));
    }
    Step(Rand(20));
  }
  void Wait() { Step(Rand(120)); }
  // Taps inside whatever popup is up: its tabs, switches, fields and buttons,
  // with digits typed into a field it focused.
  void InPopup() {
    engine::GameObject* popup = OpenPopup();
    if (!popup) return Keys();
    std::vector<engine::Selectable*> targets = popup->GetComponentsInChildren<engine::Selectable>();
    for (int i = 0, n = 1 + Rand(6); i < n && !targets.empty() && !HasFatalFailure(); ++i) {
      const engine::RectTransform* rt = engine::RectTransform::Of(targets[Rand(static_cast<int>(targets.size()))]->gameObject());
      if (!rt) continue;
      engine::Canvas::ForceUpdateCanvases();
      const engine::Rect r = rt->worldRect();
      TapAt(r.x + r.width * (0.2f + 0.6f * static_cast<float>(Rand(100)) / 100.0f), r.y + r.height * 0.5f);
      if (Rand(3) == 0) {
        world().backend().TypeText(std::to_string(Rand(100000)));
        Step(1);
        Tap(Rand(2) ? KeyCode::Return : KeyCode::Tab);
      }
      Step(Rand(10));
      if (OpenPopup() != popup) return;
    }
  }
  // The window dragged to another shape.
  void Reshape() {
    const Shape s = kShapes[Rand(static_cast<int>(std::size(kShapes)))];
    engine::Screen::SetSize(s.width, s.height);
    Step(Rand(30));
  }
  // Minimised for a while, then back.
  void Minimise() {
    world().backend().SetPaused(true);
    Step(1 + Rand(60));
    world().backend().SetPaused(false);
    Step(Rand(10));
  }
  // The game is brought a step further by keys within a few seconds of game
  // time from wherever it stands: a popup closes on Escape, the gamble on C
  // or Escape, the wheel seats the player on Return, the table deals or draws
  // on Space.
  void ProveAlive() {
    const float until = engine::Time::time + 15.0f;
    const size_t from = spy->records.size();
    auto moved = [&] {
      for (size_t i = from; i < spy->records.size(); ++i) {
        const std::string& t = spy->records[i].type;
        if (t == "WaitForDraw" || t == "NotEnoughCoins" || t == "GameReady") return true;
      }
      return false;
    };
    while (!moved() && !HasFatalFailure() && !engine::Application::quitRequested()) {
      ASSERT_LT(engine::Time::time, until) << "stuck: video " << WatchingAVideo() << ", popup "
                                           << (OpenPopup() ? OpenPopup()->name : "none")
                                           << ", gamble " << Gambling() << ", wheel " << AtTheWheel() << ", table "
                                           << (brassmoor::CardManager::instance ? static_cast<int>(Table().gameState) : -1)
                                           << " " << TableState() << "\n" << Recent(400);
      KeyCode key = KeyCode::Space;
      if (WatchingAVideo()) {
        key = KeyCode::Escape;  // the test video closes on Escape
      } else if (Gambling()) {
        // A pick (1 to 4), a collect (C, Escape), another double (Space) or the sure win (V).
        constexpr KeyCode kGamble[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4,
                                       KeyCode::C,      KeyCode::Escape, KeyCode::Space,  KeyCode::V};
        key = kGamble[Rand(static_cast<int>(std::size(kGamble)))];
      }
      else if (OpenPopup())
        key = KeyCode::Escape;
      else if (AtTheWheel())
        key = KeyCode::Return;
      else if (brassmoor::CardManager* t = brassmoor::CardManager::instance.get(); t && t->drawSpeed() < 3)
        key = KeyCode::S;  // the slow speeds show a hundred hands one by one, for minutes
      Tap(key);
      Step(1 + Rand(6));
    }
    ++alive_;
  }
  // A popup asked for by its button on the header bar (by its key or a click),
  // or by the button's message where the bar has no such button.
  void Popup() {
    static constexpr const char* kButtons[] = {"OptionsButton", "HelpButton", "QuitButton", "PaytableButton",
                                               "UnlimitedCoinsButton"};
    const std::string button = kButtons[Rand(static_cast<int>(std::size(kButtons)))];
    testing_support::CanvasDriver canvas(world());
    if (!canvas.Tap(button)) {
      brassmoor::PostMan::instance->SendMessage(button + "Up");
      Step(2);
    }
    Step(Rand(30));
  }
  // The coins panel asked for, an amount chosen by the arrows, and the bank
  // set or added to by its buttons or their keys, or the panel closed. (Random
  // taps alone left whole seeds without a single set of the bank.)
  void CoinsPanel() {
    testing_support::CanvasDriver canvas(world());
    if (!canvas.Tap("UnlimitedCoinsButton")) {
      brassmoor::PostMan::instance->SendMessage("UnlimitedCoinsButtonUp");
      Step(2);
    }
    Step(Rand(40));
    engine::GameObject* popup = OpenPopup();
    if (!popup || popup->name != "UnlimitedCoinsMenu") return;
    for (int i = 0, n = Rand(5); i < n; ++i) Tap(Rand(2) ? KeyCode::LeftArrow : KeyCode::RightArrow);
    static constexpr const char* kButtons[] = {"SetButton", "AddButton", "SetButton", "AddButton", "MenuCloseButton"};
    constexpr KeyCode kButtonKeys[] = {KeyCode::S, KeyCode::Return, KeyCode::Escape};
    if (Rand(2))
      canvas.Tap(kButtons[Rand(static_cast<int>(std::size(kButtons)))]);
    else
      Tap(kButtonKeys[Rand(static_cast<int>(std::size(kButtonKeys)))]);
    Step(Rand(20));
  }
  // What the three networks do with the next videos: loads that answer after a
  // while, fail or never answer; videos that play on the test screen, complete,
  // report the close first, are skipped, fail to show or never answer.
  void ScriptAds() {
    using platform::AdScript;
    constexpr AdScript::Load kLoads[] = {AdScript::Load::Succeed, AdScript::Load::Succeed, AdScript::Load::Fail,
                                         AdScript::Load::NeverAnswer};
    constexpr AdScript::Show kShows[] = {AdScript::Show::Watch,      AdScript::Show::Complete,
                                         AdScript::Show::CloseFirst, AdScript::Show::Skip,
                                         AdScript::Show::FailToShow, AdScript::Show::NeverAnswer};
    for (const char* network : {"AdMob", "Vungle", "KorvoAds"}) {
      AdScript script;
      script.load = kLoads[Rand(static_cast<int>(std::size(kLoads)))];
      script.loadDelay = 0.2f + 0.1f * static_cast<float>(Rand(30));
      script.show = kShows[Rand(static_cast<int>(std::size(kShows)))];
      script.videoSeconds = 0.5f + 0.5f * static_cast<float>(Rand(8));
      platform::TestAdNetwork::Current().SetScript(network, "", script);
    }
  }
  void Ads() {
    ScriptAds();
    Step(Rand(10));
  }
  // Quit or kill, and a new start on the same store in a random shape.
  void Restart() {
    if (restarts_ >= 30) return Wait();
    Restart(Rand(2));
  }
  void Restart(bool kill) {
    const std::string before = Recent(150);
    if (kill) {
      Kill();
    } else {
      // A quit completes the round in progress and stores the bank it shows.
      world().scene().SendApplicationQuit();
      ASSERT_FALSE(File().count("roundInProgress"))
          << "a quit completes the round: " << File().at("roundInProgress") << "; " << TableState() << "\n"
          << Recent(200);
      ASSERT_EQ(StoredBank(), Bank().score) << "a quit saves the bank it shows";
      Kill();
    }
    // A lost gamble's record owes less than nothing; only dealt cards leave
    // the amount open (this read a lost gamble's -stake as dealt cards).
    const int64_t stored = StoredBank();
    const std::optional<int64_t> owed = Owed();
    const std::string record = File().count("roundInProgress") ? File().at("roundInProgress") : "none";
    const Shape s = kShapes[Rand(static_cast<int>(std::size(kShapes)))];
    Boot(s.width, s.height);
    ScriptAds();
    const std::string how = std::string(kill ? "killed" : "quit") + ", record " + record + "\nbefore: " + before;
    if (owed)
      ASSERT_EQ(Bank().score, stored + *owed) << "the stored bank and what the round owed; " << how;
    else
      ASSERT_GE(Bank().score, stored) << "a dealt round is drawn at the start; " << how;
    books_.Open(Bank().score, *spy);
    ++restarts_;
  }

  static constexpr Action kActions[] = {
      {"keys", 40, &GameSoak::Keys},       {"held key", 4, &GameSoak::HeldKey},
      {"click", 14, &GameSoak::Click},     {"drag", 6, &GameSoak::Drag},
      {"wheel", 6, &GameSoak::Wheel},      {"wait", 8, &GameSoak::Wait},
      {"in popup", 14, &GameSoak::InPopup}, {"reshape", 3, &GameSoak::Reshape},
      {"minimise", 2, &GameSoak::Minimise}, {"alive", 4, &GameSoak::ProveAlive},
      {"popup", 5, &GameSoak::Popup},       {"restart", 2, &GameSoak::Restart},
      {"ads", 2, &GameSoak::Ads},           {"coins panel", 2, &GameSoak::CoinsPanel},
  };

  std::mt19937 rng_;
  testing_support::Books books_;
  int restarts_ = 0, alive_ = 0;
  std::chrono::system_clock::time_point clock_{std::chrono::hours(500000)};
};

TEST_F(GameSoak, RandomPlayKeepsEveryCoinAndNeverSticks) {
  const char* given = std::getenv("BRASSMOOR_SOAK_SEED");
  const unsigned seed = given ? static_cast<unsigned>(std::strtoul(given, nullptr, 10)) : 20261228u;
  SCOPED_TRACE("seed " + std::to_string(seed) + " (BRASSMOOR_SOAK_SEED)");
  rng_.seed(seed);
  // Data reseeds the card generator from the wall clock after every counted
  // win: a clock driven by game time keeps a seed's run the same.
  wallClock = [this] { return clock_; };
  int total = 0;
  for (const Action& a : kActions) total += a.weight;

  Boot();
  ScriptAds();
  books_.Open(Bank().score, *spy);
  for (int step = 0; step < 2500 && !HasFatalFailure(); ++step) {
    // A bank running low is topped up, and the books with it.
    if (Bank().score < 10'000) {
      Bank().SetScore(Bank().score + 1'000'000);
      books_.Credit(1'000'000);
    }
    int pick = Rand(total);
    const Action* action = kActions;
    while (pick >= action->weight) pick -= (action++)->weight;
    SCOPED_TRACE("step " + std::to_string(step) + ": " + action->name);
    (this->*(action->run))();
    // The quit question answered yes: the game ends through its quit path.
    if (engine::Application::quitRequested() && !HasFatalFailure()) Restart(false);
  }
  EXPECT_GT(restarts_, 10);
  EXPECT_GT(alive_, 40);
  EXPECT_GT(books_.bets, 0);
  EXPECT_GT(books_.wins, 0);
  EXPECT_GT(books_.rewards, 0) << "no timed reward, video reward or added coins";
  EXPECT_GT(books_.sets, 0) << "the coins panel never set the bank";
}

}  // namespace
