// The timed-box, extra-opening, guide, harvest and extras operations of
// the save model: box counts and clocks, the extra openings through the
// user part, the diamond-box guide and the system mask, the harvest's
// list and hand-over, and the equipment drop gates.
#include "PartsTestSupport.h"
#include "save/boxes/TimeBoxData.h"
#include "save/cards/CardData.h"
#include "save/equip/EquipData.h"
#include "save/progress/HarvestData.h"
#include "save/stages/Stage.h"

namespace {

constexpr int32_t kNormal = LocalSaveParts::TimeBoxData::BoxChoose_DiamondNormal;
constexpr int32_t kLarge = LocalSaveParts::TimeBoxData::BoxChoose_DiamondLarge;

// The two counters stand in for the user part, which holds the extra openings. The model reads and
// writes them through the services, and the setters return true to report success.
class BoxProgressOperationsTest : public savetest::SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    // The row ID is matched against the current stage: stage 1 rolls drop 700 and stage 2 rolls
    // 800.
    Table("Box_TimeBox", "ID,Time,DropId", {"1,60,700", "2,60,800"});
    Table("Config_config", "ID,Value", {"3001,3", "3002,5", "120,4"});
    Table("Equip_equip", "Id,PropType,Overlying,Position", {"141010,0,0,1", "201010,0,0,2"});
    Start();
    P().InitTimeBoxTime();
    P().InitStage();
    P().InitEquips("");
    auto& s = P().services;
    s.diamondNormalExtra = [this] { return normalExtra; };
    s.diamondLargeExtra = [this] { return largeExtra; };
    s.setDiamondNormalExtra = [this](int32_t c) {
      normalExtra = c;
      return true;
    };
    s.setDiamondLargeExtra = [this](int32_t c) {
      largeExtra = c;
      return true;
    };
  }
  int32_t normalExtra = 0;
  int32_t largeExtra = 0;
};

TEST_F(BoxProgressOperationsTest, BoxCountsExtraOpeningsAndTheChapterDrop) {
  EXPECT_TRUE(P().IsTimeBoxMax(kNormal));
  P().UsserInfo_SetTimeBoxCount(kNormal, 0);
  EXPECT_FALSE(P().IsTimeBoxMax(kNormal));
  EXPECT_EQ(notes.back(), "MainUI_ShopRedCountUpdate");
  // A type that has no box is reported as not full.
  EXPECT_FALSE(P().IsTimeBoxMax(999));

  P().SetDiamondExtraCount(kNormal, 1);
  P().Modify_DiamondExtraCount(kNormal, 1);  // already 1: no guide step
  EXPECT_FALSE(P().mGuideData->is_system_open(1));
  // Goes from 0 to 2 on the large box. Each type has its own counter, so the normal count stays at
  // the 2 reached above.
  P().Modify_DiamondExtraCount(kLarge, 2);
  EXPECT_EQ(P().GetDiamondExtraCount(kNormal), 2);
  EXPECT_EQ(P().GetDiamondExtraCount(kLarge), 2);
  P().UsserInfo_SetTimeBoxCount(kNormal, 1);
  // Free openings are the box count plus the extra openings: 1 + 2 = 3.
  EXPECT_EQ(P().GetDiamondBoxFreeCount(kNormal), 3);

  std::vector<int32_t> rolled;
  P().services.rollDrop = [&](int32_t id) {
    rolled.push_back(id);
    return LocalSaveParts::DropList{};
  };
  P().GetDropTimeBoxRandom();
  P().Stage_SetStage(2);
  P().GetDropTimeBoxRandom();
  P().Stage_SetStage(9);  // no row: no roll
  P().GetDropTimeBoxRandom();
  EXPECT_EQ(rolled, (std::vector<int32_t>{700, 800}));
  EXPECT_TRUE(P().IsAdFree());
}

TEST_F(BoxProgressOperationsTest, FirstExtraNormalOpeningOpensTheDiamondBoxSystem) {
  int sent = -1;
  // Calls done at once, as if the server had answered, so the effects can be checked right after
  // the call that sent the request.
  P().services.sendSystemOpen = [&](int32_t bit, std::function<void()> done) {
    sent = bit;
    done();
  };
  clock = 0;
  // The step from 0 to 1 on the normal box triggers the guide: bit 1 is sent and set, and the
  // clocks of both boxes start, though just one extra count changed.
  P().Modify_DiamondExtraCount(kNormal, 1);
  EXPECT_TRUE(P().mGuideData->is_system_open(LocalSaveParts::GuideData::GAME_SYSTEM_DIAMONDBOX));
  EXPECT_EQ(sent, 1);
  EXPECT_GT(P().GetTimeBoxTime(kNormal), 0);
  EXPECT_GT(P().GetTimeBoxTime(kLarge), 0);
  sent = -1;
  // Going back to 0 repeats the same 0 to 1 step, so the bit already set is the one thing that
  // stops a second request. sent was put back to -1 to make such a request visible.
  P().SetDiamondExtraCount(kNormal, 0);
  P().Modify_DiamondExtraCount(kNormal, 1);  // the bit is set: once only
  EXPECT_EQ(sent, -1);
}

TEST_F(BoxProgressOperationsTest, GuideStepsMaskAndSystemBits) {
  auto& guide = *P().mGuideData;
  int shown = 0, removed = 0;
  P().services.showGuideMask = [&](float, float, float, float) { ++shown; };
  P().services.removeGuideMask = [&] { ++removed; };
  // SetIndex accepts only the step after the current one. From 0 a jump to 2 is refused, while the
  // later call with 1 is taken and also removes the mask.
  guide.SetIndex(2);  // not the next step
  EXPECT_EQ(guide.mDiamondBox, 0);
  // The mask is shown when the given step is the current one and the normal box has a free
  // opening; the box starts full, so step 0 passes.
  EXPECT_TRUE(guide.CheckDiamondBox({0, 0, 10, 10}, 0));
  EXPECT_TRUE(guide.HasMask());
  guide.SetIndex(1);
  EXPECT_EQ(guide.mDiamondBox, 1);
  EXPECT_FALSE(guide.HasMask());
  EXPECT_EQ(removed, 1);
  EXPECT_FALSE(guide.CheckDiamondBox({0, 0, 10, 10}, 0));  // not the current step
  P().UsserInfo_SetTimeBoxCount(kNormal, 0);
  EXPECT_FALSE(guide.CheckDiamondBox({0, 0, 10, 10}, 1));  // no free opening
  // Still 1, because the two refused checks must not draw a mask.
  EXPECT_EQ(shown, 1);

  struct Case {
    int64_t mask;
    int32_t bit;
    bool open;
  };
  // Mask 2 has just bit 1 set. Bit 64 lies outside a 64-bit mask and must be rejected before
  // shifting, since such a shift is undefined in C++. Mask -1 has the sign bit set, so bit 63
  // reads as open.
  for (const Case& c : {Case{2, 1, true}, Case{2, 0, false}, Case{2, 64, false}, Case{-1, 63, true}}) {
    guide.SetGameSystemMask(c.mask);
    EXPECT_EQ(guide.is_system_open(c.bit), c.open) << c.mask << " " << c.bit;
  }
  guide.SetGameSystemMask(0);
  guide.system_open(5);
  guide.system_open(70);  // outside the mask: ignored
  // 1 << 5 is 32. Had bit 70 wrapped round to 6, the mask would be 96.
  EXPECT_EQ(guide.mGameSystemMask, 32);
}

TEST_F(BoxProgressOperationsTest, HarvestListHandOverAndUnlock) {
  auto& harvest = *P().mHarvest;
  int64_t paid = 0;
  int64_t flown = 0;
  // Payment and animation are summed separately, so the test notices if either is skipped,
  // repeated or given another amount.
  P().services.modifyGold = [&](int64_t g) { paid += g; };
  P().services.playGoldFly = [&](int64_t g) { flown += g; };
  EXPECT_TRUE(harvest.GetList().empty());
  LocalSaveParts::DropData none;
  none.type = TableTool::PropType::eEquip;
  none.id = 30101;
  none.count = 0;
  harvest.AddItem(none);
  EXPECT_TRUE(harvest.GetList().empty());  // gold 0 and a count of 0
  harvest.AddGold(40);
  none.count = 2;
  harvest.AddItem(none);
  // The list is built on request: stored gold comes first as a currency entry, followed by the
  // items.
  const auto list = harvest.GetList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].type, TableTool::PropType::eCurrency);
  EXPECT_EQ(list[0].count, 40);
  EXPECT_EQ(list[1].count, 2);
  // Hands the gold over once and then clears both gold and items; if they stayed, a second call
  // would pay the same harvest again.
  harvest.Get_to_pack();
  EXPECT_EQ(paid, 40);
  EXPECT_EQ(flown, 40);
  EXPECT_EQ(harvest.gold, 0);
  EXPECT_TRUE(harvest.mItems.empty());
  EXPECT_EQ(notes.back(), "MainUI_HarvestUpdate");
  harvest.Unlock();
  EXPECT_GT(harvest.startservertime, 0);
  // Unlock gives both times the same starting value.
  EXPECT_EQ(harvest.beforeexcutetime, harvest.startservertime);
}

TEST_F(BoxProgressOperationsTest, EquipmentDropGatesAndExtrasCounters) {
  auto& extra = *P().SaveExtra;
  struct Case {
    const char* name;
    int32_t draws;
    int32_t chapter;
    int32_t layers;
    bool secondItem;
    bool equip;
    bool material;
  };
  // The limits come from the config rows in SetUp: 3 draws or 4 layers open equipment drops, and 5
  // draws also open material drops. A later chapter or a second wearable item opens equipment
  // alone. One condition is enough, so each case changes a single input.
  const Case cases[] = {
      {"new player", 0, 1, 0, false, false, false},     {"guide layers reached", 0, 1, 4, false, true, false},
      {"enough draws", 3, 1, 0, false, true, false},    {"draws for materials too", 5, 1, 0, false, true, true},
      {"a later chapter", 0, 2, 0, false, true, false}, {"a second wearable item", 0, 1, 0, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    P().mFakeCardCost->count = c.draws;
    P().Stage_SetStage(c.chapter);
    extra.guideequipalllayer = c.layers;
    if (c.secondItem) {
      LocalSaveParts::EquipOne e;
      e.UniqueID = "armour";
      e.EquipID = 201010;
      P().mEquip->AddEquipInternal(e);
    } else {
      // Clears the armour a previous case may have left, which would keep the equipment gate open.
      // It also runs when none was added, so RemoveEquip has to accept an unknown id.
      P().mEquip->RemoveEquip("armour");
    }
    EXPECT_EQ(extra.Get_Equip_Drop(), c.equip);
    EXPECT_EQ(extra.Get_EquipExp_Drop(), c.material);
  }
  // The last case left the layer count at 0, so one step gives 1.
  extra.AddEquipAllLayer();
  EXPECT_EQ(extra.guideequipalllayer, 1);
  // This value needs more than 32 bits, so a narrower field anywhere on the way would lose it.
  extra.SetEquipDropRate(int64_t{1} << 35);
  EXPECT_EQ(extra.EquipDropRate, int64_t{1} << 35);
  extra.SetGuideBattleProcess(2);
  EXPECT_EQ(extra.guidebattleProcess, 2);
  extra.InitTransID(5);
  extra.InitTransID(3);  // never backwards
  // The stored id stays at 5 after the smaller value, and GetTransID returns the one after it.
  EXPECT_EQ(extra.GetTransID(), 6u);
  EXPECT_EQ(extra.GetLayerOneTryCount(), 0);
  extra.AddLayerCount(1, 1);
  EXPECT_EQ(extra.GetLayerOneTryCount(), 1);
}

}  // namespace
