// Cards: the collection filled from the card table, levelling, the fixed
// draw plan (its position from a draw count, bounded re-rolls) and the
// draw cost rows.
#include "PartsTestSupport.h"
#include "save/cards/CardData.h"
#include "tables/Skill_slotoutModel.h"

namespace {

// SetUp writes the tables first, then calls Start, then InitCard, because the collection is filled
// from the card rows that must already be there. Each test therefore begins with a locked
// collection, an unused draw plan and the first cost row.
class CardsTest : public savetest::SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    Table("Skill_slotout", "GroupID,BaseAttributes,AddAttributes,LevelLimit",
          {"100,Attack + 1,1,5", "101,Attack + 120;Crit% + 5,2.9;1.5,3", "102,HPMax + 10;Attack + 1,1,5",
           "108,Gold + 1,0,5"});
    // A row holds for RandNum + 1 positions before JumpDrop is followed: 1001 covers draws 0 and
    // 1, 1002 covers 2 to 4, and 1003 jumps to itself from draw 5 on, so draw 9 is again its count
    // 0.
    Table("Drop_FakeDrop", "ID,DropID,RandNum,JumpDrop", {"1001,1,2,1002", "1002,2,3,1003", "1003,3,1,1003"});
    Table("Skill_slotoutcost", "Id,LowerLimit,CoinCost,NeedLevel", {"1,2,100,1", "2,4,200,3", "3,99,300,5"});
    Table("Drop_harvest", "ID,GoldDrop,EquipExp", {"1,7,0"});
    Start();
    P().InitCard();
  }
  void RollCard(int32_t id) {
    P().services.rollDrop = [id](int32_t) {
      LocalSaveParts::DropData d;
      d.type = TableTool::PropType::eCard;
      d.id = id;
      d.count = 1;
      return LocalSaveParts::DropList{d};
    };
  }
};

TEST_F(CardsTest, NewCollectionHoldsGroupsAboveAHundredLocked) {
  const auto& cards = P().mCardData->mList;
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_EQ(cards[0].CardID, 101);
  for (const auto& c : cards) EXPECT_EQ(c.level, 0);
  EXPECT_EQ(P().Card_GetHarvestGold(), 0);  // card 108 locked
}

TEST_F(CardsTest, DrawingLevelsTheCardAndMovesTheCostRow) {
  RollCard(101);
  ASSERT_NE(P().Card_GetRandom(), nullptr);
  EXPECT_EQ(P().mFakeCardCost->fakerid, 1);
  const auto* card = P().Card_GetRandom();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->level, 2);
  EXPECT_EQ(P().mFakeCardCost->count, 2);
  EXPECT_EQ(P().mFakeCardCost->fakerid, 2);  // count reached LowerLimit 2
  EXPECT_EQ(P().mFakeCardCost->GetCost(), 200);
}

TEST_F(CardsTest, PlanPositionFromADrawCount) {
  struct Case {
    int32_t draws;
    int32_t dropid;
    int32_t count;
  };
  for (const Case& c :
       {Case{0, 1001, 0}, Case{1, 1001, 1}, Case{2, 1002, 0}, Case{4, 1002, 2}, Case{5, 1003, 0}, Case{9, 1003, 0}}) {
    P().mBoxDropCard->InitCount(c.draws);
    EXPECT_EQ(P().mBoxDropCard->dropid, c.dropid) << c.draws;
    EXPECT_EQ(P().mBoxDropCard->count, c.count) << c.draws;
  }
  P().mBoxDropCard->InitCount(0);
  P().mBoxDropCard->GetSucceed();
  P().mBoxDropCard->GetSucceed();
  EXPECT_EQ(P().mBoxDropCard->dropid, 1002);
}

TEST_F(CardsTest, PlanWithOnlyMaxedCardsOrNothingGivesNoCard) {
  P().mCardData->SetOne(101, 3);  // its limit
  // With the only card on offer at its limit, the re-rolls have to run out and return null; the
  // draw count, and with it the cost, stays where it was.
  RollCard(101);
  EXPECT_EQ(P().Card_GetRandom(), nullptr);
  EXPECT_EQ(P().mFakeCardCost->count, 0);
  P().services.rollDrop = [](int32_t) { return LocalSaveParts::DropList{}; };
  EXPECT_EQ(P().Card_GetRandom(), nullptr);
}

TEST_F(CardsTest, CardAttributeLines) {
  auto* model = registry_->Skill_slotout();
  // Level 4 means three steps. The whole-number step 2.9 is cut to 2 before it is multiplied, 120
  // + 3 x 2 = 126, while the percentage keeps its fraction, 5 + 3 x 1.5 = 9.5.
  EXPECT_EQ(model->GetAttributes(101, 4), (std::vector<std::string>{"Attack + 126", "Crit% + 9.5"}));
  EXPECT_TRUE(model->GetAttributes(102, 1).empty());  // lengths differ: reported
  EXPECT_TRUE(model->GetAttributes(555, 1).empty());
}

}  // namespace
