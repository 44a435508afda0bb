#include "engine/render/render_device.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include <SDL2/SDL.h>

#include "engine/render/camera.h"
#include "engine/app/log.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/texture.h"
#include "engine/render/viewport_clip.h"

namespace engine {

using namespace clip;

namespace {

// Never destroyed: textures released during static destruction still ask.
std::vector<uint64_t>& LiveIds() {
  static auto* ids = new std::vector<uint64_t>();
  return *ids;
}

struct ProviderEntry {
  RenderDevice::Provider fn;
  const void* owner;
};
std::vector<ProviderEntry>& Providers() {
  static auto* providers = new std::vector<ProviderEntry>();
  return *providers;
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

SDL_Color ToSdl(const Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

constexpr size_t kMaxBatchVertices = 1 << 16;

}  // namespace

// ---------------------------------------------------------------- DrawCommands

void DrawCommands::Clear() {
  commands.clear();
  vertices.clear();
  indices.clear();
}

bool DrawCommands::SameAs(const DrawCommands& other) const {
  // SDL_Vertex is floats and bytes without padding: comparing the bytes is exact.
  return commands == other.commands && vertices.size() == other.vertices.size() &&
         indices.size() == other.indices.size() &&
         (vertices.empty() || std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(SDL_Vertex)) == 0) &&
         (indices.empty() || std::memcmp(indices.data(), other.indices.data(), indices.size() * sizeof(int)) == 0);
}

namespace {

// The screen pixels a geometry command's vertices reach (viewport offset added).
struct Extent {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  void Take(const SDL_Vertex& v, int vx, int vy) {
    x0 = std::min(x0, v.position.x + static_cast<float>(vx));
    y0 = std::min(y0, v.position.y + static_cast<float>(vy));
    x1 = std::max(x1, v.position.x + static_cast<float>(vx));
    y1 = std::max(y1, v.position.y + static_cast<float>(vy));
  }
  bool empty() const { return x1 < x0; }
  bool Meets(const SDL_Rect& r) const {
    return !empty() && x1 >= static_cast<float>(r.x) && x0 <= static_cast<float>(r.x + r.w) &&
           y1 >= static_cast<float>(r.y) && y0 <= static_cast<float>(r.y + r.h);
  }
};

}  // namespace

void DrawCommands::Execute(SDL_Renderer* renderer, SDL_Texture* screen, const SDL_Rect* clip, bool pictures) const {
  bool onScreen = false;
  SDL_Rect viewport{0, 0, 0, 0};
  for (const Command& c : commands) {
    // The pictures of cameras that draw into textures, when they are kept as
    // they are: nothing for that target is handed over.
    if (!pictures && !onScreen && c.kind != Command::Kind::Target) continue;
    switch (c.kind) {
      case Command::Kind::Target:
        onScreen = c.texture == nullptr;
        if (!pictures && !onScreen) break;
        SDL_SetRenderTarget(renderer, onScreen ? screen : c.texture);
        viewport = {0, 0, 0, 0};
        SDL_RenderSetClipRect(renderer, onScreen ? clip : nullptr);
        break;
      case Command::Kind::Viewport: {
        viewport = {c.x, c.y, c.w, c.h};
        SDL_RenderSetViewport(renderer, c.w > 0 ? &viewport : nullptr);
        // SDL's clip rectangle counts from the viewport's corner.
        if (onScreen && clip) {
          const SDL_Rect inViewport{clip->x - viewport.x, clip->y - viewport.y, clip->w, clip->h};
          SDL_RenderSetClipRect(renderer, &inViewport);
        }
        break;
      }
      case Command::Kind::Clear:
      case Command::Kind::Fill:
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        if (c.kind == Command::Kind::Fill) {
          SDL_RenderFillRect(renderer, nullptr);
        } else if (onScreen && clip) {
          // A clear ignores the clip rectangle: only the clipped part is filled.
          SDL_Rect inViewport{clip->x - viewport.x, clip->y - viewport.y, clip->w, clip->h};
          SDL_RenderFillRect(renderer, &inViewport);
        } else {
          SDL_RenderClear(renderer);
        }
        break;
      case Command::Kind::Geometry: {
        // Drawn only within the clip: what lies wholly outside it is not handed
        // over at all (a GL driver would take every draw through its pipeline,
        // and SDL's software renderer stretches a piece before it clips it).
        if (onScreen && clip) {
          Extent e;
          for (int k = 0; k < c.vertexCount; ++k) e.Take(vertices[static_cast<size_t>(c.firstVertex + k)], viewport.x, viewport.y);
          if (!e.Meets(*clip)) break;
        }
        // Untextured geometry blends by the draw blend mode, which a fill left
        // at none: translucent colour quads would cover what lies below.
        if (!c.texture) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer, c.texture, vertices.data() + c.firstVertex, c.vertexCount,
                           indices.data() + c.firstIndex, c.indexCount);
        break;
      }
    }
  }
}

bool DrawCommands::ChangedArea(const DrawCommands& before, SDL_Rect& area) const {
  if (commands.size() != before.commands.size() || vertices.size() != before.vertices.size() ||
      indices.size() != before.indices.size() ||
      (!indices.empty() && std::memcmp(indices.data(), before.indices.data(), indices.size() * sizeof(int)) != 0))
    return false;
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  bool onScreen = false;
  int vx = 0, vy = 0;
  auto take = [&](const SDL_Vertex& v) {
    x0 = std::min(x0, v.position.x + static_cast<float>(vx));
    y0 = std::min(y0, v.position.y + static_cast<float>(vy));
    x1 = std::max(x1, v.position.x + static_cast<float>(vx));
    y1 = std::max(y1, v.position.y + static_cast<float>(vy));
  };
  auto same = [](const SDL_Vertex& a, const SDL_Vertex& b) { return std::memcmp(&a, &b, sizeof(SDL_Vertex)) == 0; };
  for (size_t k = 0; k < commands.size(); ++k) {
    const Command& c = commands[k];
    if (!(c == before.commands[k])) return false;
    if (c.kind == Command::Kind::Target) onScreen = c.texture == nullptr;
    if (c.kind == Command::Kind::Viewport) vx = c.x, vy = c.y;
    if (c.kind != Command::Kind::Geometry) continue;
    const SDL_Vertex* now = vertices.data() + c.firstVertex;
    const SDL_Vertex* then = before.vertices.data() + c.firstVertex;
    if (std::memcmp(now, then, static_cast<size_t>(c.vertexCount) * sizeof(SDL_Vertex)) == 0) continue;
    // A picture drawn for a camera's texture changes wherever it is shown.
    if (!onScreen) return false;
    const int* tri = indices.data() + c.firstIndex;
    for (int t = 0; t + 2 < c.indexCount; t += 3) {
      const int a = tri[t], b = tri[t + 1], d = tri[t + 2];
      if (same(now[a], then[a]) && same(now[b], then[b]) && same(now[d], then[d])) continue;
      for (int i : {a, b, d}) {
        take(now[i]);
        take(then[i]);
      }
    }
  }
  if (x1 < x0) {
    area = {0, 0, 0, 0};
    return true;
  }
  // Two pixels more on every side: filtering and rounding reach that far.
  const int left = static_cast<int>(std::floor(x0)) - 2, top = static_cast<int>(std::floor(y0)) - 2;
  area = {left, top, static_cast<int>(std::ceil(x1)) + 2 - left, static_cast<int>(std::ceil(y1)) + 2 - top};
  return true;
}

// ---------------------------------------------------------------- DrawList

void DrawList::Begin(const Camera& camera, Rect viewport, DrawCommands* out, RenderDevice* device) {
  camera_ = &camera;
  viewport_ = viewport;
  out_ = out;
  device_ = device;
  view_ = camera.worldToCameraMatrix();
  viewProjection_ = camera.projectionMatrix() * view_;
  batchTexture_ = nullptr;
  vertices_.clear();
  indices_.clear();
  drawCalls_ = 0;
  triangles_ = 0;
}

float DrawList::PixelsPerUnit(const glm::vec3& world) const {
  if (camera_->orthographic) return camera_->orthographicSize > 0.0f ? viewport_.height / (2.0f * camera_->orthographicSize) : 1.0f;
  const float z = std::max((view_ * glm::vec4(world, 1.0f)).z, camera_->nearClipPlane);
  return viewport_.height / (2.0f * z * std::tan(glm::radians(camera_->fieldOfView) * 0.5f));
}

void DrawList::Flush() {
  if (!indices_.empty()) {
    DrawCommands::Command c;
    c.kind = DrawCommands::Command::Kind::Geometry;
    c.texture = batchTexture_;
    c.firstVertex = static_cast<int>(out_->vertices.size());
    c.vertexCount = static_cast<int>(vertices_.size());
    c.firstIndex = static_cast<int>(out_->indices.size());
    c.indexCount = static_cast<int>(indices_.size());
    out_->commands.push_back(c);
    out_->vertices.insert(out_->vertices.end(), vertices_.begin(), vertices_.end());
    out_->indices.insert(out_->indices.end(), indices_.begin(), indices_.end());
    ++drawCalls_;
    triangles_ += static_cast<int>(indices_.size() / 3);
  }
  vertices_.clear();
  indices_.clear();
}

bool DrawList::AddQuadByQuad(Texture* texture, const glm::mat4& model, const DrawVertex* vertices, size_t count,
                             const int* indices, size_t indexCount) {
  if (indexCount % 6 != 0) return false;
  auto in = [count](int i) { return i >= 0 && static_cast<size_t>(i) < count; };
  for (size_t t = 0; t < indexCount; t += 6)
    if (!in(indices[t]) || !in(indices[t + 1]) || !in(indices[t + 2]) || !in(indices[t + 5]) ||
        indices[t + 3] != indices[t] || indices[t + 4] != indices[t + 2])
      return false;
  for (size_t t = 0; t < indexCount; t += 6) {
    const DrawVertex quad[4] = {vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]],
                                vertices[indices[t + 5]]};
    AddQuad(texture, model, quad);
  }
  return true;
}

void DrawList::AddQuad(Texture* texture, const glm::mat4& model, const DrawVertex quad[4]) {
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  Add(texture, model, quad, 4, kQuad, 6);
}

void DrawList::Add(Texture* texture, const glm::mat4& model, const DrawVertex* vertices, size_t count,
                   const int* indices, size_t indexCount) {
  if (count == 0 || indexCount < 3) return;
  SDL_Texture* sdlTexture = nullptr;
  if (texture) {
    sdlTexture = texture->DeviceTexture(*device_);
    if (!sdlTexture) return;
  }
  if (sdlTexture != batchTexture_ || vertices_.size() + count > kMaxBatchVertices) {
    Flush();
    batchTexture_ = sdlTexture;
  }
  const bool repeat = texture && texture->wrapMode == TextureWrapMode::Repeat;
  // The screen rectangles of a filtered texture (a sprite, the pieces of a
  // sliced one, a text's glyphs) may come from kept stretches (see
  // PrescaledCopies); SDL draws point-filtered ones in one pass already.
  const bool prescale = texture && !repeat && !texture->renderSource() && texture->filterMode != FilterMode::Point &&
                        device_->prescaledCopies().enabled();
  // A kept stretch is drawn on its own, which ends the batch: a mesh of quads
  // goes quad by quad then, each with its own vertices.
  if (prescale && count > 4 && AddQuadByQuad(texture, model, vertices, count, indices, indexCount)) return;
  prescaleSource_ = prescale && count == 4 && indexCount == 6 ? texture : nullptr;

  // Every vertex through model, view and projection, into pixels of the viewport
  // (SDL's y runs down).
  const glm::mat4 mvp = viewProjection_ * model;
  transformed_.resize(count);
  valid_.resize(count);
  const float vw = viewport_.width, vh = viewport_.height;
  for (size_t i = 0; i < count; ++i) {
    const DrawVertex& in = vertices[i];
    const glm::vec4 clip = mvp * glm::vec4(in.position, 1.0f);
    SDL_Vertex& out = transformed_[i];
    valid_[i] = clip.w > 1e-6f;
    const float invW = valid_[i] ? 1.0f / clip.w : 0.0f;
    out.position = {(clip.x * invW + 1.0f) * 0.5f * vw, (1.0f - clip.y * invW) * 0.5f * vh};
    out.color = ToSdl(in.color);
    out.tex_coord = {in.uv.x, 1.0f - in.uv.y};
  }

  // SDL refuses a whole draw when any vertex, used or not, has a texture
  // coordinate outside 0..1: the batch's copies are pulled in; triangles that
  // reach outside are cut or clamped from the unclamped `transformed_`.
  const int base = static_cast<int>(vertices_.size());
  const bool textured = sdlTexture != nullptr;
  vertices_.insert(vertices_.end(), transformed_.begin(), transformed_.end());
  for (size_t i = static_cast<size_t>(base); i < vertices_.size(); ++i) ClampUv(vertices_[i]);
  for (size_t t = 0; t + 2 < indexCount; t += 3) {
    int i0 = indices[t], i1 = indices[t + 1], i2 = indices[t + 2];
    if (i0 < 0 || i1 < 0 || i2 < 0 || static_cast<size_t>(std::max({i0, i1, i2})) >= count) continue;
    if (t + 5 < indexCount && indices[t + 3] == i0 && indices[t + 4] == i2 && indices[t + 5] >= 0 &&
        static_cast<size_t>(indices[t + 5]) < count) {
      const int b = i1, d = indices[t + 5];
      const bool aligned = SnapAxisAlignedQuad(base, i0, b, i2, d);
      // A rectangle reaching past the viewport is cut as a rectangle, which keeps
      // SDL's fast copy for it.
      if (valid_[static_cast<size_t>(i0)] && valid_[static_cast<size_t>(b)] && valid_[static_cast<size_t>(i2)] &&
          valid_[static_cast<size_t>(d)]) {
        const SDL_Vertex corners[4] = {transformed_[static_cast<size_t>(i0)], transformed_[static_cast<size_t>(b)],
                                       transformed_[static_cast<size_t>(i2)], transformed_[static_cast<size_t>(d)]};
        if (AddClippedRect(corners, textured, aligned)) {
          t += 3;
          continue;
        }
      }
      // A quad (a, b, c) (a, c, d) is split along the diagonal from its top-left
      // to its bottom-right corner on screen: SDL's software renderer recognises
      // such pairs as rectangles and copies them, many times faster than triangles.
      const SDL_FPoint a = transformed_[static_cast<size_t>(i0)].position;
      const SDL_FPoint c = transformed_[static_cast<size_t>(i2)].position;
      if ((c.x - a.x) * (c.y - a.y) < 0.0f) {
        quad_[0] = b, quad_[1] = i2, quad_[2] = d, quad_[3] = b, quad_[4] = d, quad_[5] = i0;
        AddTriangles(quad_, 6, base, repeat, textured);
        t += 3;
        continue;
      }
    }
    AddTriangles(&indices[t], 3, base, repeat, textured);
  }
}

// SDL copies a screen-aligned quad as a rectangle of whole pixels, cutting its
// edges down: two quads meeting at a fractional pixel (the pieces of a sliced
// sprite) then leave a one-pixel gap between them. Such quads are put on whole
// pixels first, so neighbours meet exactly.
bool DrawList::SnapAxisAlignedQuad(int base, int a, int b, int c, int d) {
  SDL_Vertex* q[4] = {&vertices_[static_cast<size_t>(base + a)], &vertices_[static_cast<size_t>(base + b)],
                      &vertices_[static_cast<size_t>(base + c)], &vertices_[static_cast<size_t>(base + d)]};
  constexpr float kTol = 0.01f;
  auto sameX = [&](int i, int j) { return SameFloat(q[i]->position.x, q[j]->position.x, kTol); };
  auto sameY = [&](int i, int j) { return SameFloat(q[i]->position.y, q[j]->position.y, kTol); };
  const bool aligned = (sameY(0, 1) && sameX(1, 2) && sameY(2, 3) && sameX(3, 0)) ||
                       (sameX(0, 1) && sameY(1, 2) && sameX(2, 3) && sameY(3, 0));
  if (!aligned) return false;
  for (SDL_Vertex* v : q) v->position = {std::round(v->position.x), std::round(v->position.y)};
  return true;
}

void DrawList::AddTriangles(const int* tris, size_t n, int base, bool repeat, bool textured) {
  const float vw = viewport_.width, vh = viewport_.height;
  for (size_t t = 0; t + 2 < n; t += 3) {
    const int i0 = tris[t], i1 = tris[t + 1], i2 = tris[t + 2];
    // Behind the camera: dropped (the game draws nothing that crosses the camera plane).
    if (!valid_[static_cast<size_t>(i0)] || !valid_[static_cast<size_t>(i1)] || !valid_[static_cast<size_t>(i2)]) continue;
    const SDL_Vertex tri[3] = {transformed_[static_cast<size_t>(i0)], transformed_[static_cast<size_t>(i1)],
                               transformed_[static_cast<size_t>(i2)]};
    if (OutsideViewport(tri, 3, vw, vh)) continue;
    const bool inRange =
        !textured || (InUnitRange(tri[0].tex_coord) && InUnitRange(tri[1].tex_coord) && InUnitRange(tri[2].tex_coord));
    // A triangle within the guard band goes whole.
    if (WithinViewport(tri, 3, vw, vh, {kGuardBand, kGuardBand})) {
      if (inRange) {
        // Shared vertices keep quads recognisable to the software renderer, which
        // copies them as rectangles.
        indices_.push_back(base + i0);
        indices_.push_back(base + i1);
        indices_.push_back(base + i2);
      } else if (repeat) {
        EmitRepeated(tri, 3);
      } else {
        EmitClamped(tri, 3);
      }
      continue;
    }
    // Farther out only the part in the viewport is handed over.
    SDL_Vertex poly[kMaxPolygon];
    std::copy(tri, tri + 3, poly);
    const int m = ClipToViewport(poly, 3, vw, vh);
    if (m < 3) continue;
    if (textured && !inRange && repeat) {
      EmitRepeated(poly, m);
    } else {
      EmitClamped(poly, m);
    }
  }
}

bool DrawList::AddClippedRect(const SDL_Vertex* q, bool textured, bool aligned) {
  const float vw = viewport_.width, vh = viewport_.height;
  // A screen rectangle inside the viewport comes this way too, for its kept
  // stretch; SDL would copy it as a rectangle as well.
  const bool prescale = prescaleSource_ && textured;
  const bool inside = WithinViewport(q, 4, vw, vh, {kEdgeSlack, kEdgeSlack});
  if (inside && (!prescale || !aligned)) return false;
  // An axis-aligned rectangle on screen, its texture running along the axes, of
  // one colour: what SDL copies as a rectangle. Anything else is cut as triangles.
  const float tol = 0.01f + 1e-6f * std::max(std::abs(q[0].position.x - q[2].position.x),
                                              std::abs(q[0].position.y - q[2].position.y));
  constexpr float kUvTol = 1e-5f;
  auto sameX = [&](int i, int j) {
    return SameFloat(q[i].position.x, q[j].position.x, tol) && SameFloat(q[i].tex_coord.x, q[j].tex_coord.x, kUvTol);
  };
  auto sameY = [&](int i, int j) {
    return SameFloat(q[i].position.y, q[j].position.y, tol) && SameFloat(q[i].tex_coord.y, q[j].tex_coord.y, kUvTol);
  };
  const bool rect = (sameY(0, 1) && sameX(1, 2) && sameY(2, 3) && sameX(3, 0)) ||
                    (sameX(0, 1) && sameY(1, 2) && sameX(2, 3) && sameY(3, 0));
  if (!rect) return false;
  for (int k = 1; k < 4; ++k)
    if (!SameColor(q[k].color, q[0].color)) return false;
  if (textured)
    for (int k = 0; k < 4; ++k)
      if (!InUnitRange(q[k].tex_coord)) return false;

  // Corners 0 and 2 are opposite: each axis runs between them.
  int texW = 0, texH = 0;
  if (textured && SDL_QueryTexture(batchTexture_, nullptr, nullptr, &texW, &texH) != 0) return false;
  const bool flipX = q[0].position.x > q[2].position.x, flipY = q[0].position.y > q[2].position.y;
  const SDL_Vertex& left = flipX ? q[2] : q[0];
  const SDL_Vertex& right = flipX ? q[0] : q[2];
  const SDL_Vertex& top = flipY ? q[2] : q[0];
  const SDL_Vertex& bottom = flipY ? q[0] : q[2];
  Span xs[3], ys[3];
  const int nx = SplitAxis(left.position.x, right.position.x, std::clamp(left.tex_coord.x, 0.0f, 1.0f) * texW,
                           std::clamp(right.tex_coord.x, 0.0f, 1.0f) * texW, vw, texW, xs);
  const int ny = SplitAxis(top.position.y, bottom.position.y, std::clamp(top.tex_coord.y, 0.0f, 1.0f) * texH,
                           std::clamp(bottom.tex_coord.y, 0.0f, 1.0f) * texH, vh, texH, ys);
  // Inside, only a rectangle of whole texels is the one SDL would copy, and
  // without a kept stretch it goes the usual way.
  if (inside) {
    if (nx != 1 || ny != 1) return false;
    // The texels SDL's own copy would read: from the first corner of the
    // triangle pair as it gets them (see Add), by truncation, to the opposite one.
    // A negative extent runs from the right (or bottom) corner; SDL turns it
    // round, and a rectangle whose texels run against its pixels is mirrored.
    const bool reordered = (q[2].position.x - q[0].position.x) * (q[2].position.y - q[0].position.y) < 0.0f;
    const SDL_Vertex& first = reordered ? q[1] : q[0];
    const SDL_Vertex& opposite = reordered ? q[3] : q[2];
    SDL_Rect source;
    source.x = static_cast<int>(first.tex_coord.x * static_cast<float>(texW));
    source.y = static_cast<int>(first.tex_coord.y * static_cast<float>(texH));
    source.w = static_cast<int>(opposite.tex_coord.x * static_cast<float>(texW) - static_cast<float>(source.x));
    source.h = static_cast<int>(opposite.tex_coord.y * static_cast<float>(texH) - static_cast<float>(source.y));
    if ((source.w < 0) != (opposite.position.x < first.position.x) ||
        (source.h < 0) != (opposite.position.y < first.position.y))
      return false;
    if (source.w < 0) source.x += source.w, source.w = -source.w;
    if (source.h < 0) source.y += source.h, source.h = -source.h;
    return AddPrescaledPiece(source, xs[0], ys[0], q[0].color);
  }
  // Each piece as corners top-left, top-right, bottom-right, bottom-left, split
  // along the diagonal SDL takes for a rectangle.
  const SDL_Color color = q[0].color;
  for (int j = 0; j < ny; ++j) {
    for (int i = 0; i < nx; ++i) {
      const Span& x = xs[i];
      const Span& y = ys[j];
      if (prescale && !(x.uvFrom > x.uvTo || y.uvFrom > y.uvTo)) {
        // The texel edges the piece's coordinates were nudged from (see TexelUv).
        const int u0 = static_cast<int>(std::lround(x.uvFrom * static_cast<float>(texW)));
        const int u1 = static_cast<int>(std::lround(x.uvTo * static_cast<float>(texW)));
        const int v0 = static_cast<int>(std::lround(y.uvFrom * static_cast<float>(texH)));
        const int v1 = static_cast<int>(std::lround(y.uvTo * static_cast<float>(texH)));
        if (AddPrescaledPiece(SDL_Rect{u0, v0, u1 - u0, v1 - v0}, x, y, color)) continue;
      }
      const int base = static_cast<int>(vertices_.size());
      vertices_.push_back({{x.from, y.from}, color, {x.uvFrom, y.uvFrom}});
      vertices_.push_back({{x.to, y.from}, color, {x.uvTo, y.uvFrom}});
      vertices_.push_back({{x.to, y.to}, color, {x.uvTo, y.uvTo}});
      vertices_.push_back({{x.from, y.to}, color, {x.uvFrom, y.uvTo}});
      for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
  }
  return true;
}

// A piece of a rectangle that SDL would stretch: drawn unscaled from its kept
// stretch (which holds its tint too), in a draw of its own. False when it is not stretched (or mirrored) or
// no copy is kept; then it goes as usual.
bool DrawList::AddPrescaledPiece(const SDL_Rect& source, const Span& x, const Span& y, SDL_Color color) {
  const int w = static_cast<int>(x.to - x.from), h = static_cast<int>(y.to - y.from);
  if (source.w <= 0 || source.h <= 0 || (source.w == w && source.h == h)) return false;
  SDL_Texture* copy = device_->prescaledCopies().Get(batchTexture_, prescaleSource_->version(), source, w, h, color,
                                                     prescaleSource_->opaque());
  if (!copy) return false;
  color = {255, 255, 255, 255};  // the tint is in the copy
  SDL_Texture* texture = batchTexture_;
  Flush();
  batchTexture_ = copy;
  vertices_.push_back({{x.from, y.from}, color, {0.0f, 0.0f}});
  vertices_.push_back({{x.to, y.from}, color, {1.0f, 0.0f}});
  vertices_.push_back({{x.to, y.to}, color, {1.0f, 1.0f}});
  vertices_.push_back({{x.from, y.to}, color, {0.0f, 1.0f}});
  for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(k);
  Flush();
  batchTexture_ = texture;
  return true;
}

// A convex polygon as a fan, its texture coordinates clamped to 0..1.
void DrawList::EmitClamped(const SDL_Vertex* poly, int n) {
  const int base = static_cast<int>(vertices_.size());
  for (int k = 0; k < n; ++k) {
    SDL_Vertex v = poly[k];
    ClampUv(v);
    vertices_.push_back(v);
  }
  for (int k = 1; k + 1 < n; ++k) {
    indices_.push_back(base);
    indices_.push_back(base + k);
    indices_.push_back(base + k + 1);
  }
}

// SDL samples only texture coordinates in 0..1, so a repeating texture is drawn by
// cutting the polygon along the texture's whole-number lines and shifting each
// piece back into 0..1.
void DrawList::EmitRepeated(const SDL_Vertex* poly, int n) {
  float minU = poly[0].tex_coord.x, maxU = minU, minV = poly[0].tex_coord.y, maxV = minV;
  for (int k = 1; k < n; ++k) {
    minU = std::min(minU, poly[k].tex_coord.x);
    maxU = std::max(maxU, poly[k].tex_coord.x);
    minV = std::min(minV, poly[k].tex_coord.y);
    maxV = std::max(maxV, poly[k].tex_coord.y);
  }
  const int u0 = static_cast<int>(std::floor(minU + kUvSlack)), u1 = static_cast<int>(std::ceil(maxU - kUvSlack));
  const int v0 = static_cast<int>(std::floor(minV + kUvSlack)), v1 = static_cast<int>(std::ceil(maxV - kUvSlack));
  // A runaway tiling would cut thousands of pieces: draw it clamped instead.
  if (static_cast<long>(u1 - u0) * static_cast<long>(v1 - v0) > 4096) {
    EmitClamped(poly, n);
    return;
  }
  SDL_Vertex a[kMaxPolygon], b[kMaxPolygon];
  for (int cu = u0; cu < u1; ++cu) {
    for (int cv = v0; cv < v1; ++cv) {
      std::copy(poly, poly + n, a);
      int m = ClipPolygon(a, n, b, kU, static_cast<float>(cu), true);
      m = ClipPolygon(b, m, a, kU, static_cast<float>(cu + 1), false);
      m = ClipPolygon(a, m, b, kV, static_cast<float>(cv), true);
      m = ClipPolygon(b, m, a, kV, static_cast<float>(cv + 1), false);
      if (m < 3) continue;
      for (int k = 0; k < m; ++k) {
        a[k].tex_coord.x -= static_cast<float>(cu);
        a[k].tex_coord.y -= static_cast<float>(cv);
      }
      EmitClamped(a, m);
    }
  }
}

// ---------------------------------------------------------------- RenderDevice

RenderDevice::RenderDevice(SDL_Renderer* renderer) : renderer_(renderer), prescaled_(renderer) {
  static uint64_t nextId = 1;
  id_ = nextId++;
  LiveIds().push_back(id_);
}

RenderDevice::~RenderDevice() {
  if (keptScreen_) SDL_DestroyTexture(keptScreen_);
  auto& ids = LiveIds();
  ids.erase(std::remove(ids.begin(), ids.end(), id_), ids.end());
  if (current_ == this) current_ = nullptr;
}

bool RenderDevice::IsAlive(uint64_t id) {
  if (id == 0) return false;
  const auto& ids = LiveIds();
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void RenderDevice::SetProvider(Provider provider, const void* owner) {
  ClearProvider(owner);
  Providers().push_back({std::move(provider), owner});
}

void RenderDevice::ClearProvider(const void* owner) {
  auto& p = Providers();
  p.erase(std::remove_if(p.begin(), p.end(), [owner](const ProviderEntry& e) { return e.owner == owner; }), p.end());
}

RenderDevice* RenderDevice::Acquire() {
  if (current_) return current_;
  auto& p = Providers();
  if (!p.empty()) return p.back().fn();
  return nullptr;
}

glm::ivec2 RenderDevice::outputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

int RenderDevice::maxTextureSize() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) != 0) return 0;
  return std::max(info.max_texture_width, info.max_texture_height);
}

namespace {

using Command = DrawCommands::Command;

void AddTarget(DrawCommands& out, SDL_Texture* target) {
  Command c;
  c.kind = Command::Kind::Target;
  c.texture = target;
  out.commands.push_back(c);
}

void AddViewport(DrawCommands& out, const SDL_Rect* rect) {
  Command c;
  c.kind = Command::Kind::Viewport;
  if (rect) c.x = rect->x, c.y = rect->y, c.w = rect->w, c.h = rect->h;
  out.commands.push_back(c);
}

void AddFill(DrawCommands& out, Command::Kind kind, SDL_Color color) {
  Command c;
  c.kind = kind;
  c.r = color.r, c.g = color.g, c.b = color.b, c.a = color.a;
  out.commands.push_back(c);
}

}  // namespace

bool RenderDevice::RenderFrame(Scene& scene, bool onlyIfChanged) {
  frame_ = {};
  composing_.Clear();
  cameras_.clear();
  scene.ForEachActive<Camera>([this](Camera& c) { cameras_.push_back(&c); });
  // A handful of cameras: an insertion sort keeps equal depths in their order and,
  // unlike stable_sort, allocates nothing.
  for (size_t i = 1; i < cameras_.size(); ++i)
    for (size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j) std::swap(cameras_[j], cameras_[j - 1]);

  // Pictures first, so the screen's cameras can show them in this same frame.
  for (Camera* c : cameras_) {
    if (!c->targetTexture) continue;
    if (SDL_Texture* target = c->targetTexture->DeviceTarget(*this))
      DrawCamera(*c, target, {c->targetTexture->width(), c->targetTexture->height()}, composing_);
  }
  AddTarget(composing_, nullptr);
  AddViewport(composing_, nullptr);
  SDL_Color empty = ToSdl(emptyScreenColor);
  empty.a = 255;
  AddFill(composing_, Command::Kind::Clear, empty);
  const glm::ivec2 size = outputSize();
  for (Camera* c : cameras_)
    if (!c->targetTexture) DrawCamera(*c, nullptr, size, composing_);
  AddTarget(composing_, nullptr);
  AddViewport(composing_, nullptr);

  const bool unchangedTextures = !invalidated_ && contentChanges_ == contentChangesShown_;
  const bool same = onlyIfChanged && unchangedTextures && composing_.SameAs(shown_);
  const long screenPixels = static_cast<long>(size.x) * size.y;
  if (!same) {
    frame_.drawnPixels = screenPixels;
    frame_.drawnArea = {0, 0, size.x, size.y};
  }
  if (!same && !onlyIfChanged) {
    composing_.Execute(renderer_);
    keptValid_ = false;
  } else if (!same) {
    SDL_Texture* kept = KeptScreen(size);
    SDL_Rect area{0, 0, 0, 0};
    const bool partial = kept && keptValid_ && unchangedTextures && composing_.ChangedArea(shown_, area) &&
                         static_cast<long>(area.w) * area.h * 2 < screenPixels;
    if (partial) {
      frame_.drawnPixels = static_cast<long>(area.w) * area.h;
      frame_.drawnArea = area;
    }
    if (!kept) {
      composing_.Execute(renderer_);
    } else {
      // A partial frame keeps the cameras' pictures: they are as they were.
      if (!partial || area.w > 0) composing_.Execute(renderer_, kept, partial ? &area : nullptr, !partial);
      SDL_SetRenderTarget(renderer_, nullptr);
      SDL_RenderSetViewport(renderer_, nullptr);
      SDL_RenderSetClipRect(renderer_, nullptr);
      SDL_RenderCopy(renderer_, kept, nullptr, nullptr);
    }
    keptValid_ = kept != nullptr;
  }
  prescaled_.EndFrame();
  std::swap(composing_, shown_);
  invalidated_ = false;
  contentChangesShown_ = contentChanges_;
  frame_.skipped = same;
  lastFrame_ = frame_;
  return !same;
}

SDL_Texture* RenderDevice::KeptScreen(glm::ivec2 size) {
  if (keptScreen_ && keptSize_ == size) return keptScreen_;
  if (keptScreen_) SDL_DestroyTexture(keptScreen_);
  keptValid_ = false;
  keptSize_ = size;
  keptScreen_ = size.x > 0 && size.y > 0 ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                             SDL_TEXTUREACCESS_TARGET, size.x, size.y)
                                         : nullptr;
  if (keptScreen_) {
    SDL_SetTextureBlendMode(keptScreen_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(keptScreen_, SDL_ScaleModeNearest);
  }
  return keptScreen_;
}

void RenderDevice::RenderCamera(Camera& camera) {
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  onRequest_.Clear();
  if (camera.targetTexture) {
    if (SDL_Texture* target = camera.targetTexture->DeviceTarget(*this))
      DrawCamera(camera, target, {camera.targetTexture->width(), camera.targetTexture->height()}, onRequest_);
  } else {
    DrawCamera(camera, nullptr, outputSize(), onRequest_);
  }
  onRequest_.Execute(renderer_);
  SDL_SetRenderTarget(renderer_, previous);
  SDL_RenderSetViewport(renderer_, nullptr);
  // A picture (or the screen) changed outside the frame: the next frame is drawn.
  invalidated_ = true;
}

void RenderDevice::DrawCamera(Camera& camera, SDL_Texture* target, glm::ivec2 targetSize, DrawCommands& out) {
  AddTarget(out, target);
  auto listeners = [&camera](auto call) {
    for (const auto& c : camera.gameObject().components())
      if (c->enabled())
        if (auto* l = dynamic_cast<CameraListener*>(c.get())) call(*l);
  };
  listeners([&](CameraListener& l) { l.OnPreCull(camera); });

  // The viewport in the target's pixels, SDL's origin at the top left.
  const Rect pr = camera.pixelRect();
  SDL_Rect vp{static_cast<int>(std::lround(pr.x)),
              static_cast<int>(std::lround(static_cast<float>(targetSize.y) - (pr.y + pr.height))),
              static_cast<int>(std::lround(pr.width)), static_cast<int>(std::lround(pr.height))};
  if (vp.w <= 0 || vp.h <= 0) return;
  AddViewport(out, &vp);
  if (camera.clearFlags == Camera::ClearFlags::SolidColor) AddFill(out, Command::Kind::Fill, ToSdl(camera.backgroundColor));
  listeners([&](CameraListener& l) { l.OnPreRender(camera); });

  // What this camera sees, in drawing order.
  items_.clear();
  const glm::mat4 view = camera.worldToCameraMatrix();
  const glm::mat4 viewProjection = camera.projectionMatrix() * view;
  int sequence = 0;
  camera.gameObject().scene().ForEachActive<Renderer>([&](Renderer& r) {
    if (!camera.Sees(r.gameObject().layer)) return;
    const Bounds b = r.bounds();
    // Outside the view volume when all eight corners lie beyond one clip plane.
    int outside[6] = {0, 0, 0, 0, 0, 0};
    const glm::vec3 lo = b.min(), hi = b.max();
    for (int k = 0; k < 8; ++k) {
      const glm::vec3 p((k & 1) ? hi.x : lo.x, (k & 2) ? hi.y : lo.y, (k & 4) ? hi.z : lo.z);
      const glm::vec4 c = viewProjection * glm::vec4(p, 1.0f);
      outside[0] += c.x < -c.w;
      outside[1] += c.x > c.w;
      outside[2] += c.y < -c.w;
      outside[3] += c.y > c.w;
      outside[4] += c.z < 0.0f;
      outside[5] += c.z > c.w;
    }
    for (int o : outside)
      if (o == 8) return;
    const float depth = (view * glm::vec4(b.center, 1.0f)).z;
    items_.push_back({SortingLayer::GetLayerValueFromName(r.sortingLayerName), r.sortingOrder, depth, sequence++, &r});
  });
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;  // farther first
    return a.sequence < b.sequence;
  });

  list_.Begin(camera, Rect{static_cast<float>(vp.x), static_cast<float>(vp.y), static_cast<float>(vp.w),
                           static_cast<float>(vp.h)},
              &out, this);
  for (const Item& item : items_) item.renderer->Render(list_);
  list_.Flush();
  listeners([&](CameraListener& l) { l.OnPostRender(camera); });

  ++frame_.cameras;
  frame_.renderers += static_cast<int>(items_.size());
  frame_.drawCalls += list_.drawCalls_;
  frame_.triangles += list_.triangles_;
}

bool RenderDevice::ReadPixels(RenderTexture* source, Rect& rect, std::vector<uint32_t>& out) {
  SDL_Texture* target = source ? source->DeviceTarget(*this) : nullptr;
  if (source && !target) return false;
  const glm::ivec2 size = source ? glm::ivec2(source->width(), source->height()) : outputSize();
  const int x0 = std::clamp(static_cast<int>(std::floor(rect.x)), 0, size.x);
  const int y0 = std::clamp(static_cast<int>(std::floor(rect.y)), 0, size.y);
  const int x1 = std::clamp(static_cast<int>(std::floor(rect.x + rect.width)), 0, size.x);
  const int y1 = std::clamp(static_cast<int>(std::floor(rect.y + rect.height)), 0, size.y);
  rect = {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0), static_cast<float>(y1 - y0)};
  if (x1 <= x0 || y1 <= y0) return false;
  out.resize(static_cast<size_t>(x1 - x0) * static_cast<size_t>(y1 - y0));
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, target);
  SDL_RenderSetViewport(renderer_, nullptr);
  const SDL_Rect r{x0, size.y - y1, x1 - x0, y1 - y0};
  const bool ok = SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, out.data(), (x1 - x0) * 4) == 0;
  if (!ok) Log::Error(std::string("ReadPixels: ") + SDL_GetError());
  SDL_SetRenderTarget(renderer_, previous);
  SDL_RenderSetViewport(renderer_, nullptr);
  return ok;
}

}  // namespace engine
