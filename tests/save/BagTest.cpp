// The bag: the starter weapon of a new bag, stacking, wearing into a taken
// slot, the slot choice, slot repair and the server list rules.
#include "save/equip/EquipData.h"

#include <vector>

#include "PartsTestSupport.h"
#include "save/equip/BoxDropEquip.h"
#include "save/protocol/ProtocolRecords.h"
#include "save/stages/Stage.h"

namespace {

using EquipOne = LocalSaveParts::EquipOne;
using ServerItem = LocalSaveParts::EquipData::ServerItem;

// Slot and stacking results here depend on the table rows below. An id absent from them, such as
// 777777, gets no bag entry.
class BagTest : public savetest::SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    // Position decides the slots: the 141xxx rows with Position 1 go to slot 0, and the 501xxx
    // rows with Position 5 share slots 2 and 3. Row 30101 has Overlying 1, so its copies merge
    // into one entry.
    Table("Equip_equip", "Id,PropType,Overlying,Position,MaxLevel",
          {"141010,0,0,1,10", "141020,0,0,1,10", "501010,0,0,5,10", "501020,0,0,5,10", "501030,0,0,5,10",
           "30101,1,1,0,0"});
    Start();
    P().InitEquips("");
  }

  // The row id defaults to 0, which the bag treats as not yet confirmed by the server. Tests of
  // the server list pass a row of their own.
  EquipOne Item(const std::string& uid, int32_t equipId, int32_t count = 1, uint64_t row = 0) {
    EquipOne e;
    e.UniqueID = uid;
    e.EquipID = equipId;
    e.Count = count;
    e.RowID = row;
    return e;
  }
  // Looks the part up on each call, so a test that runs InitEquips again reads whichever bag the
  // model then holds.
  LocalSaveParts::EquipData& Bag() { return *P().mEquip; }
};

TEST_F(BagTest, ANewBagWearsTheStarterWeaponInSlotZero) {
  ASSERT_EQ(Bag().list.size(), 1u);
  EXPECT_EQ(Bag().list[0].EquipID, 141010);
  EXPECT_EQ(Bag().list[0].WearIndex, 0);
  EXPECT_EQ(Bag().list[0].UniqueID.size(), 37u);
  // Slot and item point at each other: wears[0] holds the unique id and that item's WearIndex
  // holds 0. Both sides have to change together.
  ASSERT_EQ(Bag().wears.size(), 6u);
  EXPECT_EQ(Bag().wears[0], Bag().list[0].UniqueID);
  EXPECT_GT(equipMarks, 0);

  // Reloaded from its own text it keeps the same item worn.
  nlohmann::ordered_json stored;
  Bag().ToJson(stored);
  const std::string text = stored.dump();
  P().InitEquips(text);
  // Still one item: loading a bag that already has entries must not add a second starter weapon.
  ASSERT_EQ(Bag().list.size(), 1u);
  EXPECT_EQ(Bag().list[0].WearIndex, 0);
}

// Both adds share equip id 30101, so the second raises the Count of the existing entry, 2 + 3 = 5.
// The list then has two entries, the starter and the stack.
TEST_F(BagTest, StackableItemsSumAndStayAtZeroWhenRemoved) {
  Bag().AddEquipInternal(Item("a", 30101, 2));
  Bag().AddEquipInternal(Item("b", 30101, 3));
  ASSERT_NE(Bag().GetPropByID(30101), nullptr);
  EXPECT_EQ(Bag().GetPropByID(30101)->Count, 5);
  EXPECT_EQ(Bag().list.size(), 2u);
  // The stack kept the unique id of its first add, so "a" finds it. Removal sets a stackable
  // item's Count to 0 but leaves the entry in the list, so lookups by id still succeed.
  Bag().RemoveEquip("a");
  ASSERT_NE(Bag().GetPropByID(30101), nullptr);
  EXPECT_EQ(Bag().GetPropByID(30101)->Count, 0);
}

TEST_F(BagTest, WearingIntoATakenSlotTakesTheOldItemOff) {
  // Copied by value, because the id is still needed after the list has changed.
  const std::string starter = Bag().list[0].UniqueID;
  Bag().AddEquipInternal(Item("w2", 141020));
  Bag().EquipWear(*Bag().GetEquipByUniqueID("w2"), 0);
  // -1 means not worn. Without this reset two items would both claim slot 0.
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
  // The order matters, since each item found a slot is worn before the next one asks. o1 gets slot
  // 2, o2 sees it taken and gets 3, and o3 finds both taken, so the call returns false and
  // overwrites the 3 left in slot with -1.
  for (const Case& c : {Case{"o1", true, 2}, Case{"o2", true, 3}, Case{"o3", false, -1}}) {
    EquipOne& item = *Bag().GetEquipByUniqueID(c.uid);
    EXPECT_EQ(P().Equip_GetCanWearIndex(item, slot), c.found) << c.uid;
    EXPECT_EQ(slot, c.slot) << c.uid;
    if (c.found) Bag().EquipWear(item, slot);
  }
}

TEST_F(BagTest, CheckWearsEmptiesDuplicateAndUnknownSlots) {
  Bag().AddEquipInternal(Item("o1", 501010));
  // Written straight into the slots, bypassing EquipWear, so the item's own WearIndex is out of
  // step until CheckWears runs. That call keeps the lowest slot naming "o1", empties the repeat in
  // slot 3 and the id without an item in slot 4, then sets WearIndex to 2.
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
  // The leading values are row id, equip id, level and stack count. Row 9 matches the starter, so
  // that item takes level 2 instead of being added again.
  const std::vector<ServerItem> one{{9, 141010, 2, 0, ""}};

  // While requests are queued, an item missing from the list may simply not have reached the
  // server. Init therefore removes neither "offline" with row 0 nor "old" with row 5.
  queueEmpty = false;
  Bag().Init(&one);
  EXPECT_NE(Bag().GetEquipByUniqueID("offline"), nullptr);
  EXPECT_NE(Bag().GetEquipByUniqueID("old"), nullptr);
  EXPECT_EQ(Bag().GetEquipByUniqueID(starter)->Level, 2);

  // Once the queue has drained, the later check removes the unconfirmed one.
  Bag().check_invalid();
  // Row id 0 is what gets "offline" removed. "old" has row 5 and so passes this check, although
  // the last list did not name it.
  EXPECT_EQ(Bag().GetEquipByUniqueID("offline"), nullptr);
  EXPECT_NE(Bag().GetEquipByUniqueID("old"), nullptr);

  // With nothing queued the same list counts as complete: row 5 is not in it, so "old" goes, and
  // just the starter with row 9 remains, still worn.
  queueEmpty = true;
  Bag().Init(&one);
  EXPECT_EQ(Bag().GetEquipByUniqueID("old"), nullptr);
  EXPECT_EQ(Bag().list.size(), 1u);
  EXPECT_EQ(Bag().list[0].WearIndex, 0);
}

TEST_F(BagTest, ServerRecordsAddNewItemsAndSkipUnknownRows) {
  // Row 11 becomes a new item at level 3. Row 12 has an equip id without a table row and is
  // skipped. Row 13 is stackable, so its fourth value, 4, becomes the Count.
  const std::vector<ServerItem> list{{11, 501010, 3, 0, ""}, {12, 777777, 1, 0, ""}, {13, 30101, 1, 4, ""}};
  Bag().Init(&list);
  const EquipOne* added = Bag().get_by_rowid(11);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->Level, 3);
  EXPECT_FALSE(added->bNew);
  EXPECT_EQ(Bag().get_by_rowid(12), nullptr);
  EXPECT_EQ(Bag().GetPropByID(30101)->Count, 4);
}

// SilverBoxDropTest uses this too, passing the drop id as the item id so that a result shows which
// plan row produced it.
LocalSaveParts::DropData Entry(TableTool::PropType type, int id, int count) {
  LocalSaveParts::DropData d;
  d.type = type;
  d.id = id;
  d.count = count;
  return d;
}

TEST_F(BagTest, DropListsFillTheBagAndTheWallet) {
  // One ordered list for the four services lets a single comparison check the amounts, their order
  // and that no further call was made. The lambdas hold a reference to it, so they may run only
  // while this test body is active.
  std::vector<std::pair<std::string, int64_t>> wallet;
  auto& s = P().services;
  s.modifyGold = [&](int64_t v) { wallet.emplace_back("gold", v); };
  s.modifyDiamond = [&](int64_t v) { wallet.emplace_back("diamond", v); };
  s.modifyKey = [&](int64_t v) { wallet.emplace_back("key", v); };
  s.modifyRevive = [&](int64_t v) { wallet.emplace_back("revive", v); };
  using T = TableTool::PropType;
  // Currency ids 1 to 4 reach gold, diamond, key and revive in list order, while id 9 and the card
  // add nothing to the wallet. The two 30101 entries sum to 3 + 2 = 5.
  P().AddProps({Entry(T::eEquip, 30101, 3), Entry(T::eEquip, 141020, 1), Entry(T::eCurrency, 1, 50),
                Entry(T::eCurrency, 2, 7), Entry(T::eCurrency, 3, 4), Entry(T::eCurrency, 4, 1),
                Entry(T::eCurrency, 9, 5), Entry(T::eCard, 101, 1), Entry(T::eEquip, 30101, 2)});
  ASSERT_NE(Bag().GetPropByID(30101), nullptr);
  EXPECT_EQ(Bag().GetPropByID(30101)->Count, 5);
  EXPECT_EQ(Bag().GetPropByID(30101)->Level, 1);
  EXPECT_EQ(Bag().GetPropByID(141020), nullptr);  // a drop never adds a wearable item
  const std::vector<std::pair<std::string, int64_t>> expected = {
      {"gold", 50}, {"diamond", 7}, {"key", 4}, {"revive", 1}};
  EXPECT_EQ(wallet, expected);

  // A single entry is added whatever its kind.
  P().AddProp(Entry(T::eEquip, 141020, 1));
  ASSERT_NE(Bag().GetPropByID(141020), nullptr);
  // A drop entry carries neither level nor unique id, so AddProp supplies level 1 and a generated
  // id.
  EXPECT_EQ(Bag().GetPropByID(141020)->Level, 1);
  EXPECT_EQ(Bag().GetPropByID(141020)->UniqueID.size(), 37u);
}

TEST_F(BagTest, ServerRecordsAreAddedWithTheirRowsAndFragments) {
  // A null list is accepted and leaves the bag as it was.
  P().Equip_Add(nullptr);
  EXPECT_EQ(Bag().list.size(), 1u);
  GameProtocol::CEquipmentItem weapon;
  weapon.m_nUniqueID = "w-1";
  weapon.m_nRowID = 77;
  weapon.m_nEquipID = 141020;
  weapon.m_nLevel = 3;
  GameProtocol::CEquipmentItem fragments;
  fragments.m_nUniqueID = "f-1";
  fragments.m_nRowID = 78;
  fragments.m_nEquipID = 30101;
  // For a stackable item the fragment number becomes the Count, so the lookup below reads 6.
  fragments.m_nFragment = 6;
  const std::vector<GameProtocol::CEquipmentItem> items = {weapon, fragments};
  P().Equip_Add(&items);
  ASSERT_NE(Bag().get_by_rowid(77), nullptr);
  EXPECT_EQ(Bag().get_by_rowid(77)->Level, 3);
  EXPECT_EQ(Bag().get_by_rowid(77)->UniqueID, "w-1");
  ASSERT_NE(Bag().GetPropByID(30101), nullptr);
  EXPECT_EQ(Bag().GetPropByID(30101)->Count, 6);

  // Added without its row id: a second copy of the same item.
  weapon.m_nUniqueID = "w-2";
  // The record still holds row 77, but AddProp does not take it over. Otherwise "w-1" and "w-2"
  // would share one row, and get_by_rowid could not tell them apart.
  P().AddProp(weapon);
  ASSERT_NE(Bag().GetEquipByUniqueID("w-2"), nullptr);
  EXPECT_EQ(Bag().GetEquipByUniqueID("w-2")->RowID, 0u);
}

TEST_F(BagTest, TheScriptsListReplacesTheBagAndWearsByLocation) {
  const std::string starter = Bag().list[0].UniqueID;
  // An empty array, text that is not JSON and a lone object must each be ignored, because
  // accepting one as the new list would wipe the player's items.
  for (const char* unchanged : {"[]", "not a list", "{\"uniqueId\":\"x\"}"}) {
    SCOPED_TRACE(unchanged);
    P().UpdateAllEquips(unchanged);
    ASSERT_EQ(Bag().list.size(), 1u);
    EXPECT_EQ(Bag().wears[0], starter);
  }
  // The values arrive as strings. location counts from 1, so "1" is slot 0, "4" is slot 3 and "0"
  // means not worn. The second item lands in slot 3 although slot 2 is free: the given location is
  // followed and no slot is chosen.
  P().UpdateAllEquips(
      R"([{"uniqueId":"0000012-aa-00000f","equipId":"141020","rowId":"999","equipLevel":"4","location":"1","isNew":"False"},
                          {"uniqueId":"abcdef0-bb-000010","equipId":"501010","equipLevel":"2","location":"4","isNew":"True"},
                          {"uniqueId":"0000001-cc-000001","equipId":"501020","location":"0"}])");
  ASSERT_EQ(Bag().list.size(), 3u);
  EXPECT_EQ(Bag().GetEquipByUniqueID(starter), nullptr);
  ASSERT_EQ(Bag().wears.size(), 6u);
  EXPECT_EQ(Bag().wears[0], "0000012-aa-00000f");
  EXPECT_EQ(Bag().wears[3], "abcdef0-bb-000010");
  EXPECT_FALSE(Bag().wears[1].has_value());
  const EquipOne* weapon = Bag().GetEquipByUniqueID("0000012-aa-00000f");
  ASSERT_NE(weapon, nullptr);
  // The first and last parts of the unique id are read as hexadecimal: 0000012 is 18 and 00000f is
  // 15, giving 18 * 100000000 + 15 = 1800000015.
  EXPECT_EQ(weapon->RowID, 18u * 100000000u + 15u);  // from the unique id, not "rowId"
  EXPECT_EQ(weapon->Level, 4);
  EXPECT_EQ(weapon->WearIndex, 0);
  EXPECT_FALSE(weapon->bNew);
  // The 64-bit cast is needed here: 0xabcdef0 is 180150000, and multiplied by 100000000 it no
  // longer fits in 32 bits.
  EXPECT_EQ(Bag().GetEquipByUniqueID("abcdef0-bb-000010")->RowID, uint64_t{0xabcdef0} * 100000000u + 16u);
  EXPECT_TRUE(Bag().GetEquipByUniqueID("abcdef0-bb-000010")->bNew);
  EXPECT_EQ(Bag().GetEquipByUniqueID("0000001-cc-000001")->WearIndex, -1);

  // The same unique id always gives the same row id; a map without one gets a new id.
  EXPECT_EQ(LocalSaveParts::DictToEquip(nlohmann::json{{"uniqueId", "0000012-aa-00000f"}, {"rowId", "5"}}).RowID,
            weapon->RowID);
  EXPECT_EQ(LocalSaveParts::DictToEquip(nlohmann::json::object()).UniqueID.size(), 37u);
}

class SilverBoxDropTest : public savetest::SaveFixture {};

TEST_F(SilverBoxDropTest, ThePlanFollowsItsRowsAndRestartsWithTheChapter) {
  Table("Box_SilverBox", "ID,SingleDrop", {"1,10", "2,20"});
  // RandNum is the number of draws a row serves before JumpDrop names the next row. Row 10 yields
  // 500 twice, row 11 yields 501 once and leads back to 10. Row 20 leads to itself.
  Table("Drop_FakeDrop", "ID,DropID,RandNum,JumpDrop", {"10,500,2,11", "11,501,1,10", "20,600,1,20"});
  Start();
  P().mStage->CurrentStage = 1;
  P().services.rollDrop = [](int32_t dropId) {
    return LocalSaveParts::DropList{Entry(TableTool::PropType::eEquip, dropId, 1)};
  };
  auto next = [this] {
    const auto drop = P().GetDropEquipRandom();
    return drop ? drop->id : 0;
  };
  // A braced list is evaluated left to right, so the four draws are stored in the order they
  // happen.
  const std::vector<int> chapterOne = {next(), next(), next(), next()};
  EXPECT_EQ(chapterOne, (std::vector<int>{500, 500, 501, 500}));
  P().mStage->CurrentStage = 2;
  EXPECT_EQ(next(), 600);
  P().mStage->CurrentStage = 1;
  EXPECT_EQ(next(), 500);  // restarted at the chapter's first row
  // The four earlier draws had already used one of row 10's two. Resuming there would not leave
  // the count at 1, so this shows the count was reset along with the row.
  EXPECT_EQ(P().mBoxDropEquip->count, 1);
  EXPECT_GT(mainMarks, 0);

  // A chapter without a plan, or a roll without entries, drops nothing.
  P().mStage->CurrentStage = 3;
  EXPECT_EQ(next(), 0);
  P().mStage->CurrentStage = 2;
  P().services.rollDrop = [](int32_t) { return LocalSaveParts::DropList{}; };
  EXPECT_EQ(next(), 0);
}

}  // namespace
