// The food rows' parsed attribute lists (parsed once, refilled only for a
// custom gold amount) and the room's map values (trap damage and HP-pickup
// bonus from the room's attributes).
#include <gtest/gtest.h>

#include "CompiledTables.h"

#include <map>
#include <string>
#include <vector>

#include "framework/data/GameConfig.h"
#include "platform/core/Log.h"
#include "table_compiler/TableCompiler.h"
#include "tables/TableSchema.h"
#include "tables/TableSource.h"
#include "tables/generated/Goods_foodModel.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/queries/FoodGoods.h"

namespace {

using TableTool::FoodGoods;

// Supplies two food rows and the base trap damage, then checks the parsed food lists and the room
// values that depend on them. Food lists are kept between calls, so the fixture resets them before
// each test. The map values live in one shared object whose Init is called again for each room and
// has to replace what the room before left there.
const std::map<std::string, std::string>& FoodAndMapGoodsTestSources() {
  static const std::map<std::string, std::string> sources = {
      {"Goods_food",
       "GoodID,Notes,DropSound,GetSound,CollectFx,Values\n"
       "3001,gold,Sound/coin_drop,2008,1007,Gold + 1\n"
       "3002,mixed,Sound/heart_drop,2009,1008,\"HP + 100;Exp + 5\"\n"},
      {"Config_config", "ID,Notes,Value\n2001,base trap damage,40\n"},
  };
  return sources;
}

class FoodAndMapGoodsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { roomfall::test::ServeCompiledTables(FoodAndMapGoodsTestSources()); }
  void SetUp() override {
    engine::Log::SetConsole(false);
    FoodGoods::Reset();
  }
  void TearDown() override { engine::Log::SetConsole(true); }
  // Returns the table's own row, not a copy, so a write to its Values is what the next parse
  // reads.
  static TableTool::Goods_food* Row(int id) {
    return TableTool::LocalModelManager::Instance().Goods_food()->GetBeanById(id);
  }
};

TEST_F(FoodAndMapGoodsTest, FoodListsParseOnceAndRefillForCustomGold) {
  std::vector<std::string> applied;
  auto apply = [&](const FoodGoods::GoodData& d) { applied.push_back(d.goodType + "=" + std::to_string(d.value)); };
  TableTool::Goods_food* mixed = Row(3002);
  ASSERT_NE(mixed, nullptr);
  FoodGoods::GetGoods(*mixed, apply);
  EXPECT_EQ(applied, (std::vector<std::string>{"HP=100", "Exp=5"}));
  // A rewritten entry is not seen by the kept list ...
  TableTool::Goods_food* gold = Row(3001);
  // This call must come before the rewrite below: it parses "Gold + 1" and keeps the result, which
  // the later calls are compared with.
  FoodGoods::GetGoods(*gold, apply);
  gold->Values[0] = "Gold + 25";
  applied.clear();
  FoodGoods::GetGoods(*gold, apply);
  EXPECT_EQ(applied, (std::vector<std::string>{"Gold=1"}));
  // ... until the custom-gold pick-up parses again.
  applied.clear();
  FoodGoods::GetGoodsForCustomGold(*gold, apply);
  EXPECT_EQ(applied, (std::vector<std::string>{"Gold=25"}));
  // One entry shows that the custom-gold call replaced the kept list and did not append to it.
  EXPECT_EQ(FoodGoods::Parsed(*gold).size(), 1u);
  EXPECT_EQ(FoodGoods::GetSymbol("-"), -1);
}

TEST_F(FoodAndMapGoodsTest, MapValuesFollowTheRoomsAttributes) {
  struct Case {
    const char* name;
    int32_t room;
    std::vector<std::string> attributes;
    int64_t trap;
    float hpAdd;
    int64_t defence;
  };
  // The base trap damage is 40. In room 3 the two trap entries add up to 75 percent, giving 40 +
  // 30 = 70, and the Attack entry has no effect on these values. In room 4, 12.5 percent of 40 is
  // 5, giving 35. Room 0 ignores its attributes and its defence.
  const std::vector<Case> cases = {
      {"out of a run", 0, {"TrapHit% + 50"}, 40, 0.0f, 0},
      {"trap and heal", 3, {"TrapHit% + 50", "HPAdd% + 20", "Attack + 9", "TrapHit% + 25"}, 70, 0.2f, 120},
      {"lower trap", 4, {"TrapHit% - 12.5"}, 35, 0.0f, 120},
      {"no attributes", 5, {}, 40, 0.0f, 120},
  };
  MapGoodData& map = GameConfig::MapGood();
  EXPECT_EQ(&map, &GameConfig::MapGood());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same object is filled again for each case, so the last one, without attributes, would
    // miss 40 if the lower trap of room 4 were still counted.
    map.Init(MapGoodData::RunMap{c.room, c.attributes, 120});
    EXPECT_EQ(map.GetTrapHit(), c.trap);
    EXPECT_FLOAT_EQ(map.GetHPAddPercent(), c.hpAdd);
    EXPECT_EQ(map.GetStandardDefence(), c.defence);
    // A room number below 1 leaves the attribute list empty even when attributes are passed in.
    EXPECT_EQ(map.attributes.size(), c.room < 1 ? 0u : c.attributes.size());
  }
}

}  // namespace
