/*
 * Holds at most one voice and a weak reference to the mixer that gave it, and forwards calls to
 * that mixer while both exist. Otherwise stopping or scheduling does nothing, and a new volume is
 * just kept for the next Play.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/app/log.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (auto mixer = mixer_.lock(); mixer && voice_) mixer->SetVolume(voice_, volume_);
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning("audio source on " + name() + " is disabled and cannot play");
    return;
  }
  // Comes before the clip check, so playing with no clip still silences the earlier one.
  Stop();
  if (!clip) return;
  const std::shared_ptr<AudioMixer>& mixer = AudioSettings::mixer();
  voice_ = mixer->Play(clip, volume_, loop);
  // Voice numbers mean something only to the mixer that issued them, so later calls go to this one
  // even if the settings change.
  mixer_ = mixer;
}

void AudioSource::Stop() {
  if (auto mixer = mixer_.lock(); mixer && voice_) mixer->Stop(voice_);
  voice_ = 0;
  mixer_.reset();
}

bool AudioSource::isPlaying() const {
  auto mixer = mixer_.lock();
  return mixer && voice_ && mixer->IsPlaying(voice_);
}

void AudioSource::SetScheduledEndTime(double dspTime) {
  if (auto mixer = mixer_.lock(); mixer && voice_) mixer->ScheduleEnd(voice_, dspTime);
}

}  // namespace engine
