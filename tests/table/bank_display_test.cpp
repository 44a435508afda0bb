// The bank's display keeps any amount a 64-bit bank can hold inside its box,
// clear of its label, in both orientations.
#include <cstdint>
#include <limits>

#include "engine/text/text_mesh.h"
#include "presentation/slot_display.h"
#include "presentation/slot_display_object.h"
#include "tests/table/table_world.h"

namespace {

// The parameter is true for portrait and false for landscape, so the test runs once in each
// orientation.
class BankDisplay : public table_test::TableWorld, public ::testing::WithParamInterface<bool> {};

TEST_P(BankDisplay, TheLargestBankStaysInsideItsBox) {
  const bool portrait = GetParam();
  StartAt(portrait ? 540 : 1280, portrait ? 900 : 720);
  engine::GameObject* display = world.scene().Find("scoreDisplay");
  ASSERT_NE(display, nullptr);
  auto part = [&](const char* name) { return display->transform().Find(name)->gameObject().GetComponent<engine::Renderer>(); };
  // The one-digit bank comes last, straight after the 19-digit maximum, so a size or position left
  // over from the long number would show.
  for (int64_t bank : {int64_t{25000}, int64_t{123456789012}, std::numeric_limits<int64_t>::max(), int64_t{7}}) {
    brassmoor::Data::instance->score = bank;
    brassmoor::Data::instance->UpdateScoreDisplay(false, 1, 0.25f);
    world.Frames(2);
    const engine::Bounds number = part("number")->bounds();
    const engine::Bounds label = part("label")->bounds();
    const engine::Bounds box = part("background")->bounds();
    // Strictly greater, so number and label may not even touch, while the two box checks let the
    // number reach the edge.
    EXPECT_GT(number.min().x, label.max().x) << bank;
    EXPECT_LE(number.max().x, box.max().x) << bank;
    EXPECT_GE(number.min().x, box.min().x) << bank;
    // Only the longest number is shot, under a separate name for each orientation.
    if (bank == std::numeric_limits<int64_t>::max()) Shot(std::string("bank_max_") + (portrait ? "portrait" : "landscape"));
  }
}

INSTANTIATE_TEST_SUITE_P(Orientations, BankDisplay, ::testing::Bool());

}  // namespace
