/*
 * A clip is put right as it is built, so that it has one or two channels, a positive sample rate
 * and whole frames. The mixer lives in one static pointer that starts as a silent recorder and is
 * replaced through Use.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_recorder.h"
#include "engine/app/log.h"
#include "engine/app/time.h"

namespace engine {

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)), frequency_(frequency), channels_(channels), data_(std::move(samples)) {
  if (channels_ != 1 && channels_ != 2) {
    Log::Warning("audio clip " + name_ + ": " + std::to_string(channels_) + " channels, played as mono");
    channels_ = 1;
  }
  if (frequency_ <= 0) {
    Log::Warning("audio clip " + name_ + ": no sample rate, taken as 44100");
    frequency_ = 44100;
  }
  // Comes after the channel check, as a zero divisor would be undefined. Five stereo samples are
  // cut to four, which makes two frames.
  data_.resize(data_.size() - data_.size() % static_cast<size_t>(channels_));  // whole frames only
  frames_ = static_cast<int>(data_.size() / static_cast<size_t>(channels_));
}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, int frequency, int channels,
                                                const std::vector<float>& samples) {
  std::vector<int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
    // NaN and infinities become silence, since clamp would let NaN through. Scaling by 32767 maps
    // -1 to -32767, so the result fits 16 bits on both sides.
    const float clamped = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    return static_cast<int16_t>(std::lround(clamped * 32767.0f));
  });
  return std::make_shared<AudioClip>(std::move(name), frequency, channels, std::move(pcm));
}

namespace {

std::shared_ptr<AudioMixer> SilentMixer() {
  return std::make_shared<AudioRecorder>([] { return static_cast<double>(Time::realtimeSinceStartup); });
}

std::shared_ptr<AudioMixer>& Current() {
  static std::shared_ptr<AudioMixer> mixer = SilentMixer();
  return mixer;
}

}  // namespace

const std::shared_ptr<AudioMixer>& AudioSettings::mixer() { return Current(); }

void AudioSettings::Use(std::shared_ptr<AudioMixer> mixer) { Current() = mixer ? std::move(mixer) : SilentMixer(); }

}  // namespace engine
