// The bag: the starter weapon of a new bag, stacking, wearing into a taken
// slot, the slot choice, slot repair and the server list rules.
#include "save/equip/EquipData.h"
#include "PartsTestSupport.h"

namespace {

using EquipOne = LocalSaveParts::EquipOne;
using ServerItem = LocalSaveParts::EquipData::ServerItem;

class BagTest : public savetest::SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    Table("Equip_equip", "Id,PropType,Overlying,Position,MaxLevel",
          {"141010,0,0,1,10", "141020,0,0,1,10", "501010,0,0,5,10", "501020,0,0,5,10", "501030,0,0,5,10",
           "30101,1,1,0,0"});
    Start();
    P().InitEquips("");
  }

  EquipOne Item(const std::string& uid, int32_t equipId, int32_t count = 1, uint64_t row = 0) {
    EquipOne e;
    e.UniqueID = uid;
    e.EquipID = equipId;
    e.Count = count;
    e.RowID = row;
    return e;
  }
  LocalSaveParts::EquipData& Bag() { return *P().mEquip; }
};

TEST_F(BagTest, ANewBagWearsTheStarterWeaponInSlotZero) {
  ASSERT_EQ(Bag().list.size(), 1u);
  EXPECT_EQ(Bag().list[0].EquipID, 141010);
  EXPECT_EQ(Bag().list[0].WearIndex, 0);
  EXPECT_EQ(Bag().list[0].UniqueID.size(), 37u);
  ASSERT_EQ(Bag().wears.size(), 6u);
  EXPECT_EQ(Bag().wears[0], Bag().list[0].UniqueID);
  EXPECT_GT(equipMarks, 0);

  // Reloaded from its own text it keeps the same item worn.
  const std::string text = Bag().ToJsonObject().dump();
  P().InitEquips(text);
  ASSERT_EQ(Bag().list.size(), 1u);
  EXPECT_EQ(Bag().list[0].WearIndex, 0);
}

TEST_F(BagTest, StackableItemsSumAndStayAtZeroWhenRemoved) {
  Bag().AddEquipInternal(Item("a", 30101, 2));
  Bag().AddEquipInternal(Item("b", 30101, 3));
  ASSERT_NE(Bag().GetPropByID(30101), nullptr);
  EXPECT_EQ(Bag().GetPropByID(30101)->Count, 5);
  EXPECT_EQ(Bag().list.size(), 2u);
  Bag().RemoveEquip("a");
  ASSERT_NE(Bag().GetPropByID(30101), nullptr);
  EXPECT_EQ(Bag().GetPropByID(30101)->Count, 0);
}

TEST_F(BagTest, WearingIntoATakenSlotTakesTheOldItemOff) {
  const std::string starter = Bag().list[0].UniqueID;
  Bag().AddEquipInternal(Item("w2", 141020));
  Bag().EquipWear(*Bag().GetEquipByUniqueID("w2"), 0);
  EXPECT_EQ(Bag().GetEquipByUniqueID(starter)->WearIndex, -1);
  EXPECT_EQ(Bag().GetEquipByUniqueID("w2")->WearIndex, 0);
  EXPECT_EQ(Bag().wears[0], "w2");
}

TEST_F(BagTest, SlotChoiceWeaponAlwaysSlotZeroOrnamentsFirstFree) {
  int32_t slot = -1;
  Bag().AddEquipInternal(Item("w2", 141020));
  EXPECT_TRUE(P().Equip_GetCanWearIndex(*Bag().GetEquipByUniqueID("w2"), slot));
  EXPECT_EQ(slot, 0);  // the only weapon slot, taken or not

  Bag().AddEquipInternal(Item("o1", 501010));
  Bag().AddEquipInternal(Item("o2", 501020));
  Bag().AddEquipInternal(Item("o3", 501030));
  struct Case {
    const char* uid;
    bool found;
    int32_t slot;
  };
  for (const Case& c : {Case{"o1", true, 2}, Case{"o2", true, 3}, Case{"o3", false, -1}}) {
    EquipOne& item = *Bag().GetEquipByUniqueID(c.uid);
    EXPECT_EQ(P().Equip_GetCanWearIndex(item, slot), c.found) << c.uid;
    EXPECT_EQ(slot, c.slot) << c.uid;
    if (c.found) Bag().EquipWear(item, slot);
  }
}

TEST_F(BagTest, CheckWearsEmptiesDuplicateAndUnknownSlots) {
  Bag().AddEquipInternal(Item("o1", 501010));
  Bag().wears[2] = "o1";
  Bag().wears[3] = "o1";
  Bag().wears[4] = "gone";
  Bag().CheckWears();
  EXPECT_EQ(Bag().wears[2], "o1");
  EXPECT_FALSE(Bag().wears[3].has_value());
  EXPECT_FALSE(Bag().wears[4].has_value());
  EXPECT_EQ(Bag().GetEquipByUniqueID("o1")->WearIndex, 2);
}

TEST_F(BagTest, OneRecordSyncKeepsUnconfirmedItemsWhileRequestsAreQueued) {
  const std::string starter = Bag().list[0].UniqueID;
  Bag().list[0].RowID = 9;
  Bag().AddEquipInternal(Item("offline", 501010));  // row id 0: not yet confirmed
  Bag().AddEquipInternal(Item("old", 501020, 1, 5));
  const std::vector<ServerItem> one{{9, 141010, 2, 0}};

  queueEmpty = false;
  Bag().Init(&one);
  EXPECT_NE(Bag().GetEquipByUniqueID("offline"), nullptr);
  EXPECT_NE(Bag().GetEquipByUniqueID("old"), nullptr);
  EXPECT_EQ(Bag().GetEquipByUniqueID(starter)->Level, 2);

  // Once the queue has drained, the later check removes the unconfirmed one.
  Bag().check_invalid();
  EXPECT_EQ(Bag().GetEquipByUniqueID("offline"), nullptr);
  EXPECT_NE(Bag().GetEquipByUniqueID("old"), nullptr);

  queueEmpty = true;
  Bag().Init(&one);
  EXPECT_EQ(Bag().GetEquipByUniqueID("old"), nullptr);
  EXPECT_EQ(Bag().list.size(), 1u);
  EXPECT_EQ(Bag().list[0].WearIndex, 0);
}

TEST_F(BagTest, ServerRecordsAddNewItemsAndSkipUnknownRows) {
  const std::vector<ServerItem> list{{11, 501010, 3, 0}, {12, 777777, 1, 0}, {13, 30101, 1, 4}};
  Bag().Init(&list);
  const EquipOne* added = Bag().get_by_rowid(11);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Level, 3);
  EXPECT_FALSE(added->bNew);
  EXPECT_EQ(Bag().get_by_rowid(12), nullptr);
  EXPECT_EQ(Bag().GetPropByID(30101)->Count, 4);
}

}  // namespace
