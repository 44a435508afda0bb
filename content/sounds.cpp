// The sound clips, synthesized: clicks are short noise bursts, card sounds are
// filtered noise, navigation blips are soft tones, and wins are bell arpeggios
// that grow longer and richer with the size of the win. Every clip is
// normalised to one peak level; the sound manager's volume table balances them.
// A fixed noise seed makes every run produce the same samples.
#include "content/sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/audio/audio.h"
#include "engine/app/resources.h"

namespace content {
namespace {

constexpr int kRate = 22050;
constexpr float kPi = 3.14159265f;

// A mono buffer with a few drawing tools.
class Track {
 public:
  explicit Track(float seconds) : samples_(static_cast<size_t>(seconds * kRate) + 1, 0.0f) {}

  // A bell-like note: a few partials, each decaying, with a soft attack.
  void Bell(float freq, float start, float length, float amp, float brightness = 0.5f) {
    static constexpr float ratios[] = {1.0f, 2.0f, 3.01f, 4.2f};
    static constexpr float levels[] = {1.0f, 0.45f, 0.22f, 0.12f};
    for (int p = 0; p < 4; ++p) {
      const float level = p == 0 ? levels[0] : levels[p] * brightness * 2.0f;
      Tone(freq * ratios[p], start, length / (1.0f + static_cast<float>(p) * 0.7f), amp * level, 0.004f);
    }
  }

  // A sine with an exponential decay over `length` (to about -40 dB).
  void Tone(float freq, float start, float length, float amp, float attack = 0.005f, float glideTo = 0.0f) {
    // Partials near the Nyquist frequency would fold back as harsh noise.
    if (std::max(freq, glideTo) > 0.45f * kRate) return;
    const size_t first = Index(start), count = Index(length);
    float phase = 0.0f;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
      const float t = static_cast<float>(i) / kRate;
      const float f = glideTo > 0.0f ? freq + (glideTo - freq) * (t / length) : freq;
      phase += 2.0f * kPi * f / kRate;
      const float env = std::min(1.0f, t / attack) * std::exp(-4.6f * t / length);
      samples_[first + i] += amp * env * std::sin(phase);
    }
  }

  // A soft triangle-ish tone (sine plus a little third harmonic), held then faded.
  void Pad(float freq, float start, float length, float amp) {
    const size_t first = Index(start), count = Index(length);
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
      const float t = static_cast<float>(i) / kRate;
      const float x = 2.0f * kPi * freq * t;
      const float env = std::min(1.0f, t / 0.02f) * std::min(1.0f, (length - t) / (length * 0.5f));
      samples_[first + i] += amp * env * (std::sin(x) - 0.11f * std::sin(3.0f * x));
    }
  }

  // Noise through a one-pole low-pass whose cut-off glides from `fromHz` to
  // `toHz`, shaped by a rise over `attack` and a decay to the end.
  void Noise(float start, float length, float amp, float fromHz, float toHz, float attack = 0.002f,
             bool holdThenFade = false) {
    const size_t first = Index(start), count = Index(length);
    float low = 0.0f, low2 = 0.0f;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
      const float t = static_cast<float>(i) / kRate;
      const float cutoff = fromHz + (toHz - fromHz) * (t / length);
      const float a = 1.0f - std::exp(-2.0f * kPi * cutoff / kRate);
      low += a * (NextNoise() - low);
      low2 += a * (low - low2);
      const float tail = holdThenFade ? std::min(1.0f, (length - t) / (length * 0.6f)) : std::exp(-5.0f * t / length);
      const float env = std::min(1.0f, t / attack) * tail;
      samples_[first + i] += amp * env * (low - low2 * 0.5f) * 3.0f;
    }
  }

  // Scales the whole clip to one peak level, with a short fade at the end.
  std::vector<float> Finish(float peak = 0.85f) {
    float m = 0.0f;
    for (float s : samples_) m = std::max(m, std::fabs(s));
    const float gain = m > 0.0f ? peak / m : 1.0f;
    const size_t fade = std::min<size_t>(samples_.size(), kRate / 100);
    for (size_t i = 0; i < samples_.size(); ++i) {
      samples_[i] *= gain;
      const size_t fromEnd = samples_.size() - 1 - i;
      if (fromEnd < fade) samples_[i] *= static_cast<float>(fromEnd) / static_cast<float>(fade);
    }
    return std::move(samples_);
  }

 private:
  static size_t Index(float seconds) { return static_cast<size_t>(std::max(0.0f, seconds) * kRate); }
  float NextNoise() {
    seed_ = seed_ * 1664525u + 1013904223u;
    return static_cast<float>(seed_ >> 8) / 8388608.0f - 1.0f;
  }
  std::vector<float> samples_;
  uint32_t seed_ = 0x2545F491u;
};

// Equal-tempered note: 0 = A4 (440 Hz).
float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

// A rising arpeggio of `steps` (semitones from A4), `gap` apart, each ringing `ring`.
void Arpeggio(Track& t, std::initializer_list<int> steps, float start, float gap, float ring, float amp,
              float brightness = 0.5f) {
  float at = start;
  for (int s : steps) {
    t.Bell(Note(s), at, ring, amp, brightness);
    at += gap;
  }
}

// Coins: many short metallic pings at random pitches and times.
void Coins(Track& t, float start, float length, int count, float amp, uint32_t seed) {
  for (int i = 0; i < count; ++i) {
    seed = seed * 1103515245u + 12345u;
    const float when = start + length * static_cast<float>((seed >> 8) % 1000) / 1000.0f;
    seed = seed * 1103515245u + 12345u;
    const float freq = 2600.0f + static_cast<float>((seed >> 8) % 2400);
    t.Tone(freq, when, 0.06f, amp, 0.001f);
    t.Tone(freq * 1.47f, when, 0.04f, amp * 0.5f, 0.001f);
  }
}

// A win jingle: an arpeggio up, then a held chord with sparkle; `size` 0..4
// makes it longer, higher and richer.
std::vector<float> WinJingle(int root, int size, bool minorFlavour = false) {
  const float gap = 0.09f - 0.008f * static_cast<float>(size);
  const float length = 0.55f + 0.45f * static_cast<float>(size);
  Track t(length + 0.3f);
  const int third = minorFlavour ? 3 : 4;
  std::vector<int> steps = {root, root + third, root + 7, root + 12};
  if (size >= 2) steps.push_back(root + 12 + third);
  if (size >= 3) steps.push_back(root + 19);
  if (size >= 4) steps.push_back(root + 24);
  float at = 0.0f;
  for (int s : steps) {
    t.Bell(Note(s), at, 0.5f, 0.5f, 0.6f);
    at += gap;
  }
  for (int s : {root, root + third, root + 7, root + 12}) t.Bell(Note(s), at, length - at + 0.3f, 0.28f, 0.4f);
  if (size >= 2) Coins(t, at, length - at, 6 * size, 0.08f, 77u + static_cast<uint32_t>(root + 40));
  return t.Finish();
}

using Maker = std::function<std::vector<float>()>;

struct ClipRecipe {
  const char* name;
  Maker make;
};

std::vector<ClipRecipe> Recipes() {
  return {
      // Small interface sounds.
      {"UI_Click_Cut_mono",
       [] {
         Track t(0.04f);
         t.Noise(0, 0.025f, 0.7f, 6000, 3000, 0.0005f);
         t.Tone(2100, 0, 0.02f, 0.5f, 0.0005f);
         return t.Finish();
       }},
      {"UI_Click_Aftertap_mono",
       [] {
         Track t(0.07f);
         t.Tone(1250, 0, 0.05f, 0.6f, 0.001f);
         t.Noise(0, 0.03f, 0.3f, 3000, 1500, 0.001f);
         return t.Finish();
       }},
      {"THUD_Bright_01_mono",
       [] {
         Track t(0.16f);
         t.Tone(150, 0, 0.14f, 0.8f, 0.002f, 70);
         t.Noise(0, 0.03f, 0.4f, 5000, 2000, 0.0005f);
         return t.Finish();
       }},
      {"0028_card_foley_04",
       [] {
         Track t(0.14f);
         t.Noise(0, 0.12f, 0.8f, 1500, 7000, 0.03f);
         return t.Finish();
       }},
      {"0028_card_foley_08",
       [] {
         Track t(0.32f);
         for (int i = 0; i < 7; ++i) t.Noise(0.035f * static_cast<float>(i), 0.05f, 0.6f, 4000, 2000, 0.003f);
         t.Noise(0.24f, 0.07f, 0.8f, 2500, 1200, 0.002f);
         return t.Finish();
       }},
      {"UI_Animate_Noise_Glide_Appear_stereo",
       [] {
         Track t(0.32f);
         t.Noise(0, 0.3f, 0.8f, 400, 6000, 0.2f, true);
         return t.Finish();
       }},
      {"UI_Animate_Noise_Glide_Disappear_stereo",
       [] {
         Track t(0.3f);
         t.Noise(0, 0.28f, 0.8f, 5000, 300, 0.01f);
         return t.Finish();
       }},
      {"UI_Toggle_Clean_Deep_Disable_stereo",
       [] {
         Track t(0.2f);
         t.Tone(240, 0, 0.18f, 0.8f, 0.003f, 170);
         t.Tone(480, 0, 0.06f, 0.2f, 0.002f);
         return t.Finish();
       }},
      {"nice_nav_07",
       [] {
         Track t(0.22f);
         t.Bell(Note(7), 0, 0.12f, 0.6f, 0.3f);
         t.Bell(Note(12), 0.07f, 0.15f, 0.6f, 0.3f);
         return t.Finish();
       }},
      {"nice_nav_08",
       [] {
         Track t(0.16f);
         t.Bell(Note(10), 0, 0.14f, 0.7f, 0.25f);
         t.Noise(0, 0.02f, 0.15f, 4000, 2000, 0.001f);
         return t.Finish();
       }},
      {"playful_navigation_09",
       [] {
         Track t(0.25f);
         t.Bell(Note(14), 0, 0.1f, 0.6f, 0.4f);
         t.Bell(Note(9), 0.08f, 0.15f, 0.6f, 0.4f);
         return t.Finish();
       }},
      {"0028_various_ui_10",
       [] {
         // A dull "not now": two short low tones, quieter than the rest because
         // the volume table gives it full volume.
         Track t(0.24f);
         t.Pad(196, 0, 0.08f, 0.6f);
         t.Pad(185, 0.11f, 0.1f, 0.6f);
         return t.Finish(0.35f);
       }},
      {"0028_various_ui_11",
       [] {
         Track t(0.5f);
         Arpeggio(t, {3, 7, 10}, 0, 0.07f, 0.3f, 0.6f);
         return t.Finish();
       }},
      {"0028_slot_machine_ui_18",
       [] {
         Track t(0.5f);
         t.Tone(300, 0, 0.4f, 0.6f, 0.02f, 1300);
         t.Tone(600, 0.05f, 0.35f, 0.25f, 0.02f, 2600);
         t.Bell(Note(24), 0.32f, 0.18f, 0.35f, 0.6f);
         return t.Finish();
       }},
      {"score_counter_14",
       [] {
         Track t(0.62f);
         for (int i = 0; i < 10; ++i) t.Tone(1800, 0.055f * static_cast<float>(i), 0.03f, 0.5f, 0.001f);
         return t.Finish();
       }},
      {"220212__chimtown__ping-bing",
       [] {
         Track t(0.5f);
         t.Bell(Note(14), 0, 0.35f, 0.6f, 0.5f);
         t.Bell(Note(19), 0.1f, 0.4f, 0.6f, 0.5f);
         return t.Finish();
       }},
      {"success_light_01",
       [] {
         Track t(0.36f);
         t.Bell(Note(15), 0, 0.25f, 0.6f, 0.3f);
         t.Bell(Note(19), 0.08f, 0.28f, 0.6f, 0.3f);
         return t.Finish();
       }},
      {"soft_lose_01",
       [] {
         Track t(0.6f);
         t.Pad(Note(-5), 0, 0.22f, 0.6f);
         t.Pad(Note(-9), 0.2f, 0.38f, 0.6f);
         return t.Finish();
       }},
      {"success_elegant_12",
       [] {
         Track t(0.95f);
         Arpeggio(t, {3, 7, 10, 15}, 0, 0.09f, 0.6f, 0.5f, 0.45f);
         return t.Finish();
       }},
      {"short_flourish_09",
       [] {
         Track t(0.5f);
         Arpeggio(t, {0, 2, 4, 7, 12}, 0, 0.05f, 0.25f, 0.5f, 0.5f);
         return t.Finish();
       }},
      // Coins and win jingles, growing with the win.
      {"69683__pelvin__coinso2",
       [] {
         Track t(1.5f);
         Coins(t, 0, 1.45f, 60, 0.25f, 4242u);
         return t.Finish();
       }},
      {"slot_machine_win_24", [] { return WinJingle(3, 1); }},
      {"slot_machine_jackpot_win", [] { return WinJingle(5, 3); }},
      {"slot_machine_win_20", [] { return WinJingle(8, 4); }},
      {"0028_slot_machine_ui_25", [] { return WinJingle(0, 0); }},
      {"0028_slot_machine_ui_30", [] { return WinJingle(2, 0); }},
      {"0028_slot_machine_ui_04", [] { return WinJingle(-2, 1, true); }},
      {"0028_slot_machine_ui_09", [] { return WinJingle(5, 1); }},
      {"0028_slot_machine_ui_28", [] { return WinJingle(7, 2); }},
      {"0028_slot_machine_ui_07", [] { return WinJingle(4, 2, true); }},
      {"0028_slot_machine_ui_19", [] { return WinJingle(-3, 2); }},
      {"0028_slot_machine_ui_08", [] { return WinJingle(0, 2); }},
      {"0028_slot_machine_ui_jackpot_01", [] { return WinJingle(10, 3); }},
      {"0028_slot_machine_ui_jackpot_13", [] { return WinJingle(2, 3); }},
      {"0028_slot_machine_ui_jackpot_17", [] { return WinJingle(-1, 4); }},
      {"0028_slot_machine_ui_jackpot_05", [] { return WinJingle(3, 4); }},
  };
}

// Names ending in "_stereo" are made with two channels, the right one a few
// milliseconds late for width.
std::shared_ptr<engine::AudioClip> MakeClip(const ClipRecipe& recipe) {
  std::vector<float> mono = recipe.make();
  const std::string name = recipe.name;
  const bool stereo = name.size() > 7 && name.compare(name.size() - 7, 7, "_stereo") == 0;
  if (!stereo) return engine::AudioClip::FromFloat(name, kRate, 1, mono);
  const size_t delay = kRate / 200;
  std::vector<float> both(mono.size() * 2);
  for (size_t i = 0; i < mono.size(); ++i) {
    both[2 * i] = mono[i];
    both[2 * i + 1] = i >= delay ? mono[i - delay] : 0.0f;
  }
  return engine::AudioClip::FromFloat(name, kRate, 2, both);
}

}  // namespace

const std::vector<std::string>& SoundClipNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& r : Recipes()) out.emplace_back(r.name);
    return out;
  }();
  return names;
}

void RegisterSounds() {
  // A clip a piece, so a loading screen can make them a few a frame.
  std::vector<engine::Resources::ClipPiece> pieces;
  for (const auto& recipe : Recipes()) pieces.emplace_back([recipe] { return MakeClip(recipe); });
  engine::Resources::RegisterClipPieces("Audio", std::move(pieces));
}

}  // namespace content
