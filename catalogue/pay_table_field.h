#pragma once
// One cell of the many-hands pay table: a win's name and its pay at the current
// coin value. Until the win is hit the cell shows its default face; each hit
// counts on the win face ("3x") and the pay shows hits × pay. A dark overlay
// dims the cell while other wins were hit and this one was not. Every colour is a
// shade of the win's own colour.
//
// The cell is driven by its view (PaytableMulti) and hears no messages.
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/game_object.h"
#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace brassmoor {

class PaytableMulti;

class PayTableField : public engine::Component {
 public:
  engine::Ref<engine::GameObject> winDisplay;      // "win"
  engine::Ref<engine::GameObject> defaultDisplay;  // "default"
  engine::Ref<engine::GameObject> sizeRef;         // "sizeRef": hidden, measures the cell
  engine::Ref<engine::TextMesh> typeTxt;
  engine::Ref<engine::TextMesh> numberTxt;
  engine::Ref<engine::SpriteRenderer> counterBg;
  engine::Ref<engine::TextMesh> counterTxt;
  engine::Ref<engine::SpriteRenderer> typeBg_default, typeBalken_default, typeGradient_default, numberBg_default,
      numberGradient_default;
  engine::Ref<engine::SpriteRenderer> numberBg_win, numberGradient_win, typeBg_win;
  engine::Ref<engine::SpriteRenderer> disablBg;
  int winCounter = 0;
  engine::Color winColor{};
  float defaultYSize = 0.0f;
  glm::vec3 typeTextDefaultScale{1.0f};
  bool setupDone = false;
  float numberTextDefaultScale = 1.0f;
  float fieldNumberScaleStep = 0.075f;
  int64_t fieldNumber = 0;
  // Line spacing of a name with no, one, or two and more line breaks.
  std::array<float, 3> lineSpacingList{1.0f, 0.7f, 0.7f};
  std::vector<std::string> wordList;  // the words BreakLine lays out, one by one
  int id = 0;

  void Start() override;

  PayTableField* Setup();
  // An empty type (none) makes the empty cell.
  void Init(const std::string* type, int64_t number, const PaytableMulti* parentPayTable, float fieldXScaleFactor);
  void SetInitSize(float xScaleFactor);
  void Reset();
  void SetFieldType(const std::string* type);
  void SetFieldNumber(int64_t number);
  void UpdateFieldNumberDisplay(int64_t number);
  void SetEmpty(bool emptyField);
  void ShowWin();
  void Disable();
  bool IsWin() const { return winCounter > 0; }
  float GetFieldYSize();
  float GetDefaultSize() { return GetFieldYSize(); }
  float GetWidth() const;
  float winFieldSizeDiff() {
    Setup();
    return 1.0f;
  }

  // Text utilities for the win names; the view lays its names out without them.
  void SetId(int newId) { id = newId; }
  // The size rectangle's rendered height, measured at the call.
  float GetHeight() const;
  // The number of line breaks ("\n") in line.
  static int GetLineCount(const std::string& line);
  // Gives text the spacing of lineSpacingList for its number of line breaks.
  void SetLineSpacing(engine::TextMesh* text) const;
  // line as it stands when text, showing it, is no wider than fieldWidth (world
  // units); else line broken where its words ask for it ("4 Aces" / "w/2, 3, 4",
  // "Natural" / "Royal Flush"), or word by word where they do not. text is
  // only borrowed for measuring: it keeps its own content.
  std::string BreakLine(engine::TextMesh* text, const std::string& line, float fieldWidth);
  // The words of line, split at blanks; runs of blanks make no empty words.
  static std::vector<std::string> GetWordList(const std::string& line);

  // The pay text's horizontal scale for a number, in steps of fieldNumberScaleStep.
  static float NumberScaleSteps(int64_t number, bool portrait);
  // The hit counter's text: "3x", and the bare count from 100 on.
  static std::string CounterText(int count);
  // The colour of a text on a face of colour `face`: white, or a deep shade
  // of the face's hue where white would not read.
  static engine::Color TextOn(const engine::Color& face);

 private:
  // The size rectangle's rendered size in world units, now.
  glm::vec3 SizeRefSize() const;
};

}  // namespace brassmoor
