#pragma once
// The tile template of the selector wheel, "Moulds/gameButton": a GameButton
// with its two-dimensional tap box and the child "background" for the picture.
namespace content {

inline constexpr const char* kGameButtonMould = "Moulds/gameButton";

void RegisterGameButtonMould();

}  // namespace content
