#pragma once
// The one draw path of the engine, for the window and the headless backend alike:
// an SDL_Renderer drawing textured triangles (SDL_RenderGeometry). Cameras and
// renderers stay on the CPU side: every vertex is taken through the camera's
// view-projection here, and triangles are batched per texture. What reaches past
// the camera's viewport is clipped to it first (SDL's software renderer works over
// a shape's whole extent, on or off screen), rectangles as rectangles so they keep
// SDL's fast copy.
//
// A frame is composed first (a list of commands and vertices) and handed to SDL
// after, so the window can skip a frame that is the same as the one on screen:
// at the idle wheel nothing moves, and a software GL driver would otherwise fill
// every pixel of every layer again, 30 times a second.
//
// A backend makes the device for its SDL_Renderer and makes it current; code
// that renders on request (Camera::Render, Texture::ReadPixels) uses Acquire(),
// which asks the backend for its device when none is current yet.
#include <cstdint>
#include <functional>
#include <vector>

#include <SDL2/SDL_render.h>
#include <glm/glm.hpp>

#include "engine/render/prescaled_copies.h"
#include "engine/scene/geometry.h"

namespace engine {

class Camera;
class RenderDevice;
class Renderer;
class RenderTexture;
class Scene;
class Texture;
namespace clip {
struct Span;
}

// One vertex as renderers hand it over: a position in the renderer's local space,
// a texture coordinate (0..1, v up; outside 0..1 repeats when the texture does)
// and a colour.
struct DrawVertex {
  glm::vec3 position{0.0f};
  glm::vec2 uv{0.0f};
  Color color{};
};

// A composed frame: what to hand to SDL, in order. Geometry commands point into
// the vertex and index lists (indices counted from the command's first vertex).
struct DrawCommands {
  struct Command {
    enum class Kind : uint8_t { Target, Viewport, Clear, Fill, Geometry };
    Kind kind = Kind::Geometry;
    SDL_Texture* texture = nullptr;  // Target: the target (null: the screen); Geometry: the texture
    int x = 0, y = 0, w = 0, h = 0;  // Viewport; w 0: the whole target
    uint8_t r = 0, g = 0, b = 0, a = 0;  // Clear (the whole target), Fill (the viewport)
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    bool operator==(const Command&) const = default;
  };
  std::vector<Command> commands;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;

  void Clear();  // keeps the capacity: no allocation per frame
  bool SameAs(const DrawCommands& other) const;
  // Hands the commands to SDL; `screen` stands for the screen (null: the
  // screen itself). With `clip`, what goes to the screen is drawn only within
  // that rectangle of it (its pixels, origin top left). Without `pictures`,
  // what goes into cameras' textures is left out (they hold it already).
  void Execute(SDL_Renderer* renderer, SDL_Texture* screen = nullptr, const SDL_Rect* clip = nullptr,
               bool pictures = true) const;
  // The part of the screen that differs from `before` (in screen pixels, a
  // margin added): false when the two frames differ in more than where their
  // vertices lie and what colour they have on the screen (other commands, other
  // textures, a picture drawn differently).
  bool ChangedArea(const DrawCommands& before, SDL_Rect& area) const;
};

// What a renderer sees while it draws for one camera.
class DrawList {
 public:
  const Camera& camera() const { return *camera_; }
  // Pixels of the target per world unit at a world point (picks text raster sizes).
  float PixelsPerUnit(const glm::vec3& world) const;
  // Triangles in local space; `model` takes them to world space. A null texture
  // draws vertex colours only.
  void Add(Texture* texture, const glm::mat4& model, const DrawVertex* vertices, size_t count, const int* indices,
           size_t indexCount);
  // A quad of corners 0-1-2-3 (triangles 0-1-2 and 0-2-3).
  void AddQuad(Texture* texture, const glm::mat4& model, const DrawVertex quad[4]);

 private:
  friend class RenderDevice;
  void Begin(const Camera& camera, Rect viewport, DrawCommands* out, RenderDevice* device);
  void Flush();
  void AddTriangles(const int* tris, size_t n, int base, bool repeat, bool textured);
  // A mesh that is only quads (a, b, c) (a, c, d), added as single quads; false
  // (nothing added) for any other mesh.
  bool AddQuadByQuad(Texture* texture, const glm::mat4& model, const DrawVertex* vertices, size_t count,
                     const int* indices, size_t indexCount);
  // Whether the quad is a screen rectangle (then put on whole pixels).
  bool SnapAxisAlignedQuad(int base, int a, int b, int c, int d);

  // Corners a-b-c-d of a quad: false when it is not a screen rectangle reaching
  // past the viewport, nor a large `aligned` one with a kept stretch (then it goes
  // as triangles); else drawn clipped, or dropped.
  bool AddClippedRect(const SDL_Vertex* corners, bool textured, bool aligned);
  // The texels `source` drawn at whole pixels x by y from a kept stretch.
  bool AddPrescaledPiece(const SDL_Rect& source, const clip::Span& x, const clip::Span& y, SDL_Color color);
  void EmitClamped(const SDL_Vertex* poly, int n);
  void EmitRepeated(const SDL_Vertex* poly, int n);

  const Camera* camera_ = nullptr;
  RenderDevice* device_ = nullptr;
  // The texture of a single quad being added that may be drawn from a kept
  // scaled copy; null for anything else.
  Texture* prescaleSource_ = nullptr;
  DrawCommands* out_ = nullptr;
  Rect viewport_{};
  glm::mat4 view_{1.0f};
  glm::mat4 viewProjection_{1.0f};
  SDL_Texture* batchTexture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<SDL_Vertex> transformed_;
  std::vector<uint8_t> valid_;
  int quad_[6] = {0, 0, 0, 0, 0, 0};
  int drawCalls_ = 0;
  int triangles_ = 0;
};

class RenderDevice {
 public:
  explicit RenderDevice(SDL_Renderer* renderer);  // does not own it
  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  SDL_Renderer* sdl() const { return renderer_; }
  uint64_t id() const { return id_; }
  // The size of the default target (window drawable or headless surface).
  glm::ivec2 outputSize() const;
  // The largest texture side the device takes; 0 when it has no limit.
  int maxTextureSize() const;

  // A frame: the cameras that draw into textures, then the screen's cameras in
  // depth order, over the screen cleared to `emptyScreenColor`.
  void RenderFrame(Scene& scene) { RenderFrame(scene, false); }
  // The same, but a frame equal to the last one handed to SDL (same commands,
  // same vertices, no texture changed since, nothing invalidated) is not handed
  // over again. Returns whether it was; a window presents only then.
  bool RenderFrameIfChanged(Scene& scene) { return RenderFrame(scene, true); }
  // A changed frame goes onto a kept picture of the screen, only where it
  // changed, and the picture onto the screen: a blink or a counting label costs
  // its own few pixels, not the whole screen again.
  //
  // The next frame is drawn whatever it holds, and whole (the window was
  // uncovered or its pixels were lost).
  void Invalidate() { invalidated_ = true; }
  // A texture's pixels on the device changed (an upload, a new render target).
  void NoteContentChange() { ++contentChanges_; }
  // Scaled pieces of textures kept between frames (software renderer only).
  PrescaledCopies& prescaledCopies() { return prescaled_; }
  // One camera now, into its target; the previous target is kept.
  void RenderCamera(Camera& camera);

  // Pixels of a rectangle (origin bottom left) of a render texture, or of the
  // default target when `source` is null; rows top first, 0xAARRGGBB.
  // The rectangle is clipped to the target (and rounded to whole pixels) in place.
  bool ReadPixels(RenderTexture* source, Rect& rect, std::vector<uint32_t>& out);

  struct Stats {
    int cameras = 0;
    int renderers = 0;
    int drawCalls = 0;
    int triangles = 0;
    bool skipped = false;  // the same as the frame before: not handed to SDL
    long drawnPixels = 0;  // of the screen drawn: all of it, the changed part only, or none
    SDL_Rect drawnArea{0, 0, 0, 0};  // where (screen pixels, origin top left)
  };
  const Stats& lastFrame() const { return lastFrame_; }

  // What shows where no camera draws: the table's green.
  static inline const Color kDefaultEmptyScreenColor = Color::FromBytes(12, 60, 36);
  static inline Color emptyScreenColor = kDefaultEmptyScreenColor;

  // The device in use, and the way to get one when none is current.
  static RenderDevice* Current() { return current_; }
  static void SetCurrent(RenderDevice* device) { current_ = device; }
  using Provider = std::function<RenderDevice*()>;
  static void SetProvider(Provider provider, const void* owner);
  static void ClearProvider(const void* owner);
  static RenderDevice* Acquire();
  // Whether the device of that id still exists (its SDL textures are still valid).
  static bool IsAlive(uint64_t id);

 private:
  struct Item {
    int layer;
    int order;
    float depth;
    int sequence;
    Renderer* renderer;
  };
  bool RenderFrame(Scene& scene, bool onlyIfChanged);
  // The kept picture of the screen at the output's size; null when the
  // renderer cannot draw into textures.
  SDL_Texture* KeptScreen(glm::ivec2 size);
  void DrawCamera(Camera& camera, SDL_Texture* target, glm::ivec2 targetSize, DrawCommands& out);

  SDL_Renderer* renderer_;
  uint64_t id_;
  PrescaledCopies prescaled_;
  DrawList list_;
  DrawCommands composing_, shown_, onRequest_;
  bool invalidated_ = true;
  SDL_Texture* keptScreen_ = nullptr;
  glm::ivec2 keptSize_{0, 0};
  bool keptValid_ = false;  // the kept picture holds the frame in shown_
  uint64_t contentChanges_ = 0;
  uint64_t contentChangesShown_ = 0;
  std::vector<Item> items_;
  std::vector<Camera*> cameras_;
  Stats frame_{};
  Stats lastFrame_{};
  static inline RenderDevice* current_ = nullptr;
};

}  // namespace engine
