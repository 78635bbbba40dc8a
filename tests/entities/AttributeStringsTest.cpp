// Attribute strings and skill tags on an entity: the routing of a named
// change (prefixes, the set, the hero's run attributes, side-effect names,
// the extra names), the healing formulas, skill-tag parsing and removal, and
// bad strings applied as nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntitiesFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/EntityCreator.h"
#include "entities/EntityData.h"
#include "entities/SelfAttributeData.h"
#include "framework/data/GameConfig.h"
#include "framework/events/EventCenter.h"
#include "framework/events/Msgs.h"

namespace entitytest {
namespace {

// A pet that counts its attribute refreshes and extra attacks.
class CountingPet : public RecordingEntity {
 public:
  // Replaces the real refresh with a counter, so the tests can tell how often the owner told its
  // pets to update.
  void UpdateAttributes() override { ++refreshes; }
  void AddBabyAttackNum(int64_t value) override { attackNum += value; }
  int refreshes = 0;
  int64_t attackNum = 0;
};

// A summoned entity with a parent.
class Summoned : public RecordingEntity {
 public:
  // Null stands for a summoned entity without a parent, which is the state the test checks first.
  EntityBase* CallParent() const override { return parent; }
  EntityBase* parent = nullptr;
};

class AttributeStringsTest : public EntitiesTest {
 protected:
  // The base SetUp comes first, because the entity is created from what it prepares. Row 3001
  // gives the base HP of 400 that the healing sums rely on.
  void SetUp() override {
    EntitiesTest::SetUp();
    entity = dynamic_cast<RecordingEntity*>(EntityCreator::Create("Game/Monster/Recording", 3001).Get());
    // A failed ASSERT in SetUp keeps the test body from running, and it guards the next line,
    // which reads through the pointer. The cast gives null if the creator returned another kind of
    // entity.
    ASSERT_NE(entity, nullptr);
    data = entity->m_EntityData.get();
    // The battle data outlives a single test, so gold from an earlier test would otherwise be
    // counted in the gold checks.
    GameLogic::BattleData().Reset();
  }
  void TearDown() override {
    // The map bonus is global and HealingFormulas changes it. Resetting it here and not in that
    // test also works when the test stops early.
    GameConfig::MapGood().HPAddPercent.value = 0;
    EntitiesTest::TearDown();
  }
  RecordingEntity* entity = nullptr;
  // Borrowed from the entity, which owns it through m_EntityData, so it must not be deleted or
  // used after the entity is gone.
  EntityData* data = nullptr;
  // The heals sent to the entity.
  std::vector<int64_t>& healed() { return entity->recovered; }
  // The run's gold, which the gold attributes add to.
  static int32_t gold() { return GameLogic::BattleData().GetGold(); }
};

TEST_F(AttributeStringsTest, PrefixesRouteToPetsLevelUpAndTheSet) {
  engine::Ref<engine::GameObject> petObject = engine::GameObject::Create("pet");
  auto* pet = petObject->AddComponent<CountingPet>();
  pet->m_Type = EntityType::Baby;
  data->AddBaby(pet);
  // The same pet is added twice on purpose: the list does not merge duplicates, so it counts as
  // two pets below and is refreshed twice.
  data->AddBaby(pet);
  EXPECT_EQ(pet->refreshes, 0);

  // "Baby:" with a percent goes back to the written number.
  EXPECT_TRUE(data->ExcuteAttributes("Baby:Attack% + 10"));
  // The stored text must be the written 10 and not the 1000 that a percent becomes when it is
  // parsed. If the parsed number were stored, reading the text again would multiply it by 100 a
  // second time.
  EXPECT_EQ(data->mBabyAttributes, (std::vector<std::string>{"Attack% + 10"}));
  EXPECT_EQ(pet->refreshes, 2);
  // The prefix alone is no pet attribute, and names nothing.
  data->ExcuteAttributes("Baby:", 5);
  EXPECT_EQ(data->mBabyAttributes.size(), 1u);
  // "EquipBaby:" does nothing at all.
  data->ExcuteAttributes("EquipBaby:Attack", 5);
  EXPECT_EQ(data->mBabyAttributes.size(), 1u);
  // "LevelUp:" on a monster falls through to the set as the full name.
  const int64_t attack = data->attribute->AttackValue.ValueLong();
  data->ExcuteAttributes("LevelUp:Attack", 5);
  // The set looks names up exactly, and "LevelUp:Attack" is not among them, so Attack itself must
  // stay as it was.
  EXPECT_EQ(data->attribute->AttackValue.ValueLong(), attack);

  // Pet counts: attack per pet (2 pets) besides the holder.
  data->ExcuteAttributes("BabyCountAttack%", 1000);
  // 1000 for each of 2 pets makes 2000 on the attack, while BabyCountAttack keeps the 1000 for one
  // pet.
  EXPECT_EQ(data->attribute->AttackValue.ValuePercent(), 2000);
  EXPECT_EQ(data->attribute->BabyCountAttack.ValuePercent(), 1000);
  data->ExcuteAttributes("BabyCountAttackSpeed%", 500);
  EXPECT_EQ(data->attribute->AttackSpeed.ValuePercent(), 1000);
  // "AttackNum" only on a pet.
  data->ExcuteAttributes("AttackNum", 2);
  pet->m_EntityData = std::make_unique<EntityData>();
  // An EntityData made by hand does not know its owner yet. The pet check for AttackNum needs this
  // link.
  pet->m_EntityData->m_Entity = pet;
  pet->m_EntityData->ExcuteAttributes("AttackNum", 2);
  // Only the pet's own call counts. The earlier call on the monster must not be passed on to the
  // pets in its list, or the sum would be above 2.
  EXPECT_EQ(pet->attackNum, 2);
}

TEST_F(AttributeStringsTest, SideEffectNamesAndExtraNames) {
  // HP2HPAdd% with a whole percent also reaches the healing attribute.
  data->ExcuteAttributes("HP2HPAdd%", 40);
  // A value of 40 is taken as 40 %, so the healing attribute gets 40 × 100 = 4000. The 5000 given
  // next does not reach it.
  EXPECT_EQ(data->attribute->HPAddPercent.ValuePercent(), 4000);
  data->ExcuteAttributes("HP2HPAdd%", 5000);
  EXPECT_EQ(data->attribute->HPAddPercent.ValuePercent(), 4000);
  // This holder takes both values as they were given: 40 + 5000 = 5040.
  EXPECT_EQ(data->attribute->HP2HPAddPercent.ValuePercent(), 5040);

  data->ExcuteAttributes("BulletSpeed%", 2000);
  EXPECT_EQ(data->BulletSpeed, 1.2f);
  data->ExcuteAttributes("Invincible", 1);
  data->ExcuteAttributes("Invincible", 1);
  data->ExcuteAttributes("Invincible", -1);
  // Invincibility is a counter and not a flag: two sources switch it on, one ends, and the entity
  // stays invincible through the other.
  EXPECT_EQ(data->InvincibleCount, 1);
  data->ExcuteAttributes("SideBulletAngle", 45);
  EXPECT_EQ(data->mSideBulletAngle, 45.0f);
  data->ExcuteAttributes("MaxLevel", 3);
  EXPECT_EQ(data->MaxLevel, 18);
  data->ExcuteAttributes("BombDrop%", 700);
  data->ExcuteAttributes("AgentiaDrop%", 300);
  EXPECT_EQ(data->attribute->Monster_BombDrop.ValuePercent(), 700);
  EXPECT_EQ(data->attribute->Monster_AgentiaDrop.ValuePercent(), 300);
  data->ExcuteAttributes("activeSkillAdd%", 5000);
  EXPECT_EQ(data->activeSkillEnergyAddPercent, 1.5f);
  float raised = 0;
  entity->OnUpgradeSystemSkillsValuePercentAction.Add(
      engine::Callback<void(float)>(entity, "up", [&raised](float v) { raised = v; }));
  data->ExcuteAttributes("UpgradeSystemSkillsValuePercent%", 2500);
  // The event carries only the change, 0.25, while the field below keeps the running factor of
  // 1.25. A listener that wants the total must read the field.
  EXPECT_EQ(raised, 0.25f);
  EXPECT_EQ(data->UpgradeSystemSkillsValuePercent, 1.25f);
  data->ExcuteAttributes("encirclSpeed%", -10000);
  EXPECT_EQ(data->encirclSpeed, 90.0f);

  // Gold and experience.
  data->ExcuteAttributes("Gold", 10);
  EXPECT_EQ(gold(), 10);
  data->ExcuteAttributes("GoldDrop%", 5000);
  data->ExcuteAttributes("Exp", 10);
  // Experience pays gold as well, and the gold drop bonus applies to it: 10 × 1.5 = 15 on top of
  // the 10 from before. The direct Gold change came in unscaled.
  EXPECT_EQ(gold(), 25);
  EXPECT_EQ(data->Exp, 1000.0f);  // the bar counts in hundredths

  // A summoned entity takes its parent's attack.
  engine::Ref<engine::GameObject> o = engine::GameObject::Create("called");
  auto* called = o->AddComponent<Summoned>();
  called->m_EntityData = std::make_unique<EntityData>();
  called->m_EntityData->m_Entity = called;
  data->ExcuteAttributes("Attack", 200);
  data->ExcuteAttributes("Attack%", 5000);
  called->m_EntityData->ExcuteAttributes("AttackParentAttack%", 5000);
  EXPECT_EQ(called->m_EntityData->attribute->AttackValue.ValueLong(), 0);  // no parent
  called->parent = entity;
  called->m_EntityData->ExcuteAttributes("AttackParentAttack%", 5000);
  called->m_EntityData->ExcuteAttributes("BodyHitParentAttack%", 5000);
  EXPECT_EQ(called->m_EntityData->attribute->AttackValue.ValueLong(), 150);
  // The two names use different readings of the parent. Attack takes half of the effective 300,
  // which is 150, but body contact takes half of the plain count of 200, which is 100.
  EXPECT_EQ(called->m_EntityData->attribute->BodyHit.ValueLong(), 100);

  // The hero's run attributes are offered a name the set does not know, for
  // values of at least 1 only.
  SelfAttributeData& run = SelfAttributeData::Instance();
  // The run attributes are one shared instance, so they are cleared before the check and again at
  // the end to keep other tests apart.
  run.ClearBattle();
  data->ExcuteAttributes("Global_InGameExp%", 2500);
  EXPECT_FLOAT_EQ(run.InGameExp.Value, 0.25f);
  data->ExcuteAttributes("Global_InGameExp%", -2500);
  // The value below 1 is not offered, so the 0.25 stays. A bonus of this kind cannot be taken back
  // by giving its negative.
  EXPECT_FLOAT_EQ(run.InGameExp.Value, 0.25f);
  run.ClearBattle();
}

TEST_F(AttributeStringsTest, HeroChangesAreAnnounced) {
  int announced = 0;
  struct Listener {
    int* count;
    void On(GameEvents::Msgs::MSGOnEntityAttributeChange&) { ++*count; }
  } listener{&announced};
  GameEvents::EventCenter::AddEventListener<GameEvents::Msgs::MSGOnEntityAttributeChange>(
      GameEvents::Msgs::MSGOnEntityAttributeChange::kEventName,
      engine::Callback<void(GameEvents::Msgs::MSGOnEntityAttributeChange&)>(&listener, &Listener::On));
  data->ExcuteAttributes("Attack", 5);
  EXPECT_EQ(announced, 0);
  // Changing the type on the same entity shows that the type alone decides whether a change is
  // announced.
  entity->m_Type = EntityType::Hero;
  data->ExcuteAttributes("Attack", 5);
  EXPECT_EQ(announced, 1);
  // The event center outlives this test, and the listener is a local, so staying subscribed would
  // leave a dangling pointer behind. The callback built here matches the added one by object and
  // method. The checks above are EXPECTs, so a failure cannot skip this step.
  GameEvents::EventCenter::RemoveEventListener<GameEvents::Msgs::MSGOnEntityAttributeChange>(
      GameEvents::Msgs::MSGOnEntityAttributeChange::kEventName,
      engine::Callback<void(GameEvents::Msgs::MSGOnEntityAttributeChange&)>(&listener, &Listener::On));
}

TEST_F(AttributeStringsTest, HealingFormulas) {
  // Base HP 400, HPAdd 10, HPAdd% 50 %, map bonus 20 %, full HP (lost factor 1).
  data->ExcuteAttributes("HPAdd", 10);
  data->ExcuteAttributes("HPAdd%", 5000);
  GameConfig::MapGood().HPAddPercent.value = 0.2f;
  struct Case {
    const char* name;
    int64_t value;
    int64_t healed;
  };
  const Case cases[] = {
      // ((1.2 × 100) + 10 + ceil(0.05 × 400)) × 1.5 = 225
      {"HPRecover", 100, 225},
      // (1000 × 400 / 10000 × 1.2 + 10) × 1.5 = 87
      {"HPRecover%", 1000, 87},
      {"HPRecoverBase%", 1000, 87},
      {"HPRecoverFixed", 33, 33},
      // ceil(400 × 1234 / 10000) = 50
      {"HPRecoverFixed%", 1234, 50},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so exactly one heal must follow each name. The fixed names show what
    // is left out of them: 33 stays 33, without map bonus, flat part or percent.
    healed().clear();
    data->ExcuteAttributes(c.name, c.value);
    ASSERT_EQ(healed().size(), 1u) << c.name;
    EXPECT_EQ(healed()[0], c.healed) << c.name;
  }
  // The lost factor: HP2HPAdd% 100 % at half HP adds 50 % to the flat and
  // share recoveries, not to the base-share one.
  data->attribute->HP2HPAddPercent.InitValuePercent(10000);
  // Half of the 400 HP is lost, so the factor is 1 + 1.0 × 0.5 = 1.5. The first recovery becomes
  // 225 × 1.5 = 337.5, cut to 337, and the second stays at 87.
  data->CurrentHP = 200;
  healed().clear();
  data->Attribute_HP(100);
  data->Attribute_HPBasePercent(1000);
  EXPECT_EQ(healed(), (std::vector<int64_t>{337, 87}));

  // A negative recovery leaves at least 1 HP.
  healed().clear();
  data->CurrentHP = 30;
  // The bonuses are set to zero so that only the 5 % of base HP, 20, is left beside the given
  // value. Then -500 + 20 would take far more than there is, and the loss is limited to 30 - 1 =
  // 29.
  GameConfig::MapGood().HPAddPercent.value = 0;
  data->attribute->HPAdd.InitValueCount(0);
  data->attribute->HPAddPercent.InitValuePercent(0);
  data->attribute->HP2HPAddPercent.InitValuePercent(0);
  data->Attribute_HP(-500);
  data->Attribute_HP(-10);  // -10 + 20 (5 % base, raised) = +10
  EXPECT_EQ(healed(), (std::vector<int64_t>{-29, 10}));
}

TEST_F(AttributeStringsTest, SkillTagsParseAddAndRemove) {
  data->ExcuteSkillTag("SP:FireDamage + 20%", false);
  EXPECT_EQ(data->GetTagPercent("FireDamage"), 0.2f);
  data->ExcuteSkillTag("SP:FireDamage + 20%", true);
  EXPECT_EQ(data->GetTagPercent("FireDamage"), 0.0f);
  data->ExcuteSkillTag("SP:Pierce = 3", false);
  EXPECT_EQ(data->GetTagValue("Pierce"), 3);
  data->ExcuteSkillTag("SP:Pierce = 3", true);
  // Removing a tag set with "=" does nothing, because the value it replaced is not known any more.
  // Tags with "+" or "-" are reversed on removal.
  EXPECT_EQ(data->GetTagValue("Pierce"), 3);
  data->ExcuteSkillTag("SP:Pierce - 1", false);
  EXPECT_EQ(data->GetTagValue("Pierce"), 2);
  data->AddOrUpdateTag("Pierce", 5, 0.7f);
  // AddOrUpdateTag adds to an existing tag and does not replace it: 2 + 5 = 7. Value and percent
  // are kept side by side.
  EXPECT_EQ(data->GetTagValue("Pierce"), 7);
  EXPECT_EQ(data->GetTagPercent("Pierce"), 0.7f);

  struct Case {
    const char* text;
    bool ok;
    const char* name;
    int32_t value;
    float percent;
    const char* op;
  };
  const Case cases[] = {
      {"SP:FireDamage + 20%", true, "FireDamage", 0, 0.2f, "+"},
      {"SP: IceDamage - 7.9 ", true, "IceDamage", -7, 0, "-"},
      {"SP:Slow = 3", true, "Slow", 3, 0, "="},
      {"SP:Slow + abc", true, "Slow", 0, 0, "+"},
      {"SP:Slow + 1 0", false, "", 0, 0, ""},
      {"SP:Slow 10", false, "", 0, 0, ""},
      {"SP:Slow * 10", false, "Slow", 0, 0, "*"},
  };
  for (const Case& c : cases) {
    std::string name, op;
    // The starting -1 differs from the expected 0, so a parser that leaves an output untouched is
    // noticed. A "%" fills only the percent and a plain number only the value. The minus sign goes
    // into the value, and 7.9 is cut toward zero to -7.
    int32_t value = -1;
    float percent = -1;
    EXPECT_EQ(EntityData::ParseSkillTag(c.text, name, value, percent, op), c.ok) << c.text;
    // When parsing fails, the outputs have no defined meaning, so the remaining columns of those
    // rows are not compared.
    if (!c.ok) continue;
    EXPECT_EQ(name, c.name) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
    EXPECT_EQ(percent, c.percent) << c.text;
    EXPECT_EQ(op, c.op) << c.text;
  }
  // A malformed tag changes nothing; a missing name reads as a new {0, 0}.
  data->ExcuteSkillTag("SP:Slow + 1 0", false);
  EXPECT_EQ(data->GetTagValue("Slow"), 0);
  // The order of these three lines matters: reading a missing tag adds it to the map, so the check
  // for absence has to come before the first read.
  EXPECT_EQ(data->mSkillTagData.count("Missing"), 0u);
  EXPECT_EQ(data->GetTagPercent("Missing"), 0.0f);
  EXPECT_EQ(data->mSkillTagData.count("Missing"), 1u);
}

TEST_F(AttributeStringsTest, InstallAndRemoveAMixedList) {
  const std::vector<std::string> list = {"Attack + 50", "SP:FireDamage + 20%", "MoveSpeed% + 10"};
  EXPECT_TRUE(data->ExcuteAttributeList(list, +1));
  EXPECT_EQ(data->attribute->AttackValue.ValueLong(), 50);
  // A percent is written in whole percent and stored in 1/10000, so 10 becomes 1000. A plain
  // number such as the 50 is stored as written.
  EXPECT_EQ(data->attribute->MoveSpeed.ValuePercent(), 1000);
  EXPECT_EQ(data->GetTagPercent("FireDamage"), 0.2f);
  // The same list with -1 must bring all three values back to where they were, the tag included.
  EXPECT_TRUE(data->ExcuteAttributeList(list, -1));
  EXPECT_EQ(data->attribute->AttackValue.ValueLong(), 0);
  EXPECT_EQ(data->attribute->MoveSpeed.ValuePercent(), 0);
  EXPECT_EQ(data->GetTagPercent("FireDamage"), 0.0f);
}

TEST_F(AttributeStringsTest, BadStringsAreReportedOnceAndAppliedAsNothing) {
  struct Case {
    const char* text;
    const char* report;
  };
  const Case cases[] = {
      {"Atack + 10", "[Atack + 10] names no attribute"},
      {"Attack 10", "[Attack 10] is invalid"},
      {"Attack x 10", "[Attack x 10] is invalid"},
      {"Attack + ten", "[Attack + ten] is invalid"},
      {"Attack +", "[Attack +] is invalid"},
      {"Attack + 3000000000", "[Attack + 3000000000] holds a number out of range"},
      {"Attack% + 1e30", "[Attack% + 1e30] is out of range"},
      {"HPMax + 1e25", "[HPMax + 1e25] is out of range"},
      {"HPMax% + 1e8", "[HPMax% + 1e8] holds a number out of range"},
  };
  for (const Case& c : cases) {
    errors.clear();
    const int64_t attack = data->attribute->AttackValue.ValueLong();
    const int64_t percent = data->attribute->AttackValue.ValuePercent();
    const int64_t maxHP = data->MaxHP;
    // The bad string is given twice, yet the checks below expect a single report. Attributes can
    // be applied again and again in a battle, and one typing error must not flood the log.
    EXPECT_FALSE(data->ExcuteAttributes(std::string_view(c.text))) << c.text;
    EXPECT_FALSE(data->ExcuteAttributes(std::string_view(c.text))) << c.text;
    EXPECT_EQ(Errors(c.report), 1) << c.text;
    EXPECT_EQ(errors.size(), 1u) << c.text;
    EXPECT_EQ(data->attribute->AttackValue.ValueLong(), attack) << c.text;
    EXPECT_EQ(data->attribute->AttackValue.ValuePercent(), percent) << c.text;
    // Comparing with the values read before the calls also rules out half-applied changes, such as
    // a number cut to fit its range.
    EXPECT_EQ(data->MaxHP, maxHP) << c.text;
  }
  // A list with one bad entry is applied as nothing, on install and removal.
  errors.clear();
  // The bad entry stands between two good ones, so a list applied step by step would already have
  // added the 50. The whole list has to be checked before the first change.
  const std::vector<std::string> list = {"Attack + 50", "Defence + oops", "SP:FireDamage + 20%"};
  EXPECT_FALSE(data->ExcuteAttributeList(list, +1));
  // Removal must refuse the same list. Otherwise it would subtract the 50 that was never added and
  // leave the attack at -50.
  EXPECT_FALSE(data->ExcuteAttributeList(list, -1));
  EXPECT_EQ(data->attribute->AttackValue.ValueLong(), 0);
  EXPECT_EQ(data->GetTagPercent("FireDamage"), 0.0f);
  EXPECT_EQ(Errors("Defence + oops"), 1);
  // Here the attribute is fine and the last entry, a tag without an operator, is not, so tags have
  // to pass the same check before anything is applied.
  const std::vector<std::string> badTag = {"Attack + 50", "SP:FireDamage 20%"};
  EXPECT_FALSE(data->ExcuteAttributeList(badTag, +1));
  EXPECT_EQ(data->attribute->AttackValue.ValueLong(), 0);
  EXPECT_EQ(Errors("[SP:FireDamage 20%] is not a skill tag"), 1);
}

}  // namespace
}  // namespace entitytest
