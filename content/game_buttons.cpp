/*
 * Paints the wheel's two tile sheets in memory and hands them out as named sprites. PlanSheet
 * sizes one texture for the whole sheet and returns a list of closures, one per game and a last
 * one for the frame. Each closure paints its own rectangle and appends its sprite to the sheet.
 * All of them share the texture, and only the frame's closure calls Apply, so the list has to run
 * to its end and in order. Rectangles count y upwards: row 0 lies at the top of the picture and
 * the frame at the bottom.
 */
#include "content/game_buttons.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/raw_data.h"
#include "content/paint.h"
#include "content/stage_layout.h"
#include "engine/app/resources.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace content {
namespace {

using engine::Color;
using engine::FontStyle;
using engine::Rect;

const Color kDarkInk = Color::FromBytes(18, 32, 24);
const Color kGold = Color::FromBytes(255, 207, 72);

// Splits at white space; runs of blanks give no empty words, and an empty name gives an empty
// list.
std::vector<std::string> Words(const std::string& name) {
  std::istringstream in(name);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The tile's body: the game's colour with a soft top light, a darker rim and a
// fine inner highlight.
void PaintBody(engine::Texture& t, const Rect& r, float radius, const Color& colour) {
  paint::FillRoundedBox(t, r, radius, paint::Shade(colour, 1.22f), paint::Shade(colour, 0.8f));
  paint::StrokeRoundedBox(t, r, radius, 3.0f, paint::Shade(colour, 0.5f));
  // Inset and radius both shrink by 4, so the highlight's corners stay parallel to the rim's.
  const Rect inner{r.x + 4.0f, r.y + 4.0f, r.width - 8.0f, r.height - 8.0f};
  paint::StrokeRoundedBox(t, inner, radius - 4.0f, 1.5f, {1.0f, 1.0f, 1.0f, 0.35f});
}

// Ink that reads on the colour: dark on light colours, white on dark ones,
// with a faint shadow of the other kind underneath.
// White ink gets a dark drop shadow; dark ink is crisp enough on its own.
void InkFor(const Color& colour, Color& ink, Color& shadow) {
  // A luminance of exactly 0.5 counts as dark and gets white ink.
  const bool light = paint::Luminance(colour) > 0.5f;
  ink = light ? kDarkInk : Color::White();
  // The clear colour's zero alpha is what tells Label to draw no shadow.
  shadow = light ? Color::Clear() : Color{0.0f, 0.0f, 0.0f, 0.5f};
}

// The shadow goes down first, a little right and below, so that the ink covers it where they
// overlap.
void Label(engine::Texture& t, const std::string& text, float cx, float cy, int size, const Color& ink,
           const Color& shadow) {
  if (shadow.a > 0.0f) paint::DrawTextCentered(t, text, cx + 1.5f, cy - 2.5f, size, FontStyle::Bold, shadow);
  paint::DrawTextCentered(t, text, cx, cy, size, FontStyle::Bold, ink);
}

void PaintWideTile(engine::Texture& t, const Rect& r, const std::string& name, const Color& colour) {
  PaintBody(t, r, r.height * 0.18f, colour);
  Color ink, shadow;
  InkFor(colour, ink, shadow);
  // Room kept free at each end for a suit sign, in proportion to the height. A tile of 600 x 100
  // keeps 90 per side, leaves 420 for the name and centres the signs 49.5 from the edges.
  const float suitSpace = r.height * 0.9f;
  const int size = paint::FitTextSize(name, r.width - 2.0f * suitSpace, 56, FontStyle::Bold);
  const float cy = r.y + r.height * 0.5f;
  Label(t, name, r.x + r.width * 0.5f, cy, size, ink, shadow);
  const Color suit{ink.r, ink.g, ink.b, 0.45f};
  paint::DrawTextCentered(t, "\u2660", r.x + suitSpace * 0.55f, cy, 44, FontStyle::Normal, suit);
  paint::DrawTextCentered(t, "\u2666", r.x + r.width - suitSpace * 0.55f, cy, 44, FontStyle::Normal, suit);
}

void PaintTallTile(engine::Texture& t, const Rect& r, const std::string& name, const Color& colour) {
  PaintBody(t, r, r.width * 0.12f, colour);
  Color ink, shadow;
  InkFor(colour, ink, shadow);
  const std::vector<std::string> words = Words(name);
  int size = 44;
  // The widest word decides: the smallest fitted size is used for all lines, so the name reads as
  // one block. The 30 pixels are the side margins together.
  for (const std::string& w : words) size = std::min(size, paint::FitTextSize(w, r.width - 30.0f, 44, FontStyle::Bold));
  const float lineStep = static_cast<float>(size) * 1.25f;
  const float cx = r.x + r.width * 0.5f;
  // Centres the block of lines on the tile: three words at size 40 step by 50 and stand at +50, 0
  // and -50 from the middle. The count becomes a float before the subtraction, so an empty list
  // cannot wrap round.
  const float top = r.y + r.height * 0.5f + lineStep * (static_cast<float>(words.size()) - 1.0f) * 0.5f;
  for (size_t i = 0; i < words.size(); ++i)
    Label(t, words[i], cx, top - lineStep * static_cast<float>(i), size, ink, shadow);
  const Color suit{ink.r, ink.g, ink.b, 0.45f};
  paint::DrawTextCentered(t, "\u2660", cx, r.y + r.height - r.width * 0.3f, 44, FontStyle::Normal, suit);
  paint::DrawTextCentered(t, "\u2666", cx, r.y + r.width * 0.3f, 44, FontStyle::Normal, suit);
}

// `r` is the tile's size plus `pad` on each side. With a pad of 20 the ring starts 9 inside `r`,
// reaches 11 beyond the tile and leaves the 9 outside it for the glow. The ring is filled, not
// hollow, so it reads as a border only with the tile drawn in front of it.
void PaintFrame(engine::Texture& t, const Rect& r, float tileRadius, float pad) {
  const Rect ring{r.x + pad * 0.45f, r.y + pad * 0.45f, r.width - pad * 0.9f, r.height - pad * 0.9f};
  paint::GlowRoundedBox(t, ring, tileRadius + pad * 0.5f, pad * 0.5f, {kGold.r, kGold.g, kGold.b, 0.75f});
  paint::FillRoundedBox(t, ring, tileRadius + pad * 0.5f, paint::Shade(kGold, 1.15f), paint::Shade(kGold, 0.8f));
}

// The sheet in pieces, one tile each and the frame last: the tiles share one
// picture, made by the plan.
std::vector<engine::Resources::SheetPiece> PlanSheet(bool portrait) {
  const float ppu = layout::kPixelsPerUnit;
  const int tileW = static_cast<int>(std::lround((portrait ? layout::kPortraitTileWidth : layout::kLandscapeTileWidth) * ppu));
  const int tileH = static_cast<int>(std::lround((portrait ? layout::kPortraitTileHeight : layout::kLandscapeTileHeight) * ppu));
  const int pad = static_cast<int>(std::lround(layout::kFramePad * ppu));
  const std::vector<std::string> games = brassmoor::RawData::GetGameNameList();

  // Shelves: portrait tiles one per row, landscape tiles four per row; the
  // frame goes on a row of its own. One pixel of air around every sprite.
  const int perRow = portrait ? 1 : 4;
  // Rounds up so that a part-filled last row counts: 9 games at 4 per row give (9 + 3) / 4 = 3
  // rows.
  const int rows = (static_cast<int>(games.size()) + perRow - 1) / perRow;
  // The frame is wider than a single tile, so in portrait its row sets the width.
  const int width = std::max(perRow * (tileW + 2), tileW + 2 * pad + 2);
  const int height = rows * (tileH + 2) + tileH + 2 * pad + 2;
  auto texture = std::make_shared<engine::Texture>(width, height);
  texture->name = portrait ? "gameButtonsPortrait" : "gameButtonsLandscape";

  std::vector<engine::Resources::SheetPiece> pieces;
  for (size_t i = 0; i < games.size(); ++i) {
    const int col = static_cast<int>(i) % perRow, row = static_cast<int>(i) / perRow;
    // For 5 portrait tiles 100 high and a pad of 10 the sheet is 632 high: the first tile spans
    // 531 to 631, the last 123 to 223, and the frame below them 1 to 121.
    const Rect r{static_cast<float>(1 + col * (tileW + 2)), static_cast<float>(height - (row + 1) * (tileH + 2) + 1),
                 static_cast<float>(tileW), static_cast<float>(tileH)};
    // The closure runs after this function has returned, so it holds copies: the shared pointer
    // keeps the texture alive, and the name is copied out of the local list.
    pieces.push_back([texture, r, game = games[i], portrait, ppu](engine::SpriteSheet& sheet) {
      const Color colour = brassmoor::RawData::GetColor(game);
      if (portrait)
        PaintWideTile(*texture, r, game, colour);
      else
        PaintTallTile(*texture, r, game, colour);
      auto sprite = engine::Sprite::Create(texture, r, {0.5f, 0.5f}, ppu);
      sprite->name = game;
      sheet.sprites.push_back(std::move(sprite));
    });
  }
  // Must match the radius that PaintWideTile and PaintTallTile give their bodies, or the frame's
  // corners part from the tile's.
  const float radius = portrait ? tileH * 0.18f : tileW * 0.12f;
  const Rect frame{1.0f, 1.0f, static_cast<float>(tileW + 2 * pad), static_cast<float>(tileH + 2 * pad)};
  pieces.push_back([texture, frame, radius, pad, ppu](engine::SpriteSheet& sheet) {
    PaintFrame(*texture, frame, radius, static_cast<float>(pad));
    auto frameSprite = engine::Sprite::Create(texture, frame, {0.5f, 0.5f}, ppu);
    frameSprite->name = "selectFrame";
    sheet.sprites.push_back(std::move(frameSprite));
    texture->Apply();
  });
  return pieces;
}

}  // namespace

void RegisterGameButtons() {
  // The game list is read inside PlanSheet, when the sheet is planned, so each sheet holds the
  // games known at that moment.
  engine::Resources::RegisterSpriteSheetPieces("SpriteSheets/gameButtonsPortrait", [] { return PlanSheet(true); });
  engine::Resources::RegisterSpriteSheetPieces("SpriteSheets/gameButtonsLandscape", [] { return PlanSheet(false); });
}

}  // namespace content
