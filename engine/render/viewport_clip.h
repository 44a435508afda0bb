#pragma once
// Clipping of screen-space triangles and rectangles to a viewport, before they
// go to SDL: SDL's software copy builds a temporary surface the size of the whole
// unclipped quad, and its triangle rasteriser overflows on huge triangles.
#include <cmath>

#include <glm/glm.hpp>
#include <SDL2/SDL.h>

namespace engine::clip {

SDL_Vertex Lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t);

// A vertex's texture coordinate (kU, kV) or screen position (kX, kY).
enum Axis { kU, kV, kX, kY };
inline float Coord(const SDL_Vertex& v, Axis axis) {
  switch (axis) {
    case kU: return v.tex_coord.x;
    case kV: return v.tex_coord.y;
    case kX: return v.position.x;
    case kY: return v.position.y;
  }
  return 0.0f;
}

// Keeps the part of a polygon where coordinate `axis` is on the `keepAbove` side
// of `limit` (Sutherland-Hodgman, one plane); everything is interpolated along
// the cut edges.
int ClipPolygon(const SDL_Vertex* in, int n, SDL_Vertex* out, Axis axis, float limit, bool keepAbove);

// A triangle cut by the four sides of the viewport and then by up to four texture
// cell lines stays within this many corners (3 + 4 + 4).
constexpr int kMaxPolygon = 16;

// The part of `poly` inside 0..w x 0..h on screen; the result is in `poly`.
int ClipToViewport(SDL_Vertex* poly, int n, float w, float h);

constexpr float kUvSlack = 1e-4f;

bool InUnitRange(const SDL_FPoint& uv);

void ClampUv(SDL_Vertex& v);

// How far (pixels) a rectangle may reach past the viewport and still be handed
// over whole: SDL clips that little itself, at no cost worth a cut.
constexpr float kEdgeSlack = 1.0f;
// How far a triangle may: SDL's triangle rasteriser bounds its work to the
// viewport itself, and cutting would only hand over more, overlapping triangles;
// but it overflows on triangles some 20000 pixels across and draws nothing of them.
constexpr float kGuardBand = 1024.0f;

// Whether all corners lie within the viewport 0..w x 0..h widened by `margin`.
bool WithinViewport(const SDL_Vertex* v, int n, float w, float h, glm::vec2 margin);

// Whether all corners lie beyond one side of the viewport.
bool OutsideViewport(const SDL_Vertex* v, int n, float w, float h);

inline bool SameFloat(float a, float b, float tolerance) { return std::abs(a - b) <= tolerance; }

inline bool SameColor(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The texture coordinate that SDL's rectangle copy reads as texel edge `k`. It
// takes the first corner's texel by truncation and the width as the truncated
// difference to the opposite corner, so each coordinate is nudged a little into
// its texel, away from the first corner (`up` says which way that is); the
// texture's own edges stay exactly 0 and 1, which SDL requires.
float TexelUv(int k, int texels, bool up);

// One piece of a clipped rectangle along one axis: whole pixels from..to and the
// texture coordinates at those ends.
struct Span {
  float from, to;
  float uvFrom, uvTo;
};

// Cuts the rectangle's extent p0..p1 (texture coordinate t0 at p0, t1 at p1, in
// texels) to the viewport's 0..limit. SDL's rectangle copy reads whole texels
// only, so the visible part is split where it crosses texel edges: a part texel
// at either end (drawn from that one texel) and the whole texels between, each
// placed at whole pixels so the pieces meet without gaps. With point filtering
// this is exactly the unclipped picture; with bilinear filtering the pieces do
// not blend into each other, which shows only within a texel or so of the
// viewport's edge when a texel spans many pixels. No texture (`texels` 0): one
// span, the clamped extent.
int SplitAxis(float p0, float p1, float t0, float t1, float limit, int texels, Span out[3]);

}  // namespace engine::clip
