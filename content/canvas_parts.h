#pragma once
// Small builders for canvas content: an element hung between anchor points,
// a plain fill, a text.
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/geometry.h"
#include "engine/text/text_mesh.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace content::parts {

// An element between two anchor points of its parent, its corners moved by
// the offsets (canvas units).
engine::GameObject* Area(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                         glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 offsetMin = {0, 0},
                         glm::vec2 offsetMax = {0, 0});
engine::Image* Fill(engine::GameObject* element, engine::Color color);
// A text on the element itself.
engine::Text* Words(engine::GameObject* element, const std::string& text, float size, engine::TextAnchor align,
                    engine::Color color, bool wrap);

}  // namespace content::parts
