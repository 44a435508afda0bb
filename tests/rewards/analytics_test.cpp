// Analytics: counters as percentages of rounds, the named events, the opt-out,
// and the local JSON-lines stand-in of the service.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/data.h"
#include "core/post_man.h"
#include "engine/app/time.h"
#include "platform/analytics_service.h"
#include "engine/text/text_mesh.h"
#include "rewards/analytics_manager.h"
#include "rewards/korvo_analytics_privacy.h"
#include "tests/support/log_capture.h"
#include "tests/support/msg_spy.h"
#include "tests/support/test_world.h"
#include "tests/support/log_capture.h"

namespace {

using brassmoor::AnalyticsManager;
using brassmoor::PostMan;
using platform::AnalyticsService;

// Stands in for the real service and keeps the events in memory in the order they were sent, so a
// test can compare names, parameters and order without files or a network.
class RecordingService : public AnalyticsService {
 public:
  struct Event {
    std::string name;
    Parameters parameters;
  };
  std::vector<Event> events;
  void CustomEvent(const std::string& eventName, const Parameters& parameters) override {
    events.push_back({eventName, parameters});
  }
  void RequestDataPrivacyUrl(const std::function<void(const std::string&)>&,
                             const std::function<void(const std::string&)>& onFailure) override {
    // Answers at once, inside the call, and with a failure, so code that asks for the privacy page
    // gets its error path without waiting.
    onFailure("none");
  }
  // "name{a=1,b=x}" per event, for compact expectations.
  std::vector<std::string> Summary() const {
    // Keeps the parameters in the order they were passed, so an expected string also pins their
    // order.
    std::vector<std::string> out;
    for (const auto& e : events) {
      std::string s = e.name + "{";
      for (size_t i = 0; i < e.parameters.size(); ++i) {
        if (i) s += ",";
        s += e.parameters[i].first + "=";
        // The value is a variant, and each kind needs its own way into text. The choice is made at
        // compile time because std::to_string does not accept a string, and a bool would come out
        // as 1 or 0.
        std::visit(
            [&](const auto& v) {
              using V = std::decay_t<decltype(v)>;
              if constexpr (std::is_same_v<V, std::string>)
                s += v;
              else if constexpr (std::is_same_v<V, bool>)
                s += v ? "true" : "false";
              else
                s += std::to_string(v);
            },
            e.parameters[i].second);
      }
      out.push_back(s + "}");
    }
    return out;
  }
};

// Gives each test a fresh world, a recording service and a manager created in the scene. Data is
// left out on purpose: it sends events of its own, and tests that need it add it and clear or
// account for those.
class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Installed before the manager exists, so anything the manager sends from its creation on
    // lands in the recording.
    AnalyticsService::Use(service);
    world.postMan();
    manager = world.scene().CreateObject("Analytics")->AddComponent<AnalyticsManager>();
  }

  testing_support::TestWorld world;
  std::shared_ptr<RecordingService> service = std::make_shared<RecordingService>();
  AnalyticsManager* manager = nullptr;
};

// The part before the first underscore names the event and the rest names the parameter: hands_1
// and hands_5 share one event, and gameName_Jacks_or_Better keeps its later underscores. A counter
// without an underscore is sent as "percent". Out of 8 rounds, 6 gives 75, 2 gives 25 and 3 gives
// 37.5, cut to 37; rounds itself goes out as a plain number.
TEST_F(AnalyticsTest, CountersAreSentAsPercentagesOfTheRounds) {
  manager->UpdateCounter("rounds", 8);
  manager->UpdateCounter("hands_1", 6);
  manager->UpdateCounter("hands_5", 2);
  manager->UpdateCounter("hands_100", 0);  // created at 0, still reported
  manager->UpdateCounter("doubleUp", 3);
  manager->UpdateCounter("gameName_Jacks_or_Better", 8);
  manager->SendCounterList();
  EXPECT_EQ(service->Summary(),
            (std::vector<std::string>{"rounds{rounds=8}", "hands{1=75,5=25,100=0}", "doubleUp{percent=37}",
                                      "gameName{Jacks_or_Better=100}"}));
  // Sending also empties the counters; otherwise the next send would report the same rounds twice.
  EXPECT_EQ(manager->GetRounds(), 0);
  service->events.clear();
  manager->SendCounterList();
  EXPECT_TRUE(service->events.empty()) << "nothing counted since the last send";
}

TEST_F(AnalyticsTest, PercentagesAreTruncated) {
  manager->UpdateCounter("rounds", 3);
  manager->UpdateCounter("drawSpeed_0", 1);
  manager->UpdateCounter("drawSpeed_1", 2);
  manager->SendCounterList();
  // Entry 0 is the rounds event. One of three is 33.3 and two of three 66.7, so the shares add up
  // to 99, not 100.
  EXPECT_EQ(service->Summary()[1], "drawSpeed{0=33,1=66}");
}

// The number of rounds is the divisor, so without it no share can be worked out. The counters are
// kept, not dropped, and can go out once rounds have been counted.
TEST_F(AnalyticsTest, WithoutRoundsNothingIsSentAndCountersStay) {
  manager->UpdateCounter("doubleUp", 2);
  manager->SendCounterList();
  EXPECT_TRUE(service->events.empty());
  EXPECT_EQ(manager->counterList.front().second, 2);
}

TEST_F(AnalyticsTest, PauseAndDestructionSendTheCounters) {
  manager->UpdateCounter("rounds", 1);
  world.scene().SendApplicationPause(true);
  EXPECT_EQ(service->events.size(), 1u);
  manager->UpdateCounter("rounds", 2);
  world.scene().Destroy(&manager->gameObject());
  world.Frame();
  // Two rounds and not three: the pause had already sent the first one and reset the counter
  // before the object was destroyed.
  EXPECT_EQ(service->Summary().back(), "rounds{rounds=2}");
  // The static pointer has to be cleared with the object, or callers would reach a destroyed
  // manager.
  EXPECT_EQ(AnalyticsManager::instance, nullptr);
}

TEST_F(AnalyticsTest, NamedEvents) {
  manager->SetAnalytics("SetStore", true);
  manager->SetAnalytics("SetVersion", false, {"1.2.3"});
  manager->SetAnalytics("VideoFinished", false);
  manager->SetAnalytics("ShowMenu", true, {"OptionsMenu"});
  manager->SetAnalytics("PaytableEditor", true, {"True"});
  manager->SetAnalytics("ShowMenu", true);  // a missing list entry reads as empty
  manager->SetAnalytics("NoSuchEvent", true, {"x"});
  const auto summary = service->Summary();
  // Seven calls but six events: the unknown name sends nothing.
  ASSERT_EQ(summary.size(), 6u);
  // rfind with position 0 is a test for the prefix. The text after OSVersion depends on the
  // machine, so the rest is searched only for the device type.
  EXPECT_EQ(summary[0].rfind("platform{OS=Android,STORE=GooglePlay,OSVersion=", 0), 0u) << summary[0];
  EXPECT_NE(summary[0].find("DEVICETYPE=Desktop"), std::string::npos);
  EXPECT_EQ(manager->GetStore(), "GooglePlay");
  EXPECT_EQ(summary[1], "Version{Version=1.2.3}");
  EXPECT_EQ(summary[2], "RewardVideo{Finished=false}");
  EXPECT_EQ(summary[3], "ShowMenu{Type=OptionsMenu}");
  EXPECT_EQ(summary[4], "PaytableEditor{DidEdit=true,playWithChanged=true,isAmazonUnderground=false}");
  EXPECT_EQ(summary[5], "ShowMenu{Type=}");
}

TEST_F(AnalyticsTest, NothingIsSentWhileOptedOut) {
  auto* spy = world.scene().CreateObject("spy")->AddComponent<testing_support::MsgSpy>();
  // Data is needed here because without it the status is announced but not stored.
  world.scene().CreateObject("Data")->AddComponent<brassmoor::Data>();
  world.Frame();
  // Data has reported the platform and version by now; those events are cleared so that the empty
  // check below is about the opt-out alone.
  service->events.clear();
  manager->OnOptOutStatus("true");
  // The incoming "true" is stored in one fixed spelling, "True", whatever case it arrived in.
  EXPECT_EQ(world.store().GetString(AnalyticsManager::kOptOutKey, ""), "True");
  manager->SetAnalytics("SetVersion", false, {"1"});
  manager->UpdateCounter("rounds", 1);
  manager->SendCounterList();
  EXPECT_TRUE(service->events.empty());
  world.Frame();
  EXPECT_TRUE(spy->Last("OnOptOutStatusChanged").info_bool);

  manager->OnOptOutStatus("False");
  manager->SetAnalytics("SetVersion", false, {"1"});
  EXPECT_EQ(service->events.size(), 1u);
  // Privacy fails closed: only "False" (in any case) opts in; any other text,
  // padded "False" included, opts out.
  for (const char* text : {"NaN", "", " False", "0", "no"}) {
    SCOPED_TRACE(text);
    // Opts in again before each text. Without this the "True" left by the previous text would
    // satisfy the check even if the new text had been ignored.
    manager->OnOptOutStatus("false");
    manager->OnOptOutStatus(text);
    EXPECT_EQ(world.store().GetString(AnalyticsManager::kOptOutKey, ""), "True");
    world.Frame();
    EXPECT_TRUE(spy->Last("OnOptOutStatusChanged").info_bool);
  }
  service->events.clear();
  manager->SetAnalytics("SetVersion", false, {"1"});
  EXPECT_TRUE(service->events.empty());
}

// A stored status the game cannot read as a flag is taken as opted out; only a
// missing one (the player never chose) or "False" lets events through.
TEST_F(AnalyticsTest, AnUnreadableStoredOptOutSendsNothing) {
  // The stored text is read more loosely than an incoming one: " false " with blanks counts as
  // opted in here, while OnOptOutStatus takes " False" as opted out. A misspelled "Flase" still
  // blocks sending.
  const struct {
    const char* stored;  // nullptr: no stored status
    bool sent;
  } cases[] = {{nullptr, true}, {"False", true}, {" false ", true}, {"True", false},
               {"NaN", false},  {"", false},      {"0", false},       {"Flase", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(none)");
    world.store().DeleteAll();
    // Written straight to the store, past the manager. The same manager serves all eight cases, so
    // it has to read the status afresh for each event; a value remembered from an earlier case
    // would fail here.
    if (c.stored) world.store().SetString(AnalyticsManager::kOptOutKey, c.stored);
    service->events.clear();
    manager->SetAnalytics("SetVersion", false, {"1"});
    EXPECT_EQ(service->events.size(), c.sent ? 1u : 0u);
    EXPECT_EQ(AnalyticsManager::GetOptOutStatus(), !c.sent);
  }
}

TEST_F(AnalyticsTest, WithoutDataTheOptOutIsAnnouncedButNotStored) {
  auto* spy = world.scene().CreateObject("spy")->AddComponent<testing_support::MsgSpy>();
  world.Frame();
  manager->OnOptOutStatus("True");
  world.Frame();
  EXPECT_FALSE(world.store().HasKey(AnalyticsManager::kOptOutKey));
  EXPECT_TRUE(spy->Last("OnOptOutStatusChanged").info_bool);
}

TEST_F(AnalyticsTest, DataReportsPlatformVersionAndVideos) {
  auto* data = world.scene().CreateObject("Data")->AddComponent<brassmoor::Data>();
  world.Frame();
  // Stops the test here if Data has not sent its two opening events, since the lines below index
  // them.
  ASSERT_GE(service->events.size(), 2u);
  EXPECT_EQ(service->events[0].name, "platform");
  EXPECT_EQ(service->Summary()[1], "Version{Version=" + data->bundleVersion + "}");
  PostMan::instance->SendMessage("VideoFinished", std::string("DoubleUp"));
  PostMan::instance->SendMessage("VideoDismissed", std::string("GambleCoins"));
  world.Frame();
  const auto summary = service->Summary();
  // Counted from the end, so further events at the start would not shift the check. The finished
  // and dismissed messages arrive in the order sent, and the video's type is not part of the
  // event.
  EXPECT_EQ(summary[summary.size() - 2], "RewardVideo{Finished=true}");
  EXPECT_EQ(summary.back(), "RewardVideo{Finished=false}");
}

TEST(JsonLinesAnalytics, AppendsOneEscapedLinePerEvent) {
  // The process id keeps test runs going on at the same time out of each other's folder; the
  // remove below clears what an earlier run with the same id may have left.
  const auto folder = std::filesystem::temp_directory_path() / ("brassmoor_analytics_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  platform::JsonLinesAnalyticsService service(folder.string());
  service.CustomEvent("ShowMenu", {{"Type", std::string("say \"hi\"\n")}});
  service.CustomEvent("rounds", {{"rounds", int64_t{8}}, {"ok", true}, {"ScreenSize", 2.5}});
  // Read while the service still exists, so each event has to be in the file as soon as
  // CustomEvent returns, not only after the service is closed.
  std::ifstream file(service.filePath());
  std::string first, second;
  std::getline(file, first);
  std::getline(file, second);
  // In the raw string \n is a backslash and a letter, so the line break must be written escaped. A
  // real one would split the event over two lines and spoil the second read as well.
  EXPECT_NE(first.find(R"("event":"ShowMenu","parameters":{"Type":"say \"hi\"\n"}})"), std::string::npos) << first;
  EXPECT_NE(second.find(R"("parameters":{"rounds":8,"ok":true,"ScreenSize":2.5})"), std::string::npos) << second;
  std::filesystem::remove_all(folder);
}

// A file that cannot be written is told once, and is not tried again for
// every event: events are dropped until the retry interval has passed.
TEST(JsonLinesAnalytics, WriteFailuresWarnOnceAndPauseTheWrites) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("brassmoor_analytics_fail_" + std::to_string(::getpid()));
  // Each case blocks the file in its own way: a link to /dev/full, the Linux device whose writes
  // fail for lack of space, a folder under the file's name, and a plain file where the parent
  // folder should be.
  const struct {
    const char* name;
    void (*block)(const fs::path& file);
  } cases[] = {
      {"a full disk", [](const fs::path& file) { fs::create_symlink("/dev/full", file); }},
      {"a folder in the way", [](const fs::path& file) { fs::create_directory(file); }},
      {"no folder can be made",
       [](const fs::path& file) {
         // fs::remove deletes a folder only when it is empty, so this has to happen before the
         // first event is written.
         fs::remove(file.parent_path());
         std::ofstream(file.parent_path()) << "a file where the folder belongs";
       }},
  };
  testing_support::LogCapture log;
  const auto& lines = log.lines;
  // Time moves only when the test adds to this value, so the retry interval can pass without
  // waiting.
  auto now = std::chrono::system_clock::now();
  engine::Time::SetWallClock([&] { return now; });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    fs::remove_all(folder);
    fs::create_directories(folder);
    platform::JsonLinesAnalyticsService service(folder.string());
    const fs::path file = service.filePath();
    c.block(file);
    // The clock stands still during the loop: the first event fails and warns, and the other 49
    // fall into the pause and are dropped without another line in the log.
    for (int i = 0; i < 50; ++i) service.CustomEvent("rounds", {{"rounds", int64_t{i}}});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, engine::LogLevel::Warning);
    EXPECT_NE(lines[0].text.find(file.string()), std::string::npos) << lines[0].text;

    // Removes the obstacle. From here a write would succeed, so a file that is still missing can
    // only come from the pause.
    fs::remove_all(folder);
    fs::create_directories(folder);
    now += platform::JsonLinesAnalyticsService::kRetryInterval / 2;
    service.CustomEvent("rounds", {{"rounds", int64_t{50}}});
    EXPECT_FALSE(fs::exists(file)) << "no write before the interval has passed";
    // One and a half intervals have now passed since the failure, so the next event is written.
    now += platform::JsonLinesAnalyticsService::kRetryInterval;
    service.CustomEvent("rounds", {{"rounds", int64_t{51}}});
    std::ifstream in(file);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_NE(line.find(R"("rounds":51)"), std::string::npos) << line;
    ASSERT_EQ(lines.size(), 2u);
    // Events 0 to 49 from the loop and event 50 from the half interval make 51. They are counted
    // but not written later: the first line of the file is already event 51.
    EXPECT_NE(lines[1].text.find("51 events were dropped"), std::string::npos) << lines[1].text;
  }
  fs::remove_all(folder);
}

}  // namespace

namespace {

TEST(KorvoAnalyticsPrivacyLabel, ShowsTheStoredStatusAndFollowsChanges) {
  testing_support::TestWorld world;
  world.postMan();
  world.scene().CreateObject("Data")->AddComponent<brassmoor::Data>();
  auto* manager = world.scene().CreateObject("Analytics")->AddComponent<brassmoor::AnalyticsManager>();
  engine::GameObject* labelObject = world.scene().CreateObject("privacyLabel");
  auto* text = labelObject->AddComponent<engine::RichTextMesh>();
  // Added after the text mesh on the same object, so the label has something to write to. The
  // check right below runs before any frame, so the text must already be set when the component is
  // added.
  labelObject->AddComponent<brassmoor::KorvoAnalyticsPrivacy>();
  EXPECT_EQ(text->text, "ON") << "no stored status";
  world.Frame();
  manager->OnOptOutStatus("True");
  world.Frame();
  EXPECT_EQ(text->text, "OFF");
  labelObject->SetActive(false);
  // Changes the store without sending a message while the label is inactive, so only reading the
  // status again on activation can turn the text to "ON".
  world.store().SetString(brassmoor::AnalyticsManager::kOptOutKey, "False");
  labelObject->SetActive(true);
  EXPECT_EQ(text->text, "ON");
  labelObject->SetActive(false);
  world.store().SetString(brassmoor::AnalyticsManager::kOptOutKey, "NaN");
  labelObject->SetActive(true);
  EXPECT_EQ(text->text, "OFF") << "a status that is no flag counts as opted out";
}

}  // namespace
