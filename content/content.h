#pragma once
// The game's content: scenes and moulds built in code, registered by name.
namespace content {

// Registers every scene, mould, sprite sheet and sound of the game. Idempotent.
void RegisterAll();

}  // namespace content
