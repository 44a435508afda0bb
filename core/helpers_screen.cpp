// Helpers: the screen utilities (for the orientation the layout follows) and a
// few geometry and image operations.
#include <cmath>

#include "core/helpers.h"
#include "engine/app/application.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/app/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "presentation/screen_orientation_manager.h"

namespace brassmoor {
namespace {

// Radians per degree: multiplying turns degrees into radians, and GetAngle360 divides by it to go
// back.
constexpr float kDegToRad = 0.017453292f;

// The layout is to be landscape while the device still reports another
// orientation (during the turn, or LandscapeRight, which never equals the fold).
bool IsSwapped() {
  const ScreenOrientationManager* manager = ScreenOrientationManager::instance.get();
  if (!manager || Helpers::IsEditor()) return false;
  const Orientation layout = manager->screenOrientation();
  // A portrait layout is never swapped. With the layout at LandscapeLeft, a device reporting
  // Portrait gives true and one reporting LandscapeLeft gives false.
  return Helpers::screenOrientation() != layout && layout != Orientation::Portrait;
}

// Copies the rectangle so that its corner lands at pixel (0, 0) of a new picture. A null tint
// means a plain copy. Fractions of the rectangle are cut off: x = 10.7 starts at column 10.
std::shared_ptr<engine::Texture> CopyRect(const engine::Texture& sheet, const engine::Rect& rect,
                                          const engine::Color* tint) {
  const int x0 = static_cast<int>(rect.x), y0 = static_cast<int>(rect.y);
  const int w = static_cast<int>(rect.width), h = static_cast<int>(rect.height);
  // A negative width or height becomes 0 here, and the loops below then do not run, so the result
  // is an empty picture.
  auto out = std::make_shared<engine::Texture>(std::max(w, 0), std::max(h, 0));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const engine::Color c = sheet.GetPixel(x0 + x, y0 + y);
      out->SetPixel(x, y, tint ? c * *tint : c);
    }
  out->Apply();
  return out;
}

}  // namespace

bool Helpers::IsPortrait() {
  if (ScreenOrientationManager::instance)
    return ScreenOrientationManager::instance->screenOrientation() == Orientation::Portrait;
  return engine::Screen::width() < engine::Screen::height();
}

Orientation Helpers::screenOrientation() {
  switch (engine::Screen::orientation()) {
    case engine::ScreenOrientation::Portrait: return Orientation::Portrait;
    case engine::ScreenOrientation::PortraitUpsideDown: return Orientation::PortraitUpsideDown;
    case engine::ScreenOrientation::LandscapeLeft: return Orientation::LandscapeLeft;
    case engine::ScreenOrientation::LandscapeRight: return Orientation::LandscapeRight;
    case engine::ScreenOrientation::AutoRotation: return Orientation::AutoRotation;
    // Values without a counterpart become Unknown, which differs from the named orientations when
    // IsSwapped compares it with the layout.
    default: return Orientation::Unknown;
  }
}

void Helpers::SetScreenOrientation(Orientation orientation) {
  switch (orientation) {
    case Orientation::Portrait: engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait); break;
    case Orientation::PortraitUpsideDown:
      engine::Screen::SetOrientation(engine::ScreenOrientation::PortraitUpsideDown);
      break;
    case Orientation::LandscapeLeft: engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft); break;
    case Orientation::LandscapeRight: engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight); break;
    case Orientation::AutoRotation: engine::Screen::SetOrientation(engine::ScreenOrientation::AutoRotation); break;
    case Orientation::Unknown: break;  // nothing to ask for
  }
}

// The swap is decided anew on each call, so width and height match as a pair only while the
// orientation does not change between the two calls. A raw 1080 x 1920 screen in the swapped case
// reports width 1920 and height 1080.
int Helpers::screenWidth() { return IsSwapped() ? engine::Screen::height() : engine::Screen::width(); }

int Helpers::screenHeight() { return IsSwapped() ? engine::Screen::width() : engine::Screen::height(); }

float Helpers::GetCameraAspect(const engine::Camera* camera) {
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  // The swapped case comes before the camera, whose own ratio is then ignored. Raw 1080 x 1920
  // gives 1920 / 1080, about 1.78. A zero divisor gives 0 instead of an infinite ratio, here and
  // in the last line.
  if (IsSwapped()) return w > 0.0f ? h / w : 0.0f;
  if (camera) return camera->aspect();
  return h > 0.0f ? w / h : 0.0f;
}

bool Helpers::IsEditor() { return engine::Application::isEditor; }

// For a size of 200 x 100, a scale of 0.5 and a position of (10, 20), the scaled size is 100 x 50
// and the rectangle starts at (-40, -5). The z parts are not used.
engine::Rect Helpers::RectTransformToScreenSpace(const engine::Transform& rectangle, glm::vec2 rectSize) {
  const glm::vec3 scale = rectangle.lossyScale();
  const glm::vec3 position = rectangle.position();
  const glm::vec2 size{rectSize.x * scale.x, rectSize.y * scale.y};
  return {position.x - size.x / 2.0f, position.y - size.y / 2.0f, size.x, size.y};
}

// Applies the usual rotation matrix: (1, 0) turned by 90 degrees becomes (0, 1), up to rounding.
glm::vec2 Helpers::rotateVector2D(glm::vec2 vec, float angle) {
  const float a = angle * kDegToRad;
  const float c = std::cos(a), s = std::sin(a);
  return {c * vec.x - s * vec.y, s * vec.x + c * vec.y};
}

// Half the cross product of the two edges leaving p3. The points (1, 0), (0, 1), (0, 0) give 0.5;
// swapping the first two gives -0.5. UvTo3D relies on this sign.
float Helpers::Area(glm::vec2 p1, glm::vec2 p2, glm::vec2 p3) {
  const glm::vec2 v1 = p1 - p3, v2 = p2 - p3;
  return (v1.x * v2.y - v1.y * v2.x) / 2.0f;
}

// Finds the point by barycentric weights: each corner's weight is the area of the triangle formed
// by uv and the other two corners, divided by the whole area. Inside, the weights are not negative
// and add up to 1; at the centroid each is about 1/3.
glm::vec3 Helpers::UvTo3D(glm::vec2 uv, const engine::Mesh& mesh, const engine::Transform& t) {
  const auto& tris = mesh.triangles;
  const auto& uvs = mesh.uv;
  const auto& verts = mesh.vertices;
  // The bound i + 2 skips an incomplete group of indices at the end.
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    const auto a = static_cast<size_t>(tris[i]), b = static_cast<size_t>(tris[i + 1]),
               c = static_cast<size_t>(tris[i + 2]);
    if (a >= uvs.size() || b >= uvs.size() || c >= uvs.size() || a >= verts.size() || b >= verts.size() ||
        c >= verts.size())
      continue;  // a broken triangle holds nothing
    const float area = Area(uvs[a], uvs[b], uvs[c]);
    // A triangle without area in texture space would lead to a division by zero below.
    if (area == 0.0f) continue;
    // Dividing by the signed area cancels the winding, so an inside point gets positive weights
    // for clockwise and counter-clockwise triangles alike. One negative weight puts uv outside.
    const float w1 = Area(uvs[b], uvs[c], uv) / area;
    if (w1 < 0.0f) continue;
    const float w2 = Area(uvs[c], uvs[a], uv) / area;
    if (w2 < 0.0f) continue;
    const float w3 = Area(uvs[a], uvs[b], uv) / area;
    if (w3 < 0.0f) continue;
    // The weights mix the vertices in the mesh's own space first; the transform then takes that
    // single point to the world.
    return t.TransformPoint(w1 * verts[a] + w2 * verts[b] + w3 * verts[c]);
  }
  return glm::vec3(0.0f);
}

// The sum is twice the signed area. The outline (0, 0), (0, 1), (1, 1), (1, 0) gives 2 and so
// true; reversed it gives -2. An empty list or an outline without area sums to 0 and also answers
// true.
bool Helpers::IsVertListClockwise(const std::vector<glm::vec2>& vertList) {
  float sum = 0.0f;
  for (size_t i = 0; i < vertList.size(); ++i) {
    // The modulo joins the last point to the first, closing the outline. An empty list never gets
    // here, so there is no modulo by zero.
    const glm::vec2 p = vertList[i], q = vertList[(i + 1) % vertList.size()];
    sum += (q.x - p.x) * (q.y + p.y);
  }
  return sum >= 0.0f;
}

// The arc cosine gives only the angle to straight up, 0 to 180, without the side; the sign of x
// supplies that. For (1, 0) it is 90, and x > 0 turns it into 270, while (-1, 0) stays at 90.
// Fractions of a degree are cut off.
int Helpers::GetAngle360(glm::vec2 hitDir) {
  const float length = std::sqrt(hitDir.x * hitDir.x + hitDir.y * hitDir.y);
  if (length == 0.0f) return 0;
  // Rounding can push the quotient slightly past 1, where acos would return NaN; the clamp
  // prevents that.
  const float cosine = std::clamp(hitDir.y / length, -1.0f, 1.0f);
  const int a = static_cast<int>(std::acos(cosine) / kDegToRad);
  return hitDir.x > 0.0f ? 360 - a : a;
}

// Both paths copy, so the caller may change the result without touching the sheet. A sprite
// without a texture gives null.
std::shared_ptr<engine::Texture> Helpers::GetTextureFromSprite(const engine::Sprite& sprite) {
  if (!sprite.texture) return nullptr;
  const engine::Texture& sheet = *sprite.texture;
  if (sprite.rect.width != static_cast<float>(sheet.width())) return CopyRect(sheet, sprite.rect, nullptr);
  return CopyRect(sheet, {0, 0, static_cast<float>(sheet.width()), static_cast<float>(sheet.height())}, nullptr);
}

std::shared_ptr<engine::Texture> Helpers::GetTextureFromSprite(const engine::Sprite& sprite,
                                                               engine::Color tintColor) {
  if (!sprite.texture) return nullptr;
  // The returned picture is shared with the sprite here, so writing into it would change the sheet
  // for its other users; the path below returns a picture of its own.
  if (sprite.rect.width == static_cast<float>(sprite.texture->width())) return sprite.texture;
  return CopyRect(*sprite.texture, sprite.rect, &tintColor);
}

std::shared_ptr<engine::Texture> Helpers::TintTexture(const std::shared_ptr<engine::Texture>& tex,
                                                      engine::Color tintColor, bool createNewTexture) {
  if (!tex) return nullptr;
  // Without createNewTexture, out and tex are the same picture. That works because each pixel
  // depends only on itself and is read before it is written. Repeated tinting in place adds up: a
  // factor of 0.5 applied twice leaves 0.25.
  std::shared_ptr<engine::Texture> out =
      createNewTexture ? std::make_shared<engine::Texture>(tex->width(), tex->height()) : tex;
  for (int y = 0; y < tex->height(); ++y)
    for (int x = 0; x < tex->width(); ++x) out->SetPixel(x, y, tex->GetPixel(x, y) * tintColor);
  out->Apply();
  return out;
}

}  // namespace brassmoor
