/*
 * Plays clips through SDL2_mixer and returns a voice number tied to one play. Play gets the clip's
 * converted samples from ChunkFor, starts them on a free channel and records the voice in owner_.
 * Later calls on a voice go through ChannelOf, so one for a finished or replaced sound does
 * nothing. Conversion uses the format Open reads back from the device, which must therefore be
 * known before the first Play.
 */
#include "engine/sdl/sdl_mixer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/app/log.h"

namespace engine {

std::shared_ptr<SdlMixer> SdlMixer::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info(std::string("sound off, no audio device: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Info(std::string("sound off, no audio device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::shared_ptr<SdlMixer> mixer(new SdlMixer());
  Mix_QuerySpec(&mixer->frequency_, &mixer->format_, &mixer->channels_);
  Mix_AllocateChannels(kChannels);
  mixer->openedAt_ = SDL_GetPerformanceCounter();
  return mixer;
}

SdlMixer::~SdlMixer() {
  // Channels stop first because they read sample buffers that chunks_ owns; the map itself is
  // destroyed only after this body.
  Mix_HaltChannel(-1);
  for (auto& entry : chunks_) Mix_FreeChunk(entry.second.chunk);  // the samples are ours, freed with the map
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double SdlMixer::dspTime() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - openedAt_) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

Mix_Chunk* SdlMixer::ChunkFor(const std::shared_ptr<AudioClip>& clip) {
  // The raw pointer is a sound key because the entry's shared_ptr keeps the clip alive, so no
  // other clip can take its address.
  if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
  SDL_AudioCVT cvt;
  const int needed = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), clip->frequency(),
                                       format_, static_cast<Uint8>(channels_), frequency_);
  if (needed < 0) {
    Log::Warning("audio clip " + clip->name() + " cannot be converted: " + SDL_GetError());
    return nullptr;
  }
  Chunk c;
  c.clip = clip;
  const size_t bytes = clip->data().size() * sizeof(int16_t);
  // SDL converts in place, so the buffer needs room for the largest intermediate result; it is cut
  // to the real length afterwards.
  c.pcm.resize(bytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
  std::memcpy(c.pcm.data(), clip->data().data(), bytes);
  size_t length = bytes;
  if (needed == 1) {
    cvt.buf = c.pcm.data();
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
      Log::Warning("audio clip " + clip->name() + " cannot be converted: " + SDL_GetError());
      return nullptr;
    }
    length = static_cast<size_t>(cvt.len_cvt);
  }
  c.pcm.resize(length);
  c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
  if (!c.chunk) {
    Log::Warning("audio clip " + clip->name() + " cannot be loaded: " + Mix_GetError());
    return nullptr;
  }
  Mix_Chunk* chunk = c.chunk;
  chunks_.emplace(clip.get(), std::move(c));  // moving the vector keeps its buffer
  return chunk;
}

int SdlMixer::ChannelOf(Voice voice) const {
  if (voice <= 0) return -1;
  // owner_ keeps its entry after a sound ends, so a matching voice must also pass the Mix_Playing
  // test.
  const int channel = static_cast<int>(voice & 0xff);
  if (channel >= kChannels || owner_[static_cast<size_t>(channel)] != voice) return -1;
  return Mix_Playing(channel) ? channel : -1;
}

AudioMixer::Voice SdlMixer::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
  if (!clip || clip->samples() == 0) return 0;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return 0;
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) {
    if (!warnedFull_) Log::Warning("all audio channels busy, a sound was dropped");
    warnedFull_ = true;
    return 0;
  }
  Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  // The voice carries its channel in the low byte, and a serial above it so a
  // later play on the same channel is a different voice.
  const Voice voice = (nextSerial_++ << 8) | channel;
  // With serial 1 on channel 3 the voice is 256 + 3 = 259, and masking with 0xff gives 3 back.
  // Serials start at 1, so no voice equals the 0 that means failure.
  owner_[static_cast<size_t>(channel)] = voice;
  return voice;
}

void SdlMixer::Stop(Voice voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

bool SdlMixer::IsPlaying(Voice voice) const { return ChannelOf(voice) >= 0; }

void SdlMixer::SetVolume(Voice voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0)
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void SdlMixer::ScheduleEnd(Voice voice, double dspTimeOfEnd) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  const double ms = (dspTimeOfEnd - dspTime()) * 1000.0;
  // Under 1 ms the cast would give 0 or less, which clears a channel's expiry instead of ending
  // the sound. An end at 2.5 s asked for at 2.0 s gives 500 ms.
  if (ms < 1.0) {
    Mix_HaltChannel(channel);
    return;
  }
  // The cap keeps a far-off end within int range.
  Mix_ExpireChannel(channel, static_cast<int>(std::min(ms, 1e9)));
}

}  // namespace engine
