#pragma once
// The card-face builder. For a card design it assembles the 61 faces from the
// design's parts and moulds, lays them out in a grid before an off-screen
// camera, renders the grid into one square sheet, a band of rows a frame
// through a render target of one band, and cuts the sheet into the faces, a
// few per frame. The faces are
// cached per design and handed out by key; "NewCardSet" announces a finished
// build. While it builds during a game, its progress lights cover the table.
#include <map>
#include <memory>
#include <set>
#include <string>

#include <glm/glm.hpp>

#include "core/msg_receiver.h"
#include "engine/app/resources.h"
#include "engine/scene/ref.h"

namespace engine {
class Camera;
class RenderTexture;
class Sprite;
class Texture;
}  // namespace engine

namespace brassmoor {

class SpriteUpdateScreen;

class SpriteCreateTest : public engine::Component {
 public:
  enum class SpriteCreateState { Nothing = 0, CreateCardset = 1, CreateTexture = 2, CreateSprites = 3, Cleanup = 4 };
  using SpriteList = std::map<std::string, std::shared_ptr<engine::Sprite>>;

  static inline engine::Ref<SpriteCreateTest> instance;  // empty once the builder is destroyed
  static constexpr int kFaces = 61;

  std::string activeCardSetName;
  std::map<std::string, SpriteList> spriteListDict;
  SpriteCreateState spriteCreateState = SpriteCreateState::Nothing;
  int spriteCreateCounter = 0;
  int spriteCreateSteps = 4;
  int maxCards = kFaces;
  std::map<std::string, std::shared_ptr<const engine::Mould>> mouldList;
  SpriteList bigSymbolList, smallSymbolList, numberSymbolList;
  std::shared_ptr<engine::Sprite> backside, defaultBackside;
  float cardWidth = 0.0f, cardHeight = 0.0f, spacer = 0.0f;
  int xTiles = 0, yTiles = 0;
  int maxWidth = 0, width = 0, height = 0;
  float areaScaleFactor = 1.0f, texScaleFactor = 1.0f, scaleFactor = 1.0f;
  int spriteWidth = 0, spriteHeight = 0, pixCenter_x = 0, pixCenter_y = 0;
  std::shared_ptr<engine::Texture> spriteSheetTex;
  std::shared_ptr<engine::RenderTexture> rt;
  engine::Ref<engine::Camera> rtCam;
  engine::Ref<engine::GameObject> container;
  // Rows of sheet pixels rendered in one frame: a whole sheet at once was the
  // longest frame of loading, and its render target as large as the sheet.
  int bandRows = 256;
  int updateProgress = 0, maxUpdateProgress = 1, setupUpdateValue = 0, texUpdateValue = 0, cleanUpdateValue = 0;
  engine::Ref<SpriteUpdateScreen> spriteUpdateScreen;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void Setup(const std::string& cardSetName);
  // A face of the active design: suit + "_" + rank (marks dropped), or the rank alone.
  std::shared_ptr<engine::Sprite> GetSpriteByCardValue(const std::string& cardType, const std::string& cardNumber,
                                                       bool debug = false) const;
  static std::string GetCardValueByIndex(int index);
  std::shared_ptr<const engine::Mould> GetCardMould(const std::string& suit, const std::string& rank) const;
  engine::GameObject* GetCard(int index);
  bool IsBuilding() const { return spriteCreateState != SpriteCreateState::Nothing; }
  // A design whose faces were all cut (an interrupted build does not count).
  bool IsCached(const std::string& design) const { return complete_.contains(design); }

  // The side of the sheet for the device's graphics memory and largest texture side.
  static int SheetSize(int graphicsMemoryMB, int maxTextureSide);
  // The grid of the 61 faces for a card of that size in world units.
  struct Grid {
    int columns = 0, rows = 0;
  };
  static Grid GridFor(float cardWidth, float cardHeight);

 private:
  void CreateSymbolList();
  void LoadCardMoulds();
  void CreateRenderCards();
  void CreateTexture();
  void RenderBand();
  void CreateSprites();
  void Cleanup();
  void FillFace(engine::GameObject* face, const std::string& suit, const std::string& rank);
  std::set<std::string> complete_;
  // The sheet's render, band by band from the top.
  int band_ = 0, bands_ = 0, bandHeight_ = 0;
  glm::vec3 camHome_{0.0f};
  float camHomeSize_ = 0.0f;
  SpriteList* filling_ = nullptr;
  bool cached_ = false;
};

}  // namespace brassmoor
