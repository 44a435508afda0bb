#pragma once
// The SDL2_mixer mixer of the window backend. Each clip becomes a chunk in the
// device's format the first time it plays (kept for later plays); each play
// takes a free mixer channel, and a scheduled end becomes the channel's expiry.
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio.h"

struct Mix_Chunk;

namespace engine {

class SdlMixer : public AudioMixer {
 public:
  // Opens the audio device; none (with a log line) when it cannot.
  static std::shared_ptr<SdlMixer> Open();
  ~SdlMixer() override;
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;

  Voice Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;
  void SetVolume(Voice voice, float volume) override;
  void ScheduleEnd(Voice voice, double dspTime) override;
  double dspTime() const override;

 private:
  static constexpr int kChannels = 64;
  SdlMixer() = default;
  struct Chunk {
    std::shared_ptr<AudioClip> clip;  // kept alive while its chunk may play
    std::vector<uint8_t> pcm;         // the chunk's samples, in the device format
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip);
  // The channel that plays the voice, or -1 when the voice is over or unknown.
  int ChannelOf(Voice voice) const;

  int frequency_ = 0;
  uint16_t format_ = 0;
  int channels_ = 0;
  uint64_t openedAt_ = 0;
  std::unordered_map<const AudioClip*, Chunk> chunks_;
  std::array<Voice, kChannels> owner_{};  // the voice each channel plays now
  Voice nextSerial_ = 1;
  bool warnedFull_ = false;
};

}  // namespace engine
