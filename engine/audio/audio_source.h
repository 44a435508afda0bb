#pragma once
// Plays one clip at a time through the mixer in use (AudioSettings). Playing
// again restarts the clip; disabling or destroying the source stops it.
#include <memory>

#include "engine/audio/audio.h"
#include "engine/scene/game_object.h"

namespace engine {

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;  // read at Play

  float volume() const { return volume_; }
  void SetVolume(float volume);  // 0..1, applies to a playing clip too

  // Starts the clip from its beginning (stopping what this source played).
  // A disabled source, or one on an inactive object, does not play.
  void Play();
  void Stop();
  bool isPlaying() const;
  // Ends the current play at that time of the audio clock (AudioSettings::dspTime).
  void SetScheduledEndTime(double dspTime);

  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  float volume_ = 1.0f;
  std::weak_ptr<AudioMixer> mixer_;  // the one that plays voice_
  AudioMixer::Voice voice_ = 0;
};

}  // namespace engine
