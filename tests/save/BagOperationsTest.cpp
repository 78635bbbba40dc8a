// The bag operations the screens, drops, the hero and the scripts call:
// listing by kind, wearing and levelling, the worn items' icons, skills,
// pets and attributes, the screens' counts, the dictionary form, the
// reply append, the update callbacks, the forced guide drop and the
// new-equipment counters.
#include "PartsTestSupport.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/prefs/PlayerPrefs.h"
#include "save/equip/EquipData.h"
#include "save/equip/EquipOne.h"
#include "save/progress/HarvestData.h"
#include "save/protocol/ProtocolRecords.h"
#include "save/protocol/ProtocolReplies.h"

namespace {

using EquipOne = LocalSaveParts::EquipOne;

// Gives the bag tests a small item table and a bag holding one worn starter weapon. The rows cover
// a weapon (141010), an armour (201010), a pet (601010) and two stackable materials (30101 and
// 30102), and the expected numbers in the tests are worked out from them.
class BagOperationsTest : public savetest::SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    // Commas separate columns and semicolons separate entries within one cell. AttributesUp pairs
    // with Attributes by position: the pet's "2;0" raises its Attack by 2 per level and its Speed
    // by nothing. The tables have to be in place before Start.
    Table("Equip_equip",
          "Id,PropType,Overlying,Position,Quality,EquipIcon,Attributes,AttributesUp,Skills,SkillsUp,AdditionSkills,"
          "MaxLevel,UpgradeNeed,BreakNeed",
          {"141010,0,0,1,1,1410,Attack + 20,5,7001,up1;up2,3001;HPMax + 50,10,30101,2",
           "201010,0,0,2,1,2010,HPMax + 100,10,,,,10,30101,2",
           "601010,0,0,6,2,6010,EquipBaby:Attack + 8;Speed + 1,2;0,,,EquipBaby:Crit% + 3;9001;HPMax + 5,10,30101,2",
           "30101,1,1,0,1,301,,,,,,0,0,0", "30102,2,1,0,1,302,,,,,,0,0,0"});
    Table("Equip_Upgrade", "LevelId,UpMaterials,UpCoins", {"1,2,100", "2,3,200"});
    Start();
    // Leaves the starter, an item of id 141010, worn in slot 0. Most counts in the tests include
    // it.
    P().InitEquips("");
  }
  // Sets only id, kind and count. The item is not worn unless the test also sets WearIndex before
  // handing it to the bag.
  EquipOne Item(const std::string& uid, int32_t equipId, int32_t count = 1) {
    EquipOne e;
    e.UniqueID = uid;
    e.EquipID = equipId;
    e.Count = count;
    return e;
  }
  LocalSaveParts::EquipData& Bag() { return *P().mEquip; }
  // Slot 0 must be filled, as the optional is read without a check. The id is returned by value,
  // so it remains valid while the call that receives it empties the slot.
  std::string Starter() { return *Bag().wears[0]; }
};

// Records what a worn item adds to the hero's attribute set.
struct RecordingSet : LocalSaveParts::EquipAttributeSet {
  // Only position 1 gets a share, so the weapon's 20 becomes 20 x 1.5 = 30 while the armour's 100
  // stays as it is.
  float GetUpPercent(int32_t position) const override { return position == 1 ? 0.5f : 0.0f; }
  void Excute(const TableTool::GoodsData::GoodData& a) override {
    applied.push_back(a.goodType + " " + std::to_string(a.value));
  }
  std::vector<std::string> applied;
};

TEST_F(BagOperationsTest, ListingByKindAndWornState) {
  P().UpdateOneEquip(Item("armour", 201010));
  P().UpdateOneEquip(Item("mat", 30101, 4));
  P().UpdateOneEquip(Item("empty", 30102, 0));
  struct Case {
    int32_t type;
    bool havewear;
    size_t count;
  };
  // Type -1 asks for every kind, 0 for equipment and 1 for stackable items. The flag says whether
  // worn items count too. The bag shows the starter, the armour and the material, 3 in all and 2
  // without the worn starter; the entry with count 0 is never listed.
  for (const Case& c : {Case{-1, true, 3}, Case{-1, false, 2}, Case{0, true, 2}, Case{0, false, 1}, Case{1, false, 1},
                        Case{2, true, 0}}) {
    EXPECT_EQ(P().GetProps(c.type, c.havewear).size(), c.count) << c.type << " " << c.havewear;
  }
  EXPECT_TRUE(P().Equip_GetHaveEquips());
  EXPECT_EQ(P().GetHaveEquips(false).size(), 1u);
  EXPECT_EQ(P().GetPropShowByID(30101).Count, 4);
  const EquipOne shown = P().GetPropShowByID(30103);  // not held: for display only
  EXPECT_EQ(shown.Count, 0);
  EXPECT_EQ(shown.Level, 1);
  EXPECT_EQ(Bag().GetPropByID(30103), nullptr);
  // GetNewEquipByID builds an item with its own unique id but does not put it into the bag, so the
  // caller has to add it.
  const EquipOne fresh = P().GetNewEquipByID(201010, 3);
  EXPECT_EQ(fresh.Count, 3);
  EXPECT_EQ(fresh.WearIndex, -1);
  EXPECT_EQ(Bag().GetEquipByUniqueID(fresh.UniqueID), nullptr);
}

TEST_F(BagOperationsTest, WornItemsGiveIconsSkillsPetsAndAttributesInSlotOrder) {
  EXPECT_EQ(P().Equip_GetWeapon(), 1410);
  EXPECT_EQ(P().Equip_GetCloth(), 0);
  P().UpdateOneEquip(Item("armour", 201010));
  EquipOne pet = Item("pet", 601010);
  // Wear indexes start at 0 and table positions at 1, so position 6 is index 5. With the index
  // already set, the update puts the pet on; the armour goes in unworn and needs EquipWear.
  pet.WearIndex = 5;
  P().UpdateOneEquip(pet);
  P().EquipWear(*P().GetEquipByUniqueID("armour"), 1);
  EXPECT_EQ(P().Equip_GetCloth(), 2010);
  EXPECT_EQ(P().Equip_GetPet(1), 6010);
  EXPECT_EQ(P().Equip_GetPet(0), 0);
  // Only numeric entries count as skills: 7001 and 3001 from the weapon, 9001 from the pet. Text
  // entries in the same column, such as "HPMax + 50", are applied as attributes instead.
  EXPECT_EQ(P().Equip_GetSkills(), (std::vector<int32_t>{7001, 3001, 9001}));
  EXPECT_EQ(P().Equip_GetWeaponSkillsUp(), (std::vector<std::string>{"up1", "up2"}));
  ASSERT_EQ(P().Equip_get_equip_babies().size(), 1u);
  EXPECT_EQ(P().Equip_get_equip_babies()[0]->UniqueID, "pet");

  RecordingSet set;
  // Rows reach the set in slot order, so the recorded sequence matters as well as the values. A
  // percent attribute arrives multiplied by 100: "Crit% + 3" becomes 300.
  P().Equip_Attribute2(set);
  // The weapon's attack with its 50 % position share, its attribute-string
  // addition skill, then the armour, then the pet's rows as written.
  EXPECT_EQ(set.applied, (std::vector<std::string>{"Attack 30", "HPMax 50", "HPMax 100", "EquipBaby:Attack 8",
                                                   "Speed 1", "EquipBaby:Crit% 300", "HPMax 5"}));
  // Without a weapon worn the starter's icon stands in.
  P().EquipUnwear(Starter());
  EXPECT_EQ(P().Equip_GetWeapon(), 1410);
}

TEST_F(BagOperationsTest, PetFormsReadTheBabyAttributesAndSkills) {
  EquipOne pet = P().GetNewEquipByID(601010, 1);
  pet.Level = 3;
  const auto attrs = pet.GetBabyAttributes();
  ASSERT_EQ(attrs.size(), 2u);
  EXPECT_EQ(attrs[0].goodType, "Attack");
  EXPECT_EQ(attrs[0].value, 12);  // 8 + 2 x (3 - 1)
  EXPECT_EQ(attrs[1].goodType, "Crit%");
  // The text form drops the EquipBaby prefix but shows the table's values, so it still says 8 for
  // a level 3 pet whose computed Attack is 12. "Speed + 1" has no prefix and is in neither list.
  EXPECT_EQ(pet.GetBabyEquipAttributes(), (std::vector<std::string>{"Attack + 8", "Crit% + 3"}));
  EXPECT_EQ(pet.GetBabySkills(), (std::vector<int32_t>{9001}));
  EXPECT_TRUE(P().GetNewEquipByID(141010, 1).GetBabyAttributes().empty());
}

TEST_F(BagOperationsTest, CountsLevelUpsAndMerges) {
  // Five materials are exactly what the two upgrade rows ask for together, 2 + 3, enough for both
  // level-ups below.
  P().UpdateOneEquip(Item("mat", 30101, 5));
  P().UpdateOneEquip(Item("w2", 141010));
  EXPECT_EQ(P().Equip_GetNewCount(), 1);  // w2; the starter and the stackable are not new
  Bag().SetNew("w2");
  EXPECT_EQ(P().Equip_GetNewCount(), 0);
  EXPECT_EQ(P().Equip_GetCanWearCount(), 0);  // the only weapon slot is taken
  P().UpdateOneEquip(Item("armour", 201010));
  // The armour's slot is free, so it counts as wearable, unlike w2, whose slot the starter holds.
  EXPECT_EQ(P().Equip_GetCanWearCount(), 1);
  EXPECT_EQ(P().Equip_GetCanUpCount(), 1);      // the worn starter has its materials
  EXPECT_EQ(P().Equip_can_combine_count(), 1);  // two weapons of one id
  EXPECT_TRUE(P().Equip_can_combine(*P().GetEquipByUniqueID("w2")));
  EXPECT_FALSE(P().Equip_can_combine(*P().GetEquipByUniqueID("armour")));
  EXPECT_TRUE(P().Equip_can_drop_equipexp(30101));
  EXPECT_FALSE(P().Equip_can_drop_equipexp(30102));
  EXPECT_TRUE(P().Equip_GetIsEmpty(*P().GetEquipByUniqueID("armour")));
  EXPECT_EQ(P().Equip_GetPositionCount(5), 2);
  EXPECT_EQ(P().Equip_GetPositionCount(3), 0);

  int calls = 0;
  // The callback captures a local by reference, so it has to be removed before the test ends. The
  // handle is what removes it, and the second level-up shows that it is no longer called.
  const int32_t handle = P().Equip_AddUpdateAction([&] { ++calls; });
  P().EquipLevelUp(*P().GetEquipByUniqueID(Starter()));
  EXPECT_EQ(P().GetEquipByUniqueID(Starter())->Level, 2);
  EXPECT_EQ(calls, 1);
  P().Equip_RemoveUpdateAction(handle);
  P().EquipLevelUp(*P().GetEquipByUniqueID(Starter()));
  EXPECT_EQ(calls, 1);
  P().EquipLevelUp(Item("missing", 141010));  // not in the bag: nothing
  EXPECT_TRUE(P().Equip_GetRefresh());
  // Despite its name this call clears the flag that the bag changes raised.
  P().Equip_SetRefresh();
  EXPECT_FALSE(P().Equip_GetRefresh());
}

TEST_F(BagOperationsTest, DictionaryFormRoundTripsAndUpdatesOneItem) {
  const auto dict = LocalSaveParts::EquipToDict(*P().GetEquipByUniqueID(Starter()));
  EXPECT_EQ(dict["equipId"], "141010");
  // In the dictionary form the values are strings, and the location counts from 1: wear index 0 is
  // written as "1". Reading turns it back, so the location "2" below fills slot 1.
  EXPECT_EQ(dict["location"], "1");
  EXPECT_EQ(dict["isNew"], "False");
  const auto all = nlohmann::json::parse(P().GetLocalAllEquips());
  ASSERT_TRUE(all.is_array());
  EXPECT_EQ(all[0]["uniqueId"], Starter());

  P().UpdateOneEquip(R"({"uniqueId":"abc0000000000000000000000000000000001","equipId":"201010","location":"2"})");
  const EquipOne* armour = P().GetEquipByUniqueID("abc0000000000000000000000000000000001");
  ASSERT_NE(armour, nullptr);
  EXPECT_EQ(armour->WearIndex, 1);
  EXPECT_EQ(Bag().wears[1], armour->UniqueID);
  P().UpdateOneEquip("not a map");  // refused: the bag is unchanged
  EXPECT_EQ(Bag().list.size(), 2u);
  // Deleting a worn item also empties its slot; otherwise wears would name an item that is no
  // longer in the list.
  P().DelOneEquip(R"({"uniqueId":"abc0000000000000000000000000000000001"})");
  EXPECT_EQ(P().GetEquipByUniqueID("abc0000000000000000000000000000000001"), nullptr);
  EXPECT_FALSE(Bag().wears[1].has_value());
  P().DelOneEquip(R"({"equipId":"141010"})");  // no unique id names no item
  EXPECT_EQ(Bag().list.size(), 1u);
  P().Equip_Remove(Starter());
  EXPECT_TRUE(Bag().list.empty());
  // An empty bag is written as an object, not as an empty array, so a reader of this text has to
  // accept both forms.
  EXPECT_EQ(P().GetLocalAllEquips(), "{}");
}

TEST_F(BagOperationsTest, ServerListAndReplyAppendFollowTheServer) {
  GameProtocol::CEquipmentItem weapon;
  weapon.m_nUniqueID = "srv-1";
  weapon.m_nRowID = 77;
  weapon.m_nEquipID = 141010;
  weapon.m_nLevel = 3;
  GameProtocol::CRespItemPacket reply;
  reply.m_arrayEquipItems = {weapon};
  GameProtocol::CEquipmentItem mat = weapon;
  mat.m_nUniqueID = "srv-2";
  mat.m_nEquipID = 30101;
  reply.m_arrayEquipItems.push_back(mat);  // stackable: skipped by the append
  P().SetEquips(&reply);
  // A null reply is accepted and leaves the bag as it was: srv-1 is still found afterwards.
  P().SetEquips(nullptr);
  ASSERT_NE(P().GetEquipByUniqueID("srv-1"), nullptr);
  EXPECT_EQ(P().GetEquipByUniqueID("srv-1")->Level, 3);
  EXPECT_EQ(Bag().GetPropByID(30101), nullptr);

  // Unlike the append, this replaces the whole list, so the starter goes as well. The record's row
  // id is carried over into the item.
  P().Equip_Set({weapon});  // one record: everything else goes
  ASSERT_EQ(Bag().list.size(), 1u);
  EXPECT_EQ(Bag().list[0].RowID, 77u);
}

TEST_F(BagOperationsTest, GuideForcesTheFirstEquipmentDropOnlyForANewPlayer) {
  Table("Config_config", "ID,Value", {"3001,5", "120,3"});
  // The fixture started before the config table existed, so a second Start is needed after adding
  // it, followed by setting up the bag again.
  Start();
  P().InitEquips("");
  EXPECT_FALSE(P().GetEquipGuide_mustdrop(0, false));  // layers for the guide not reached
  // The value set here equals that of config row 120, and with it the answer turns from false to
  // true while the other inputs stay the same.
  P().SaveExtra->guideequipalllayer = 3;
  EXPECT_TRUE(P().GetEquipGuide_mustdrop(0, false));
  EXPECT_FALSE(P().GetEquipGuide_mustdrop(0, true));   // the run found equipment already
  EXPECT_FALSE(P().GetEquipGuide_mustdrop(1, false));  // the guide went on
  P().UpdateOneEquip(Item("armour", 201010));          // a second wearable item
  EXPECT_FALSE(P().GetEquipGuide_mustdrop(0, false));
}

TEST_F(BagOperationsTest, DisplayValuesOfAnItem) {
  EquipOne weapon = P().GetNewEquipByID(141010, 1);
  EXPECT_EQ(weapon.IconBase(), 1401);  // the icon's last two digits become 01
  EXPECT_EQ(weapon.qualityColor(), LocalSaveParts::QualityColors[1]);
  EXPECT_FALSE(weapon.ShowQualityGoldImage());
  EquipOne mat = P().GetNewEquipByID(30101, 1);
  EXPECT_EQ(mat.IconBase(), 301);  // a stackable item keeps its icon
  EXPECT_EQ(mat.TypeIcon(), nullptr);
  EquipOne plain = P().GetNewEquipByID(141010, 1);
  plain.EquipID = 141099;                           // no row: quality 0
  EXPECT_EQ(plain.NameString().rfind("·", 0), 0u);  // the empty quality text, then the dot
  // The weapon has a single attribute, and an index past the end gives empty text.
  EXPECT_EQ(weapon.GetAttName(5), "");
  P().UpdateOneEquip(Item("mat", 30101, 4));
  // Returns the unique id of the held item that the weapon's UpgradeNeed column names, 30101. The
  // material therefore has to be in the bag first, while the weapon itself need not be.
  ASSERT_NE(weapon.NeedMatUniqueID(), nullptr);
  EXPECT_EQ(*weapon.NeedMatUniqueID(), "mat");
}

TEST_F(BagOperationsTest, NewEquipmentCountersLiveInThePreferences) {
  // The counters are kept in the preferences and not in the bag, so values left by earlier runs
  // must be cleared before counting from 0.
  engine::PlayerPrefs::DeleteAll();
  EXPECT_EQ(LocalSaveParts::EquipAchieve_GetNewEquipString(5, 3), "EquipAcheveCount_5_3");
  EXPECT_EQ(LocalSaveParts::EquipAchieve_GetNewEquipLocal(5, 3), 0);
  // Each call adds one to the counter whose key is made from both numbers, which is why the pair 5
  // and 4 still reads 0 below.
  LocalSaveParts::EquipAchieve_GetNewEquip(5, 3);
  LocalSaveParts::EquipAchieve_GetNewEquip(5, 3);
  EXPECT_EQ(LocalSaveParts::EquipAchieve_GetNewEquipLocal(5, 3), 2);
  EXPECT_EQ(LocalSaveParts::EquipAchieve_GetNewEquipLocal(5, 4), 0);
  EXPECT_EQ(LocalSaveParts::GetGenerateUUID().size(), 37u);
}

}  // namespace
