#include "content/paytable_content.h"

#include <memory>
#include <string>

#include "catalogue/pay_table_field.h"
#include "catalogue/paytable_multi.h"
#include "catalogue/paytable_single.h"
#include "content/booster_content.h"
#include "content/build_helpers.h"
#include "content/layers.h"
#include "content/paytable_sprites.h"
#include "content/stage_builder.h"
#include "engine/app/resources.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/scene.h"

namespace content {
namespace {

using engine::Color;
using engine::TextAnchor;

const Color kGold = Color::FromBytes(240, 200, 90);

// The one-hand board's width by orientation (portrait: the GUI camera's view
// × 1.95 / 2 at the authored aspect; landscape: twice the small marker's x).
constexpr float kPortraitBoardWidth = 14.6f;
constexpr float kLandscapeBoardWidth = 16.0f;
// A cell of the many-hands table at full width (landscape) and its height.
constexpr float kCellWidth = 5.0f;
constexpr float kCellBase = kCellWidth / 1.44f;  // the measuring box before its 1.44 × f
constexpr float kCellHeight = 0.9f;
constexpr float kNameEm = 0.36f;
constexpr float kPayEm = 0.33f;  // six-digit pays (x100) still fit their column

int PaytableLayer() {
  static const int layer = engine::LayerMask::Define("paytable");
  return layer;
}


engine::MeshRenderer* Quad(engine::Scene& scene, engine::Transform* parent, const std::string& name, glm::vec3 position,
                           int order) {
  engine::GameObject* go = build::Object(scene, parent, name, position);
  go->AddComponent<engine::MeshFilter>(std::make_shared<engine::Mesh>(engine::Mesh::Quad(1.0f, 1.0f)));
  auto* r = go->AddComponent<engine::MeshRenderer>();
  r->sortingOrder = order;
  return r;
}

float BoardWidth(bool portrait) { return portrait ? kPortraitBoardWidth : kLandscapeBoardWidth; }

// Where a board's columns stand: the names from the left, five pay columns after them.
struct Columns {
  float nameX, payStart, payWidth;
};
Columns ColumnsFor(bool portrait) {
  const float w = BoardWidth(portrait);
  const float payStart = -w / 2.0f + w * 0.34f;
  return {-w / 2.0f + 0.55f, payStart, (w / 2.0f - 0.2f - payStart) / 5.0f};
}

// One line: the name and the five pays, "txt_0" to "txt_5"; the 4-coin text
// carries the mark where the selector's dots stand beside a pay.
engine::GameObject* BuildLine(engine::Scene& scene, engine::Transform* parent, bool portrait) {
  engine::GameObject* line = build::Object(scene, parent, "line");
  const Columns c = ColumnsFor(portrait);
  build::Text(scene, &line->transform(), "txt_0", "", {c.nameX, 0.0f, 0.0f}, kNameEm, Color::White(),
              TextAnchor::MiddleLeft, true, false, 5);
  for (int k = 1; k <= 5; ++k) {
    const float x = c.payStart + (static_cast<float>(k) - 0.5f) * c.payWidth;
    engine::TextMesh* t = build::Text(scene, &line->transform(), "txt_" + std::to_string(k), "", {x, 0.0f, 0.0f},
                                      kPayEm, Color::White(), TextAnchor::MiddleCenter, true, false, 5);
    if (k == 4) build::Object(scene, &t->transform(), "selectorMark", {-c.payWidth / 2.0f + 0.07f, 0.0f, 0.0f});
  }
  return line;
}

engine::GameObject* BuildDot(engine::Scene& scene, engine::Transform* parent) {
  engine::SpriteRenderer* dot = build::Sprite(scene, parent, "dot", PaytableSprite("dot"), glm::vec3(0.0f),
                                              Color::White(), 4);
  dot->transform().localScale = glm::vec3(0.18f);
  return &dot->gameObject();
}

// A cell of the many-hands table. Its origin is its lower edge, so a column of
// cells fills its height from the top slot down. The faces are drawn for the
// left column; the right column mirrors them, the texts stay centred.
engine::GameObject* BuildField(engine::Scene& scene, engine::Transform* parent) {
  engine::GameObject* cell = build::Object(scene, parent, "field");
  engine::Transform* c = &cell->transform();
  const float mid = kCellHeight / 2.0f;
  const Color white = Color::White();
  SlicedSprite(scene, c, "sizeRef", "roundBox", {kCellBase, kCellHeight - 0.06f}, {0.0f, mid, 0.0f}, white, 0);

  engine::GameObject* def = build::Object(scene, c, "default", {0.0f, 0.0f, 0.0f});
  engine::Transform* d = &def->transform();
  SlicedSprite(scene, d, "typeBg", "roundBox", {kCellWidth, kCellHeight - 0.06f}, {0.0f, mid, 0.02f}, white, 20);
  SlicedSprite(scene, d, "typeBalken", "roundBox", {0.16f, kCellHeight - 0.2f}, {-kCellWidth / 2.0f + 0.16f, mid, 0.01f},
         white, 21);
  engine::SpriteRenderer* gradient =
      build::Sprite(scene, d, "typeGradient", PaytableSprite("shine"), {0.0f, kCellHeight * 0.72f, 0.01f}, white, 22);
  gradient->drawMode = engine::SpriteDrawMode::Sliced;
  gradient->size = {kCellWidth - 0.3f, kCellHeight * 0.4f};
  engine::SpriteRenderer* numberBg = SlicedSprite(scene, d, "numberBg", "roundBox", {kCellWidth - 0.5f, 0.38f},
                                            {0.12f, 0.25f, 0.01f}, white, 21);
  SlicedSprite(scene, &numberBg->transform(), "numberGradient", "roundBox", {kCellWidth - 0.7f, 0.1f}, {0.0f, 0.1f, -0.01f},
         white, 22);

  engine::GameObject* win = build::Object(scene, c, "win", {0.0f, 0.0f, 0.0f});
  engine::Transform* w = &win->transform();
  SlicedSprite(scene, w, "typeBg", "roundBox", {kCellWidth, kCellHeight - 0.06f}, {0.0f, mid, 0.02f}, white, 20);
  engine::SpriteRenderer* winNumber = SlicedSprite(scene, w, "numberBg", "roundBox", {kCellWidth - 0.5f, 0.38f},
                                             {0.12f, 0.25f, 0.01f}, white, 21);
  SlicedSprite(scene, &winNumber->transform(), "numberGradient", "roundBox", {kCellWidth - 0.7f, 0.1f},
         {0.0f, 0.1f, -0.01f}, white, 22);
  // The hit count stands at the edge of the pay's row, where the short pay
  // leaves room, so it never covers the end of a long win name.
  engine::SpriteRenderer* counter = SlicedSprite(scene, w, "counterBg", "roundBox", {0.62f, 0.36f},
                                           {-kCellWidth / 2.0f + 0.5f, 0.25f, -0.05f}, white, 26);
  // The cell's texts are rich-text meshes: their line spacing is added in hundredths of an em.
  build::Text(scene, &counter->transform(), "counterTxt", "", {0.0f, 0.0f, -0.01f}, 0.26f, white,
              TextAnchor::MiddleCenter, true, true, 27);
  // A dark ring makes the badge stand off the face of the same colour.
  SlicedSprite(scene, &counter->transform(), "counterRing", "roundFrame", {0.62f, 0.36f}, {0.0f, 0.0f, -0.005f},
         Color{0.0f, 0.0f, 0.0f, 0.5f}, 26);

  build::Text(scene, c, "typeTxt", "", {0.0f, kCellHeight * 0.7f, -0.1f}, 0.31f, white, TextAnchor::MiddleCenter,
              true, true, 25);
  build::Text(scene, c, "numberTxt", "", {0.12f, 0.25f, -0.1f}, 0.34f, white, TextAnchor::MiddleCenter, true, true,
              25);
  SlicedSprite(scene, c, "disableBg", "roundBox", {kCellBase, kCellHeight - 0.06f}, {0.0f, mid, -0.2f}, white, 28);
  cell->AddComponent<brassmoor::PayTableField>();
  return cell;
}

void BuildSingle(engine::Scene& scene, engine::Transform* table, const StageLayout& l) {
  engine::GameObject* view = build::Object(scene, table, "paytableSingle", {0.0f, 0.0f, 2.0f});
  engine::GameObject* box = build::Object(scene, &view->transform(), "container");
  engine::Transform* b = &box->transform();
  engine::MeshRenderer* board = Quad(scene, b, "paytableBoard", glm::vec3(0.0f), -20);
  board->material().color = Color::White();

  // The grid's area: far to the side and on a layer only its own camera sees.
  engine::GameObject* area = build::Object(scene, b, "ptRTContainer", {400.0f, 0.0f, 0.0f});
  area->layer = PaytableLayer();
  engine::Transform* a = &area->transform();
  engine::GameObject* camObject = build::Object(scene, a, "Camera_Paytable", {0.0f, 0.0f, -20.0f});
  auto* cam = camObject->AddComponent<engine::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 2.5f;
  cam->nearClipPlane = 0.3f;
  cam->farClipPlane = 60.0f;
  cam->cullingMask = Bit(PaytableLayer());
  cam->backgroundColor = Color::FromBytes(6, 24, 15);
  // Never the screen: the board's Init gives it its real size.
  cam->targetTexture = std::make_shared<engine::RenderTexture>(1, 1);
  cam->SetEnabled(false);  // the board asks it to draw when it changed
  engine::MeshRenderer* bg = Quad(scene, a, "background", {0.0f, 0.0f, 1.0f}, -10);
  bg->material().SetTexture("_MainTex", PaytableLineTexture());
  // The frame is drawn into the picture with the lines, so the table's frames do not pay for it.
  SlicedSprite(scene, a, "paytableFrame", "roundFrame", {10.0f, 5.0f}, {0.0f, 0.0f, 0.9f},
         Color{kGold.r, kGold.g, kGold.b, 0.7f}, -9);

  const Columns c = ColumnsFor(l.portrait);
  engine::GameObject* lines = build::Object(scene, a, "lineContainer");
  engine::Transform* lc = &lines->transform();
  engine::GameObject* winLine = build::Object(scene, lc, "winLine");
  const float w = BoardWidth(l.portrait);
  SlicedSprite(scene, &winLine->transform(), "lineBg", "roundBox", {w - 0.16f, 0.4f}, {0.0f, 0.0f, 0.2f}, Color::White(), 0);
  engine::GameObject* field = build::Object(scene, &winLine->transform(), "winField");
  SlicedSprite(scene, &field->transform(), "winFieldBox", "roundBox", {c.payWidth - 0.08f, 0.36f}, {0.0f, 0.0f, 0.1f},
         Color::White(), 1);
  SlicedSprite(scene, &winLine->transform(), "handWinBg", "roundBox", {c.payStart - c.nameX + 0.25f, 0.36f},
         {(c.nameX + c.payStart) / 2.0f - 0.2f, 0.0f, 0.1f}, Color::White(), 1);
  BuildLine(scene, lc, l.portrait)->name = "line_0";

  engine::GameObject* hands = build::Object(scene, a, "handColors");
  BuildDot(scene, &hands->transform())->transform().localPosition = {-0.28f, 0.0f, 0.0f};  // before the name
  engine::GameObject* selector = build::Object(scene, a, "selector");
  BuildDot(scene, &selector->transform());
  // A soft band down the chosen coin column; the camera crops it to the board.
  SlicedSprite(scene, &selector->transform(), "selectorBand", "roundBox", {c.payWidth - 0.06f, 40.0f}, {0.0f, 0.0f, 0.5f},
         Color{1, 1, 1, 0.08f}, -5);

  auto* single = view->AddComponent<brassmoor::PaytableSingle>();
  single->lineMould = engine::Resources::Load(l.portrait ? "Moulds/paytableLinePortrait" : "Moulds/paytableLineLandscape");
  single->handDotMould = engine::Resources::Load("Moulds/paytableDot");
  single->selDotMould = single->handDotMould;
}

void BuildMulti(engine::Scene& scene, engine::Transform* table, const StageLayout& l) {
  engine::GameObject* view = build::Object(scene, table, "paytableMulti", {0.0f, 0.0f, 2.0f});
  engine::Transform* v = &view->transform();
  const float cellWidth = kCellWidth * brassmoor::PaytableMulti::FieldScale(l.portrait);
  const float sideX = l.viewWidth / 2.0f - 0.25f - cellWidth * 0.55f;
  engine::SpriteRenderer* boardLeft =
      SlicedSprite(scene, v, "boardLeft", "roundBox", {cellWidth, 6.0f}, {-sideX, 0.0f, 0.5f}, Color::White(), -22);
  engine::SpriteRenderer* boardRight =
      SlicedSprite(scene, v, "boardRight", "roundBox", {cellWidth, 6.0f}, {sideX, 0.0f, 0.5f}, Color::White(), -22);
  engine::GameObject* box = build::Object(scene, v, "container");
  engine::GameObject* left = build::Object(scene, &box->transform(), "left", {-sideX, 0.0f, 0.0f});
  engine::GameObject* right = build::Object(scene, &box->transform(), "right", {sideX, 0.0f, 0.0f});
  auto* multi = view->AddComponent<brassmoor::PaytableMulti>();
  multi->leftSide = left;
  multi->rightSide = right;
  multi->fieldMould = engine::Resources::Load("Moulds/paytableField");
  // Hidden until the bet asks for two hands or more.
  for (engine::GameObject* part : {box, &boardLeft->gameObject(), &boardRight->gameObject()}) part->SetActive(false);
}

}  // namespace

void RegisterPaytableMoulds() {
  engine::Resources::RegisterMould("Moulds/paytableLinePortrait", [](engine::Scene& scene, engine::Transform* parent) {
    return BuildLine(scene, parent, true);
  });
  engine::Resources::RegisterMould("Moulds/paytableLineLandscape", [](engine::Scene& scene, engine::Transform* parent) {
    return BuildLine(scene, parent, false);
  });
  engine::Resources::RegisterMould("Moulds/paytableDot", BuildDot);
  engine::Resources::RegisterMould("Moulds/paytableField", BuildField);
}

void BuildPaytables(engine::Scene& scene, engine::Transform* table, const StageLayout& l, engine::Camera* gui) {
  if (gui) gui->cullingMask &= ~Bit(PaytableLayer());
  BuildSingle(scene, table, l);
  BuildMulti(scene, table, l);
}

void BuildBetToggles(engine::Scene& scene, engine::Transform* table, const StageLayout& l) {
  // Left and right of the game's logo, clear of the table's button rows.
  const float y = l.logoPos.y;
  const float side = l.portrait ? 5.2f : 4.45f;
  BuildBoosterButton(scene, table, {l.logoPos.x - side, y, -16.0f})->transform().localScale = glm::vec3(0.77f);
  BuildCoinMultiplier(scene, table, {l.logoPos.x + side, y, -16.0f}, 2.1f)->transform().localScale =
      glm::vec3(l.portrait ? 0.6f : 0.5f);
}

}  // namespace content
