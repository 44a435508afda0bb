#pragma once
// Scaled copies of texture pieces, kept from frame to frame for SDL's software
// renderer, for the rectangles cut to the viewport (see DrawList). Its copy of a
// filtered, blended (or tinted) texture stretches the piece into a temporary
// surface of the on-screen size and blends that, on every draw: the felt and the
// table's glow cost more than all the cards, and 500 small cards and their
// labels, each stretched and tinted on its own, more than everything else. Here
// that stretched and tinted surface is made once and drawn unscaled and
// untinted while the piece, its on-screen size, its tint and the texture's
// pixels stay the same. The picture is the one SDL would draw (a tinted one
// within two levels, as the plain blend rounds a little differently). Copies
// not drawn in a frame are dropped after it.
//
// A large piece is copied on its first draw. A small one only once it was drawn
// at that size and tint in two frames running: a card turning or zooming has a
// new size every frame, and a copy made for one frame costs more than SDL's own
// stretch.
#include <cstdint>
#include <unordered_map>

#include <SDL2/SDL_render.h>

namespace engine {

class PrescaledCopies {
 public:
  explicit PrescaledCopies(SDL_Renderer* renderer);
  ~PrescaledCopies();
  PrescaledCopies(const PrescaledCopies&) = delete;
  PrescaledCopies& operator=(const PrescaledCopies&) = delete;

  // Only the software renderer scales this way; elsewhere nothing is kept.
  bool enabled() const { return enabled_; }
  // Off, copies are neither made nor used (what SDL draws by itself, for comparison).
  void SetEnabled(bool on);
  // The texels `source` of `texture` (of that version) stretched to w x h pixels
  // and tinted by `color`, to be drawn untinted; drawn without blending when the
  // texture is `opaque` and the tint too. Null when the copy is not (yet) worth
  // keeping, is over the budget, or fails.
  SDL_Texture* Get(SDL_Texture* texture, uint64_t version, const SDL_Rect& source, int w, int h, SDL_Color color,
                   bool opaque);
  // After a frame: drops the copies that it did not draw.
  void EndFrame();
  // How many pixels the kept copies hold.
  long pixels() const { return pixels_; }

  // Frames running a small piece is drawn at the same size and tint before it
  // is copied: more than a stepped blink or pulse holds one step (a few
  // steps a second at 30 frames), so a piece that changes in steps is drawn
  // by SDL throughout and its frames stay partial.
  static constexpr int kSmallHoldFrames = 5;
  // Pieces at least this large on screen are copied on their first draw.
  static constexpr long kMinPixels = 128 * 128;
  // At most this many pixels kept (a few screens' worth).
  static constexpr long kMaxPixels = 4L * 1920 * 1080;

 private:
  struct Key {
    SDL_Texture* texture;
    uint64_t version;
    int x, y, sw, sh, w, h;
    uint32_t color;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    SDL_Texture* copy = nullptr;  // null: only asked for so far
    uint64_t frame = 0;           // the last frame that asked for it
    int held = 0;                 // frames running it was asked for
  };
  SDL_Texture* Make(SDL_Texture* texture, const SDL_Rect& source, int w, int h, SDL_Color color);

  SDL_Renderer* renderer_;
  bool enabled_ = false;
  uint64_t frame_ = 1;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  long pixels_ = 0;
};

}  // namespace engine
