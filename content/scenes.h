#pragma once
// The two scenes of the game: the loading scene "Loading" (the loading
// overlay, which loads the main scene beside itself) and the main scene
// (the managers, the full-screen cover and the first stage), whose name the
// loading overlay owns: brassmoor::LoadScreen::kMainScene.
namespace content {

inline constexpr const char* kLoadingScene = "Loading";

void RegisterLoadingScene();
// Also registers the main scene's preparation (sheets and clips made while the
// loading overlay counts).
void RegisterMainScene();

}  // namespace content
