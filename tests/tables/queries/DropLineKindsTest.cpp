// The kinds of a reward line (base currency, lines that fly to the counter,
// equipment experience) and the equipment lines picked out of a list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/queries/DropRolls.h"

namespace {

using TableTool::DropRolls;
using DropData = DropRolls::DropData;

TEST(DropLineKindsTest, CurrencyAndEquipmentExperienceKinds) {
  struct Case {
    const char* line;
    bool baseCurrency;
    bool flies;
    bool equipExp;
  };
  const Case cases[] = {
      {"1,1,10", true, true, false},                                       // gold
      {"1,2,1", true, true, false},                                        // diamonds
      {"1,3,1", true, true, false},                                        // keys
      {"1,4,1", true, false, false},                                       // revives stay put
      {"1,21,1", true, false, false},                                      // diamond boxes
      {"1,22,1", true, false, false},     {"1,5,1", false, false, false},  // another currency
      {"1,1001,5", false, false, false},                                   // experience is no base currency
      {"3,1,1", false, false, false},                                      // equipment id 1 is no currency
      {"3,30100,1", false, false, false},                                  // just below the experience items
      {"3,30101,1", false, false, true},  {"3,30104,1", false, false, true},
      {"3,30105,1", false, false, false}, {"5,30101,1", false, false, false},  // a card with that id
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const DropData line = DropRolls::GetDropData(c.line);
    EXPECT_EQ(line.is_base_currency(), c.baseCurrency);
    EXPECT_EQ(line.can_fly(), c.flies);
    EXPECT_EQ(line.is_equipexp(), c.equipExp);
  }
}

TEST(DropLineKindsTest, EquipmentLinesAreTheListsOwnLinesInOrder) {
  std::vector<DropData> lines = DropRolls::GetDropDatas({"3,1001,1", "1,1,50", "3,1002,2", "5,101,1", "3,30101,3"});
  std::vector<DropData*> equips = DropRolls::GetDropEquips(&lines);
  ASSERT_EQ(equips.size(), 3u);
  EXPECT_EQ(equips[0], &lines[0]);
  EXPECT_EQ(equips[1], &lines[2]);
  EXPECT_EQ(equips[2], &lines[4]);
  bool closed = false;
  equips[1]->onClose = [&] { closed = true; };  // a screen hooks the list's own line
  lines[2].onClose();
  EXPECT_TRUE(closed);

  std::vector<DropData> currencies = DropRolls::GetDropDatas({"1,1,5", "1,2,1"});
  EXPECT_TRUE(DropRolls::GetDropEquips(&currencies).empty());
  EXPECT_TRUE(DropRolls::GetDropEquips(nullptr).empty());
}

}  // namespace
