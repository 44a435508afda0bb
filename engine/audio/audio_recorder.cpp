/*
 * Keeps a record for each play instead of sounding it, and tells whether a voice is playing by
 * comparing the clock with that record's end. A voice is firstVoice_ plus its index in plays_, and
 * naturalEnd_ runs parallel to plays_, so code that drops entries must drop them from both and
 * move firstVoice_ by the same count. Nothing has to be ticked: a play is over once dspTime
 * reaches its end.
 */
#include "engine/audio/audio_recorder.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
// Enough history for any test; a long session on the fallback forgets the
// oldest half instead of growing without end.
constexpr size_t kMaxHistory = 4096;
}  // namespace

// Searches from the newest play back. The pointer reaches into plays_, so the next Play or Clear
// can leave it dangling.
const AudioRecorder::Record* AudioRecorder::LastPlay(std::string_view clip) const {
  for (auto it = plays_.rbegin(); it != plays_.rend(); ++it)
    if (it->clip == clip) return &*it;
  return nullptr;
}

int AudioRecorder::CountPlays(std::string_view clip) const {
  return static_cast<int>(std::count_if(plays_.begin(), plays_.end(), [&](const Record& r) { return r.clip == clip; }));
}

void AudioRecorder::Clear() {
  // Must run before the vector is emptied. With firstVoice_ at 1 and three plays it becomes 4, so
  // the next play gets voice 4 and an old voice cannot name a new play.
  firstVoice_ += static_cast<Voice>(plays_.size());
  plays_.clear();
  naturalEnd_.clear();
}

AudioRecorder::Record* AudioRecorder::Find(Voice voice) {
  // Voice 0, forgotten voices and ones not yet given out all end here as null; the callers treat
  // null as not playing.
  if (voice < firstVoice_ || voice >= firstVoice_ + static_cast<Voice>(plays_.size())) return nullptr;
  return &plays_[static_cast<size_t>(voice - firstVoice_)];
}

const AudioRecorder::Record* AudioRecorder::Find(Voice voice) const {
  return const_cast<AudioRecorder*>(this)->Find(voice);
}

AudioMixer::Voice AudioRecorder::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
  if (!clip) return 0;
  if (plays_.size() >= kMaxHistory) {
    // At 4096 plays the oldest 2048 go; the others keep their voices because firstVoice_ grows by
    // 2048 too.
    const size_t drop = plays_.size() / 2;
    plays_.erase(plays_.begin(), plays_.begin() + static_cast<std::ptrdiff_t>(drop));
    naturalEnd_.erase(naturalEnd_.begin(), naturalEnd_.begin() + static_cast<std::ptrdiff_t>(drop));
    firstVoice_ += static_cast<Voice>(drop);
  }
  const double now = dspTime();
  const double natural = loop ? std::numeric_limits<double>::infinity() : now + clip->length();
  plays_.push_back({clip->name(), volume, loop, now, natural, false});
  naturalEnd_.push_back(natural);
  return firstVoice_ + static_cast<Voice>(plays_.size()) - 1;
}

void AudioRecorder::Stop(Voice voice) {
  Record* r = Find(voice);
  if (!r) return;
  const double now = dspTime();
  if (now >= r->end) return;  // over already
  r->end = now;
  r->stopped = true;
}

bool AudioRecorder::IsPlaying(Voice voice) const {
  const Record* r = Find(voice);
  return r && dspTime() < r->end;
}

void AudioRecorder::SetVolume(Voice voice, float volume) {
  if (Record* r = Find(voice); r && IsPlaying(voice)) r->volume = volume;
}

void AudioRecorder::ScheduleEnd(Voice voice, double dspTimeOfEnd) {
  Record* r = Find(voice);
  if (!r || r->stopped) return;
  const double now = dspTime();
  if (now >= r->end) return;  // over already
  // A later schedule may move the end again, but never past the clip's own end.
  const double natural = naturalEnd_[static_cast<size_t>(voice - firstVoice_)];
  // With now at 4 and a natural end of 10, a request for 2 gives 4, 7 gives 7 and 20 gives 10. A
  // loop has an infinite natural end, so nothing caps it.
  r->end = std::min(natural, std::max(now, dspTimeOfEnd));
}

}  // namespace engine
