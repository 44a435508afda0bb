// What the loading screen makes ahead comes in pieces of one picture or one
// clip each, so no loading frame waits for a whole sheet or a whole folder.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/content.h"
#include "content/sounds.h"
#include "engine/app/resources.h"
#include "tests/support/test_world.h"

namespace {

using engine::Resources;

// Pieces until the sheet (or folder) is made; each step's progress rises by
// one piece.
int PiecesOf(const std::function<float()>& prepare) {
  int pieces = 0;
  float last = 0.0f;
  for (float part = 0.0f; part < 1.0f && pieces < 1000;) {
    part = prepare();
    EXPECT_GT(part, last);
    last = part;
    ++pieces;
  }
  return pieces;
}

TEST(LoadingPieces, SheetsAndSoundsAreMadeAPictureOrAClipAPiece) {
  testing_support::TestWorld world;
  content::RegisterAll();
  struct Case {
    std::string sheet;
    size_t sprites;  // a piece each
  };
  for (const Case& c : {Case{"SpriteSheets/gameButtonsPortrait", 12}, Case{"SpriteSheets/gameButtonsLandscape", 12},
                        Case{"SpriteSheets/cards/Basic", 24}, Case{"SpriteSheets/cards/Large", 24}}) {
    EXPECT_EQ(PiecesOf([&] { return Resources::PrepareSpriteSheet(c.sheet); }), static_cast<int>(c.sprites)) << c.sheet;
    const auto sheet = Resources::LoadSpriteSheet(c.sheet);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->sprites.size(), c.sprites) << c.sheet;
    EXPECT_EQ(Resources::PrepareSpriteSheet(c.sheet), 1.0f);  // made: nothing more to do
  }
  const size_t clips = content::SoundClipNames().size();
  EXPECT_EQ(PiecesOf([] { return Resources::PrepareClips("Audio"); }), static_cast<int>(clips));
  EXPECT_EQ(Resources::LoadAllClips("Audio").size(), clips);
}

}  // namespace
