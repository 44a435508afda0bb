#pragma once
// The selector's picture sheets "SpriteSheets/gameButtonsPortrait" and
// "SpriteSheets/gameButtonsLandscape": one tile per game, named like the game
// (its name on its catalogue colour), and the "selectFrame" around the chosen one.
namespace content {

// Registers both sheets (painted on first load). Idempotent.
void RegisterGameButtons();

}  // namespace content
