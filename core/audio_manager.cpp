/*
 * Turns messages and direct calls into short sound effects. Start gives each distinct clip an
 * audio source of its own and fills the two lookup maps, so it has to run before a play can find
 * its clip. PlaySound starts PlayMySound as a routine named after the clip; one frame later that
 * routine looks up the source, sets looping and the end time, and plays. StopSound uses the same
 * name to reach both the waiting routine and the sounding source. `winSoundName` carries the last
 * recorded win sound from one message to the later message that cuts it off.
 */
#include "core/audio_manager.h"

#include "core/post_man.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/app/log.h"
#include "engine/app/resources.h"

namespace brassmoor {

// Start looks each name up among the loaded clips and logs one that is absent. A loaded clip
// without an entry here keeps the volume its new source came with.
const std::vector<std::pair<std::string, float>> AudioManager::soundNames = {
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

// The hand names are matched letter for letter in PlayDrawWinSound; a hand without an entry gets
// kDefaultWinSound.
const std::vector<std::pair<std::string, std::string>> AudioManager::xList = {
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

namespace {
const char* const kDefaultWinSound = "220212__chimtown__ping-bing";
}

void AudioManager::Awake() { instance = this; }

void AudioManager::OnDestroy() {
  // The test keeps the entry of another manager that awoke in the meantime; clearing it blindly
  // would leave that one unreachable.
  if (instance == this) instance = nullptr;
}

void AudioManager::Start() {
  for (const auto& clip : engine::Resources::LoadAllClips("Audio")) {
    if (!clip) continue;
    // Tested before the component is added, so a second clip of the same name leaves no spare
    // source on the object.
    if (soundList.count(clip->name())) {
      engine::Log::Warning("AudioManager: clip " + clip->name() + " twice in Audio; the first is kept");
      continue;
    }
    auto* source = gameObject().AddComponent<engine::AudioSource>();
    source->clip = clip;
    // Sources rest disabled until PlayMySound needs them for the first time.
    source->SetEnabled(false);
    soundList[clip->name()] = source;
  }
  winSoundList.clear();
  for (const auto& [hand, clip] : xList) winSoundList.emplace(hand, clip);
  for (const auto& [clip, volume] : soundNames) {
    if (engine::AudioSource* source = Source(clip))
      source->SetVolume(volume);
    else
      engine::Log::Warning("AudioManager: the volume table names " + clip + ", which Audio lacks");
  }
  // Registering comes last, so the sources and both maps are ready before a message can ask for a
  // sound.
  if (PostMan::instance) PostMan::instance->Register(this);
}

// Callers must check for null, which stands for a clip name that was not loaded.
engine::AudioSource* AudioManager::Source(const std::string& clipName) const {
  auto it = soundList.find(clipName);
  return it == soundList.end() ? nullptr : it->second.get();
}

// ---------------------------------------------------------------- playing

void AudioManager::PlaySound(const std::string& clipName, float maxPlayTime) {
  // Named after the clip, so a stop also cancels a play that has not started yet.
  StartCoroutine(PlayMySound(clipName, maxPlayTime), clipName);
}

engine::Routine AudioManager::PlayMySound(std::string clipName, float maxPlayTime) {
  co_await engine::NextFrame{};
  // The option is tested here, after the wait, also for requests made while it was on.
  if (!soundFxOn) co_return;
  engine::AudioSource* source = Source(clipName);
  if (!source || !source->clip) {
    engine::Log::Warning("AudioManager: no clip " + clipName);
    co_return;
  }
  // For a clip of 2 seconds: 5 loops it and the scheduled end cuts it at 5 seconds, 1 plays it
  // without looping and cuts it after 1, ONCE (-1) lets it run to its end, and -2 loops it with no
  // scheduled end, so it goes on until something stops it.
  source->loop = maxPlayTime > source->clip->length() || maxPlayTime == -2.0f;
  source->SetEnabled(true);
  source->Play();
  if (maxPlayTime > 0.0f) source->SetScheduledEndTime(engine::AudioSettings::dspTime() + maxPlayTime);
}

void AudioManager::ButtonClick() {
  if (soundFxOn) PlaySound("UI_Click_Cut_mono", ONCE);
}

void AudioManager::OnMenu(bool show) {
  if (!soundFxOn) return;
  PlaySound(show ? "UI_Animate_Noise_Glide_Appear_stereo" : "UI_Animate_Noise_Glide_Disappear_stereo", ONCE);
}

// No name or no gain stays silent. A "Flush" that pays 50 plays 0028_slot_machine_ui_25; a name
// missing from the table, such as "Two Pair", plays the default ping.
void AudioManager::PlayDrawWinSound(const std::string& winTypeName, int64_t winAmount) {
  if (winTypeName.empty() || winAmount <= 0) return;
  auto it = winSoundList.find(winTypeName);
  PlaySound(it == winSoundList.end() ? kDefaultWinSound : it->second, ONCE);
}

void AudioManager::StopSound(const std::string& clipName, float stopTime) {
  engine::AudioSource* source = Source(clipName);
  if (!source) {
    engine::Log::Warning("AudioManager: StopSound of unknown clip " + clipName);
    return;
  }
  if (stopTime > 0.0f) return;
  // The waiting routine goes first and regardless of the source's state: a play requested in this
  // frame is not sounding yet and would otherwise start after the stop.
  StopCoroutine(clipName);
  if (source->isPlaying()) source->Stop();
}

// A clip requested in this frame still reads false until its routine has run, unless an earlier
// play of it is sounding.
bool AudioManager::SoundIsPlaying(const std::string& clipName) const {
  engine::AudioSource* source = Source(clipName);
  if (!source) {
    engine::Log::Warning("AudioManager: SoundIsPlaying of unknown clip " + clipName);
    return false;
  }
  return source->isPlaying();
}

// One name is remembered at a time. A later win sound takes the place of the earlier one, which is
// then no longer cut off and plays out.
void AudioManager::PlayAndRecord(const std::string& clipName) {
  PlaySound(clipName, ONCE);
  winSoundName = clipName;
}

// ---------------------------------------------------------------- messages

bool AudioManager::OnMessage(const Msg& msg) {
  const std::string& key = msg.type;
  // Handled ahead of the test below, since otherwise the option could not be switched on again
  // once it was off. Sounds already playing are left alone.
  if (key == "SoundFx") {
    soundFxOn = msg.info_bool;
    return false;
  }
  if (!soundFxOn) return false;
  if (key == "FrozenButtonPressed") {
    PlaySound("0028_various_ui_10", ONCE);
  } else if (key == "PayBet") {
    PlaySound("nice_nav_07", ONCE);
  } else if (key == "NotEnoughCoins" || key == "Lose") {
    PlaySound("soft_lose_01", ONCE);
  } else if (key == "maxButtonUp" || key == "IntroStart") {
    PlaySound("success_elegant_12", ONCE);
  } else if (key == "BoosterOn") {
    PlaySound("0028_slot_machine_ui_18", ONCE);
  } else if (key == "DrawButtonUp") {
    PlaySound("nice_nav_08", ONCE);
  } else if (key == "Win") {
    PlayAndRecord("slot_machine_win_24");
  } else if (key == "MegaWin") {
    PlayAndRecord("slot_machine_jackpot_win");
  } else if (key == "JackPot") {
    PlayAndRecord("slot_machine_win_20");
  } else if (key == "FreeGambleCoins" || key == "SetGambleCoins" || key == "FreeAddOn") {
    PlayAndRecord("slot_machine_win_24");
  } else if (key == "BetIsPayed" || key == "ExitGame") {
    // The name is cleared after the stop, so an ExitGame that follows BetIsPayed finds nothing
    // left to do.
    if (!winSoundName.empty()) {
      StopSound(winSoundName, -1);
      winSoundName.clear();
    }
  }
  return false;
}

}  // namespace brassmoor
