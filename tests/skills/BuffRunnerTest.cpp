// The buff runner: stacking by OverType (keyed buffs unique per id, the
// others independent), the hurt count, the end sweep with exactly one
// removal message per keyed buff, the tear-down without messages, buffs
// added from inside a tick, and the refusals (no row, a class that is not a
// buff, a string that does not parse), each reported once per id; and the
// content's own buff rows all parse.
#include <gtest/gtest.h>

#include "SkillsFixture.h"
#include "battle/GameLogic.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "framework/events/EventCenter.h"
#include "platform/core/Engine.h"
#include "skills/BuffCtrl.h"
#include "skills/buffs/BuffAloneBase.h"
#include "skills/messages/SkillMessages.h"
#include "tables/TableSource.h"
#include "tables/generated/Buff_aloneModel.h"
#include "tables/generated/Skill_skillModel.h"
#include "tables/queries/GoodsData.h"

namespace skilltest {

// A class registered under a buff's name that is not a buff.
class NotABuff : public SkillObjectBase {};
ENGINE_REGISTER_CLASS_AS(SkillObjectBase, NotABuff, "BuffAlone116");

// Adds buff 100 to its own holder from inside its tick, and notes whether
// the runner updated the new buff in the same frame.
class BuffAlone117 : public BuffAloneBase {
 public:
  void OnBuffUpdate(float) override {
    if (!sent) {
      sent = true;
      GameLogic::SendBuffInternal(m_Entity, nullptr, 100, std::nullopt);
    }
  }
  bool sent = false;
};
SKILLS_REGISTER_CLASS(BuffAlone117);

namespace {

struct RemovalLog {
  void On(GameEvents::Msgs::MsgOnRemoveBuff& m) { seen.emplace_back(m.entity, m.buffId); }
  std::vector<std::pair<EntityBase*, int32_t>> seen;
};

class BuffRunnerTest : public SkillsTest {
 protected:
  void SetUp() override {
    SkillsTest::SetUp();
    GameEvents::EventCenter::AddEventListener<GameEvents::Msgs::MsgOnRemoveBuff>(
        "MsgOnRemoveBuff", engine::Callback<void(GameEvents::Msgs::MsgOnRemoveBuff&)>(&log, &RemovalLog::On));
  }
  RemovalLog log;
};

TEST_F(BuffRunnerTest, KeyedBuffsAreUniquePerIdAndFollowTheirOverType) {
  EntityBase* e = Make();
  BuffCtrl* buffs = Buffs(e);
  ASSERT_NE(buffs, nullptr);

  // -1: the second add is ignored; the end is the first add's.
  Send(e, 100);
  const float firstEnd = buffs->GetBuff(100)->endTime;
  StepSeconds(1);
  Send(e, 100);
  EXPECT_EQ(buffs->KeyedBuffs().size(), 1u);
  EXPECT_FLOAT_EQ(buffs->GetBuff(100)->endTime, firstEnd);

  // 0: the second add restarts the window and counts a hurt.
  Send(e, 101);
  EXPECT_EQ(buffs->checkBuffHurtCount(101), 1);
  StepSeconds(1);
  Send(e, 101);
  EXPECT_EQ(buffs->checkBuffHurtCount(101), 2);
  EXPECT_FLOAT_EQ(buffs->GetBuff(101)->endTime, Now() + 3.0f);
  EXPECT_EQ(e->getBuffHurtCount(101), 2);
  EXPECT_EQ(buffs->checkBuffHurtCount(100), 0);  // no periodic effect
  EXPECT_EQ(buffs->checkBuffHurtCount(999), 0);  // not held

  // 3: every add stacks the attributes once more; removal takes all back.
  EntityAttributeBase& a = *e->m_EntityData->attribute;
  const int64_t percent = a.Attack_Value.ValuePercent();
  const int64_t count = a.AttackValue.ValueCount();
  Send(e, 102);
  const int64_t once = a.Attack_Value.ValuePercent() - percent;
  EXPECT_GT(once, 0);
  for (int i = 0; i < 2; ++i) Send(e, 102);
  EXPECT_EQ(buffs->KeyedBuffs().count(102), 1u);
  EXPECT_EQ(a.Attack_Value.ValuePercent(), percent + 3 * once);
  EXPECT_EQ(a.AttackValue.ValueCount(), count + 15);
  Remove(e, 102);
  EXPECT_EQ(a.Attack_Value.ValuePercent(), percent);
  EXPECT_EQ(a.AttackValue.ValueCount(), count);
  EXPECT_EQ(log.seen, (std::vector<std::pair<EntityBase*, int32_t>>{{e, 102}}));
}

TEST_F(BuffRunnerTest, OtherOverTypesRunIndependentInstancesThatOnlyTimeEnds) {
  EntityBase* e = Make();
  BuffCtrl* buffs = Buffs(e);
  EntityAttributeBase& a = *e->m_EntityData->attribute;
  const int64_t count = a.AttackValue.ValueCount();
  Send(e, 103);
  StepSeconds(0.5f);
  Send(e, 103);
  EXPECT_EQ(buffs->OverBuffs().size(), 2u);
  EXPECT_FALSE(buffs->CheckBuffByID(103));
  EXPECT_FALSE(e->getBuffType(103));
  EXPECT_EQ(a.AttackValue.ValueCount(), count + 14);
  Remove(e, 103);  // cannot be removed by id
  EXPECT_EQ(buffs->OverBuffs().size(), 2u);
  StepSeconds(0.55f);
  EXPECT_EQ(buffs->OverBuffs().size(), 1u);
  EXPECT_EQ(a.AttackValue.ValueCount(), count + 7);
  StepSeconds(0.5f);
  EXPECT_TRUE(buffs->OverBuffs().empty());
  EXPECT_EQ(a.AttackValue.ValueCount(), count);
  EXPECT_TRUE(log.seen.empty());
}

TEST_F(BuffRunnerTest, EndedKeyedBuffsSendOneMessageEachInKeyOrderAndTearDownSendsNone) {
  EntityBase* e = Make();
  Send(e, 109);  // ends after 1 s
  Send(e, 110);  // ends after 1 s
  Send(e, 103);  // independent, 1 s
  Send(e, 101);  // 3 s
  StepSeconds(1.05f);
  EXPECT_EQ(log.seen, (std::vector<std::pair<EntityBase*, int32_t>>{{e, 109}, {e, 110}}));
  EXPECT_FALSE(e->getBuffType(109));
  Steps(30);
  EXPECT_EQ(log.seen.size(), 2u);

  // Taken down with its entity: removed without a message.
  Send(e, 102);
  const int64_t count = e->m_EntityData->attribute->AttackValue.ValueCount();
  e->FakeDeInitLogic();
  EXPECT_EQ(log.seen.size(), 2u);
  EXPECT_EQ(e->m_EntityData->attribute->AttackValue.ValueCount(), count - 5);
}

TEST_F(BuffRunnerTest, AStunReAddedKeepsItsEndButCountsAHurt) {
  EntityBase* e = Make();
  e->m_EntityData->ExcuteAttributes("DizzyDelay", -3000);  // no wait between stuns
  BuffCtrl* buffs = Buffs(e);
  Send(e, 105);
  ASSERT_NE(buffs->GetBuff(105), nullptr);
  const float end = buffs->GetBuff(105)->endTime;
  StepSeconds(0.5f);
  Send(e, 105);
  EXPECT_FLOAT_EQ(buffs->GetBuff(105)->endTime, end);
  EXPECT_EQ(buffs->checkBuffHurtCount(105), 2);
}

TEST_F(BuffRunnerTest, ABuffAddedFromInsideATickWaitsForTheNextFrame) {
  EntityBase* e = Make();
  BuffCtrl* buffs = Buffs(e);
  Send(e, 117);
  auto* adder = dynamic_cast<BuffAlone117*>(buffs->GetBuff(117));
  ASSERT_NE(adder, nullptr);
  while (!adder->sent) Steps(1);
  BuffAloneBase* added = buffs->GetBuff(100);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->timer, 0.0f);  // not yet updated
  Steps(1);
  EXPECT_GT(added->timer, 0.0f);
}

TEST_F(BuffRunnerTest, RefusedBuffsAreReportedOncePerIdAndLeaveNothing) {
  EntityBase* e = Make();
  BuffCtrl* buffs = Buffs(e);
  EntityAttributeBase& a = *e->m_EntityData->attribute;
  const int64_t count = a.AttackValue.ValueCount();
  struct Case {
    int32_t id;
    const char* report;
  };
  const Case cases[] = {
      {116, "Buff 116 dont have"},
      {113, "Buff 113 has an effect string that does not parse: \"FixedDamage -\""},
      {114, "Buff 114 has an effect string that does not parse: \"FixedDamage - 500\""},
      {115, "Buff 115 has an effect string that does not parse: \"Attack ++ 9\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Send(e, c.id);
    Send(e, c.id);
    EXPECT_FALSE(buffs->CheckBuffByID(c.id));
    EXPECT_EQ(Reports(std::string("BuffCtrl: ") + c.report), 1);
  }
  EXPECT_TRUE(buffs->KeyedBuffs().empty());
  EXPECT_TRUE(buffs->OverBuffs().empty());
  EXPECT_EQ(a.AttackValue.ValueCount(), count);
  EXPECT_TRUE(hits.empty());

  // No row: nothing, reported once; no class of its own: the plain base buff.
  Send(e, 4242);
  Send(e, 4242);
  Remove(e, 4242);
  EXPECT_TRUE(buffs->KeyedBuffs().empty());
  EXPECT_EQ(Reports("BuffCtrl: Buff 4242 has no row"), 1);
  Send(e, 121);
  ASSERT_NE(buffs->GetBuff(121), nullptr);
  EXPECT_EQ(typeid(*buffs->GetBuff(121)), typeid(BuffAloneBase));
  EXPECT_EQ(reports.size(), 5u);
  EXPECT_EQ(BuffCtrl::GetBuffAloneName(121), "BuffAlone121");
}

}  // namespace
}  // namespace skilltest

namespace {

// The game's own buff rows, as the content ships them: every effect string
// parses, so no buff the game sends is refused in a run.
TEST(ContentBuffRowsTest, EveryBuffRowOfTheContentParses) {
  engine::Engine::Instance().Reset();
  TableTool::TableSource::Get().Load = &TableTool::TableSource::LoadFromFolders;
  TableTool::TableSource::SetContentRoot(ROOMFALL_RUNTIME_CONTENT_DIR);
  TableTool::Buff_aloneModel model;
  model.Initialise();
  ASSERT_FALSE(model.GetAllBeans().empty());
  for (const auto& row : model.GetAllBeans()) {
    std::string bad;
    EXPECT_TRUE(BuffAloneBase::CheckRow(*row, &bad)) << "buff " << row->BuffID << ": \"" << bad << "\"";
  }
  TableTool::TableSource::SetContentRoot("");
  engine::Engine::Instance().Reset();
}

// The level-up skills' attribute lines ("Attack% + 10"): every one reads,
// so a chosen skill raises what its card says.
TEST(ContentBuffRowsTest, EverySkillRowsAttributesRead) {
  engine::Engine::Instance().Reset();
  TableTool::TableSource::Get().Load = &TableTool::TableSource::LoadFromFolders;
  TableTool::TableSource::SetContentRoot(ROOMFALL_RUNTIME_CONTENT_DIR);
  TableTool::Skill_skillModel model;
  model.Initialise();
  ASSERT_FALSE(model.GetAllBeans().empty());
  for (const auto& row : model.GetAllBeans()) {
    for (const std::string& line : row->Attributes) {
      if (line.empty() || line.rfind("SP:", 0) == 0) continue;
      EXPECT_TRUE(TableTool::GoodsData::GetGoodData(line).wellFormed)
          << "skill " << row->SkillID << ": \"" << line << "\"";
    }
  }
  TableTool::TableSource::SetContentRoot("");
  engine::Engine::Instance().Reset();
}

}  // namespace
