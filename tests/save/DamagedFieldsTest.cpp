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

// A number beyond a double in the bag or the run snapshot makes that file
// unusable, not the start: the copy the last write kept is loaded instead.
TEST_F(DamagedFieldsTest, NumbersBeyondADoubleInTheBagOrTheSnapshotLoadTheirPreviousCopies) {
  auto write = [](const char* name, const std::string& json) {
    std::string error;
    ASSERT_TRUE(SaveFiles::CreateWriteXML(SaveFiles::FullPath(name), json, &error)) << error;
  };
  const std::string bag = R"({"list":{"a":{"EquipID":1001,"Count":2}},"wears":["a",null,null,null,null,null]})";
  write("localequip.txt", bag);
  write("localequip.txt", bag);
  savetest::WriteFile(SaveFiles::FullPath("localequip.txt"), SaveFiles::EncodeText(R"({"wears":1e999})"));
  const std::string run = R"({"bHaveBattle":true,"serveruserid":0,"RoomID":5,"TmxID":"r5","gold":12.0})";
  write("0-battle.txt", run);
  write("0-battle.txt", run);
  savetest::WriteFile(SaveFiles::FullPath("0-battle.txt"),
                      SaveFiles::EncodeText(R"({"bHaveBattle":true,"gold":1e400})"));

  LocalSave& save = LocalSave::Instance();
  save.InitData();
  ASSERT_EQ(save.mEquip->list.size(), 1u);
  EXPECT_EQ(save.mEquip->list[0].EquipID, 1001);
  save.BattleIn_CheckInit();
  EXPECT_TRUE(save.BattleIn_GetIn());
  EXPECT_EQ(save.BattleIn_GetRoomID(), 5);
  EXPECT_EQ(save.BattleIn_GetGold(), 12.0f);
}

}  // namespace
