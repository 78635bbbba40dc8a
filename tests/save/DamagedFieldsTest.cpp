// Stored records with fields of the wrong kind or numbers out of range (a
// damaged or hand-edited file): the rest of the record loads, such a field
// keeps its default, and nothing stops the start.
#include <gtest/gtest.h>

#include <string>

#include "SaveTestSupport.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/equip/EquipData.h"
#include "save/snapshot/BattleInBase.h"

namespace {

class DamagedFieldsTest : public savetest::SaveTest {};

TEST_F(DamagedFieldsTest, EquipmentBagKeepsItsItemsWhenAFieldHasTheWrongKind) {
  const std::string bag =
      R"({"list":{"a":{"RowID":"twelve","EquipID":1001,"Level":1e300,"Count":2,"WearIndex":0,"bNew":"no"},)"
      R"("b":{"EquipID":"x","Count":5}},"wears":["a",null,null,null,null,null]})";
  std::string error;
  ASSERT_TRUE(SaveFiles::CreateWriteXML(SaveFiles::FullPath("localequip.txt"), bag, &error)) << error;
  LocalSave& save = LocalSave::Instance();
  save.InitEquips();
  ASSERT_EQ(save.mEquip->list.size(), 2u);
  const LocalSave::EquipOne& a = save.mEquip->list[0];
  EXPECT_EQ(a.UniqueID, "a");
  EXPECT_EQ(a.RowID, 0u);  // text where a number belongs: default
  EXPECT_EQ(a.EquipID, 1001);
  EXPECT_EQ(a.Level, 1);  // too big for the field: default
  EXPECT_EQ(a.Count, 2);
  EXPECT_TRUE(a.bNew);
  EXPECT_EQ(save.mEquip->list[1].EquipID, 0);
  EXPECT_EQ(save.mEquip->list[1].Count, 5);
}

TEST_F(DamagedFieldsTest, SnapshotNumbersOutOfRangeKeepTheirDefaults) {
  LocalSave::BattleInBase snapshot;
  snapshot.FromJson(nlohmann::json::parse(R"({"heroLevel":1e300,"RoomID":-3e12,"hp":77.9,"skillids":[4,1e300,5],)"
                                          R"("skilldataList":[{"SkillId":"x","intValues":[1,1e40]},{"SkillId":9}]})"));
  EXPECT_EQ(snapshot.heroLevel, 0);
  EXPECT_EQ(snapshot.RoomID, 0);
  EXPECT_EQ(snapshot.hp, 77);  // a fraction is cut
  EXPECT_EQ(snapshot.skillids, (std::vector<int32_t>{4, 5}));
  ASSERT_EQ(snapshot.skilldataList.size(), 2u);
  EXPECT_EQ(snapshot.skilldataList[0].SkillId, 0);
  EXPECT_EQ(snapshot.skilldataList[0].intValues, std::vector<int32_t>{1});
  EXPECT_EQ(snapshot.skilldataList[1].SkillId, 9);
}

}  // namespace
