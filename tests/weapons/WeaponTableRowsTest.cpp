// The weapon table refuses, as it loads, the rows the bullet framework could
// never fly: a bullet without its object template, a flight that never ends
// (speed 0 toward a range, no life timer); and the character table refuses a
// shooter armed with a weapon the weapon table does not hold. Each refusal
// names the file, the row and the column; the rows beside it stay.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "WeaponsFixture.h"
#include "tables/TableReport.h"
#include "tables/TableSource.h"
#include "tables/generated/Character_CharModel.h"
#include "tables/generated/LocalModelManager.h"
#include "tables/generated/Weapon_weaponModel.h"

namespace weaponstest {
namespace {

class WeaponTableRowsTest : public WeaponsTest {
 protected:
  void SetUp() override {
    WeaponsTest::SetUp();
    kept_ = roomfall::test::CompiledFiles();
    TableTool::TableReport::Reset();
    // The rows are checked against the content they are read with: the
    // fixture's templates.
    TableTool::TableSource::SetContentRoot(ROOMFALL_FIXTURES_DIR "/weapons/content");
  }
  void TearDown() override {
    TableTool::TableSource::SetContentRoot("");
    roomfall::test::CompiledFiles() = kept_;
    roomfall::test::InstallCompiledTables();
    TableTool::TableReport::Reset();
    WeaponsTest::TearDown();
  }
  static std::string Cause(const std::string& file) {
    for (const auto& f : TableTool::TableReport::LoadFailures())
      if (f.file == "Config/Binary/ExcelData/" + file) return f.cause;
    return {};
  }

 private:
  std::map<std::string, TableTool::TableSource::Bytes> kept_;
};

TEST_F(WeaponTableRowsTest, RowsTheBulletsCouldNeverFlyAreRefusedWithTheirRowAndColumn) {
  const std::string header = "WeaponID,SpecialAttribute,Attack,Distance,Speed,Ballistic,AliveTime";
  struct Case {
    const char* name;
    std::string row;  // the second row, after a good one
    const char* cause;
  };
  const Case cases[] = {
      {"no template", "9239,0,10,5,10,0,0",
       "row 2: weapon 9239, column WeaponID: no bullet template Game/Bullet/Bullet9239"},
      {"speed 0 toward a range", "9008,0,10,5,0,0,0",
       "row 2: weapon 9008, column Speed: speed 0 never reaches its range"},
      {"a life time without the flag that keeps it", "9008,0,10,5,0,0,3000",
       "row 2: weapon 9008, column Speed: speed 0 never reaches its range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableTool::TableReport::Reset();
    roomfall::test::ServeCompiledTables(
        {{"Weapon_weapon", battletest::FullCsv("Weapon_weapon", header, {"9901,0,10,5,10,0,0", c.row})}});
    TableTool::Weapon_weaponModel model;
    EXPECT_NE(model.GetBeanById(9901), nullptr);
    EXPECT_EQ(model.GetAllBeans().size(), 1u);
    EXPECT_EQ(Cause("Weapon_weapon").rfind(c.cause, 0), 0u) << Cause("Weapon_weapon");
    EXPECT_GE(Errors("Weapon_weapon load error"), 1);
  }
  // The same flight with its timer (flag 1 and a life time) flies, and so
  // does a bullet that stays where it is made (no range).
  TableTool::TableReport::Reset();
  roomfall::test::ServeCompiledTables(
      {{"Weapon_weapon", battletest::FullCsv("Weapon_weapon", header, {"9007,1,10,5,0,0,2000", "9008,0,10,0,0,0,0"})}});
  TableTool::Weapon_weaponModel model;
  EXPECT_NE(model.GetBeanById(9007), nullptr);
  EXPECT_NE(model.GetBeanById(9008), nullptr);
  EXPECT_EQ(Cause("Weapon_weapon"), "");
}

TEST_F(WeaponTableRowsTest, AShooterArmedWithAWeaponTheTableDoesNotHoldIsRefused) {
  // The check asks the game's registry for the weapons: it holds the
  // fixture's weapon table (9901, and 9008 refused: it never ends). The
  // characters load into a registry of the test's own.
  ASSERT_NE(TableTool::LocalModelManager::Instance().Weapon_weapon()->GetBeanById(9901), nullptr);
  TableTool::TableReport::Reset();
  roomfall::test::ServeCompiledTables({
      {"Character_Char", battletest::FullCsv("Character_Char", "CharID,TypeID,ModelID,WeaponID,WeaponIds",
                                             {"3002,11,Monster_Plain,9901,9901", "3003,11,Monster_Plain,7777,",
                                              "3004,11,Monster_Plain,9901,9901;9008", "3005,11,Monster_Plain,0,"})},
  });
  TableTool::LocalModelManager registry;
  const TableTool::Character_CharModel* chars = registry.Character_Char();
  ASSERT_NE(chars, nullptr);
  EXPECT_NE(chars->GetBeanById(3002), nullptr);
  EXPECT_EQ(chars->GetBeanById(3003), nullptr);
  EXPECT_EQ(chars->GetBeanById(3004), nullptr);
  EXPECT_NE(chars->GetBeanById(3005), nullptr);  // no weapon at all is no fault
  EXPECT_EQ(Cause("Character_Char"), "row 2: character 3003, column WeaponID: weapon 7777 has no Weapon_weapon row");
  EXPECT_EQ(Errors("Character_Char load error"), 2);
}

}  // namespace
}  // namespace weaponstest
