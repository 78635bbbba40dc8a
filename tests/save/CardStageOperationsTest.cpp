// The card, stage and challenge operations of the save model: the server's
// card list, the collection's readers, the draw plan and cost readers, the
// card attribute texts, the stage readers and setters with their layer
// boxes, the challenge ladder, the stage drop plan and the mode chest.
#include "PartsTestSupport.h"
#include "save/cards/CardData.h"
#include "save/protocol/ProtocolRecords.h"
#include "save/stages/Stage.h"

namespace {

class CardStageOperationsTest : public savetest::SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    // Attributes are separated by semicolons, and AddAttributes pairs with them by position: 101
    // gains 2.9 Attack and 1.5 Crit% for each level above the first.
    Table("Skill_slotout", "GroupID,BaseAttributes,AddAttributes,LevelLimit",
          {"101,Attack + 120;Crit% + 5,2.9;1.5,3", "102,HPMax + 10,1,5", "108,Gold + 1,0,5"});
    Table("Skill_slotoutcost", "Id,LowerLimit,CoinCost,NeedLevel", {"1,2,100,1", "2,4,200,3"});
    // One table serves two separate plans: rows 1001 and 1002 for card draws, rows 500 and 501 for
    // stage drops.
    Table("Drop_FakeDrop", "ID,DropID,RandNum,JumpDrop",
          {"1001,1,2,1002", "1002,2,3,1002", "500,50,2,501", "501,51,1,500"});
    Table("Drop_harvest", "ID,GoldDrop,EquipExp", {"1,7,0"});
    Start();
    P().InitCard();
    P().InitStage();
    P().InitChallenge();
  }
};

TEST_F(CardStageOperationsTest, CollectionReadersAndTheServerList) {
  EXPECT_TRUE(P().GetNoCard());
  // Counts the cards defined in the table, owned or not, which is why it is 3 while GetNoCard is
  // true.
  EXPECT_EQ(P().GetCardsCount(), 3);
  EXPECT_TRUE(P().GetWearCards().empty());
  EXPECT_FALSE(P().Card_Have(101));
  EXPECT_FALSE(P().Card_GetHarvestAvailable());
  EXPECT_EQ(LocalSaveParts::Card_GetHarvestID(), 108);
  P().AddCard(101);
  P().AddCard(101);
  EXPECT_TRUE(P().Card_Have(101));
  EXPECT_FALSE(P().GetNoCard());
  // The second add of 101 raised its level instead of adding another card.
  ASSERT_EQ(P().GetWearCards().size(), 1u);
  EXPECT_EQ(P().mCardData->GetIndex(102), 1);
  EXPECT_EQ(P().mCardData->GetIndex(999), 0);  // reported, 0
  struct Case {
    int32_t id;
    bool max;
  };
  // After two adds 101 is at level 2 of 3, so one more makes it full. An id without a card reads
  // as full.
  for (const Case& c : {Case{101, false}, Case{102, false}, Case{999, true}})
    EXPECT_EQ(P().GetCardMaxLevel(c.id), c.max);
  P().AddCard(101);
  EXPECT_TRUE(P().GetCardMaxLevel(101));

  GameProtocol::CEquipmentItem card;
  card.m_nEquipID = 108;
  card.m_nLevel = 2;
  GameProtocol::CEquipmentItem unknown = card;
  unknown.m_nEquipID = 777;
  // The server's list replaces the levels instead of merging: 101 had reached 3 and falls to 0
  // because it is not listed. 777 has no table row and is skipped, so the count stays 3.
  P().Card_Set({card, unknown});
  EXPECT_EQ(P().GetCardByID(101)->level, 0);  // back to 0 first
  EXPECT_EQ(P().Card_GetHarvestLevel(), 2);
  EXPECT_EQ(P().GetCardByID(777), nullptr);
  EXPECT_EQ(P().GetCardsCount(), 3);
}

TEST_F(CardStageOperationsTest, DrawPlanAndCostReaders) {
  EXPECT_EQ(P().Card_GetRandomGold(), 100);
  EXPECT_EQ(P().Card_GetNeedLevel(), 1);
  P().services.rollDrop = [](int32_t dropId) {
    LocalSaveParts::DropData d;
    d.type = TableTool::PropType::eCard;
    // Maps drop 1 to card 101 and others to 102, so the card returned reveals the plan row in use.
    d.id = dropId == 1 ? 101 : 102;
    d.count = 1;
    return LocalSaveParts::DropList{d};
  };
  ASSERT_TRUE(P().Card_GetRandomOnly().has_value());
  EXPECT_EQ(P().Card_GetRandomCount(), 0);  // only looked at
  LocalSaveParts::DropData entry;
  entry.id = 102;
  // Receiving a card raises its level and the draw count, whereas the look above changed neither.
  EXPECT_EQ(P().Card_ReceiveCard(entry)->level, 1);
  EXPECT_EQ(P().Card_GetRandomCount(), 1);
  P().GetCardSucceed();
  P().GetCardSucceed();
  // Row 1001 serves two draws. Once they are used up the plan follows JumpDrop to 1002, and its
  // drop 2 becomes card 102. DropCard_Init with 0 then returns to row 1001.
  EXPECT_EQ(P().GetDropCardRandom()->id, 102);  // the plan moved to row 1002
  P().DropCard_Init(0);
  EXPECT_EQ(P().GetDropCardRandom()->id, 101);
}

TEST_F(CardStageOperationsTest, CardAttributeTexts) {
  const LocalSaveParts::CardOne& card = *P().GetCardByID(101);
  struct Case {
    int32_t index;
    int32_t n;
    const char* text;
  };
  // Levels 0 and 1 both show the base value. At level 3 Crit% gains 2 * 1.5 = 3 and reads 8%, with
  // the percent sign taken from the attribute's name. An index past the last attribute gives an
  // empty text.
  const Case cases[] = {{0, 0, "120"}, {0, 1, "120"}, {0, 3, "125"},  // 2 x 2.9 cut toward zero
                        {1, 0, "5%"},  {1, 3, "8%"},  {5, 1, ""}};
  for (const Case& c : cases) EXPECT_EQ(card.GetAttribute(c.index, c.n), c.text) << c.index << " " << c.n;
  // A trailing f marks thousandths, so 1500 becomes 1.5. Text without it, or without a number
  // before it, comes back unchanged.
  EXPECT_EQ(LocalSaveParts::CardOne::GetValue("1500f"), "1.5");
  EXPECT_EQ(LocalSaveParts::CardOne::GetValue("12"), "12");
  EXPECT_EQ(LocalSaveParts::CardOne::GetValue("xf"), "xf");
  EXPECT_EQ(card.ToString(), "ID:101");
}

TEST_F(CardStageOperationsTest, StageReadersSettersAndLayerBoxes) {
  EXPECT_EQ(P().Stage_GetStage(), 1);
  EXPECT_FALSE(P().Stage_GetFirstIn());
  P().Stage_SetStage(2);
  EXPECT_EQ(P().Stage_GetStage(), 2);
  P().mStage->FirstIn = true;
  // Taken here because the calls above may already have raised the counter.
  const int marks = mainMarks;
  P().Stage_SetFirstIn();
  EXPECT_FALSE(P().Stage_GetFirstIn());
  EXPECT_GT(mainMarks, marks);
  P().Stage_SetCurrentSource(3);
  P().Stage_SetCurrentDungeonDifficulty(2);
  EXPECT_EQ(P().Stage_GetCurrentSource(), 3);
  EXPECT_EQ(P().Stage_GetCurrentDungeonDifficulty(), 2);
  // Reading the id does not use it up; Stage_GetNextEnd is what moves it on. Stage_InitNextID
  // takes the last id used, so 10 leads to 11.
  EXPECT_EQ(P().Stage_GetNextID(), 1);
  P().Stage_GetNextEnd();
  EXPECT_EQ(P().Stage_GetNextID(), 2);
  P().Stage_InitNextID(10);
  EXPECT_EQ(P().Stage_GetNextID(), 11);
  P().services.maxChapter = [] { return 3; };
  int initStates = 0;
  P().services.runInitState = [&] { ++initStates; };
  P().UpdateStageLevel(57);  // chapter 2, layer 7 with 50 layers a chapter
  EXPECT_EQ(initStates, 1);  // the run record took the new chapter
  EXPECT_EQ(P().Stage_GetStage(), 2);
  // The level is counted within the chapter, 57 - 50 = 7, while the text below shows the overall
  // 57.
  EXPECT_EQ(P().mStage->GetCurrentMaxLevel(), 7);
  EXPECT_EQ(P().mStage->ToString(), "Stage:2, FirstIn:False, MaxLevel:57");

  // Without a stage part the readers give their defaults.
  P().mStage.reset();
  EXPECT_EQ(P().Stage_GetStage(), 1);
  EXPECT_FALSE(P().Stage_GetFirstIn());
  EXPECT_EQ(P().Stage_GetCurrentSource(), 1);
  EXPECT_EQ(P().Stage_GetCurrentDungeonDifficulty(), 1);
  EXPECT_EQ(P().Stage_GetNextID(), 1);
  // No check follows these two setters: with the part gone, they just have to return without
  // touching it.
  P().Stage_SetStage(4);
  P().Stage_SetFirstIn();
}

TEST_F(CardStageOperationsTest, ChallengeLadderDropPlanAndChest) {
  EXPECT_EQ(P().Challenge_GetID(), 2101);
  EXPECT_EQ(P().Challenge_GetPassCount(), 0);
  EXPECT_FALSE(P().Challenge_IsFirstIn());
  // Each success moves the id up by one and sets the first-in flag. The pass count is the distance
  // from the starting id: 2103 - 2101 = 2.
  P().ChallengeSucceed();
  P().ChallengeSucceed();
  EXPECT_EQ(P().Challenge_GetID(), 2103);
  EXPECT_EQ(P().Challenge_GetPassCount(), 2);
  EXPECT_TRUE(P().Challenge_IsFirstIn());
  P().Challenge_SetFirstIn();
  EXPECT_FALSE(P().Challenge_IsFirstIn());

  P().mFakeStageDrop->UpdateStage(2, 500);
  EXPECT_EQ(P().mFakeStageDrop->fakerid, 500);
  // A nonzero count makes a restart visible: if the second call took over row 501, the plan would
  // lose its progress within the chapter.
  P().mFakeStageDrop->count = 1;
  P().mFakeStageDrop->UpdateStage(2, 501);  // the same chapter keeps its place
  EXPECT_EQ(P().mFakeStageDrop->fakerid, 500);
  EXPECT_EQ(P().mFakeStageDrop->count, 1);

  std::vector<int32_t> rolled;
  LocalSaveParts::DropList opened;
  P().services.rollDrop = [&](int32_t id) {
    rolled.push_back(id);
    LocalSaveParts::DropData d;
    d.id = id;
    return LocalSaveParts::DropList{d};
  };
  P().services.openChest = [&](const LocalSaveParts::DropList& list) { opened = list; };
  // Rolls the given drop id once and passes that same result to openChest.
  P().ExcuteModeChest(42);
  EXPECT_EQ(rolled, std::vector<int32_t>{42});
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].id, 42);
}

}  // namespace
