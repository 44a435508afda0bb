#pragma once
// All sound of the game: short effects from the resource folder "Audio", each
// on its own audio source with a fixed volume. Plays clips on request and on
// messages, picks a jingle per hand for a drawn win, and keeps one recorded win
// sound that the next paid bet or leaving the game cuts off. The "SoundFx"
// option switches every new sound off.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/msg_receiver.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class AudioSource;
}

namespace brassmoor {

class AudioManager : public MsgReceiver {
 public:
  static inline engine::Ref<AudioManager> instance;  // empty once the manager is destroyed
  static constexpr int ONCE = -1;

  std::map<std::string, engine::Ref<engine::AudioSource>> soundList;
  // Clip name and volume, in table order.
  static const std::vector<std::pair<std::string, float>> soundNames;
  // Hand name and clip, in table order.
  static const std::vector<std::pair<std::string, std::string>> xList;
  std::map<std::string, std::string> winSoundList;
  bool soundFxOn = true;
  std::string winSoundName;  // empty: no win sound to cut off

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  bool OnMessage(const Msg& msg) override;

  // One frame later, while the option is on: -1 (and any other value of 0 or
  // less but -2) plays once, -2 or a time longer than the clip loops, a
  // positive time ends the playback that many seconds after the start.
  void PlaySound(const std::string& clipName, float maxPlayTime);
  // The routine behind every play; parameters by value, it outlives the call.
  engine::Routine PlayMySound(std::string clipName, float maxPlayTime);
  void ButtonClick();
  void OnMenu(bool show);
  void PlayDrawWinSound(const std::string& winTypeName, int64_t winAmount);
  // With stopTime 0 or less stops the clip if it plays. An unknown clip is logged.
  void StopSound(const std::string& clipName, float stopTime);
  bool SoundIsPlaying(const std::string& clipName) const;

 private:
  engine::AudioSource* Source(const std::string& clipName) const;
  void PlayAndRecord(const std::string& clipName);
};

}  // namespace brassmoor
