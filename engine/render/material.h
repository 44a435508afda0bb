#pragma once
// How a renderer colours what it draws: a main texture with tiling and offset,
// and a colour multiplied into every vertex. Renderers share a material until one
// asks for its own copy (Renderer::material()).
//
// Materials of the original content address their values by property name
// ("_MainTex", "_Color"); the named setters below map those names onto the fields,
// and keep other names so content can store and read them back.
#include <map>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/scene/geometry.h"

namespace engine {

class RenderTexture;
class Texture;

class Material {
 public:
  Material() = default;
  explicit Material(std::string materialName) : name(std::move(materialName)) {}
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  std::string name;
  std::shared_ptr<Texture> mainTexture;
  // A camera's render texture as the main texture (drawn in place of
  // mainTexture while set): what the camera drew shows on the surface.
  std::shared_ptr<RenderTexture> mainRenderTexture;
  Color color = Color::White();
  glm::vec2 mainTextureScale{1.0f, 1.0f};
  glm::vec2 mainTextureOffset{0.0f, 0.0f};

  void SetTexture(const std::string& property, std::shared_ptr<Texture> texture);
  // "_MainTex" only; other names keep no render textures.
  void SetTexture(const std::string& property, std::shared_ptr<RenderTexture> target);
  std::shared_ptr<Texture> GetTexture(const std::string& property) const;
  void SetTextureScale(const std::string& property, glm::vec2 scale);
  glm::vec2 GetTextureScale(const std::string& property) const;
  void SetTextureOffset(const std::string& property, glm::vec2 offset);
  glm::vec2 GetTextureOffset(const std::string& property) const;
  void SetColor(const std::string& property, const Color& c);
  Color GetColor(const std::string& property) const;
  bool HasProperty(const std::string& property) const;

  // The texture coordinate this material samples for a mesh's uv.
  glm::vec2 Transform(glm::vec2 uv) const { return uv * mainTextureScale + mainTextureOffset; }

 private:
  static bool IsMain(const std::string& property) { return property == "_MainTex"; }
  static bool IsMainColor(const std::string& property) { return property == "_Color"; }
  std::map<std::string, std::shared_ptr<Texture>> textures_;
  std::map<std::string, glm::vec4> scaleOffsets_;
  std::map<std::string, Color> colors_;
};

}  // namespace engine
