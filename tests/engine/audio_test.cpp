// Sound sources on the recording mixer of the headless backend, and the SDL2
// mixer on the dummy audio driver.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/app/log.h"
#include "engine/sdl/sdl_mixer.h"
#include "tests/support/test_world.h"
#include "tests/support/log_capture.h"

namespace {

using engine::AudioClip;
using engine::AudioSettings;
using engine::AudioSource;
using testing_support::TestWorld;

// A sine at half amplitude, well clear of clamping. The sample count is seconds times rate, cut to
// a whole number: 0.45 s at 8000 gives 3600 samples.
std::shared_ptr<AudioClip> Tone(const std::string& name, float seconds, int rate = 8000) {
  std::vector<float> samples(static_cast<size_t>(seconds * static_cast<float>(rate)));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.3f);
  return AudioClip::FromFloat(name, rate, 1, samples);
}

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() : world(8) {  // frames of 0.125 s, exact in binary
    source = world.scene().CreateObject("speaker")->AddComponent<AudioSource>();
    world.Frame();
  }
  engine::AudioRecorder& audio() { return world.backend().audio(); }

  TestWorld world;
  testing_support::LogCapture quiet;
  // Owned by the scene; valid as long as its object is not destroyed.
  AudioSource* source = nullptr;
};

TEST_F(AudioTest, ClipsKeepTheirShape) {
  // Five values in two channels make two whole frames, and two frames at 4 per second last 0.5 s.
  const auto clip = AudioClip::FromFloat("c", 4, 2, {0.5f, -2.0f, 1.0f, 0.0f, 0.25f});
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->samples(), 2);  // the odd sample is no whole frame
  EXPECT_FLOAT_EQ(clip->length(), 0.5f);
  // Index 1 is the second channel of the first frame. Its -2.0 is limited to -1.0, which scales to
  // -32767 and not to the lowest 16-bit value.
  EXPECT_EQ(clip->data()[1], -32767);  // clamped
  // A rate of 0 and six channels are not taken over: the clip falls back to 44100 and one channel.
  const AudioClip odd("odd", 0, 6, std::vector<int16_t>(10));
  EXPECT_EQ(odd.channels(), 1);
  EXPECT_EQ(odd.frequency(), 44100);
}

TEST_F(AudioTest, PlayRunsToTheClipsEndAndIsRecorded) {
  source->clip = Tone("click", 0.45f);
  source->SetVolume(0.25f);
  // Read before Play and compared exactly, which works because the clock stands still between
  // frames.
  const double start = AudioSettings::dspTime();
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  const auto* played = audio().LastPlay("click");
  ASSERT_NE(played, nullptr);
  EXPECT_DOUBLE_EQ(played->start, start);
  EXPECT_NEAR(played->duration(), 0.45, 1e-6);
  EXPECT_FLOAT_EQ(played->volume, 0.25f);
  // Three frames reach 0.375 s, short of the clip's 0.45; the fourth reaches 0.5 and is past the
  // end.
  world.Frames(3);
  EXPECT_TRUE(source->isPlaying());
  world.Frame();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ScheduledEndCutsAPlayShort) {
  source->clip = Tone("jingle", 2.0f);
  source->Play();
  // Half a second is exactly four frames, so the source still plays after three and is over after
  // the fourth, far from the clip's 2 s.
  source->SetScheduledEndTime(AudioSettings::dspTime() + 0.5);
  world.Frames(3);
  EXPECT_TRUE(source->isPlaying());
  world.Frame();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_NEAR(audio().LastPlay("jingle")->duration(), 0.5, 1e-6);
  // Reaching a scheduled end counts as a normal finish; the stopped flag is for plays that were
  // broken off.
  EXPECT_FALSE(audio().LastPlay("jingle")->stopped);
}

TEST_F(AudioTest, LoopPlaysOnUntilItsScheduledEnd) {
  source->clip = Tone("coins", 0.3f);
  source->loop = true;
  source->Play();
  // A loop has no end of its own, so the record holds infinity until an end is scheduled.
  EXPECT_EQ(audio().LastPlay("coins")->end, std::numeric_limits<double>::infinity());
  source->SetScheduledEndTime(AudioSettings::dspTime() + 1.0);
  // Seven frames are 0.875 s, nearly three rounds of the 0.3 s clip; the eighth reaches the
  // scheduled 1.0.
  world.Frames(7);
  EXPECT_TRUE(source->isPlaying());  // well past the clip's length
  world.Frame();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_NEAR(audio().LastPlay("coins")->duration(), 1.0, 1e-6);
}

TEST_F(AudioTest, StopAndRestart) {
  source->clip = Tone("win", 2.0f);
  source->Play();
  world.Frames(3);
  source->Play();  // restarts from the beginning: the first play ends here
  ASSERT_EQ(audio().CountPlays("win"), 2);
  // The first play is cut at the restart, three frames in. It keeps its own record, and the second
  // play gets a new one.
  EXPECT_NEAR(audio().plays()[0].duration(), 0.375, 1e-6);
  world.Frame();
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(audio().LastPlay("win")->stopped);
  // One frame after the restart: the duration counts from the second Play, not from the first.
  EXPECT_NEAR(audio().LastPlay("win")->duration(), 0.125, 1e-6);
  source->SetScheduledEndTime(AudioSettings::dspTime() + 5.0);  // nothing left to end
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, DisabledSourcesDoNotPlayAndDisablingStops) {
  source->clip = Tone("swoosh", 2.0f);
  source->SetEnabled(false);
  // Play on a disabled source does nothing at all, so the recorder has no entry to show.
  source->Play();
  EXPECT_EQ(audio().CountPlays("swoosh"), 0);
  source->SetEnabled(true);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // Deactivating the object stops the sound too, though the component itself stays enabled, and it
  // is recorded as a stop.
  source->gameObject().SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(audio().LastPlay("swoosh")->stopped);
}

TEST(SdlMixerTest, PlaysStopsAndExpiresOnTheDummyDevice) {
  // The last argument 1 replaces a driver set in the environment, so a real device is never opened
  // here.
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // tests never make a sound
  std::shared_ptr<engine::SdlMixer> mixer;
  {
    // The capture covers only the opening; log output from the checks below is not held back.
    testing_support::LogCapture quiet;
    mixer = engine::SdlMixer::Open();
  }
  if (!mixer) GTEST_SKIP() << "no audio device, not even the dummy one";
  // Five seconds of stereo at 22050, so the voice cannot run out by itself while the test looks at
  // it.
  const auto stereo = AudioClip::FromFloat("s", 22050, 2, std::vector<float>(22050 * 2 * 5, 0.1f));
  const auto voice = mixer->Play(stereo, 0.5f, false);
  // 0 means that no voice was started, which is also what a null clip gives at the end of this
  // test.
  ASSERT_NE(voice, 0);
  EXPECT_TRUE(mixer->IsPlaying(voice));
  mixer->Stop(voice);
  EXPECT_FALSE(mixer->IsPlaying(voice));

  // A new play may reuse the channel: the old voice still reads as over.
  const auto looped = mixer->Play(stereo, 1.0f, true);
  // An ASSERT, because the checks below mean nothing without a running voice. The two handles must
  // stay distinct even if both plays used the same channel.
  ASSERT_NE(looped, 0);
  EXPECT_TRUE(mixer->IsPlaying(looped));
  EXPECT_FALSE(mixer->IsPlaying(voice));
  mixer->ScheduleEnd(looped, mixer->dspTime() - 1.0);  // already past: ends now
  EXPECT_FALSE(mixer->IsPlaying(looped));
  EXPECT_EQ(mixer->Play(nullptr, 1.0f, false), 0);
}

}  // namespace
