/*
 * Maps property names onto material values. The two main names reach the public fields that
 * renderers read, and other names go into private maps. Getters look names up without inserting
 * them, and an unset name reads as neutral: no texture, scale one, offset zero, white.
 */
#include "engine/render/material.h"

namespace engine {

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
  if (IsMain(property))
    mainTexture = std::move(texture);
  else
    textures_[property] = std::move(texture);
}

// The plain main texture stays in place underneath, so setting an empty render texture makes
// MeshRenderer draw it again.
void Material::SetTexture(const std::string& property, std::shared_ptr<RenderTexture> target) {
  if (IsMain(property)) mainRenderTexture = std::move(target);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
  if (IsMain(property)) return mainTexture;
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

void Material::SetTextureScale(const std::string& property, glm::vec2 scale) {
  if (IsMain(property)) {
    mainTextureScale = scale;
    return;
  }
  // One vector holds the scale in x, y and the offset in z, w. try_emplace writes the neutral
  // start only for a new name, so neither setter disturbs the other's half: scale (2, 2) and then
  // offset (0.5, 0) give (2, 2, 0.5, 0).
  auto& so = scaleOffsets_.try_emplace(property, glm::vec4(1, 1, 0, 0)).first->second;
  so.x = scale.x;
  so.y = scale.y;
}

glm::vec2 Material::GetTextureScale(const std::string& property) const {
  if (IsMain(property)) return mainTextureScale;
  auto it = scaleOffsets_.find(property);
  return it == scaleOffsets_.end() ? glm::vec2(1.0f) : glm::vec2(it->second.x, it->second.y);
}

void Material::SetTextureOffset(const std::string& property, glm::vec2 offset) {
  if (IsMain(property)) {
    mainTextureOffset = offset;
    return;
  }
  auto& so = scaleOffsets_.try_emplace(property, glm::vec4(1, 1, 0, 0)).first->second;
  so.z = offset.x;
  so.w = offset.y;
}

glm::vec2 Material::GetTextureOffset(const std::string& property) const {
  if (IsMain(property)) return mainTextureOffset;
  auto it = scaleOffsets_.find(property);
  return it == scaleOffsets_.end() ? glm::vec2(0.0f) : glm::vec2(it->second.z, it->second.w);
}

void Material::SetColor(const std::string& property, const Color& c) {
  if (IsMainColor(property))
    color = c;
  else
    colors_[property] = c;
}

Color Material::GetColor(const std::string& property) const {
  if (IsMainColor(property)) return color;
  auto it = colors_.find(property);
  return it == colors_.end() ? Color::White() : it->second;
}

// The two main names are present from the start. Another name counts once a texture, colour, scale
// or offset was stored under it, even if that texture is null.
bool Material::HasProperty(const std::string& property) const {
  return IsMain(property) || IsMainColor(property) || textures_.count(property) || colors_.count(property) ||
         scaleOffsets_.count(property);
}

}  // namespace engine
