#pragma once
// Sound: clips of PCM samples, the mixer that plays them, and the audio clock.
//
// One mixer is in use at a time (AudioSettings). The window backend installs
// the SDL2_mixer one; the headless backend, and the window backend when no
// audio device opens, install a recorder that plays nothing but notes what
// would have played, when and for how long.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound made by content/: 16-bit samples, mono or stereo (interleaved).
class AudioClip {
 public:
  AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> samples);
  // From floats in -1..1 (clamped).
  static std::shared_ptr<AudioClip> FromFloat(std::string name, int frequency, int channels,
                                              const std::vector<float>& samples);

  const std::string& name() const { return name_; }
  int frequency() const { return frequency_; }  // samples per second and channel
  int channels() const { return channels_; }
  int samples() const { return frames_; }       // per channel
  float length() const { return static_cast<float>(frames_) / static_cast<float>(frequency_); }
  const std::vector<int16_t>& data() const { return data_; }

 private:
  std::string name_;
  int frequency_;
  int channels_;
  int frames_;
  std::vector<int16_t> data_;
};

// What AudioSource needs of a mixer. A voice is one playing of a clip; 0 is no
// voice. Asking about a voice that ended, or one of another mixer, is harmless.
class AudioMixer {
 public:
  using Voice = int64_t;
  virtual ~AudioMixer() = default;
  virtual Voice Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  // Ends the voice at that time of the audio clock (at once if it has passed).
  virtual void ScheduleEnd(Voice voice, double dspTime) = 0;
  // Seconds on the audio clock.
  virtual double dspTime() const = 0;
};

class AudioSettings {
 public:
  // The audio clock, in seconds; scheduled ends are given on it.
  static double dspTime() { return mixer()->dspTime(); }
  // The mixer in use; a silent recorder until a backend installs one.
  static const std::shared_ptr<AudioMixer>& mixer();
  // Installs a mixer; empty goes back to the silent recorder.
  static void Use(std::shared_ptr<AudioMixer> mixer);
};

}  // namespace engine
