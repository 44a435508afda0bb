#pragma once
// The rules both help tables share: a hand's description line, the joker
// wording of the joker games, the row colours from a win's colour, which
// example cards are dimmed, and the card face of a rank-first example code.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"

namespace engine {
class Sprite;
}

namespace brassmoor {

struct HelpPageRules {
  using StringList = std::vector<std::string>;

  // The lines joined with " - "; in a game whose name holds "Joker" every
  // "wild" reads "joker".
  static std::string CreateInfoText(const StringList& lines, const std::string& gameName);
  // Every entry holding `wildName` has each occurrence replaced, in place (a copy's).
  static void SwapWildForJoker(StringList& list, const std::string& wildName, const std::string& jokerName);

  struct RowColors {
    engine::Color background;  // the win colour's hue and saturation at value 0.7
    engine::Color info;        // its hue at saturation 0.25, value 1
  };
  static RowColors ColorsOf(const engine::Color& winColor);

  // Card i is dimmed from the hand's count of scoring cards on (none for an unknown hand).
  static std::array<bool, 5> DimList(const std::string& winName);

  // Suit and face value of a rank-first code ("10_herz", "2*_pik", "JOKER*_karo"):
  // the suit ("" for the joker) and the rank without its marks ("WILD" for a wild 2).
  struct Face {
    std::string suit, value;
  };
  static Face FaceOf(const std::string& code);
  // The face of the current card design, or none.
  static std::shared_ptr<engine::Sprite> GetCardSprite(const std::string& code);
};

}  // namespace brassmoor
