// The sound manager against the recording mixer of the headless backend, with
// the synthesized clips of the "Audio" folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/hand_info_table.h"
#include "content/sounds.h"
#include "core/audio_manager.h"
#include "core/post_man.h"
#include "engine/app/resources.h"
#include "tests/support/test_world.h"

namespace {

using brassmoor::AudioManager;
using brassmoor::PostMan;

// The volume table, row by row as the design gives it.
const std::vector<std::pair<std::string, float>> kVolumes{
    {"success_light_01", 0.1f},
    {"soft_lose_01", 0.3f},
    {"success_elegant_12", 0.25f},
    {"short_flourish_09", 0.3f},
    {"playful_navigation_09", 0.3f},
    {"slot_machine_win_24", 0.3f},
    {"slot_machine_jackpot_win", 0.3f},
    {"slot_machine_win_20", 0.3f},
    {"69683__pelvin__coinso2", 0.3f},
    {"score_counter_14", 0.5f},
    {"220212__chimtown__ping-bing", 0.1f},
    {"0028_various_ui_11", 0.5f},
    {"nice_nav_07", 0.2f},
    {"nice_nav_08", 0.1f},
    {"0028_slot_machine_ui_18", 0.5f},
    {"UI_Click_Aftertap_mono", 0.25f},
    {"UI_Click_Cut_mono", 0.25f},
    {"UI_Animate_Noise_Glide_Appear_stereo", 0.1f},
    {"UI_Animate_Noise_Glide_Disappear_stereo", 0.1f},
    {"0028_slot_machine_ui_jackpot_05", 1.0f},
    {"0028_slot_machine_ui_jackpot_17", 1.0f},
    {"0028_slot_machine_ui_jackpot_13", 1.0f},
    {"0028_slot_machine_ui_08", 0.5f},
    {"0028_slot_machine_ui_19", 0.5f},
    {"0028_slot_machine_ui_07", 0.5f},
    {"0028_slot_machine_ui_28", 0.5f},
    {"0028_slot_machine_ui_09", 0.5f},
    {"0028_slot_machine_ui_04", 0.5f},
    {"0028_slot_machine_ui_30", 0.25f},
    {"0028_slot_machine_ui_25", 0.25f},
    {"UI_Toggle_Clean_Deep_Disable_stereo", 0.05f},
    {"THUD_Bright_01_mono", 0.125f},
    {"0028_card_foley_04", 0.25f},
    {"0028_card_foley_08", 0.5f},
};

// The win-sound table: hand name to clip, row by row.
const std::vector<std::pair<std::string, std::string>> kWinSounds{
    {"Royal Flush", "0028_slot_machine_ui_jackpot_05"},
    {"Natural Royal Flush", "0028_slot_machine_ui_jackpot_05"},
    {"Deuces Royal Flush", "0028_slot_machine_ui_jackpot_17"},
    {"Joker Royal Flush", "0028_slot_machine_ui_jackpot_17"},
    {"4 Aces w/2, 3, 4", "0028_slot_machine_ui_jackpot_13"},
    {"4 Deuces plus A", "0028_slot_machine_ui_jackpot_13"},
    {"4 of 2, 3 or 4 w/A-4", "0028_slot_machine_ui_08"},
    {"4 Aces", "0028_slot_machine_ui_08"},
    {"4 Deuces", "0028_slot_machine_ui_19"},
    {"5 Aces", "0028_slot_machine_ui_07"},
    {"5 of 3, 4, 5", "0028_slot_machine_ui_07"},
    {"5 of 6 thru Kings", "0028_slot_machine_ui_07"},
    {"5 of a kind", "0028_slot_machine_ui_07"},
    {"Straight Flush", "0028_slot_machine_ui_28"},
    {"4 of a kind", "0028_slot_machine_ui_09"},
    {"4 of 2, 3 or 4", "0028_slot_machine_ui_04"},
    {"4 of 5 thru Kings", "0028_slot_machine_ui_04"},
    {"4 of J, Q or K", "0028_slot_machine_ui_04"},
    {"4 of 2 thru 10", "0028_slot_machine_ui_04"},
    {"Full House", "0028_slot_machine_ui_30"},
    {"Flush", "0028_slot_machine_ui_25"},
};

// What a drawn win plays for a hand the win-sound table does not list.
const std::string kOtherWinSound = "220212__chimtown__ping-bing";

// Fixture for the manager alone in a scene. Messages go in through Send, the clips they start come
// back through Played, and the volume, loop and stop state of one clip are read from the mixer's
// records.
class AudioManagerTest : public ::testing::Test {
 protected:
  // Clips are registered and the post man exists before the manager is added, and one frame then
  // passes, so a test's first message meets a manager that has already started.
  void SetUp() override {
    content::RegisterSounds();
    world.postMan();
    audio = world.scene().CreateObject("AudioManager")->AddComponent<AudioManager>();
    world.Frame();
  }
  engine::AudioRecorder& mixer() { return world.backend().audio(); }
  // Two frames per message mean that a clip asked for by the message has reached the mixer when
  // this returns. Tests that need messages to share one delivery call the post man directly
  // instead.
  void Send(const std::string& key, bool flag = false) {
    PostMan::instance->SendMessage(key, flag);
    world.Frames(2);  // delivered, then played one frame later
  }
  // The clips that started since the last call.
  std::vector<std::string> Played() {
    // The names are copied out before Clear, because clearing empties the record they are read
    // from. An exact comparison with a one-element vector therefore also proves that nothing else
    // started in between.
    std::vector<std::string> out;
    for (const auto& p : mixer().plays()) out.push_back(p.clip);
    mixer().Clear();
    return out;
  }

  // The world owns the scene and with it the manager, so the pointer below is only a borrowed view
  // and is valid as long as this member.
  testing_support::TestWorld world;
  AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, MessagesPlayTheirClips) {
  struct Case {
    const char* key;
    const char* clip;
  } cases[] = {{"FrozenButtonPressed", "0028_various_ui_10"},
               {"PayBet", "nice_nav_07"},
               {"NotEnoughCoins", "soft_lose_01"},
               {"Lose", "soft_lose_01"},
               {"maxButtonUp", "success_elegant_12"},
               {"IntroStart", "success_elegant_12"},
               {"BoosterOn", "0028_slot_machine_ui_18"},
               {"DrawButtonUp", "nice_nav_08"},
               {"Win", "slot_machine_win_24"},
               {"MegaWin", "slot_machine_jackpot_win"},
               {"JackPot", "slot_machine_win_20"},
               {"FreeGambleCoins", "slot_machine_win_24"},
               {"SetGambleCoins", "slot_machine_win_24"},
               {"FreeAddOn", "slot_machine_win_24"}};
  // Played empties the record after each case, so a clip left over from one message can't satisfy
  // the next. Several keys share a clip, for instance Win and SetGambleCoins, which makes the clip
  // name alone no proof of which message started it.
  for (const auto& c : cases) {
    Send(c.key);
    EXPECT_EQ(Played(), std::vector<std::string>{c.clip}) << c.key;
  }
  // A key without a clip must stay silent, not fall back to some default sound.
  Send("SomethingElse");
  EXPECT_TRUE(Played().empty());
}

TEST_F(AudioManagerTest, ClipsPlayAtTheTableVolumes) {
  // The comparison covers order as well as content, so moving a row in the manager's table fails
  // here even if every volume stays the same.
  EXPECT_EQ(AudioManager::soundNames, kVolumes) << "the manager's own table, row by row";
  for (const auto& [clip, volume] : kVolumes) {
    audio->PlaySound(clip, AudioManager::ONCE);
    world.Frame();
    const auto* play = mixer().LastPlay(clip);
    // Stops the test before the null pointer is read in the next check; a clip that never started
    // has no record.
    ASSERT_NE(play, nullptr) << clip;
    EXPECT_FLOAT_EQ(play->volume, volume) << clip;
  }
  // This clip has no row in the table, yet it is played for a frozen button. A missing row means
  // 1.0, not silence.
  audio->PlaySound("0028_various_ui_10", AudioManager::ONCE);
  world.Frame();
  EXPECT_FLOAT_EQ(mixer().LastPlay("0028_various_ui_10")->volume, 1.0f) << "no row: full volume";
}

TEST_F(AudioManagerTest, PaidBetCutsOffOnlyTheRecordedWinSound) {
  // The manager remembers one win clip by name. Win records slot_machine_win_24, MegaWin
  // overwrites it with slot_machine_jackpot_win, and the paid bet stops just the name it finds, so
  // the first clip runs on.
  Send("Win");
  Send("MegaWin");
  Send("BetIsPayed");
  const auto* win = mixer().LastPlay("slot_machine_win_24");
  const auto* mega = mixer().LastPlay("slot_machine_jackpot_win");
  // Both records must exist before their stopped flags are read.
  ASSERT_TRUE(win && mega);
  EXPECT_FALSE(win->stopped) << "a later recording replaces the earlier one without stopping it";
  EXPECT_TRUE(mega->stopped);
  EXPECT_TRUE(audio->winSoundName.empty());
  // Leaving the game cuts off the recorded win in the same way as a paid bet, starting from a name
  // that was just cleared.
  Send("JackPot");
  Send("ExitGame");
  EXPECT_TRUE(mixer().LastPlay("slot_machine_win_20")->stopped);
}

TEST_F(AudioManagerTest, WinSoundStoppedEvenBeforeItStarted) {
  // Both messages are queued without a frame between them. As a clip starts one frame after its
  // message, the stop arrives while the win sound is still waiting to begin.
  PostMan::instance->SendMessage("Win");
  PostMan::instance->SendMessage("BetIsPayed");
  world.Frames(3);
  const auto* win = mixer().LastPlay("slot_machine_win_24");
  // Either outcome is accepted: the clip never started, or it started and was stopped. What must
  // not happen is a win sound that keeps playing after the bet is paid.
  EXPECT_TRUE(win == nullptr || win->stopped);
}

TEST_F(AudioManagerTest, TheOptionGatesEveryNewSound) {
  // The win is recorded while sound is on, so there is a name to hold on to once the option goes
  // off.
  Send("Win");
  Send("SoundFx", false);
  // Throws away the start of the win clip, so that the later check sees only what happens with the
  // option off.
  Played();
  // With the option off, this neither plays nor replaces the recorded name, and the paid bet after
  // it doesn't clear the name either. That is why the first win is still recorded below.
  Send("MegaWin");
  Send("BetIsPayed");
  EXPECT_TRUE(Played().empty());
  EXPECT_EQ(audio->winSoundName, "slot_machine_win_24") << "not stopped or forgotten while the option is off";
  Send("SoundFx", true);
  // The same message that was ignored a moment ago now clears the name, because the option is on
  // again.
  Send("BetIsPayed");
  EXPECT_TRUE(audio->winSoundName.empty());

  // A click asked for while on, with the option going off in the same frame.
  audio->ButtonClick();
  // The click was requested while sound was still on, but it has not reached the mixer yet. The
  // option must therefore also hold back sounds already waiting, not just new requests.
  PostMan::instance->SendMessage("SoundFx", false);
  world.Frames(2);
  EXPECT_TRUE(Played().empty());
}

TEST_F(AudioManagerTest, PlayTimesOnceLoopOrCut) {
  // The play time in seconds chooses the mode. The content test below keeps each clip under 3.5 s,
  // so 4 s can only be filled by looping.
  audio->PlaySound("69683__pelvin__coinso2", 4.0f);  // longer than the clip: loops, ends after 4 s
  world.Frame();
  const auto* coins = mixer().LastPlay("69683__pelvin__coinso2");
  ASSERT_NE(coins, nullptr);
  EXPECT_TRUE(coins->loop);
  EXPECT_NEAR(coins->duration(), 4.0, 0.01);
  audio->PlaySound("success_elegant_12", 0.5f);  // shorter: cut off
  world.Frame();
  const auto* cut = mixer().LastPlay("success_elegant_12");
  EXPECT_FALSE(cut->loop);
  EXPECT_NEAR(cut->duration(), 0.5, 0.01);
  // A negative time loops with no end of its own, so the clip goes on until StopSound is called.
  audio->PlaySound("score_counter_14", -2.0f);
  world.Frame();
  EXPECT_TRUE(mixer().LastPlay("score_counter_14")->loop);
  // No frame passes between this call and the check, so stopping has to act at once, unlike
  // starting.
  audio->StopSound("score_counter_14", -1);
  EXPECT_TRUE(mixer().LastPlay("score_counter_14")->stopped);
}

TEST_F(AudioManagerTest, DrawnWinsPickTheirJingle) {
  EXPECT_EQ(AudioManager::xList, kWinSounds) << "the manager's own table, row by row";
  // Every hand the catalogue knows: its row's clip, or the common one.
  for (const auto& [hand, record] : brassmoor::HandInfoTable::handsInfoList()) {
    // The hand name must match a row exactly. "Full House" finds 0028_slot_machine_ui_30, while a
    // hand without a row gets the common clip, so a new catalogue hand is never silent.
    const auto row = std::find_if(kWinSounds.begin(), kWinSounds.end(), [&](const auto& r) { return r.first == hand; });
    const std::string expected = row != kWinSounds.end() ? row->second : kOtherWinSound;
    audio->PlayDrawWinSound(hand, 5);
    world.Frame();
    EXPECT_EQ(Played(), std::vector<std::string>{expected}) << hand;
  }
  // Either condition alone is enough for silence: "Full House" has a row but an amount of 0, and
  // the empty name has an amount of 5 but doesn't get the common clip.
  for (const auto& [hand, amount] : std::vector<std::pair<std::string, int>>{{"Full House", 0}, {"", 5}}) {
    audio->PlayDrawWinSound(hand, amount);
    world.Frame();
    EXPECT_TRUE(Played().empty()) << hand << " " << amount;
  }
  // Since no name is kept, a paid bet that follows has no drawn win to cut off.
  EXPECT_TRUE(audio->winSoundName.empty()) << "a drawn win is not recorded";
}

TEST_F(AudioManagerTest, UnknownClipsAreLoggedNotFatal) {
  // The missing clip goes through all three calls, play, stop and query, since each has to look it
  // up and cope with finding nothing.
  audio->PlaySound("no_such_clip", AudioManager::ONCE);
  world.Frame();
  audio->StopSound("no_such_clip", -1);
  EXPECT_FALSE(audio->SoundIsPlaying("no_such_clip"));
  EXPECT_TRUE(Played().empty());
}

// Ties the tables above to the content: a misspelt name in either one would fail here.
TEST(SoundContent, EveryNamedClipIsThereShortAndDistinct) {
  content::RegisterSounds();
  const auto clips = engine::Resources::LoadAllClips("Audio");
  std::set<std::string> names;
  for (const auto& clip : clips) {
    // The set drops duplicates, so it ends up smaller than the clip list as soon as two clips
    // share a name.
    names.insert(clip->name());
    EXPECT_GT(clip->length(), 0.02f) << clip->name();
    EXPECT_LT(clip->length(), 3.5f) << clip->name();
    int peak = 0;
    // Samples are widened to int before the sign is removed, as 32768, the magnitude of the lowest
    // 16-bit value, doesn't fit in 16 bits. The peak must exceed 3000 of at most 32768.
    for (int16_t s : clip->data()) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 3000) << clip->name() << " is silent";
  }
  EXPECT_EQ(names.size(), clips.size()) << "clip names are unique";
  for (const auto& [clip, volume] : kVolumes) EXPECT_TRUE(names.count(clip)) << clip;
  for (const auto& [hand, clip] : kWinSounds) EXPECT_TRUE(names.count(clip)) << clip;
  // These two appear in neither table, so the loops above would not notice if they were gone.
  for (const char* other : {"0028_various_ui_10", "0028_slot_machine_ui_jackpot_01"})
    EXPECT_TRUE(names.count(other)) << other;
  // Distinct sounds: no two clips share their samples.
  for (size_t i = 0; i < clips.size(); ++i)
    for (size_t j = i + 1; j < clips.size(); ++j) EXPECT_NE(clips[i]->data(), clips[j]->data());
}

}  // namespace
