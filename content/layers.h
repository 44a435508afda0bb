#pragma once
// The layers the content puts objects on, defined by name on first use.
namespace content {

struct Layers {
  int cylinder;  // "gameSelectorCylinder": the wheel's touch box
  int buttons;   // "gameSelectorButtons": the tiles' tap boxes
  int blende;    // "blende": the full-screen cover
  int loading;   // "loading": the loading overlay
  int menu;      // "menu": the world-space popups
};

const Layers& StageLayers();
inline int Bit(int layer) { return layer >= 0 && layer < 32 ? 1 << layer : 0; }

}  // namespace content
