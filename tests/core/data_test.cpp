// Data's start-up, options, statistics and save points, driven through messages.
#include <gtest/gtest.h>

#include <memory>

#include "core/data.h"
#include "core/post_man.h"
#include "engine/render/camera.h"
#include "engine/app/random.h"
#include "engine/app/resources.h"
#include "presentation/screen_orientation_manager.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::Data;
using brassmoor::PostMan;
using testing_support::MsgSpy;

// Fixture in which the test decides what is in the store before Data starts. Data reads its values
// at start-up, so a test must write stored values before it calls Start.
class DataTest : public ::testing::Test {
 protected:
  // Builds the post man, the spy and Data ("Data": the bank key is "Data_score").
  Data* Start(bool facebook = false, bool paid = false) {
    world.postMan();
    // The spy is added before Data so that it hears the very first announcements of the options.
    spy = world.scene().CreateObject("spy")->AddComponent<MsgSpy>();
    engine::GameObject* go = world.scene().CreateObject("Data");
    {
      // Holds back the start of the new component until the block ends. The edition flags set
      // inside are then in place before Data chooses its default bank.
      engine::Scene::BuildScope scope(world.scene());
      data = go->AddComponent<Data>();
      data->isFacebook = facebook;
      data->isPaid = paid;
    }
    world.Frame();  // Start, then the first delivery
    return data;
  }
  // Sends one message and lets one frame pass; text and flag default to empty and false for
  // messages that are mere signals.
  void Send(const std::string& key, const std::string& text = {}, bool flag = false) {
    PostMan::instance->SendMessage(key, text, flag);
    world.Frame();
  }
  // The marker stands for a key that was never written, which an empty text could not tell apart
  // from a stored empty value.
  std::string Stored(const std::string& key) { return world.store().GetString(key, "<none>"); }

  testing_support::TestWorld world;
  MsgSpy* spy = nullptr;
  Data* data = nullptr;
};

TEST_F(DataTest, FirstStartStoresDefaultsAndCountsTheSession) {
  Start();
  EXPECT_TRUE(data->isNewInstall);
  EXPECT_EQ(data->GetStats("playSessions"), 1);
  EXPECT_EQ(data->GetScore(), 25000);
  EXPECT_EQ(Stored("Data_SoundFx"), "True");
  EXPECT_EQ(Stored("Data_Mirror"), "False");
  EXPECT_EQ(Stored("Data_HourlyReward"), "True");
  // Every option is announced with its state, in table order.
  std::vector<std::string> options;
  // Type and flag are joined into one text, so a single comparison checks the names, the states
  // and the order of the announcements.
  for (const auto& r : spy->records) options.push_back(r.type + "=" + (r.info_bool ? "1" : "0"));
  EXPECT_EQ(options, (std::vector<std::string>{"SoundFx=1", "Mirror=0", "CoinFx=0", "MaxIsStart=0",
                                                "HourlyReward=1", "PersonalizedAds=1"}));
  // The start itself flushes nothing; the bank and the statistics go out with
  // the first save point.
  EXPECT_EQ(world.store().saveCount, 0);
  // The options are already in the store at this point, but the bank isn't, so a run that ends
  // before any save point leaves no bank behind.
  EXPECT_EQ(Stored("Data_score"), "<none>");
  Send("LoadMenu");
  EXPECT_EQ(world.store().saveCount, 1);
  EXPECT_EQ(Stored("Data_score"), "25000");
  EXPECT_EQ(Stored("Data_playSessions"), "1");
  for (const char* stat : {"gesamtRunden", "gesamtGewinn", "gesamtEinsatz", "gesamtPlayTime", "lastPlayDayNew"})
    EXPECT_EQ(Stored(std::string("Data_") + stat), "0") << stat;
}

// The Facebook edition takes precedence: with both flags set the bank is 10000, not the 50000 of
// the paid one.
TEST_F(DataTest, BankDefaultDependsOnTheEdition) {
  struct Case {
    bool facebook, paid;
    int64_t bank;
  } cases[] = {{false, false, 25000}, {true, false, 10000}, {false, true, 50000}, {true, true, 10000}};
  for (const auto& c : cases) {
    // The default is computed from the two flags alone, so the object needs no scene and no
    // start-up.
    Data d;
    d.isFacebook = c.facebook;
    d.isPaid = c.paid;
    EXPECT_EQ(d.DefaultScore(), c.bank);
  }
}

TEST_F(DataTest, LaterStartReadsWhatTheLastRunStored) {
  // Written before Start, since the session count is read and raised there: 4 becomes 5. Having a
  // stored session also makes this not a new install.
  world.store().SetString("Data_playSessions", "4");
  world.store().SetString("Data_score", "777");
  world.store().SetString("Data_Mirror", "True");
  world.store().SetString("Data_gesamtRunden", "lots");  // corrupted: this value alone falls back
  world.store().SetString("Data_gesamtEinsatz", "90");
  Start();
  EXPECT_FALSE(data->isNewInstall);
  EXPECT_EQ(data->GetStats("playSessions"), 5);
  EXPECT_EQ(data->GetStats("gesamtRunden"), 0);
  EXPECT_EQ(data->GetStats("gesamtEinsatz"), 90);
  EXPECT_EQ(data->GetScore(), 777);
  EXPECT_TRUE(data->GetOption("Mirror"));
  EXPECT_TRUE(spy->Last("Mirror").info_bool);
}

TEST(DataStart, NegativeOrUnreadableBankFallsBackToTheDefault) {
  for (const char* stored : {"-5", "12x"}) {
    // A fresh world for each text, so that neither the stored value nor the running Data of the
    // first pass reaches the second. "12x" is rejected as a whole, not read as 12.
    testing_support::TestWorld fresh;
    fresh.store().SetString("Data_score", stored);
    fresh.postMan();
    Data* d = fresh.scene().CreateObject("Data")->AddComponent<Data>();
    fresh.Frame();
    EXPECT_EQ(d->GetScore(), 25000) << stored;
  }
}

TEST_F(DataTest, OptionsMenuCancelRollsBackToTheSnapshot) {
  Start();
  // Opening the popup takes the snapshot that a cancel returns to; here it holds Mirror as false.
  Send("NewPopupWindow", "OptionsMenu");  // the options popup opens
  spy->Clear();
  // A change applies, is stored and is announced at once, without waiting for the menu to be
  // confirmed. A cancel therefore has to undo the stored value as well as the one in memory.
  Send("OptionChange", "Mirror", true);
  EXPECT_TRUE(data->GetOption("Mirror"));
  EXPECT_EQ(Stored("Data_Mirror"), "True");
  EXPECT_TRUE(spy->Last("Mirror").info_bool);

  // The cancel message is shared by menus and names the one it belongs to, so Data must compare
  // the name before it rolls back.
  Send("CancelButtonUp", "SomeOtherMenu");
  EXPECT_TRUE(data->GetOption("Mirror")) << "another menu's cancel changes nothing";

  spy->Clear();
  Send("CancelButtonUp", "OptionsMenu");
  EXPECT_FALSE(data->GetOption("Mirror"));
  EXPECT_EQ(Stored("Data_Mirror"), "False");
  EXPECT_EQ(spy->Count("Mirror"), 1);
  EXPECT_FALSE(spy->Last("Mirror").info_bool);
  EXPECT_EQ(spy->records.size(), 1u + 6u) << "the cancel, then every option announced again";
}

TEST_F(DataTest, OptionLookupAndUnknownOptions) {
  Start();
  // The lookup also accepts the button's name for the option SoundFx; a name it can't match reads
  // as false.
  EXPECT_TRUE(data->GetOption("SoundFxButton"));
  EXPECT_FALSE(data->GetOption("NoSuchOption"));
  // Changing an option that isn't in the table adds it, and from then on it is stored and
  // announced with the others.
  Send("OptionChange", "Turbo", true);
  EXPECT_EQ(Stored("Data_Turbo"), "True");
  spy->Clear();
  Send("CardManagerReady");
  EXPECT_EQ(spy->records.size(), 1u + 7u) << "the trigger, then six options and the new one";
  EXPECT_TRUE(spy->Last("Turbo").info_bool);
}

TEST_F(DataTest, SavePointsStoreAndFlush) {
  Start();
  for (const char* key : {"RoundFinished", "WaitForDraw", "NewPopupWindow", "LoadMenu", "ExitMenu"}) {
    // Removing the key first proves that this message writes the bank itself, not that an earlier
    // one had done so.
    world.store().DeleteKey("Data_score");
    const int saves = world.store().saveCount;
    Send(key);
    // Exactly one flush per message: a second one would fail here just like a missing one.
    EXPECT_EQ(world.store().saveCount, saves + 1) << key;
    EXPECT_EQ(Stored("Data_score"), "25000") << key;
  }
}

TEST_F(DataTest, PaidBetsCountIntoStatistics) {
  Start();
  // Each payment counts as one round and adds its amount to the stakes, whether it arrives as a
  // 32-bit or a 64-bit number.
  PostMan::instance->SendMessage("PayBet", 25);
  PostMan::instance->SendMessage("PayBet", int64_t{5000000000});
  world.Frame();
  EXPECT_EQ(data->GetStats("gesamtRunden"), 2);
  EXPECT_EQ(data->GetStats("gesamtEinsatz"), 5000000025);
  EXPECT_EQ(data->GetStats("unknown"), -1);
  // One below the limit, so adding 10 would overflow; the statistic stays at the limit.
  data->SetStats("gesamtEinsatz", std::numeric_limits<int64_t>::max() - 1);
  data->AddToStats("gesamtEinsatz", 10);
  EXPECT_EQ(data->GetStats("gesamtEinsatz"), std::numeric_limits<int64_t>::max()) << "saturates, never wraps";
}

TEST_F(DataTest, PauseSavesOnceUntilResumed) {
  Start();
  const int saves = world.store().saveCount;
  // The second pause without a resume between them must not flush again. The resume further down
  // arms the save anew, which gives two flushes for three pauses.
  world.scene().SendApplicationPause(true);
  world.scene().SendApplicationPause(true);
  EXPECT_EQ(world.store().saveCount, saves + 1);
  EXPECT_EQ(Stored("Data_lastPlayDayNew"), std::to_string(data->currentPlayDay));
  world.scene().SendApplicationPause(false);
  world.scene().SendApplicationPause(true);
  EXPECT_EQ(world.store().saveCount, saves + 2);
}

TEST_F(DataTest, QuitSavesOnceAndAnnouncesIt) {
  Start();
  const int saves = world.store().saveCount;
  // Quitting from code saves first, and the application's own quit event follows. That event must
  // recognise that the save is done, so the total rises by one.
  data->QuitGame();
  world.scene().SendApplicationQuit();
  EXPECT_EQ(world.store().saveCount, saves + 1);
  world.Frame();
  EXPECT_EQ(spy->Count("QuitGame"), 1);
}

TEST_F(DataTest, ApplicationQuitAloneSaves) {
  Start();
  const int saves = world.store().saveCount;
  // When the system closes the application, QuitGame was never called, so this event alone has to
  // save and set the quit flag.
  world.scene().SendApplicationQuit();
  EXPECT_EQ(world.store().saveCount, saves + 1);
  EXPECT_TRUE(data->quitGameNow);
}

TEST_F(DataTest, ReseedingNeverRepeatsTheSeed) {
  Start();
  for (int i = 0; i < 50; ++i) {
    // The generator's current seed is the one that must not come up again. Fifty rounds make an
    // accidental repeat likelier to show, and each checks that the kept seed equals the one in use
    // and lies within the inclusive bounds.
    const int before = engine::Random::seed();
    data->SetSeed();
    EXPECT_NE(engine::Random::seed(), before);
    EXPECT_EQ(engine::Random::seed(), data->seed);
    EXPECT_GE(data->seed, -1);
    EXPECT_LE(data->seed, 99999999);
  }
}

TEST_F(DataTest, LastCardSetReadyIsAnsweredWithDataReady) {
  Start();
  Send("LastCardSetReady");
  // One more frame, so the answer to the message has time to be delivered as well.
  world.Frame();
  EXPECT_EQ(spy->Count("DataReady"), 1);
}

TEST_F(DataTest, VersionCodeIsRememberedOnTheFirstMenu) {
  world.store().SetString("Data_bundleVersionCode", "3");
  Start();
  // Set after start-up to act as a newer build than the stored 3.
  data->bundleVersionCode = 4;
  Send("MenuReady", "", false);
  EXPECT_EQ(Stored("Data_bundleVersionCode"), "3");
  // Only the first menu, marked by true, moves the versions on: the stored 3 becomes the last
  // version and 4 takes its place in the store.
  Send("MenuReady", "", true);
  EXPECT_EQ(data->lastBundleVersionCode, 3);
  EXPECT_EQ(Stored("Data_bundleVersionCode"), "4");
}

TEST_F(DataTest, NamedValuesAndNumberFormat) {
  Data d;
  EXPECT_FALSE(d.GetBoolValue("x"));
  // An integer never set reads as -1, while an unknown boolean reads as false.
  EXPECT_EQ(d.GetIntValue("Lines"), -1);
  d.SetIntValue("Lines", 5);
  EXPECT_EQ(d.GetIntValue("Lines"), 5);
  struct Case {
    int64_t n;
    const char* text;
  } cases[] = {{0, "0"}, {999, "999"}, {25000, "25,000"}, {1000000, "1,000,000"}, {-25000, "-25,000"}};
  for (const auto& c : cases) EXPECT_EQ(d.FormatNumber(c.n), c.text);
  // The selection message's prefix is cut off, and a name without it is taken as it stands, so
  // both forms lead to the same game name.
  d.InitGame("SelectGame_Deuces Wild");
  EXPECT_EQ(d.GetGameName(), "Deuces Wild");
  d.InitGame("Jacks or Better");
  EXPECT_EQ(d.GetGameName(), "Jacks or Better");
}

}  // namespace

namespace {

// The stage containers: a portrait one with both cameras, a landscape one without.
void RegisterContainers() {
  // The builder leaves its root with the name "mould"; the test later expects "portrait", so
  // naming the container is up to the code that loads it.
  engine::Resources::RegisterMould("Moulds/portrait", [](engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* root = scene.CreateObject("mould", parent);
    scene.CreateObject("CameraGUI_portrait", &root->transform())->AddComponent<engine::Camera>();
    // Puts the menu camera one level deeper than the GUI camera, so a search among direct children
    // alone would miss it.
    engine::GameObject* menus = scene.CreateObject("menus", &root->transform());
    scene.CreateObject("Camera_menu", &menus->transform())->AddComponent<engine::Camera>();
    return root;
  });
  engine::Resources::RegisterMould("Moulds/landscape", [](engine::Scene& scene, engine::Transform* parent) {
    return scene.CreateObject("mould", parent);
  });
}

TEST_F(DataTest, OrientationChangeRebuildsTheStageContainer) {
  RegisterContainers();
  Start();
  auto* som = world.scene().CreateObject("SOM")->AddComponent<brassmoor::ScreenOrientationManager>();
  // The orientation is applied before the message is sent, because the message carries no
  // orientation and Data has to ask the manager.
  som->SetAppliedOrientation(brassmoor::Orientation::Portrait);
  Send("OnChangeScreenOrientation");
  world.Frame();
  ASSERT_TRUE(data->gameContainer);
  EXPECT_EQ(data->gameContainer->name, "portrait");
  EXPECT_TRUE(data->guiCamera);
  EXPECT_TRUE(data->menuCamera) << "found at any depth";
  EXPECT_EQ(spy->Count("NewScreenOrientation"), 1);

  // A Ref turns false when its object is destroyed, which makes it possible to test for the old
  // container after the change; a raw pointer would dangle.
  engine::Ref<engine::GameObject> old = data->gameContainer;
  som->SetAppliedOrientation(brassmoor::Orientation::LandscapeRight);
  Send("OnChangeScreenOrientation");
  world.Frame();
  EXPECT_FALSE(old) << "the old container is gone";
  EXPECT_EQ(data->gameContainer->name, "landscape");
  EXPECT_FALSE(data->guiCamera) << "a container without cameras leaves none, with a log line";
  EXPECT_EQ(spy->Count("NewScreenOrientation"), 2);

  // Quitting also removes the container, so nothing of the stage is left.
  Send("QuitGame");
  EXPECT_FALSE(data->gameContainer);
}

}  // namespace
