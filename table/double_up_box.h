#pragma once
// The stretchable boxes of the double-up popup (its board and the ladder's
// field backgrounds): a sliced sprite whose middle stretches to the size
// asked for while its borders keep theirs.
#include <glm/glm.hpp>

namespace engine {
class Renderer;
}

namespace brassmoor::double_up_box {

// Sets the drawn size in the renderer's local units, and that of the frame
// around it (a sliced sprite among its direct children); nothing on a renderer
// that is not a sliced sprite.
void SetSize(engine::Renderer* box, glm::vec2 size);
// The smallest size the box can take: its borders side by side (local units);
// (1, 1) for anything that is not a sliced sprite with borders.
glm::vec2 GetMinSize(const engine::Renderer* box);

}  // namespace brassmoor::double_up_box
