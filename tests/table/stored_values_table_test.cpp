// Stored values that would break the table read as their defaults, with a log
// line: a design name that is no design, a draw speed out of range and
// negative statistics.
#include "tests/support/log_capture.h"
#include "tests/table/table_world.h"

namespace {

using brassmoor::CardManager;
using table_test::TableWorld;

class BrokenStoredValues : public TableWorld, public ::testing::WithParamInterface<const char*> {};

TEST_P(BrokenStoredValues, ReadAsTheirDefaultsAndTheTableStillDeals) {
  testing_support::LogCapture log;
  world.store().SetString("Cardset", GetParam());
  world.store().SetString("drawSpeed", "-1");
  world.store().SetString("Data_gesamtRunden", "-5");
  world.store().SetString("Data_gesamtGewinn", "-9223372036854775807");
  StartAt(1280, 720);

  EXPECT_EQ(Table().activeCardsetName, "Basic");
  EXPECT_TRUE(Table().isCardsetDesignReady);
  EXPECT_EQ(Table().drawSpeed(), 3);
  EXPECT_EQ(brassmoor::Data::instance->GetStats("gesamtGewinn"), 0);
  EXPECT_GE(log.CountContaining("is no card design"), 1);
  EXPECT_GE(log.CountContaining("drawSpeed -1 is out of range"), 1);
  EXPECT_GE(log.CountContaining("is negative"), 2);

  Deal();
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Master().GetCard(i)->GetNumber().empty()) << "card " << i;
  DrawAndFinish();
  // The round counted from 0, not from the stored -5.
  EXPECT_EQ(brassmoor::Data::instance->GetStats("gesamtRunden"), 1);
  EXPECT_EQ(world.store().GetString("Cardset", ""), "Basic");
}

INSTANTIATE_TEST_SUITE_P(Cardsets, BrokenStoredValues, ::testing::Values("", "NaN", "no such design"));

}  // namespace
