/*
 * Draws the full pay table, names and five pay columns, with a camera of its own into a texture
 * that the board shows. Setup binds the scene objects and clones the missing ones, then Init sizes
 * the board and texture, PlaceLines spaces the lines and Fill writes the texts. Methods that
 * change the picture only raise redraw_, and LateUpdate renders once for however many changes a
 * frame brought. The selected column and the win on show are remembered, because a resize runs
 * Init again and has to put both back afterwards.
 */
#include "catalogue/paytable_single.h"

#include <algorithm>
#include <cmath>

#include "catalogue/paytable_manager.h"
#include "catalogue/raw_data.h"
#include "catalogue/table_anchors.h"
#include "core/data.h"
#include "core/game.h"
#include "core/helpers.h"
#include "engine/app/log.h"
#include "engine/app/resources.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/text/text_mesh.h"
#include "presentation/screen_orientation_manager.h"

namespace brassmoor {

namespace {

using engine::Color;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Lets a failed name search pass through as null, so lookups can be chained without a test at each
// step.
engine::GameObject* Found(engine::Transform* t) { return t ? &t->gameObject() : nullptr; }

engine::Transform* FirstChild(engine::GameObject* go) {
  return go && !go->transform().children().empty() ? go->transform().children().front() : nullptr;
}

Color WithAlpha(Color c, float a) {
  c.a = a;
  return c;
}

Color Hsv(const Color& c, float s, float v) {
  float h = 0.0f, cs = 0.0f, cv = 0.0f;
  Color::RGBToHSV(c, h, cs, cv);
  return Color::HSVToRGB(h, s, v);
}

}  // namespace

// ------------------------------------------------------------------ set-up

void PaytableSingle::Setup() {
  // The order matters: SetupVariables sizes the lists, SetupLines fills the lines in which
  // SetupTextGrid looks for texts, and SetupDefaultSize reads the scale of a text found there.
  if (setupDone) return;
  SetupVariables();
  SetupLines();
  SetupTextGrid();
  SetupHands();
  SetupDefaultSize();
  setupDone = true;
}

void PaytableSingle::SetupVariables() {
  const int n = RawData::GetHighestWinNameCount();
  engine::Transform* box = container ? &container->transform() : &transform();
  engine::Transform* sub = Helpers::GetTransformByName(box, "ptRTContainer", true, false);
  subContainer = Found(sub);
  pt = Found(Helpers::GetTransformByName(box, "paytableBoard", true, false));
  engine::Transform* lines = sub ? Helpers::GetTransformByName(sub, "lineContainer", true, false) : nullptr;
  lineContainer = Found(lines);
  tableBg = Found(sub ? Helpers::GetTransformByName(sub, "background", true, false) : nullptr);
  if (engine::Transform* cam = sub ? Helpers::GetTransformByName(sub, "Camera_Paytable", true, false) : nullptr)
    rtCam = cam->gameObject().GetComponent<engine::Camera>();
  handColors = Found(sub ? Helpers::GetTransformByName(sub, "handColors", true, true) : nullptr);
  selector = Found(sub ? Helpers::GetTransformByName(sub, "selector", true, true) : nullptr);
  winLine = Found(lines ? Helpers::GetTransformByName(lines, "winLine", true, false) : nullptr);
  if (engine::GameObject* w = winLine.get()) w->SetActive(false);
  // The three lists get the same length even when parts are missing. PlaceLines and
  // SetBackgroundColor rely on this when they use one index for several of them.
  lineList.assign(static_cast<size_t>(n), {});
  handColorList.assign(static_cast<size_t>(n), {});
  selectorColorList.assign(static_cast<size_t>(n), {});
  for (auto& row : txtGrid) row.clear();
  if (!subContainer || !pt || !lineContainer || !rtCam)
    engine::Log::Warning(name() + " PaytableSingle... the board's parts are incomplete");
}

void PaytableSingle::SetupLines() {
  engine::GameObject* lines = lineContainer.get();
  if (!lines) return;
  for (size_t i = 0; i < lineList.size(); ++i) {
    const std::string lineName = "line_" + std::to_string(i);
    engine::GameObject* line = Found(Helpers::GetTransformByName(&lines->transform(), lineName, true, false));
    if (!line && i > 0 && lineMould) {
      line = engine::Resources::Instantiate(lineMould, &lines->transform());
      if (line) line->name = lineName;
    }
    lineList[i] = line;
  }
}

void PaytableSingle::SetupTextGrid() {
  const size_t n = lineList.size();
  for (size_t i = 0; i < n; ++i) {
    engine::GameObject* line = lineList[i].get();
    if (!line) continue;
    for (engine::Transform* child : line->transform().children()) {
      const std::string& childName = child->name();
      const size_t underscore = childName.find('_');
      if (underscore == std::string::npos || underscore + 1 >= childName.size()) continue;
      const int k = childName[underscore + 1] - '0';
      if (k < 0 || k > 5) continue;
      std::vector<engine::Ref<engine::TextMesh>>& row = txtGrid[static_cast<size_t>(k)];
      if (row.empty()) row.resize(n);
      row[i] = child->gameObject().GetComponent<engine::TextMesh>();
      child->gameObject().name = "txt_" + std::to_string(k) + "/" + std::to_string(i);
    }
  }
}

void PaytableSingle::SetupHands() {
  engine::Transform* firstHand = FirstChild(handColors.get());
  engine::Transform* firstSel = FirstChild(selector.get());
  if (!firstHand || !firstSel) return;
  // The scales are kept from before any layout, so PlaceLines can compute each new size from them
  // and repeated layouts do not add up.
  handDotStartScale = firstHand->localScale.x;
  selDotStartScale = firstSel->localScale.x;
  for (size_t i = 0; i < handColorList.size(); ++i) {
    engine::GameObject* hand = &firstHand->gameObject();
    engine::GameObject* sel = &firstSel->gameObject();
    // The scene's own dots serve win 0. The copies start at the same place, and PlaceLines later
    // moves each one to the height of its line.
    if (i > 0) {
      hand = handDotMould ? engine::Resources::Instantiate(handDotMould, &handColors->transform()) : nullptr;
      sel = selDotMould ? engine::Resources::Instantiate(selDotMould, &selector->transform()) : nullptr;
      if (hand) hand->transform().SetPosition(firstHand->position());
      if (sel) sel->transform().SetPosition(firstSel->position());
    }
    if (hand) {
      hand->name = "handDot_" + std::to_string(i);
      handColorList[i] = hand->GetComponent<engine::SpriteRenderer>();
    }
    if (sel) {
      sel->name = "selDot_" + std::to_string(i);
      selectorColorList[i] = sel->GetComponent<engine::SpriteRenderer>();
    }
  }
}

void PaytableSingle::SetupDefaultSize() {
  if (engine::GameObject* lines = lineContainer.get(); lines && TableAnchors::IsPortrait()) {
    const engine::Camera* gui = TableAnchors::GuiCamera();
    const float ortho = gui ? gui->orthographicSize : 0.0f;
    // Orthographic size times aspect is half the visible width. A half width of 4 gives 4 /
    // 6.311112 * 1.325, about 0.84, and from about 4.76 upwards the lines keep their full width.
    lines->transform().localScale = {Clamp01(ortho * TableAnchors::ClampedAspect() / 6.311112f * 1.325f), 1.0f, 1.0f};
  }
  if (engine::TextMesh* first = Cell(1, 0)) fieldNumberDefaultScale = first->transform().localScale.x;
}

// Row means the catalogue column, 0 for names and 1 to 5 for pays, while column means the win:
// Cell(4, 0) is the fourth pay of the first win. Null is returned for anything out of range or not
// found in the scene.
engine::TextMesh* PaytableSingle::Cell(int row, int column) const {
  if (row < 0 || row > 5 || column < 0) return nullptr;
  const auto& cells = txtGrid[static_cast<size_t>(row)];
  return static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)].get() : nullptr;
}

Color PaytableSingle::WinColor(int column) const {
  const PaytableManager* manager = PaytableManager::instance.get();
  if (!manager || !manager->rawData) return Color::Black();
  return manager->rawData->GetWinColor(manager->GetWinNameByColumn(column));
}

// ------------------------------------------------------------------ layout

void PaytableSingle::LateUpdate() {
  engine::Camera* cam = rtCam.get();
  const engine::GameObject* box = container.get();
  // The request is cleared only once a picture can really be drawn, so a change made while the
  // board is hidden waits until it is shown again.
  if (!redraw_ || !cam || !cam->targetTexture || (box && !box->activeInHierarchy())) return;
  redraw_ = false;
  cam->Render();
  if (pendingTarget_ && cam->targetTexture == pendingTarget_) {
    // The new texture holds the current values now: the board takes it, and
    // the old one is let go.
    const std::shared_ptr<engine::RenderTexture> old = picture_ ? picture_->renderSource() : nullptr;
    picture_ = engine::Texture::Of(pendingTarget_);
    pendingTarget_.reset();
    if (engine::GameObject* board = pt.get())
      if (auto* r = board->GetComponent<engine::MeshRenderer>()) r->material().SetTexture("_MainTex", picture_);
    if (old && old != cam->targetTexture) old->Release();
  }
}

void PaytableSingle::SetOn(bool visible, int activeRowIndex) {
  redraw_ = true;
  PayTable::SetOn(visible, activeRowIndex);
}

void PaytableSingle::OnSizeChanged() {
  Setup();
  SetupDefaultSize();
  // Without a game name Init keeps the present name and table colour and renews only the layout
  // and the texts.
  Init(std::nullopt);
  if (!gameName || columns == 0) return;
  // Init leaves the catalogue's bare pays in idle colours; the player goes on
  // seeing what was shown before: the pays at the current booster and
  // multiplier, the chosen coin column and the win on show.
  const int row = activeRow, winColumn = shownWinColumn_, winRow = shownWinRow_;
  // The order counts: Fill has just written the bare pays, SelectRow paints the colours for no
  // win, and ShowWin must come last or its highlight would be painted over. Passing the same row
  // twice makes SelectRow recolour all six.
  UpdatePayTableNumbers(row, row);
  SelectRow(row, row);
  if (winColumn >= 0) ShowWin(winColumn, winRow);
}

// Even an empty string counts as a given game here; only std::nullopt means that the game stays
// the same.
void PaytableSingle::Init(const std::string& game) { Init(std::optional<std::string>(game)); }

PaytableSingle::BoardSize PaytableSingle::ComputeBoardSize(bool portrait, float aspect, float orthoSize,
                                                           float paytableMarkerX, float ySpace, int columns,
                                                           int maxRows) {
  const float minA = portrait ? 0.45f : 1.333333f;
  const float maxA = portrait ? 0.75f : 1.777778f;
  const float a = std::clamp(aspect, minA, maxA);
  // 0 at the squarest aspect allowed and 1 at the limit of the range, 16:9 in landscape. At 1 the
  // height loses nothing, whatever the number of wins.
  const float aFactor = Clamp01((a - minA) / (maxA - minA));
  BoardSize size;
  // The whole visible width would be a * orthoSize * 2, so portrait keeps 97.5 percent of it. In
  // landscape the marker gives the right edge of a board centred on x = 0.
  size.w = portrait ? a * orthoSize * 1.95f : std::abs(paytableMarkerX) * 2.0f;
  // A catalogue whose largest table has 9 wins or fewer loses nothing.
  const float rFactor = maxRows > 9 ? 1.0f - static_cast<float>(columns - 9) / static_cast<float>(maxRows - 9) : 0.0f;
  // Short tables give up height on squarer screens. At 4:3 with 10 wins out of a largest 13,
  // rFactor is 0.75 and the board loses 0.5625; with all 13 it loses nothing. Below 9 wins the
  // factor passes 1, so 7 wins lose 1.125.
  size.h = ySpace - (1.0f - aFactor) * 0.75f * rFactor;
  return size;
}

glm::ivec2 PaytableSingle::TextureSize(float w, float h, float orthoSize, float aspect, int screenWidth,
                                       int screenHeight) {
  if (orthoSize <= 0.0f || aspect <= 0.0f) return {1, 1};
  // Cut to whole pixels; the small lift keeps an exact 540 from rounding down to 539.
  const float pw = std::floor(w / (2.0f * orthoSize * aspect) * static_cast<float>(screenWidth) + 1e-3f);
  const float ph = std::floor(h / (2.0f * orthoSize) * static_cast<float>(screenHeight) + 1e-3f);
  int limit = 8192;
  if (engine::RenderDevice* device = engine::RenderDevice::Current(); device && device->maxTextureSize() > 0)
    limit = device->maxTextureSize();
  // The texture gets twice the pixels the board covers on screen, so 540 becomes 1080. The lower
  // limit of 1 keeps a tiny board from asking for an empty texture, and the upper one keeps to
  // what the device can make.
  auto side = [limit](float v) { return std::clamp(static_cast<int>(v) * 2, 1, limit); };
  return {side(pw), side(ph)};
}

void PaytableSingle::Init(const std::optional<std::string>& game) {
  TableAnchors::CheckScaling("single");
  const PaytableManager* manager = PaytableManager::instance.get();
  columns = manager ? static_cast<int>(manager->paytable.size() / 6) : 0;
  const int maxRows = RawData::GetHighestWinNameCount();
  Setup();
  // gameName still holds the previous game at this point, since it is only replaced at the end.
  // Moving that assignment up would hide the change of game from this test.
  if (!gameName || (game && *game != *gameName)) TableAnchors::SetScaling("single", false, false);

  const Game* g = Game::instance.get();
  engine::GameObject* header = g ? g->headerMarker.get() : nullptr;
  engine::Transform* hand = TableAnchors::MasterCardMarker();
  engine::Camera* gui = TableAnchors::GuiCamera();
  engine::GameObject* board = pt.get();
  // A missing game shows up as a null header, which is why g can be used freely below.
  if (!header || !hand || !gui || !board || columns == 0) {
    // Nothing to lay out against; the game goes on without this board.
    engine::Log::Warning(name() + " Init... no header, hand marker, camera, board or pay table: not laid out");
    // The name is stored even without a layout, so a later resize that does succeed gets past its
    // own gameName test and restores the pays and the selection.
    if (game) gameName = game;
    initDone = true;
    return;
  }
  const bool portrait = TableAnchors::IsPortrait();
  const float ySpace = header->transform().position().y - hand->position().y;
  const engine::GameObject* small = g->paytableSmallMarker.get();
  const BoardSize size = ComputeBoardSize(portrait, Helpers::GetCameraAspect(gui), gui->orthographicSize,
                                          small ? small->transform().position().x : 0.0f, ySpace, columns, maxRows);
  // The floor keeps the camera size and the line height above zero when the header and the hand
  // leave no room between them.
  const float w = size.w, h = std::max(size.h, 0.01f);

  board->transform().localScale = {w, h, 1.0f};
  const glm::vec3 at = hand->position() + glm::vec3(0.0f, ySpace / 2.0f, 0.0f);
  board->transform().SetPosition({at.x, at.y, transform().position().z});
  // An optional frame around the lines, inside the picture.
  if (engine::Transform* frame =
          subContainer ? Helpers::GetTransformByName(&subContainer->transform(), "paytableFrame", true, false) : nullptr)
    if (auto* sprite = frame->gameObject().GetComponent<engine::SpriteRenderer>()) sprite->size = {w, h};
  if (engine::GameObject* bg = tableBg.get()) bg->transform().localScale = {w, h, 1.0f};

  if (engine::Camera* cam = rtCam.get()) {
    // A texture made earlier and never shown is dropped; the one on the board
    // stays there until the new one is drawn (LateUpdate), so the board is
    // never blank for a frame.
    if (pendingTarget_) pendingTarget_->Release();
    const glm::ivec2 px = TextureSize(w, h, gui->orthographicSize, Helpers::GetCameraAspect(gui),
                                      Helpers::screenWidth(), Helpers::screenHeight());
    pendingTarget_ = std::make_shared<engine::RenderTexture>(px.x, px.y, 24);
    cam->targetTexture = pendingTarget_;
    // An orthographic size is half the visible height, so the picture covers exactly the h units
    // the background and the lines are laid out in.
    cam->orthographicSize = h / 2.0f;
    // With no earlier picture to keep on show, the first texture goes straight to the board, and
    // LateUpdate then has nothing to swap.
    if (!picture_) {
      // The first texture: nothing was shown before.
      picture_ = engine::Texture::Of(pendingTarget_);
      pendingTarget_.reset();
      if (auto* r = board->GetComponent<engine::MeshRenderer>()) r->material().SetTexture("_MainTex", picture_);
    }
  }
  if (auto* r = tableBg ? tableBg->GetComponent<engine::MeshRenderer>() : nullptr) {
    r->material().SetTextureScale("_MainTex", {1.0f, Tiling(columns)});
    r->material().SetTextureOffset("_MainTex", {0.0f, -0.125f});
  }
  if (game) {
    const Color c = RawData::GetColor(*game);
    tableColor = {c.r * 0.2f, c.g * 0.2f, c.b * 0.2f, 1.0f};
    if (auto* r = tableBg ? tableBg->GetComponent<engine::MeshRenderer>() : nullptr) r->material().color = tableColor;
  }
  // PlaceLines runs first because its line scale decides how far Fill narrows the texts.
  Fill(PlaceLines(columns, columns, {w, h}));
  initDone = true;
  if (game) gameName = game;
}

float PaytableSingle::PlaceLines(int maxLines, int yTiles, glm::vec2 size) {
  // The extra half line is shared between top and bottom. Nine lines in a height of 3.8 are 0.4
  // each; the first centre lies at 1.9 - 0.3 = 1.6 and the last at -1.6, so both edges keep a
  // quarter line of margin.
  const float a = size.y / (static_cast<float>(yTiles) + 0.5f);
  // Lines of 0.4 or more keep their full text height; at 0.3 they are squeezed to 0.75.
  const float s = Clamp01(a / 0.4f);
  for (size_t i = 0; i < lineList.size(); ++i) {
    engine::GameObject* line = lineList[i].get();
    if (!line) continue;
    const bool used = static_cast<int>(i) < maxLines;
    if (used) {
      line->transform().localPosition = {0.0f, size.y / 2.0f - 0.75f * a - static_cast<float>(i) * a, -0.25f};
      line->transform().localScale.y = s;
    }
    line->SetActive(used);
  }
  if (engine::GameObject* w = winLine.get()) {
    // Back to 1 before measuring: the bounds include the current scale, and a second layout would
    // otherwise measure a bar that is already fitted. If nothing can be measured, the scale stays
    // at 1.
    w->transform().localScale = glm::vec3(1.0f);
    engine::Transform* bg = Helpers::GetTransformByName(&w->transform(), "lineBg", false, false);
    const auto* r = bg ? bg->gameObject().GetComponent<engine::Renderer>() : nullptr;
    const float d = r ? r->bounds().size().y : 0.0f;
    if (d > 0.0f) w->transform().localScale = {1.0f, a / d, 1.0f};
  }
  // The dots grow with the line scale: up to 0.6 they keep their start size, at 0.775 they reach
  // 1.175 times and from 0.95 on 1.35 times. Portrait allows only half of that growth.
  float g = Clamp01((s - 0.6f) / 0.35f);
  if (TableAnchors::IsPortrait()) g *= 0.5f;
  const float dotFactor = 1.0f + g * 0.35f;
  // The parent is moved before the loop below, which then corrects only the height of each dot and
  // leaves x as the parent brought it.
  if (engine::TextMesh* name0 = Cell(0, 0); name0 && handColors)
    handColors->transform().SetPosition(name0->transform().position());

  engine::TextMesh* pay4 = Cell(4, 0);
  engine::Transform* pay4Mark = pay4 && !pay4->transform().children().empty() ? pay4->transform().children().front()
                                                                               : nullptr;
  // The first child of the fourth pay marks where a dot belongs beside a number. Its distance is
  // taken over for the selector's dots, which are children of the selector and so follow it when
  // SelectRow moves it to another column.
  const float selOffset = pay4 && pay4Mark ? pay4->transform().position().x - pay4Mark->position().x : 0.0f;
  for (size_t c = 0; c < handColorList.size(); ++c) {
    engine::SpriteRenderer* hand = handColorList[c].get();
    engine::SpriteRenderer* sel = selectorColorList[c].get();
    const bool used = static_cast<int>(c) < maxLines;
    engine::GameObject* line = lineList[c].get();
    // World height of a line already placed by the loop above, so dots and texts of one win stay
    // level.
    const float y = line ? line->transform().position().y : 0.0f;
    const Color color = used ? WinColor(static_cast<int>(c)) : Color::Black();
    if (hand) {
      const glm::vec3 p = hand->transform().position();
      hand->transform().SetPosition({p.x, y, p.z});
      hand->color = color;
      hand->transform().localScale = glm::vec3(dotFactor * handDotStartScale);
      hand->gameObject().SetActive(used);
    }
    if (sel && selector) {
      const glm::vec3 p = sel->transform().position();
      sel->transform().SetPosition({selector->transform().position().x - selOffset, y, p.z});
      sel->color = color;
      sel->transform().localScale = glm::vec3(dotFactor * selDotStartScale);
      sel->gameObject().SetActive(used);
    }
  }
  return s;
}

void PaytableSingle::Fill(float lineScaleFactor) {
  redraw_ = true;
  const float shrink = std::clamp(1.0f - Clamp01(lineScaleFactor), 0.0f, 0.5f);
  const PaytableManager* manager = PaytableManager::instance.get();
  for (int row = 0; row < 6; ++row) {
    for (int c = 0; c < columns; ++c) {
      engine::TextMesh* text = Cell(row, c);
      if (!text) continue;
      // The lines are squeezed in height only, so the texts are narrowed a little to match. A line
      // scale of 0.6 gives a shrink of 0.4, which leaves names at 0.8 and pays at 0.9.
      text->transform().localScale.x = row == 0 ? 1.0f - shrink / 2.0f : 1.0f - shrink / 4.0f;
      const size_t cell = static_cast<size_t>(row + 6 * c);
      if (manager && cell < manager->paytable.size()) text->text = manager->paytable[cell];
    }
    SetRowTextColor(row, false, -1);
  }
  // Read again after the narrowing, because SetFieldNumber takes its steps for long numbers off
  // this width.
  if (engine::TextMesh* first = Cell(1, 0)) fieldNumberDefaultScale = first->transform().localScale.x;
}

// ------------------------------------------------------------------ colours and wins

void PaytableSingle::SetRowTextColor(int rowIndex, bool isSelected, int winColumn) {
  // Colours one catalogue column. A winColumn of -1 means no win is on show; otherwise it is the
  // winning line and the others fade. With win 2 paid in column 5, Cell(5, 2) is white, Cell(3, 2)
  // a faint tint of the win's hue and Cell(5, 4) white at a quarter alpha.
  const Color game = RawData::GetColor(Game::instance ? Game::instance->gameName : gameName.value_or(""));
  for (int c = 0; c < columns; ++c) {
    engine::TextMesh* text = Cell(rowIndex, c);
    if (!text) continue;
    const Color win = WinColor(c);
    const bool noWin = winColumn == -1;
    const bool theWin = winColumn == c;
    Color color;
    if (rowIndex == 0) {
      color = noWin ? Hsv(win, 0.3f, 0.8235f) : theWin ? Color::White() : WithAlpha(Color::White(), 0.2f);
    } else if (isSelected) {
      color = noWin ? Hsv(win, 0.39215f, 1.0f) : theWin ? Color::White() : WithAlpha(Color::White(), 0.25f);
    } else if (noWin) {
      color = WithAlpha(Color::White(), 0.25f);
    } else if (theWin) {
      float h = 0.0f, s = 0.0f, v = 0.0f;
      Color::RGBToHSV(win, h, s, v);
      color = WithAlpha(Color::HSVToRGB(h, 0.39215f, v), 0.35f);  // keeps the win's own brightness
    } else {
      color = {game.r * 1.25f, game.g * 1.25f, game.b * 1.25f, 0.2f};
    }
    text->color = color;
  }
}

// Tints the dots of the names and of the selector; the first argument has no effect. With
// winColumn at -1 all of them are opaque, otherwise just the winner's.
void PaytableSingle::SetBackgroundColor(int /*selectRow*/, int winColumn) {
  for (int c = 0; c < columns && static_cast<size_t>(c) < handColorList.size(); ++c) {
    const Color color = WithAlpha(WinColor(c), winColumn == -1 || winColumn == c ? 1.0f : 0.25f);
    if (engine::SpriteRenderer* hand = handColorList[static_cast<size_t>(c)].get()) hand->color = color;
    if (engine::SpriteRenderer* sel = selectorColorList[static_cast<size_t>(c)].get()) sel->color = color;
  }
}

// Seven digits cost one step of width and eight or more cost two: 999,999 gives 0, 1,000,000 gives
// 1 and 10,000,000 gives 2.
float PaytableSingle::NumberScaleSteps(int64_t number) {
  if (number >= 10'000'000) return 2.0f;
  if (number >= 1'000'000) return 1.0f;
  return 0.0f;
}

void PaytableSingle::SetFieldNumber(engine::TextMesh* text, int64_t number) {
  if (!text) return;
  // Starts from the default width and not from the current one, so a cell becomes wide again when
  // a long number is followed by a short one.
  text->transform().localScale.x = fieldNumberDefaultScale - NumberScaleSteps(number) * fieldNumberScaleStep;
  text->text = Data::instance ? Data::instance->FormatNumber(number) : std::to_string(number);
}

void PaytableSingle::SelectRow(int newRowIndex, int oldRowIndex) {
  redraw_ = true;
  Setup();
  if (newRowIndex < 0 || newRowIndex > 5) return;
  if (engine::TextMesh* column = Cell(newRowIndex, 0); column && selector) {
    glm::vec3 p = selector->transform().position();
    p.x = column->transform().position().x;
    selector->transform().SetPosition(p);
  }
  // When the index changes, only the old and the new column are repainted, so oldRowIndex has to
  // be the column really highlighted before or that one stays lit. Equal indices repaint
  // everything.
  if (newRowIndex != oldRowIndex) {
    if (oldRowIndex >= 0 && oldRowIndex <= 5) SetRowTextColor(oldRowIndex, false, -1);
  } else {
    for (int r = 0; r < 6; ++r)
      if (r != newRowIndex) SetRowTextColor(r, false, -1);
  }
  SetRowTextColor(newRowIndex, true, -1);
  SetBackgroundColor(-1, -1);
  activeRow = newRowIndex;
}

// All five pay columns are on view at once, so each is rewritten whichever one is selected, and
// both arguments are ignored. Column 0 holds the names and is left out.
void PaytableSingle::UpdatePayTableNumbers(int /*newRowIndex*/, int /*oldRowIndex*/) {
  redraw_ = true;
  PaytableManager* manager = PaytableManager::instance.get();
  if (!manager) return;
  for (int v = 1; v <= 5; ++v)
    for (int c = 0; c < columns; ++c) SetFieldNumber(Cell(v, c), manager->GetWinAmount(c, v));
}

void PaytableSingle::ShowWin(int columnIndex, int rowIndex) {
  redraw_ = true;
  if (columnIndex < 0 || columnIndex >= columns || rowIndex < 0 || rowIndex > 5) return;
  engine::GameObject* w = winLine.get();
  engine::TextMesh* name = Cell(0, columnIndex);
  if (!w || !name) return;
  // Stored only after the checks, so a resize never tries to bring back a win that could not be
  // shown.
  shownWinColumn_ = columnIndex;
  shownWinRow_ = rowIndex;
  w->SetActive(true);
  // A cell's parent is its line, so the bar lands on the whole line of the win.
  w->transform().SetPosition(name->transform().parent()->position());
  for (int r = 0; r < 6; ++r) SetRowTextColor(r, r == rowIndex, columnIndex);
  const Color win = WinColor(columnIndex);
  float h = 0.0f, s = 0.0f, v = 0.0f;
  Color::RGBToHSV(win, h, s, v);
  const Color lit = Color::HSVToRGB(h, s, 0.7f);
  engine::Transform* t = &w->transform();
  if (engine::Transform* field = Helpers::GetTransformByName(t, "winField", false, false)) {
    // Placed after the bar has moved, since the field is part of the bar and would be carried away
    // from the paid cell otherwise.
    if (engine::TextMesh* cell = Cell(rowIndex, columnIndex)) field->SetPosition(cell->transform().position());
    if (engine::Transform* first = field->children().empty() ? nullptr : field->children().front())
      if (auto* sprite = first->gameObject().GetComponent<engine::SpriteRenderer>()) sprite->color = lit;
  }
  if (engine::Transform* hand = Helpers::GetTransformByName(t, "handWinBg", false, false))
    if (auto* sprite = hand->gameObject().GetComponent<engine::SpriteRenderer>()) sprite->color = lit;
  if (engine::Transform* bg = Helpers::GetTransformByName(t, "lineBg", false, false))
    if (auto* sprite = bg->gameObject().GetComponent<engine::SpriteRenderer>()) sprite->color = WithAlpha(win, 0.25f);
  SetBackgroundColor(-1, columnIndex);
}

void PaytableSingle::HideWin(int winRowIndex) {
  redraw_ = true;
  // Forgotten first, so that a resize after this does not show the old win again.
  shownWinColumn_ = shownWinRow_ = -1;
  if (setupDone) {
    if (engine::GameObject* w = winLine.get()) w->SetActive(false);
    // winRowIndex is the column left highlighted; a value outside 0 to 5, such as -1, leaves all
    // of them in idle colours.
    for (int r = 0; r < 6; ++r) SetRowTextColor(r, r == winRowIndex, -1);
    if (auto* bg = tableBg ? tableBg->GetComponent<engine::MeshRenderer>() : nullptr) bg->material().color = tableColor;
  }
  SetBackgroundColor(-1, -1);
}

}  // namespace brassmoor
