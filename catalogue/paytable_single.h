#pragma once
// The pay table beside one hand: the whole table of the current game at once,
// one line per win with its name and its pays for 1 to 5 coins. The selector
// marks the coin column of the bet, a dot in each win's colour stands at every
// line, and a paid win lights its line and the cell that paid.
//
// The lines are ordinary texts and sprites gathered under "ptRTContainer", out
// of the main view's sight. Its own camera draws them into a render texture,
// which the board "paytableBoard" shows between the header and the player's hand.
// The board and the line pitch follow the screen, the orientation and the
// number of wins. The camera draws on request, at the end of a frame in which
// the board changed, so a board standing still costs no drawing.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "catalogue/pay_table.h"
#include "engine/scene/geometry.h"

namespace engine {
class Camera;
class MeshRenderer;
class RenderTexture;
struct Mould;
class SpriteRenderer;
class TextMesh;
class Texture;
}  // namespace engine

namespace brassmoor {

class PaytableSingle : public PayTable {
 public:
  engine::Ref<engine::GameObject> subContainer;  // "ptRTContainer"
  std::vector<engine::Ref<engine::GameObject>> lineList;
  std::array<std::vector<engine::Ref<engine::TextMesh>>, 6> txtGrid;  // [row][column]
  engine::Ref<engine::GameObject> winLine;
  engine::Ref<engine::GameObject> pt;  // "paytableBoard"
  engine::Color tableColor{0.2f, 0.2f, 0.2f, 1.0f};
  engine::Ref<engine::Camera> rtCam;
  engine::Ref<engine::GameObject> tableBg;
  int columns = 0;
  bool setupDone = false;
  engine::Ref<engine::GameObject> selector;
  engine::Ref<engine::GameObject> handColors;
  std::vector<engine::Ref<engine::SpriteRenderer>> handColorList;
  std::vector<engine::Ref<engine::SpriteRenderer>> selectorColorList;
  float handDotStartScale = 1.0f;
  float selDotStartScale = 1.0f;
  engine::Ref<engine::GameObject> lineContainer;
  std::optional<std::string> gameName;
  float fieldNumberDefaultScale = 1.0f;
  float fieldNumberScaleStep = 0.075f;
  // Moulds of one line and of a dot, for the copies the set-up makes.
  std::shared_ptr<const engine::Mould> lineMould, handDotMould, selDotMould;

  void LateUpdate() override;
  void OnSizeChanged() override;
  void Init(const std::string& gameName) override;
  void ShowWin(int columnIndex, int rowIndex) override;
  void HideWin(int winRowIndex) override;
  void SelectRow(int newRowIndex, int oldRowIndex) override;
  void UpdatePayTableNumbers(int newRowIndex, int oldRowIndex) override;
  void SetOn(bool visible, int activeRowIndex) override;

  void Setup();
  float PlaceLines(int maxLines, int yTiles, glm::vec2 size);
  void Fill(float lineScaleFactor);
  void SetRowTextColor(int rowIndex, bool isSelected, int winColumn);
  void SetBackgroundColor(int selectRow, int winColumn);
  void SetFieldNumber(engine::TextMesh* text, int64_t number);

  // The board's size for a screen: width and height before the texture is made.
  struct BoardSize {
    float w = 0.0f, h = 0.0f;
  };
  static BoardSize ComputeBoardSize(bool portrait, float aspect, float orthoSize, float paytableMarkerX, float ySpace,
                                    int columns, int maxRows);
  // The background texture's vertical tiling for a number of lines.
  static float Tiling(int columns) { return static_cast<float>(columns) / 2.0f + 0.25f; }
  // Width steps taken off a pay text for a large number.
  static float NumberScaleSteps(int64_t number);
  // The render texture's size in pixels for a board, at twice the screen's resolution.
  static glm::ivec2 TextureSize(float w, float h, float orthoSize, float aspect, int screenWidth, int screenHeight);

  // The current picture (tests and the board).
  const std::shared_ptr<engine::Texture>& picture() const { return picture_; }

 private:
  void SetupVariables();
  void SetupLines();
  void SetupTextGrid();
  void SetupHands();
  void SetupDefaultSize();
  engine::TextMesh* Cell(int row, int column) const;
  engine::Color WinColor(int column) const;
  void Init(const std::optional<std::string>& game);
  std::shared_ptr<engine::Texture> picture_;
  // A new texture made by Init; the board keeps showing the old one until the
  // table camera has drawn this one.
  std::shared_ptr<engine::RenderTexture> pendingTarget_;
  bool redraw_ = true;
  // The win on show (column, coin value), so a new layout can show it again.
  int shownWinColumn_ = -1;
  int shownWinRow_ = -1;
};

}  // namespace brassmoor
