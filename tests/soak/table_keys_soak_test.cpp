// The real table driven only through its keys at random moments (also while a
// game comes up and while a gamble is counted), several keys in one frame,
// speed changes, gambles, Escape, window-shape and design changes, quits and
// kills followed by a start on the same store. After every step the bank is
// the start minus every bet plus every booked win and gamble result, and no
// deal comes while a bet is paid and unplayed; the game never stays frozen for
// more than a few seconds; after every restart the bank is the stored bank plus
// what the recorded round still owed.
#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/round_record.h"
#include "engine/app/application.h"
#include "engine/app/random.h"
#include "engine/app/time.h"
#include "table/double_up_manager.h"
#include "menus/menu_manager.h"
#include "menus/slot_button.h"
#include "tests/support/restart_world.h"

namespace {

using brassmoor::RoundRecord;
using engine::KeyCode;

class KeySoak : public testing_support::RestartWorld {
 protected:
  // The bank as the booked messages say it must be.
  void Follow() {
    const auto& records = spy->records;
    for (; seen_ < records.size(); ++seen_) {
      const auto& m = records[seen_];
      if (m.type == "PayBet") {
        ASSERT_FALSE(paidUnplayed_) << "a second bet while the round's bet was paid and unplayed";
        paidUnplayed_ = true;
        model_ -= m.info_int;
      } else if (m.type == "AddToBank") {
        model_ += m.info_long;
      } else if (m.type == "RoundFinished") {
        paidUnplayed_ = false;
      } else if (m.type == "DoubleUpFinished" && (m.info_long != 0 ? m.info_long : m.info_int) == 0) {
        model_ -= lastStake_;
      }
    }
    if (brassmoor::DoubleUpManager* gamble = brassmoor::DoubleUpManager::instance.get(); gamble && gamble->isOpen())
      lastStake_ = gamble->startWin();
  }
  // Frames with the checks of every step: the bank against the booked
  // messages once every queued message is out.
  void Step(int frames) {
    // The quit question answered with Quit: the process ends after this frame.
    for (int i = 0; i < frames && !engine::Application::quitRequested(); ++i) {
      world().Frame();
      Follow();
      if (brassmoor::PostMan::instance->activeMessages == 0) {
        ASSERT_EQ(Bank().score, model_) << "frame " << engine::Time::frameCount << "\n" << Recent();
      }
    }
  }
  std::string Recent() const {
    std::string out;
    const auto& r = spy->records;
    for (size_t i = r.size() > 60 ? r.size() - 60 : 0; i < r.size(); ++i)
      if (r[i].type != out.substr(out.size() > r[i].type.size() + 1 ? out.size() - r[i].type.size() - 1 : 0, r[i].type.size()))
        out += r[i].type + " ";
    return out;
  }
  // A start whose shuffles and clock follow the soak's seed, so a failing seed
  // plays the same again.
  void Start(std::mt19937& rng, int width = 1280, int height = 720) {
    Boot(width, height);
    engine::Time::SetWallClock([] {
      return std::chrono::system_clock::time_point(std::chrono::hours(491'000)) +
             std::chrono::milliseconds(static_cast<int64_t>(engine::Time::time * 1000.0f));
    });
    engine::Random::InitState(static_cast<int32_t>(rng() & 0x7fffffff));
  }
  void Restarted() {
    seen_ = spy->records.size();
    model_ = Bank().score;
    paidUnplayed_ = false;
  }
  // Frozen means: for this long no key brings the game a step further.
  void ProveAlive(std::mt19937& rng) {
    float until = engine::Time::time + 12.0f;
    int presented = -1;
    const size_t from = spy->records.size();
    auto moved = [&] {
      for (size_t i = from; i < spy->records.size(); ++i) {
        const std::string& t = spy->records[i].type;
        if (t == "WaitForDraw" || t == "RoundFinished" || t == "NotEnoughCoins" || t == "GameReady" ||
            t == "DoubleUpFinished")
          return true;
      }
      return false;
    };
    while (!moved() && !engine::Application::quitRequested()) {
      // A long presentation (100 hands at the slowest speed) is no freeze while it goes on.
      if (const brassmoor::CardManager* table = brassmoor::CardManager::instance.get();
          table && table->gameState == brassmoor::CardManager::GameState::AUSWERTEN &&
          table->auswertCounter != presented) {
        presented = table->auswertCounter;
        until = engine::Time::time + 12.0f;
      }
      std::string deal;
      if (engine::GameObject* d = world().scene().Find("DealButton"))
        if (auto* b = d->GetComponent<brassmoor::SlotButton>())
          deal = "deal on " + std::to_string(b->on) + " freeze " + std::to_string(b->freeze) + " pressed " +
                 std::to_string(b->isPressed) + " active " + std::to_string(d->activeInHierarchy()) + " type " +
                 b->buttonType + " ";
      ASSERT_LT(engine::Time::time, until)
          << deal << "frozen: table " << static_cast<int>(Table().gameState) << " game "
          << static_cast<int>(brassmoor::Game::instance->gameState) << " " << Recent();
      const brassmoor::Game* game = brassmoor::Game::instance.get();
      const brassmoor::DoubleUpManager* gamble = brassmoor::DoubleUpManager::instance.get();
      KeyCode key = KeyCode::Space;
      engine::GameObject* menuObject = world().scene().Find("MenuManager");
      const brassmoor::MenuManager* menus =
          menuObject ? menuObject->GetComponent<brassmoor::MenuManager>() : nullptr;
      // Escape on the wheel asks whether to quit: the answer is no (Cancel).
      if (menus && menus->isShowingMenu)
        key = KeyCode::Escape;
      else if (gamble && gamble->isOpen() && gamble->gameState == brassmoor::DoubleUpManager::GameState::Draw)
        key = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + static_cast<int>(rng() % 4));
      else if (gamble && gamble->isOpen())
        key = rng() % 2 ? KeyCode::C : KeyCode::Escape;
      else if (game && game->gameState == brassmoor::Game::GameState::MENU)
        key = KeyCode::Return;
      world().backend().PressKey(key);
      Step(1);
      world().backend().ReleaseKey(key);
      Step(static_cast<int>(rng() % 6) + 1);
    }
  }

  int64_t model_ = 0;
  int64_t lastStake_ = 0;
  size_t seen_ = 0;
  bool paidUnplayed_ = false;
};

TEST_F(KeySoak, RandomKeysQuitsAndKillsKeepEveryCoin) {
  // BRASSMOOR_SOAK_SEED plays another seed (a failing one plays the same again).
  const char* seed = std::getenv("BRASSMOOR_SOAK_SEED");
  std::mt19937 rng(seed ? static_cast<uint32_t>(std::strtoul(seed, nullptr, 10)) : 20261227u);
  const KeyCode keys[] = {KeyCode::Space, KeyCode::Space, KeyCode::Return, KeyCode::Alpha1, KeyCode::Alpha2,
                          KeyCode::Alpha3, KeyCode::Alpha4, KeyCode::Alpha5, KeyCode::H, KeyCode::D, KeyCode::D,
                          KeyCode::C, KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow,
                          KeyCode::RightArrow, KeyCode::M, KeyCode::S, KeyCode::Escape, KeyCode::B, KeyCode::X};
  Start(rng);
  Restarted();
  int restarts = 0;
  for (int step = 0; step < 1500; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const int what = static_cast<int>(rng() % 100);
    if (Bank().score < 100'000) {
      Bank().SetScore(Bank().score + 1'000'000);
      model_ += 1'000'000;
    }
    if (what < 70) {
      // One to three keys pressed together, released together a few frames later.
      const int n = 1 + static_cast<int>(rng() % 3 == 0 ? rng() % 3 : 0);
      std::vector<KeyCode> pressed;
      for (int k = 0; k < n; ++k) pressed.push_back(keys[rng() % std::size(keys)]);
      for (KeyCode k : pressed) world().backend().PressKey(k);
      Step(1 + static_cast<int>(rng() % 2));
      for (KeyCode k : pressed) world().backend().ReleaseKey(k);
      Step(static_cast<int>(rng() % 20));
    } else if (what < 80) {
      Step(static_cast<int>(rng() % 90));
    } else if (what < 84) {
      // The window dragged to the other shape.
      const bool portrait = rng() % 2;
      engine::Screen::SetSize(portrait ? 720 : 1280, portrait ? 1100 : 720);
      Step(static_cast<int>(rng() % 30));
    } else if (what < 87) {
      if (brassmoor::CardManager* table = brassmoor::CardManager::instance.get())
        table->SetCardset(rng() % 2 ? "Large" : "Basic");
      Step(static_cast<int>(rng() % 30));
    } else if (what < 92) {
      ProveAlive(rng);
    }
    const bool quitAsked = engine::Application::quitRequested();
    if (!quitAsked && (what < 96 || restarts > 40)) {
      if (HasFatalFailure()) return;
      continue;
    }
    // Quit or kill, and a new start on the same store.
    const bool kill = !quitAsked && rng() % 2;
    if (kill) {
      Kill();
    } else {
      // The window closed, or the game quit itself after the quit question.
      if (!quitAsked) world().scene().SendApplicationQuit();
      Follow();
      EXPECT_FALSE(File().count("roundInProgress")) << "a quit completes the round: " << File().at("roundInProgress");
      EXPECT_EQ(StoredBank(), Bank().score) << "a quit saves the bank it shows";
      Kill();
    }
    const int64_t stored = StoredBank();
    const std::optional<int64_t> owed = Owed();
    const int width = rng() % 2 ? 1280 : 720, height = rng() % 2 ? 720 : 1100;
    Start(rng, width, height);
    if (owed)
      ASSERT_EQ(Bank().score, stored + *owed) << (kill ? "killed" : "quit");
    else
      ASSERT_GE(Bank().score, stored) << "a dealt round drawn at the start";
    ASSERT_EQ(StoredBank(), Bank().score);
    ++restarts;
    Restarted();
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(restarts, 5);
}

}  // namespace
