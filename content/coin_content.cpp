#include "content/coin_content.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "content/build_helpers.h"
#include "content/reward_content.h"
#include "content/stage_sprites.h"
#include "engine/app/resources.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "presentation/coin.h"
#include "presentation/coin_spawn.h"
#include "presentation/turn_off_mesh_renderer.h"

namespace content {
namespace {

using engine::Color;

constexpr int kCell = 72;               // pixels of one frame
constexpr float kPixelsPerUnit = 64.0f;  // a coin a little over one unit across
constexpr float kPi = 3.14159265f;

// The throw: a push of 350 to 800 in the force mode gives 0.02 s × push / mass.
// At the middle push (500), thrown straight up, a coin rises about 16 units;
// tilted by up to 25 degrees, on average it rises from a unit below the bottom
// edge of a view 20 units tall to two thirds of its height, and is back out of
// view after about 2 s; the hardest pushes of a long shower fly off the top
// and come back. The spawner scales the throw to the view it finds.
constexpr float kThrowViewHeight = 20.0f;
constexpr float kCoinMass = 0.315f;
constexpr float kGravityScale = 3.2f;
// The spawner's hidden box: coins leave across its width and are retired this
// far beyond the sides of the view.
constexpr float kLaunchWidth = 12.0f;
constexpr int kCoinSortingOrder = 100;  // over the cards, the texts and the boards

// Inside a five-pointed star (one point up) of outer radius 1, in face units.
bool InStar(float u, float v) {
  const float r = std::hypot(u, v);
  const float sector = 2.0f * kPi / 5.0f;
  float phi = std::atan2(u, v);  // 0 straight up
  phi = std::fmod(phi + 2.0f * kPi + sector * 0.5f, sector) - sector * 0.5f;
  const float tip = 1.0f - std::fabs(phi) / (sector * 0.5f);  // 1 at a point, 0 between
  return r < 0.42f + 0.58f * tip * tip;
}

// The coin's face at (u, v), both -1..1 across the face (unsquashed); `light`
// dims the face as it turns away.
Color FaceColor(float u, float v, float light) {
  const float r = std::hypot(u, v);
  Color c;
  if (r > 0.86f) {
    c = Color::FromBytes(250, 206, 88);  // the raised rim
  } else if (r > 0.78f) {
    c = Color::FromBytes(176, 122, 28);  // the groove inside it
  } else if (InStar(u / 0.52f, v / 0.52f)) {
    c = Color::FromBytes(255, 232, 128);
  } else {
    c = Color::FromBytes(232, 172, 48);
  }
  // A sheen from the top left.
  const float sheen = std::clamp(0.25f * (v - u) + 0.9f, 0.7f, 1.15f) * light;
  return {std::min(c.r * sheen, 1.0f), std::min(c.g * sheen, 1.0f), std::min(c.b * sheen, 1.0f), 1.0f};
}

// One frame: the coin turned by `angle` about its upright axis, drawn as its
// visible face over the milled edge between the two faces.
void PaintCoinFrame(engine::Texture& t, int left, float angle) {
  const float radius = kCell * 0.5f - 4.0f;
  const float thickness = 7.0f;
  const float cosA = std::cos(angle), sinA = std::sin(angle);
  const float a = std::max(radius * std::fabs(cosA), 0.6f);  // the face's half width on screen
  const float faceX = 0.5f * thickness * sinA * (cosA >= 0.0f ? 1.0f : -1.0f);
  const float edgeLo = std::min(faceX, -faceX), edgeHi = std::max(faceX, -faceX);
  const float light = 0.72f + 0.28f * std::fabs(cosA);
  constexpr int kSamples = 4;
  for (int py = 0; py < kCell; ++py)
    for (int px = 0; px < kCell; ++px) {
      float r = 0, g = 0, b = 0, cover = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const float x = px + (sx + 0.5f) / kSamples - kCell * 0.5f;
          const float y = py + (sy + 0.5f) / kSamples - kCell * 0.5f;
          if (std::fabs(y) > radius) continue;
          const float halfChord = a * std::sqrt(1.0f - (y / radius) * (y / radius));
          Color c;
          if (std::fabs(x - faceX) <= halfChord) {
            c = FaceColor((x - faceX) / a, y / radius, light);
          } else {
            const float outside = x < edgeLo ? edgeLo - x : (x > edgeHi ? x - edgeHi : 0.0f);
            if (outside > halfChord) continue;
            const float ridge = 0.9f + 0.1f * std::sin(y * 1.3f);
            c = Color{0.78f * ridge, 0.56f * ridge, 0.16f * ridge, 1.0f};
          }
          r += c.r;
          g += c.g;
          b += c.b;
          cover += 1.0f;
        }
      if (cover <= 0.0f) continue;
      t.SetPixel32(left + px, py, engine::Texture::Pack({r / cover, g / cover, b / cover, cover / (kSamples * kSamples)}));
    }
}

// All frames side by side in one texture, so the coins of a shower batch into
// one draw.
engine::SpriteSheet MakeGuiSheet() {
  auto texture = std::make_shared<engine::Texture>(kCell * kCoinFrames, kCell);
  texture->name = "coinsAni";
  engine::SpriteSheet sheet;
  for (int i = 0; i < kCoinFrames; ++i) {
    // Half a step off the quarter turns: no frame shows the coin exactly edge-on,
    // as a bare line.
    PaintCoinFrame(*texture, i * kCell, 2.0f * kPi * (static_cast<float>(i) + 0.5f) / kCoinFrames);
    auto sprite = engine::Sprite::Create(
        texture, {static_cast<float>(i * kCell), 0.0f, static_cast<float>(kCell), static_cast<float>(kCell)},
        {0.5f, 0.5f}, kPixelsPerUnit);
    char name[24];
    std::snprintf(name, sizeof name, "coinsAni%02d", i);
    sprite->name = name;
    sheet.sprites.push_back(sprite);
  }
  texture->Apply();
  AddRewardSprites(sheet);  // the timed reward's value icons share the sheet
  return sheet;
}

engine::GameObject* BuildCoin(engine::Scene& scene, engine::Transform* parent) {
  engine::GameObject* coin = build::Object(scene, parent, "coin");
  auto sheet = engine::Resources::LoadSpriteSheet(kGuiSheet);
  auto* sr = coin->AddComponent<engine::SpriteRenderer>(sheet && !sheet->sprites.empty() ? sheet->sprites[0] : nullptr);
  sr->sortingOrder = kCoinSortingOrder;
  auto* body = coin->AddComponent<engine::Rigidbody2D>();
  body->SetKinematic(true);  // at rest in the pool until thrown
  body->mass = kCoinMass;
  body->gravityScale = kGravityScale;
  coin->AddComponent<brassmoor::Coin>();
  return coin;
}

}  // namespace

void RegisterCoinContent() {
  engine::Resources::RegisterSpriteSheet(kGuiSheet, MakeGuiSheet);
  engine::Resources::RegisterMould(kCoinMould, BuildCoin);
}

void BuildCoinSpawn(engine::Scene& scene) {
  // In front of the table (the stage cameras stand at z -40); placed under the
  // stage camera's view at every orientation.
  engine::GameObject* spawner = build::Object(scene, nullptr, "CoinSpawn", {0.0f, -12.0f, -25.0f});
  auto* area = spawner->AddComponent<engine::SpriteRenderer>(StageSprite("white"));
  area->drawMode = engine::SpriteDrawMode::Sliced;
  area->size = {kLaunchWidth, 0.5f};
  spawner->AddComponent<brassmoor::TurnOffMeshRenderer>();
  auto* spawn = spawner->AddComponent<brassmoor::CoinSpawn>();
  spawn->coinMould = engine::Resources::Load(kCoinMould);
  spawn->throwViewHeight = kThrowViewHeight;
}

}  // namespace content
