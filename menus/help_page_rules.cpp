/*
 * Supplies stateless helpers that turn catalogue entries into what a help row shows. Text and card
 * codes are reworded on copies, colours are derived through HSV, and GetCardSprite splits a code
 * with FaceOf before it asks the card faces for the sprite.
 */
#include "menus/help_page_rules.h"

#include "catalogue/raw_data.h"
#include "table/sprite_create_test.h"

namespace brassmoor {

std::string HelpPageRules::CreateInfoText(const StringList& lines, const std::string& gameName) {
  StringList copy = lines;
  if (gameName.find("Joker") != std::string::npos) SwapWildForJoker(copy, "wild", "joker");
  std::string text;
  for (size_t i = 0; i < copy.size(); ++i) {
    if (i > 0) text += " - ";
    text += copy[i];
  }
  return text;
}

void HelpPageRules::SwapWildForJoker(StringList& list, const std::string& wildName, const std::string& jokerName) {
  // An empty name would match at every position and the loop below would not end.
  if (wildName.empty()) return;
  for (std::string& entry : list) {
    // The search resumes behind the inserted name, so a replacement that contains the searched
    // word is not replaced again.
    for (size_t at = entry.find(wildName); at != std::string::npos; at = entry.find(wildName, at + jokerName.size()))
      entry.replace(at, wildName.size(), jokerName);
  }
}

HelpPageRules::RowColors HelpPageRules::ColorsOf(const engine::Color& winColor) {
  float h = 0.0f, s = 0.0f, v = 0.0f;
  engine::Color::RGBToHSV(winColor, h, s, v);
  // Hue carries over to both colours, but only the background keeps the win's saturation.
  return {engine::Color::HSVToRGB(h, s, 0.7f), engine::Color::HSVToRGB(h, 0.25f, 1.0f)};
}

std::array<bool, 5> HelpPageRules::DimList(const std::string& winName) {
  return RawData::GetHandInfoDimList(winName).value_or(std::array<bool, 5>{});
}

HelpPageRules::Face HelpPageRules::FaceOf(const std::string& code) {
  const size_t cut = code.find('_');
  std::string rank = code.substr(0, cut);
  const std::string suit = cut == std::string::npos ? std::string() : code.substr(cut + 1);
  // Noted before the marks are cut off, because afterwards a wild 2 and a plain 2 look the same.
  const bool wild = rank.find('*') != std::string::npos;
  // Two passes remove up to two trailing marks: "2*." becomes "2*", then "2". A rank without
  // marks, such as "10", is left alone.
  for (int i = 0; i < 2; ++i)
    if (!rank.empty() && (rank.find('*') != std::string::npos || rank.find('.') != std::string::npos)) rank.pop_back();
  // The joker drops its suit: "JOKER*_karo" gives "" and "JOKER", while "2*_pik" gives "pik" and
  // "WILD".
  if (rank == "JOKER") return {"", rank};
  return {suit, wild && rank == "2" ? "WILD" : rank};
}

std::shared_ptr<engine::Sprite> HelpPageRules::GetCardSprite(const std::string& code) {
  const SpriteCreateTest* faces = SpriteCreateTest::instance.get();
  if (!faces) return nullptr;
  const Face face = FaceOf(code);
  return faces->GetSpriteByCardValue(face.suit, face.value);
}

}  // namespace brassmoor
