// The room-event windows' rules: the first-gold wheel's slots from a
// chapter's GoldTurn list, the angel's heal draw against AngelR2Rate, and
// the demon's price in HP.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <array>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "side_modes/EventFirstGoldUICtrl.h"
#include "tables/queries/GoodsData.h"
#include "ui/screens/BattleAchieveUICtrl.h"
#include "ui/screens/EventAngelUICtrl.h"
#include "ui/screens/EventDemonUICtrl.h"

namespace {

// The expected outcome of one wheel slot. A value of 0 makes the loop below ask for an empty
// std::any, not for a stored zero.
struct SlotWant {
  TurnTableType type;
  int64_t value;  // 0: no value
  int32_t quality;
};

TEST(EventRoomWindowsTest, FirstGoldSlotsFollowTheChaptersGoldTurnList) {
  using T = TurnTableType;
  // Qualities belong to positions: the fourth entry "3" gives an empty slot that still has quality
  // 3. A position the list doesn't reach gets quality 1 instead, so three entries leave the last
  // three slots at 1, not at 3, 3 and 4.
  const std::array<int32_t, 6> qualities{1, 1, 1, 3, 3, 4};
  struct Case {
    const char* name;
    std::vector<std::string> goldTurn;
    std::vector<SlotWant> want;
  };
  const Case cases[] = {
      {"three entries, the rest empty",
       {"1,100", "1,200", "2,5"},
       {{T::Gold, 100, 1},
        {T::Gold, 200, 1},
        {T::Diamond, 5, 1},
        {T::Empty, 0, 1},
        {T::Empty, 0, 1},
        {T::Empty, 0, 1}}},
      {"a zero or unreadable amount is an empty slot",
       {"1,0", "1,abc", "x,7", "3", "1,-4", "2,9"},
       {{T::Empty, 0, 1},
        {T::Empty, 0, 1},
        {T::Diamond, 7, 1},
        {T::Empty, 0, 3},
        {T::Empty, 0, 3},
        {T::Diamond, 9, 4}}},
      {"only the first six entries",
       {"1,1", "1,2", "1,3", "1,4", "1,5", "1,6", "1,7"},
       {{T::Gold, 1, 1}, {T::Gold, 2, 1}, {T::Gold, 3, 1}, {T::Gold, 4, 3}, {T::Gold, 5, 3}, {T::Gold, 6, 4}}},
      {"no list", {}, std::vector<SlotWant>(6, SlotWant{T::Empty, 0, 1})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto slots = EventFirstGoldUICtrl::Slots(c.goldTurn, qualities);
    // Every want list has six entries, so this stops the test before a longer result could index
    // past them.
    ASSERT_EQ(slots.size(), 6u);
    for (size_t i = 0; i < slots.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(slots[i]->type, c.want[i].type);
      EXPECT_EQ(slots[i]->quality, c.want[i].quality);
      if (c.want[i].value == 0) {
        EXPECT_FALSE(slots[i]->value.has_value());
      } else {
        // any_cast throws unless the stored type matches exactly. The type is asserted first, so
        // an int32_t or an empty value fails here with a message.
        ASSERT_EQ(slots[i]->value.type(), typeid(int64_t)) << "gold and diamond amounts are 64-bit";
        EXPECT_EQ(std::any_cast<int64_t>(slots[i]->value), c.want[i].value);
      }
    }
  }
}

TEST(EventRoomWindowsTest, TheAngelsHealIsTheBigOneOnlyBelowTheRate) {
  struct Case {
    float r, rate;
    int32_t heal;
  };
  // The comparison is strict: r 0.5 at rate 0.5 heals 40, while 0.3 heals 80. Rate 0 therefore
  // gives 40 even for r 0, and r 1 gives 40 even at rate 1.
  for (const Case& c : {Case{0, 0, 40}, Case{0.5f, 0, 40}, Case{1, 0, 40}, Case{0, 1, 80}, Case{0.999f, 1, 80},
                        Case{1, 1, 40}, Case{0.3f, 0.5f, 80}, Case{0.5f, 0.5f, 40}}) {
    SCOPED_TRACE(testing::Message() << "r " << c.r << " rate " << c.rate);
    EXPECT_EQ(EventAngelUICtrl::HealFor(c.r, c.rate), c.heal);
  }
}

TEST(EventRoomWindowsTest, TheDemonsPriceIsAShareOfTheMaximumHP) {
  EXPECT_EQ(TableTool::GoodsData::GetGoodData("HPMax% - 20").value, -2000);
  struct Case {
    int64_t maxHP, value, shown;
  };
  // Values count in 1/10000 of the maximum and their sign is dropped: 1000 x 2000 / 10000 = 200
  // either way. Fractions are cut, so 999 x 1000 / 10000 = 99.9 shows 99, and 123 x 1 / 10000
  // shows 0.
  for (const Case& c :
       {Case{1000, -2000, 200}, Case{1000, 2000, 200}, Case{999, -1000, 99}, Case{0, -2000, 0}, Case{123, -1, 0}}) {
    SCOPED_TRACE(testing::Message() << c.maxHP << " x " << c.value);
    EXPECT_EQ(EventDemonUICtrl::PriceAmount(c.maxHP, c.value), c.shown);
  }
}

TEST(EventRoomWindowsTest, TheStagesChallengesListUnfinishedOnesFirstThenById) {
  struct Case {
    std::vector<int32_t> ids, finished, want;
  };
  // The third case separates the two sort keys: 7 has the highest id but is the only unfinished
  // one, so it leads, and 2 and 6 follow by id.
  for (const Case& c : {Case{{3, 1, 2}, {3}, {1, 2, 3}}, Case{{5, 4, 9}, {}, {4, 5, 9}},
                        Case{{7, 2, 6}, {2, 6}, {7, 2, 6}}, Case{{}, {}, {}}}) {
    auto done = [&c](int32_t id) { return std::find(c.finished.begin(), c.finished.end(), id) != c.finished.end(); };
    EXPECT_EQ(BattleAchieveUICtrl::Order(c.ids, done), c.want);
  }
}

}  // namespace
