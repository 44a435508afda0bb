/*
 * Runs a card-face build as a small state machine. Setup does the assembly in one call: it loads
 * the symbols and moulds and fills a container with the laid-out faces. Update then advances the
 * state frame by frame, through rendering the sheet, cutting the sprites and cleaning up. The
 * steps share the container's child order: child k must be the face that GetCardValueByIndex(k)
 * names, because the cutting step pairs positions and keys by that index alone. A design that is
 * already cached still has its sheet rendered again but skips the cutting, since its sprites point
 * into the one texture shared by the designs.
 */
#include "table/sprite_create_test.h"

#include <algorithm>
#include <cmath>

#include "core/data.h"
#include "core/game.h"
#include "core/helpers.h"
#include "core/post_man.h"
#include "engine/app/application.h"
#include "engine/app/log.h"
#include "engine/app/system_info.h"
#include "engine/app/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/text/text_mesh.h"
#include "table/card_codes.h"
#include "table/sprite_update_screen.h"

namespace brassmoor {
namespace {

constexpr const char* kSheetFolder = "SpriteSheets/cards/";
constexpr const char* kMouldFolder = "Moulds/CardSets/";
// The order matters: a natural card's index modulo 13 picks its rank here, and the text becomes
// part of the sprite key.
const std::array<const char*, 13> kRanks{"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
const std::array<const char*, 6> kSmallSymbols{"karo", "herz", "pik", "kreuz", "wild", "joker"};
// The faces lie far behind the stage, where only the builder's camera looks.
constexpr float kFacesDepth = 500.0f;

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Drops the rank marks so that a game's rank text matches a sprite key: "10." becomes "10", "2*"
// becomes "2" and "JOKER*" becomes "JOKER".
std::string StripMarks(const std::string& number) {
  std::string out;
  for (char c : number)
    if (c != '.' && c != '*') out += c;
  return out;
}

// Instantiated children carry layers of their own, so the whole subtree is moved, not just its
// root.
void SetLayerDeep(engine::GameObject& go, int layer) {
  go.layer = layer;
  for (engine::Transform* child : go.transform().children()) SetLayerDeep(child->gameObject(), layer);
}

// Gathers the parts depth first by name substring. The search continues below a part that matched,
// so nested parts are found too.
void CollectParts(engine::Transform& t, std::vector<engine::Transform*>& out) {
  for (engine::Transform* child : t.children()) {
    const std::string& n = child->name();
    if (Contains(n, "symbolSmall") || Contains(n, "symbolBig") || Contains(n, "number")) out.push_back(child);
    CollectParts(*child, out);
  }
}

}  // namespace

void SpriteCreateTest::Awake() { instance = this; }

// The instance is cleared only if it is still this builder, so a later one that registered itself
// in Awake is not unregistered. The camera lets go of the render target it may still hold from an
// unfinished build.
void SpriteCreateTest::OnDestroy() {
  if (instance == this) instance = nullptr;
  if (engine::Camera* cam = rtCam.get()) cam->targetTexture = nullptr;
}

// Picks 4096 from 512 MB, 2048 from 256 MB and 1024 below that, then caps the result at the
// device's limit: 600 MB with a limit of 2048 gives 2048. A limit of zero or less counts as
// unknown and gives 1024.
int SpriteCreateTest::SheetSize(int graphicsMemoryMB, int maxTextureSide) {
  int side = graphicsMemoryMB >= 512 ? 4096 : graphicsMemoryMB >= 256 ? 2048 : 1024;
  if (maxTextureSide <= 0) return 1024;
  return std::min(side, maxTextureSide);
}

// Looks for a nearly square grid, at 100 pixels per world unit with a gap of 5 % of the card's
// width. For a card of 2.5 × 3.5 a cell is 262.5 × 362.5, the square of equal area has a side of
// about 2409, and so 9 columns and 7 rows result. A card without a positive cell size gives an
// empty grid of 0 × 0.
SpriteCreateTest::Grid SpriteCreateTest::GridFor(float w, float h) {
  const float space = 0.05f * w;
  const float cw = (w + space) * 100.0f, ch = (h + space) * 100.0f;
  Grid g;
  if (cw <= 0.0f || ch <= 0.0f) return g;
  const float s = std::sqrt(cw * ch * static_cast<float>(kFaces));
  g.columns = std::max(1, static_cast<int>(s / cw));
  g.rows = (kFaces + g.columns - 1) / g.columns;
  // When the rows overrun the square, one more column is worth it only if the last row's cards fit
  // into it, one for each remaining row. In the 9 × 7 case the last row holds 61 - 54 = 7 cards
  // but only 6 rows remain, so the grid stays as it is.
  if (ch * static_cast<float>(g.rows) > s && kFaces - g.columns * (g.rows - 1) <= g.rows - 1) {
    ++g.columns;
    g.rows = (kFaces + g.columns - 1) / g.columns;
  }
  return g;
}

// Maps a face index to its sprite key: 0 to 51 are suit by suit with 13 ranks each, 52 to 55 the
// wild face of each suit, 56 the joker and 57 to 60 the overlays and the back. Index 35 gives suit
// 2 and rank "J". An index out of range gives an empty string.
std::string SpriteCreateTest::GetCardValueByIndex(int index) {
  if (index < 0 || index >= kFaces) return {};
  if (index < 52) return card_codes::colorTypes[static_cast<size_t>(index / 13)] + "_" + kRanks[static_cast<size_t>(index % 13)];
  if (index < 56) return card_codes::colorTypes[static_cast<size_t>(index - 52)] + "_WILD";
  static const std::array<const char*, 5> rest{"JOKER", "held", "wasHeld", "dim", "back"};
  return rest[static_cast<size_t>(index - 56)];
}

// Can be called while another build is running: it resets the progress and replaces the container
// before assembling the new design. The moulds must be loaded before CreateRenderCards, which
// measures and instantiates them.
void SpriteCreateTest::Setup(const std::string& cardSetName) {
  activeCardSetName = cardSetName;
  if (!spriteUpdateScreen)
    if (engine::Transform* s = transform().Find("UpdateScreen"))
      spriteUpdateScreen = s->gameObject().GetComponent<SpriteUpdateScreen>();
  if (SpriteUpdateScreen* screen = spriteUpdateScreen.get()) {
    const bool inGame = Game::instance && Game::instance->gameState == Game::GameState::GAME;
    screen->gameObject().SetActive(inGame);
  }
  gameObject().SetActive(true);
  filling_ = nullptr;  // a build cut short stays incomplete, and so uncached
  band_ = 0;           // and its sheet is rendered again from the top

  updateProgress = 0;
  maxCards = kFaces;
  cached_ = IsCached(activeCardSetName);
  // The weights make the progress end exactly at its maximum. A full build counts 1 for the setup,
  // 4 for the texture, 61 for the faces and 4 for the cleanup, 70 in all with the default step of
  // 4; a cached design counts 19 + 1 = 20.
  if (cached_) {
    setupUpdateValue = 19;
    texUpdateValue = 1;
    cleanUpdateValue = 0;
  } else {
    setupUpdateValue = 1;
    texUpdateValue = cleanUpdateValue = spriteCreateSteps;
  }
  maxUpdateProgress = setupUpdateValue + (cached_ ? 0 : maxCards) + texUpdateValue + cleanUpdateValue;

  // The old faces have to go at once, and the new container must start empty, because the cutting
  // step addresses the faces by child index.
  if (engine::GameObject* old = container.get()) gameObject().scene().DestroyImmediate(old);
  engine::GameObject* c = gameObject().scene().CreateObject("container", &transform());
  c->layer = gameObject().layer;
  c->transform().localPosition = {0.0f, 0.0f, kFacesDepth};
  container = c;
  if (!rtCam)
    if (engine::Transform* cam = transform().Find("Camera")) rtCam = cam->gameObject().GetComponent<engine::Camera>();

  spriteCreateState = SpriteCreateState::CreateCardset;
  CreateSymbolList();
  LoadCardMoulds();
  CreateRenderCards();
  if (Data::isDebug)
    engine::Log::Info(name() + "############## Setup DONE ################## counter = " +
                      std::to_string(engine::Time::frameCount));
}

// Sorts the design's sprites into lists by name prefix, keyed by the rest of the name:
// "symbolBig_background" is stored as "background". Of two sprites with the same key the later one
// wins. A design without a sheet leaves the lists empty and uses the default back.
void SpriteCreateTest::CreateSymbolList() {
  bigSymbolList.clear();
  smallSymbolList.clear();
  numberSymbolList.clear();
  backside = nullptr;
  if (auto sheet = engine::Resources::LoadSpriteSheet(kSheetFolder + activeCardSetName)) {
    for (const auto& sprite : sheet->sprites) {
      if (!sprite) continue;
      const std::string& n = sprite->name;
      if (n.rfind("symbolBig", 0) == 0) {
        const std::string key = n.rfind("symbolBig_", 0) == 0 ? n.substr(10) : n.substr(9);
        bigSymbolList[key] = sprite;
      } else if (n.rfind("symbolSmall", 0) == 0) {
        // Small symbols are keyed by the first known symbol their name contains, so additions to
        // the name before or after it do not matter.
        for (const char* s : kSmallSymbols)
          if (Contains(n, s)) {
            smallSymbolList[s] = sprite;
            break;
          }
      } else if (n.rfind("number", 0) == 0) {
        numberSymbolList[n.rfind("number_", 0) == 0 ? n.substr(7) : n.substr(6)] = sprite;
      } else if (n == "backside") {
        backside = sprite;
      }
    }
  }
  if (!backside) backside = defaultBackside;
}

void SpriteCreateTest::LoadCardMoulds() {
  mouldList.clear();
  const std::string folder = kMouldFolder + activeCardSetName + "/";
  for (const std::string& mouldName : engine::Resources::ListMoulds(folder))
    mouldList[mouldName] = engine::Resources::Load(folder + mouldName);
  if (mouldList.empty()) engine::Log::Warning(name() + " no card moulds for the design " + activeCardSetName);
}

// Goes from the specific to the general: the mould of that very card, then the one for its rank,
// then the plain "DEFAULT". The joker has no such fallback, and the result is null when nothing
// fits.
std::shared_ptr<const engine::Mould> SpriteCreateTest::GetCardMould(const std::string& suit,
                                                                   const std::string& rank) const {
  auto find = [&](const std::string& n) -> std::shared_ptr<const engine::Mould> {
    auto it = mouldList.find(n);
    return it == mouldList.end() ? nullptr : it->second;
  };
  if (rank == "JOKER") return find("JOKER");
  if (auto m = find(suit + "_" + rank)) return m;
  if (auto m = find("DEFAULT_" + rank)) return m;
  return find("DEFAULT");
}

// Turns a shared default mould into one particular card by setting its symbols, rank and colour.
// The name is set first because the big symbol is also looked up by it, which lets a design supply
// a picture for a single card.
void SpriteCreateTest::FillFace(engine::GameObject* face, const std::string& suit, const std::string& rank) {
  face->name = suit + "_" + rank;
  auto pick = [](const SpriteList& list, const std::string& key) -> std::shared_ptr<engine::Sprite> {
    auto it = list.find(key);
    return it == list.end() ? nullptr : it->second;
  };
  const engine::Color suitColor = card_codes::GetColorByType(suit);
  std::vector<engine::Transform*> parts;
  CollectParts(face->transform(), parts);
  for (engine::Transform* part : parts) {
    const std::string& n = part->name();
    if (Contains(n, "symbolSmall")) {
      // A design may supply only one size of a suit symbol, so the small one falls back to the big
      // one. The big symbol below falls back the other way, after trying the card's own picture.
      auto sprite = pick(smallSymbolList, suit);
      if (!sprite) sprite = pick(bigSymbolList, suit);
      if (auto* sr = part->gameObject().GetComponent<engine::SpriteRenderer>()) sr->sprite = sprite;
    } else if (Contains(n, "symbolBig")) {
      auto sprite = pick(bigSymbolList, suit);
      if (!sprite) sprite = pick(bigSymbolList, face->name);
      if (!sprite) sprite = pick(smallSymbolList, suit);
      if (auto* sr = part->gameObject().GetComponent<engine::SpriteRenderer>()) sr->sprite = sprite;
    } else if (Contains(n, "number")) {
      // The rank is either written as text or shown as a sprite from the number list, depending on
      // which component the part carries. Both take the suit's colour.
      if (auto* text = part->gameObject().GetComponent<engine::TextMesh>()) {
        text->text = rank;
        text->color = suitColor;
      } else if (auto* sr = part->gameObject().GetComponent<engine::SpriteRenderer>()) {
        sr->sprite = pick(numberSymbolList, rank);
        sr->color = suitColor;
      }
    }
  }
}

// Creates the face of one index as the container's next child. It returns an object even without a
// mould, so a gap in the design cannot shift the faces that follow.
engine::GameObject* SpriteCreateTest::GetCard(int index) {
  std::string suit, rank;
  std::shared_ptr<const engine::Mould> mould;
  if (index < 56) {
    suit = card_codes::colorTypes[static_cast<size_t>(index < 52 ? index / 13 : index - 52)];
    rank = index < 52 ? kRanks[static_cast<size_t>(index % 13)] : "WILD";
    mould = GetCardMould(suit, rank);
  } else if (index == 56) {
    mould = GetCardMould("", "JOKER");
  } else if (auto it = mouldList.find("cardTemplate"); it != mouldList.end()) {
    mould = it->second;
  }
  engine::GameObject* face = mould ? engine::Resources::Instantiate(mould, &container->transform()) : nullptr;
  if (!face) {
    engine::Log::Warning(name() + " no mould for face " + GetCardValueByIndex(index) + " of " + activeCardSetName);
    face = gameObject().scene().CreateObject(GetCardValueByIndex(index), &container->transform());
    return face;
  }
  const std::string mouldName = mould->path.substr(mould->path.rfind('/') + 1);
  // Only the shared default moulds need filling in; a card's own mould is used as it was designed.
  // A default wild mould shows the rank "2" and its object is named accordingly, but the sprite is
  // still stored under the "_WILD" key, which comes from the index.
  if (Contains(mouldName, "DEFAULT")) {
    FillFace(face, suit, Contains(mouldName, "WILD") ? "2" : rank);
  } else if (Contains(mouldName, "Template")) {
    const std::string slot = GetCardValueByIndex(index);
    // The template holds the overlays and the back as children side by side, and just the one
    // named like this index stays visible.
    for (engine::Transform* child : face->transform().children()) child->gameObject().SetActive(child->name() == slot);
    face->name = slot;
    if (engine::Transform* dim = face->transform().Find("dim"))
      if (auto it = bigSymbolList.find("background"); it != bigSymbolList.end())
        if (auto* sr = dim->gameObject().GetComponent<engine::SpriteRenderer>()) sr->sprite = it->second;
    if (engine::Transform* back = face->transform().Find("back"))
      if (auto* sr = back->gameObject().GetComponent<engine::SpriteRenderer>()) sr->sprite = backside;
  }
  return face;
}

// Measures the card, derives the grid and the sheet's side from it, and creates the faces in index
// order.
void SpriteCreateTest::CreateRenderCards() {
  const int side = engine::SystemInfo::maxTextureSize();
  maxWidth = SheetSize(engine::SystemInfo::graphicsMemorySize, side);
  if (Data::isDebug)
    engine::Log::Info(name() + " CreateRenderCards ... maxTExSize = " + std::to_string(side) +
                      " maxMem = " + std::to_string(engine::SystemInfo::graphicsMemorySize));

  // The card's size comes from the bounds of "card_background" in "DEFAULT".
  cardWidth = cardHeight = 0.0f;
  if (auto it = mouldList.find("DEFAULT"); it != mouldList.end()) {
    if (engine::GameObject* probe = engine::Resources::Instantiate(it->second, &container->transform())) {
      if (engine::Transform* bg = Helpers::GetTransformByName(&probe->transform(), "card_background", true, true))
        if (const auto* r = bg->gameObject().GetComponent<engine::SpriteRenderer>()) {
          cardWidth = r->bounds().size().x;
          cardHeight = r->bounds().size().y;
        }
      // The measuring copy is a child of the container as well. Left there it would be child 0 and
      // shift each face by one.
      gameObject().scene().DestroyImmediate(probe);
    }
  }
  if (cardWidth <= 0.0f || cardHeight <= 0.0f) {
    engine::Log::Warning(name() + " the design " + activeCardSetName + " has no card_background");
    cardWidth = 2.5f;
    cardHeight = 3.5f;
  }
  spacer = 0.05f * cardWidth;
  const Grid grid = GridFor(cardWidth, cardHeight);
  xTiles = grid.columns;
  yTiles = grid.rows;
  const float cellW = (cardWidth + spacer) * 100.0f, cellH = (cardHeight + spacer) * 100.0f;
  const float gridSide = std::max(cellW * static_cast<float>(xTiles), cellH * static_cast<float>(yTiles));
  // The sheet never needs to be larger than the grid it holds: a larger one
  // would only cost memory, the faces keep their size either way.
  maxWidth = std::min(maxWidth, static_cast<int>(std::ceil(gridSide)));
  // Shrinks the faces when the device's sheet is smaller than the grid. A 2.5 × 3.5 card needs 7 ×
  // 362.5 = 2537.5 pixels, so a side of 2048 gives about 0.81, while a 4096 limit is cut to 2538
  // and the factor stays 1.
  areaScaleFactor = std::min(static_cast<float>(maxWidth) / gridSide, 1.0f);
  width = height = maxWidth;
  if (Data::isDebug) engine::Log::Info("sysMaxW = " + std::to_string(side) + " maxW = " + std::to_string(maxWidth));

  const float stepX = cardWidth + spacer, stepY = cardHeight + spacer;
  for (int slot = 0; slot < kFaces; ++slot) {
    const int row = slot / xTiles, column = slot % xTiles;
    engine::GameObject* face = GetCard(slot);
    SetLayerDeep(*face, gameObject().layer);
    // Centres the grid on the container's origin and fills it row by row from the top left. With 9
    // × 7 cells of 2.625 × 3.625 units, slot 0 lies at (-10.5625, 10.9375). The cutting step reads
    // these positions back.
    face->transform().localPosition = {-(stepX * static_cast<float>(xTiles) / 2.0f - cardWidth / 2.0f) +
                                           static_cast<float>(column) * stepX,
                                       (stepY * static_cast<float>(yTiles) / 2.0f - cardHeight / 2.0f) -
                                           static_cast<float>(row) * stepY,
                                       0.0f};
    face->SetActive(true);
  }
}

// Carries out one step a frame and then reports the progress. The first state does nothing but
// count the setup, so the rendering starts a frame later. Cleanup switches the object off, but the
// full count is still reported after it returns.
void SpriteCreateTest::Update() {
  switch (spriteCreateState) {
    case SpriteCreateState::Nothing: return;
    case SpriteCreateState::CreateCardset:
      spriteCreateState = SpriteCreateState::CreateTexture;
      updateProgress += setupUpdateValue;
      break;
    case SpriteCreateState::CreateTexture:
      // The texture step spans several frames, and its share is counted only in the first of them,
      // while no band is done yet.
      if (band_ == 0) updateProgress += texUpdateValue;
      CreateTexture();
      break;
    case SpriteCreateState::CreateSprites: CreateSprites(); break;
    case SpriteCreateState::Cleanup:
      Cleanup();
      updateProgress += cleanUpdateValue;
      break;
  }
  if (SpriteUpdateScreen* screen = spriteUpdateScreen.get())
    screen->UpdateCounter(static_cast<float>(updateProgress) / static_cast<float>(std::max(maxUpdateProgress, 1)));
}

// Called once a frame until the sheet is ready: the first call prepares the targets and draws the
// top band, later calls draw one band each, and a last call uploads the sheet and picks the next
// state.
void SpriteCreateTest::CreateTexture() {
  engine::Camera* cam = rtCam.get();
  if (band_ == 0) {
    if (cam && cam->targetTexture) cam->targetTexture->Release();
    // The texture is created once and reused by later builds, so its side may differ from what the
    // current design asks for.
    if (!spriteSheetTex) {
      spriteSheetTex = std::make_shared<engine::Texture>(maxWidth, maxWidth);
      spriteSheetTex->name = "cardFaces";
      if (Data::isDebug)
        engine::Log::Info("spriteSheetTex = " + std::to_string(maxWidth) + "/" + std::to_string(maxWidth) +
                          " old w/h = " + std::to_string(width) + "/" + std::to_string(height));
    }
    // A reused texture that is too small shrinks the render: a side of 2048 for a wanted 2538
    // gives about 0.81. A larger one is filled only in part, which works because the cutting step
    // derives its centre from the rendered size and not from the texture's.
    scaleFactor = 1.0f;
    if (spriteSheetTex->width() < width)
      scaleFactor = static_cast<float>(spriteSheetTex->width()) / static_cast<float>(width);
    else if (spriteSheetTex->height() < height)
      scaleFactor = static_cast<float>(spriteSheetTex->height()) / static_cast<float>(height);
    const int rw = static_cast<int>(scaleFactor * static_cast<float>(width));
    const int rh = static_cast<int>(scaleFactor * static_cast<float>(height));
    // Bands of the sheet's parity, so every band's centre lies on a pixel
    // edge as the sheet's does and the faces fall on the same pixels.
    bands_ = std::max(1, (rh + std::max(bandRows, 1) - 1) / std::max(bandRows, 1));
    // A sheet of 2538 rows at 256 rows a band gives 10 bands of 254, both numbers even. If the
    // parities differed, the band would grow by one row.
    bandHeight_ = (rh + bands_ - 1) / bands_;
    if ((bandHeight_ - rh) % 2 != 0) ++bandHeight_;
    rt = std::make_shared<engine::RenderTexture>(rw, bandHeight_, 32);
    spriteSheetTex->MakeReadable();
    spriteSheetTex->Fill(engine::Color::Clear());
    if (cam) {
      // Keeps the camera's position, which the bands change, and the half-height in world units
      // that shows the whole sheet. Dividing by the area scale undoes the shrinking, so a smaller
      // sheet still covers the full grid.
      camHome_ = cam->transform().localPosition;
      camHomeSize_ = static_cast<float>(height) / 100.0f / areaScaleFactor * 0.5f;
    } else {
      engine::Log::Warning(name() + " no Camera to render the faces with");
      band_ = bands_ - 1;  // no band drawn: the sheet is finished empty
    }
  }
  if (band_ < bands_) {
    if (cam) RenderBand();
    if (++band_ < bands_) return;
    if (cam) {
      cam->transform().localPosition = camHome_;
      cam->orthographicSize = camHomeSize_;
      cam->targetTexture = nullptr;
    }
    // The target's memory goes before the sheet is uploaded, so the two never
    // stand side by side.
    if (rt) rt->Release();
    spriteSheetTex->filterMode = engine::FilterMode::Trilinear;
    // Once on the device the sheet needs no copy in memory until the next build.
    spriteSheetTex->Apply(false, true);
    return;
  }
  // In a window the sheet goes onto the device in a frame of its own: left to
  // the first frame that draws a card, its upload (and the driver's first use
  // of it) made the table's first frame the longest of the start. Headless,
  // an upload is a copy in memory, and the sheet stays readable until drawn.
  if (!engine::Application::isHeadless) spriteSheetTex->Prepare();
  // Back to zero, so that the next build prepares its targets again.
  band_ = 0;
  // The cached sprites keep their rectangles in the shared texture, which now shows this design
  // again, so there is nothing to cut.
  if (cached_) {
    spriteCreateState = SpriteCreateState::Cleanup;
    return;
  }
  spriteCreateState = SpriteCreateState::CreateSprites;
  spriteCreateCounter = 0;
  CreateSprites();
}

// Shifts and narrows the camera to one band, renders it and copies it into the sheet. The camera's
// y runs upwards while the bands count downwards, hence the subtraction of the rows above.
void SpriteCreateTest::RenderBand() {
  engine::Camera* cam = rtCam.get();
  const int rh = static_cast<int>(scaleFactor * static_cast<float>(height));
  const int top = band_ * bandHeight_;                      // sheet rows above this band
  const int rows = std::min(bandHeight_, rh - top);          // of the sheet, the last band may be short
  const float unitsPerPixel = 2.0f * camHomeSize_ / static_cast<float>(rh);
  cam->targetTexture = rt;
  cam->orthographicSize = camHomeSize_ * static_cast<float>(bandHeight_) / static_cast<float>(rh);
  cam->transform().localPosition =
      camHome_ + glm::vec3(0.0f, (static_cast<float>(rh - bandHeight_) * 0.5f - static_cast<float>(top)) * unitsPerPixel,
                           0.0f);
  cam->Render();
  engine::RenderTexture::active = rt.get();
  // Rows are counted from the bottom. The last band of a 2538-row sheet starts 2286 rows down and
  // has only 252 rows left of 254, so the copy skips the 2 lowest rows of the target, which lie
  // below the sheet, and writes to row 0.
  spriteSheetTex->ReadPixels({0.0f, static_cast<float>(bandHeight_ - rows), static_cast<float>(rt->width()),
                              static_cast<float>(rows)},
                             0, rh - top - rows);
  engine::RenderTexture::active = nullptr;
}

// Cuts up to spriteCreateSteps faces a call. With 4 a call, the 61 faces take 16 calls, the first
// of them made by CreateTexture in the frame that finished the sheet.
void SpriteCreateTest::CreateSprites() {
  if (spriteCreateCounter == 0) {
    // The pointer stays valid between frames because a std::map does not move its elements on
    // insertion. The design loses its cached mark before its list is refilled and regains it only
    // after the last face.
    filling_ = &spriteListDict[activeCardSetName];
    filling_->clear();
    complete_.erase(activeCardSetName);
    const float ppu = 100.0f * scaleFactor * areaScaleFactor;
    spriteWidth = static_cast<int>(cardWidth * ppu);
    spriteHeight = static_cast<int>(areaScaleFactor * scaleFactor * cardHeight * 100.0f);
    pixCenter_x = static_cast<int>(scaleFactor * static_cast<float>(width)) / 2;
    pixCenter_y = static_cast<int>(scaleFactor * static_cast<float>(height)) / 2;
  }
  const float ppu = 100.0f * scaleFactor * areaScaleFactor;
  engine::GameObject* faces = container.get();
  for (int step = 0; step < spriteCreateSteps && spriteCreateCounter < maxCards; ++step) {
    const int k = spriteCreateCounter;
    // The counter advances even when there is no face to cut, so the build reaches its end in any
    // case.
    if (faces && filling_ && k < faces->transform().childCount()) {
      const glm::vec3 p = faces->transform().GetChild(k)->localPosition;
      const auto sign = [](float v) { return v > 0.0f ? 1 : v < 0.0f ? -1 : 0; };
      // Converts the face's position to sheet pixels around the centre. On a 2538 sheet at 100
      // pixels per unit, slot 0 gives x = 1269 - 1056 = 213, and with a sprite width of 250 its
      // left edge is at 88.
      const int px = pixCenter_x + sign(p.x) * static_cast<int>(std::fabs(p.x) * ppu);
      const int py = pixCenter_y + sign(p.y) * static_cast<int>(std::fabs(p.y) * ppu);
      // Cut with the sheet's own pixels per unit, so the faces keep their world
      // size on a smaller sheet.
      auto sprite = engine::Sprite::Create(spriteSheetTex,
                                           {static_cast<float>(px - spriteWidth / 2), static_cast<float>(py - spriteHeight / 2),
                                            static_cast<float>(spriteWidth), static_cast<float>(spriteHeight)},
                                           {0.5f, 0.5f}, ppu);
      sprite->name = GetCardValueByIndex(k);
      (*filling_)[sprite->name] = sprite;
    }
    ++spriteCreateCounter;
  }
  updateProgress = setupUpdateValue + texUpdateValue + spriteCreateCounter;
  if (spriteCreateCounter >= maxCards) {
    filling_ = nullptr;
    complete_.insert(activeCardSetName);
    spriteCreateState = SpriteCreateState::Cleanup;
  }
}

// Frees what only the build needed; the sheet stays, as the sprites are cut from it. The state is
// reset before "NewCardSet" is sent, so IsBuilding() is already false by then.
void SpriteCreateTest::Cleanup() {
  if (engine::GameObject* faces = container.get()) gameObject().scene().DestroyImmediate(faces);
  container.reset();
  engine::RenderTexture::active = nullptr;
  if (engine::Camera* cam = rtCam.get()) {
    if (cam->targetTexture) cam->targetTexture->Release();
    cam->targetTexture = nullptr;
  }
  rt.reset();
  bigSymbolList.clear();
  smallSymbolList.clear();
  numberSymbolList.clear();
  mouldList.clear();
  spriteCreateState = SpriteCreateState::Nothing;
  if (PostMan::instance) PostMan::instance->SendMessage("NewCardSet", activeCardSetName);
  gameObject().SetActive(false);
}

// Looks only in the active design and never starts a build. "karo" with "10." finds "karo_10", and
// an empty type uses the number alone, as for "JOKER" or "held". An unknown key gives null and a
// warning.
std::shared_ptr<engine::Sprite> SpriteCreateTest::GetSpriteByCardValue(const std::string& cardType,
                                                                        const std::string& cardNumber,
                                                                        bool /*debug*/) const {
  auto list = spriteListDict.find(activeCardSetName);
  const std::string number = StripMarks(cardNumber);
  const std::string key = cardType.empty() ? number : cardType + "_" + number;
  if (list != spriteListDict.end())
    if (auto it = list->second.find(key); it != list->second.end()) return it->second;
  engine::Log::Warning(name() + " GetSpriteByCardValue ... cardset = " + activeCardSetName + " list = " +
                       std::to_string(list == spriteListDict.end() ? 0 : list->second.size()) +
                       " key nich in list... spriteKey =  " + key + " cardType = " +
                       (cardType.empty() ? "null" : cardType) + " number = " + cardNumber);
  return nullptr;
}

}  // namespace brassmoor
