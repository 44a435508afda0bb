#pragma once
// A mixer that plays nothing and records every play: which clip, at what
// volume, whether looped, when it started and when it ended (or will end).
// The headless backend uses it so tests can read what sounded; the window
// backend falls back to it when no audio device opens.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"

namespace engine {

class AudioRecorder : public AudioMixer {
 public:
  using Clock = std::function<double()>;
  explicit AudioRecorder(Clock clock) : clock_(std::move(clock)) {}

  struct Record {
    std::string clip;
    float volume = 1.0f;
    bool loop = false;
    double start = 0.0;
    // When it stops sounding: the clip's end, a scheduled end or a Stop,
    // whichever comes first; infinity for a loop that nothing ends.
    double end = 0.0;
    bool stopped = false;  // ended by Stop
    double duration() const { return end - start; }
  };

  // Plays in the order they started (the latest few thousand).
  const std::vector<Record>& plays() const { return plays_; }
  // The latest play of that clip, or none.
  const Record* LastPlay(std::string_view clip) const;
  int CountPlays(std::string_view clip) const;
  void Clear();

  Voice Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;
  void SetVolume(Voice voice, float volume) override;
  void ScheduleEnd(Voice voice, double dspTime) override;
  double dspTime() const override { return clock_ ? clock_() : 0.0; }

 private:
  Record* Find(Voice voice);
  const Record* Find(Voice voice) const;

  Clock clock_;
  std::vector<Record> plays_;
  std::vector<double> naturalEnd_;  // per play: when the clip alone would end
  Voice firstVoice_ = 1;            // the voice of plays_[0]
};

}  // namespace engine
