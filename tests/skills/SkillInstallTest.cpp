// Skill installation: install and uninstall undo exactly their own
// attributes, tags, subscriptions, buffs, debuffs and effect objects (one
// table over every installable effect), the category rule, weapon skills,
// tags set with "=", effect order and arguments, and the refusals (no row,
// no class, not an effect, no effect row, strings that do not parse), each
// reported once and leaving nothing half-done. Also the skill tag record,
// role lookups and masteries.
#include <gtest/gtest.h>

#include <any>
#include <typeinfo>

#include "SkillsFixture.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityCreator.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "entities/EntityPartBodyBase.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Text.h"
#include "skills/SkillBase.h"
#include "skills/SkillHelper.h"
#include "skills/SkillMasteryBase.h"
#include "skills/SkillTagData.h"
#include "skills/SkillTest_Ctrl.h"
#include "skills/effects/SkillAloneFrailty.h"
#include "skills/effects/SkillAlonePartBase.h"
#include "skills/effects/SkillAloneShieldBases.h"
#include "tables/TableReport.h"
#include "tables/generated/Role_talent.h"
#include "tables/generated/Skill_skill.h"

namespace skilltest {

// Installs skills on live entities, removes them again, and compares a Snapshot of the entity
// taken before with one taken after. The effect classes defined here are registered under names
// the skill rows lead to; they note their hooks in the shared EffectLog or in a static call
// counter, and SetUp clears both so that each test reads only its own entries. Refusals are read
// from the fixture's list of reports, where the wording and the number of entries both matter.
// Later tests cover role lookups, masteries and the developer panel.
std::vector<std::string>& EffectLog() {
  static std::vector<std::string> log;
  return log;
}

// An effect that notes its hooks and holds one subscription while installed.
class ProbeEffect : public SkillAloneBase {
 public:
  // Runs instead of the plain OnInstall when the skill was added with arguments. The logged count
  // tells the two apart, and both take the same single subscription.
  void OnInstall(const SkillArgs& args) override {
    EffectLog().push_back(ClassName() + " install args " + std::to_string(args.size()));
    Subscribe();
  }
  void OnInstall() override {
    EffectLog().push_back(ClassName() + " install");
    Subscribe();
  }
  void OnUninstall() override {
    EffectLog().push_back(ClassName() + " uninstall");
    // Has to name the same object and method as the Add in Subscribe, or the listener would stay
    // behind and show up in Snapshot::onHitted.
    m_Entity->Event_OnHitted.Remove({this, &ProbeEffect::OnHitted});
  }

 private:
  void Subscribe() { m_Entity->Event_OnHitted.Add({this, &ProbeEffect::OnHitted}); }
  void OnHitted() {}
};

// Counts how often the base class judged the target frail. The counter is static because the test
// never holds the effect object itself.
class FrailtyProbe : public SkillAloneFrailty {
 public:
  void InFrailty() override { ++calls; }
  static inline int calls = 0;
};

// Adds no hook of its own, so whatever changes when it installs comes from its effect row and the
// base class.
class SkillAlone9801 : public SkillAloneBase {};
class SkillAlone9802 : public SkillAloneShieldCountBase {};
class SkillAlone9803 : public SkillAloneShieldValueBase {};
class SkillAlone9804 : public FrailtyProbe {};
class SkillAlone9005 : public ProbeEffect {};
class SkillAlone9006 : public ProbeEffect {};
// Has a class but no effect row, so its install is refused with error 4 and its log lines must not
// appear.
class SkillAlone9903 : public ProbeEffect {};
// Its row holds an attribute string that does not parse; an empty EffectLog proves that the
// install hook was never reached.
class SkillAlone9904 : public ProbeEffect {};
class SkillAlone9007 : public SkillAlonePartBase {
 public:
  // Called for a new part body while the effect is installed. The log line lets the test tell a
  // body made with the effect present from one made after it has gone.
  void OnDeadAction(EntityBase* dead, EntityBase* body) override {
    EffectLog().push_back("part body made");
    (void)dead;
    (void)body;
  }
};
// Derives from SkillObjectBase but not from SkillAloneBase, and is registered under an effect's
// name below. The lookup by name therefore succeeds, and the installer has to notice that the
// object is of the wrong kind.
class NotAnEffect : public SkillObjectBase {};
// The registered name is "SkillAlone" followed by the effect id, so renaming one of these classes
// cuts it off from the rows that name its id.
SKILLS_REGISTER_CLASS(SkillAlone9801);
SKILLS_REGISTER_CLASS(SkillAlone9802);
SKILLS_REGISTER_CLASS(SkillAlone9803);
SKILLS_REGISTER_CLASS(SkillAlone9804);
SKILLS_REGISTER_CLASS(SkillAlone9005);
SKILLS_REGISTER_CLASS(SkillAlone9006);
SKILLS_REGISTER_CLASS(SkillAlone9007);
SKILLS_REGISTER_CLASS(SkillAlone9903);
SKILLS_REGISTER_CLASS(SkillAlone9904);
ENGINE_REGISTER_CLASS_AS(SkillObjectBase, NotAnEffect, "SkillAlone9902");

namespace {

// What an install may change on an entity.
struct Snapshot {
  int64_t attack, moveSpeed, hp, shieldValue, shieldCount, shieldCurrent;
  int32_t probeTag, weaponTag;
  // Compared as a list, so order and repeats count: {71, 71} differs from {71}.
  std::vector<int32_t> debuffs;
  bool buff100;
  // Numbers of subscribers. A listener left behind by an uninstall shows up here as one too many,
  // even if it has no visible effect.
  size_t onShield, onAttack, onHitted;
  int liveEffects;
  // Compares member by member, so a field added to this struct is covered at once by the before
  // and after checks.
  bool operator==(const Snapshot&) const = default;
};

class SkillInstallTest : public SkillsTest {
 protected:
  void SetUp() override {
    SkillsTest::SetUp();
    // The log and the counter are static and outlive a test, so without this an earlier test in
    // the same process would leave its entries here.
    EffectLog().clear();
    FrailtyProbe::calls = 0;
  }
  Snapshot Snap(EntityBase* e) {
    EntityData& d = *e->m_EntityData;
    const EntityAttributeBase& a = *d.attribute;
    // The looks in use: effect objects handed out and not given back (the
    // learn effect plays on its own and is not one of them).
    int live = 0;
    for (engine::GameObject* o : engine::GameObject::AllObjects()) {
      const std::string& name = o->name();
      // A look that was given back may still exist as an inactive object, so only objects active
      // in the hierarchy are counted.
      if (!o->activeInHierarchy() || name == "Effect/Learn") continue;
      // rfind with position 0 matches only at the start of the name, making this a prefix test.
      if (name.rfind("Effect/", 0) == 0 || name.rfind("Game/SkillPrefab/", 0) == 0) ++live;
    }
    // Filled by position, so these values must stay in the order in which Snapshot declares its
    // members. Several neighbours share a type, and swapping two of them would still compile.
    return {a.AttackValue.ValueCount(),
            a.MoveSpeed.ValueCount(),
            a.HPValue.ValueCount(),
            a.Shield.ValueCount(),
            d.Shield_Count,
            d.Shield_CurrentCount,
            d.GetTagValue("Probe"),
            d.GetTagValue("Weapon"),
            e->GetDebuffList(),
            e->getBuffType(100),
            e->Shield_CountAction.size(),
            e->Event_OnAttack.size(),
            e->Event_OnHitted.size(),
            live};
  }
};

TEST_F(SkillInstallTest, UninstallUndoesExactlyWhatEachInstallableEffectDid) {
  struct Case {
    int32_t skill;
    const char* what;
    std::function<void(const Snapshot& before, const Snapshot& after)> check;
  };
  // Each row states what must have changed after the install. The way back needs no entry of its
  // own, since the whole Snapshot has to equal the first one again.
  const Case cases[] = {
      {1000001, "row attributes, tag, buff, debuffs, effect attributes and look",
       [](const Snapshot& b, const Snapshot& a) {
         EXPECT_EQ(a.attack, b.attack + 30);
         EXPECT_EQ(a.moveSpeed, b.moveSpeed + 30);
         EXPECT_EQ(a.probeTag, b.probeTag + 3);
         EXPECT_TRUE(a.buff100);
         EXPECT_EQ(a.debuffs, (std::vector<int32_t>{71, 72}));
         EXPECT_EQ(a.liveEffects, b.liveEffects + 1);
       }},
      {1000002, "count shield and its look",
       [](const Snapshot& b, const Snapshot& a) {
         EXPECT_EQ(a.shieldCount, b.shieldCount + 3);
         EXPECT_EQ(a.shieldCurrent, b.shieldCurrent + 3);
         EXPECT_EQ(a.onShield, b.onShield + 1);
         EXPECT_EQ(a.liveEffects, b.liveEffects + 1);
       }},
      {1000003, "value shield",
       [](const Snapshot& b, const Snapshot& a) { EXPECT_EQ(a.shieldValue, b.shieldValue + 500); }},
      {1000004, "frailty hook", [](const Snapshot& b, const Snapshot& a) { EXPECT_EQ(a.onAttack, b.onAttack + 1); }},
      {1000005, "own subscription and attribute",
       [](const Snapshot& b, const Snapshot& a) {
         EXPECT_EQ(a.onHitted, b.onHitted + 1);
         EXPECT_EQ(a.hp, b.hp + 40);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EntityBase* e = Make();
    const Snapshot before = Snap(e);
    e->AddSkill(c.skill);
    const Snapshot after = Snap(e);
    // Without this, a skill that did nothing at all would pass the check after removal.
    EXPECT_FALSE(after == before);
    c.check(before, after);
    e->RemoveSkill(c.skill);
    EXPECT_TRUE(Snap(e) == before);
  }
  // Five good rows, no report: a fault in one of them would otherwise hide behind a partly working
  // install.
  EXPECT_TRUE(reports.empty());
  // The count shield's look follows the count event both ways.
  EntityBase* e = Make();
  e->AddSkill(1000002);
  auto* skill = dynamic_cast<SkillBase*>(e->GetCurSkill(1000002));
  ASSERT_NE(skill, nullptr);
  auto* shield = dynamic_cast<SkillAloneShieldCountBase*>(skill->Effects().at(0).get());
  ASSERT_NE(shield, nullptr);
  EXPECT_TRUE(shield->mShieldObj);
  // The event carries the number of shields left. Zero hides the look, a negative number leaves it
  // hidden, and a later positive one brings it back without a new install.
  e->Shield_CountAction.Invoke(0);
  EXPECT_FALSE(shield->mShieldObj);
  e->Shield_CountAction.Invoke(-1);
  EXPECT_FALSE(shield->mShieldObj);
  e->Shield_CountAction.Invoke(2);
  EXPECT_TRUE(shield->mShieldObj);
}

TEST_F(SkillInstallTest, TheHeroRefusesASkillOfAWornCategoryUnlessItRanksHigher) {
  // The hero's own equipped-skill list: a skill with no row, then the worn one.
  auto* hero = dynamic_cast<EntityHero*>(EntityCreator::Create("Game/Player/SkillsHero", 1001).Get());
  ASSERT_NE(hero, nullptr);
  hero->SetEntityType(EntityType::Hero);
  // 555 comes first on purpose: the search through the worn skills has to pass over an id without
  // a row and still reach 1000020.
  hero->equipskills = {555, 1000020};
  const Snapshot before = Snap(hero);
  for (int32_t id : {1000021, 1000022}) {
    SCOPED_TRACE(id);
    hero->AddSkill(id);
    ASSERT_NE(hero->GetCurSkill(id), nullptr);  // kept by its installer
    // A refused skill stays in the hero's list but is marked as not applied, which is how its
    // removal can know that there is nothing to take back.
    EXPECT_FALSE(dynamic_cast<SkillBase*>(hero->GetCurSkill(id))->Applied());
    EXPECT_TRUE(Snap(hero) == before);
    EXPECT_EQ(Live("Effect/Learn"), 0);  // no look (above), no learn effect
    // If removal ignored the refusal, it would subtract attributes that were never added and leave
    // the hero below his starting values.
    hero->RemoveSkill(id);
    EXPECT_TRUE(Snap(hero) == before);  // nothing given back that was not applied
  }
  // Ranks above the worn skill, so it goes in whole: attributes and buff alike.
  hero->AddSkill(1000023);
  EXPECT_EQ(Snap(hero).attack, before.attack + 30);
  EXPECT_TRUE(Snap(hero).buff100);

  // Not the hero: never refused.
  EntityBase* monster = Make();
  const int64_t attack = Snap(monster).attack;
  // The same id that the hero has just refused.
  monster->AddSkill(1000022);
  EXPECT_EQ(Snap(monster).attack, attack + 30);
}

TEST_F(SkillInstallTest, EffectsThatCannotInstallAreReportedOnceAndTheRestInstalls) {
  EntityBase* e = Make();
  const Snapshot before = Snap(e);
  // Added twice because this list keeps both copies. The effects have to stack while each fault is
  // still reported a single time.
  e->AddSkillAttribute(1000010);
  e->AddSkillAttribute(1000010);
  EXPECT_EQ(Reports("AddSkill: error 2"), 1);
  EXPECT_EQ(Reports("AddSkill: error 3"), 1);
  EXPECT_EQ(Reports("AddSkill: error 4:9903"), 1);
  EXPECT_EQ(reports.size(), 3u);
  const Snapshot after = Snap(e);
  // Each copy gives 10 from the skill row and 20 from an effect that did install, so two copies
  // make 60.
  EXPECT_EQ(after.attack, before.attack + 2 * (10 + 20));
  EXPECT_EQ(after.hp, before.hp + 2 * 40);
  EXPECT_TRUE(after.buff100);
  EXPECT_EQ(after.debuffs, (std::vector<int32_t>{71, 71}));
  EXPECT_EQ(Live("Effect/Learn"), 2);
  auto& skill = dynamic_cast<SkillBase&>(*e->skillsAttributeList.at(0));
  // Refused effects leave no empty slot: only 9801 and 9005 are held, in the order of the row, and
  // uninstalling has nothing null to step over.
  ASSERT_EQ(skill.Effects().size(), 2u);
  EXPECT_EQ(skill.Effects()[0]->ClassName(), "SkillAlone9801");
  EXPECT_EQ(skill.Effects()[1]->ClassID(), 9005);

  // A skill id without a row installs nothing and is reported once.
  reports.clear();
  e->AddSkill(4242);
  e->AddSkillAttribute(4242);
  e->AddSkillOverLying(4242);
  // Three ways of adding the same unknown id share one report, and comparing the whole list shows
  // that nothing else was said.
  EXPECT_EQ(reports, std::vector<std::string>{"AddSkill: error 1: skill 4242 has no row"});
  EXPECT_EQ(e->GetCurSkill(4242), nullptr);
  SkillBase loose;
  // A null row is the second form of error 1. The Uninstall that follows must do nothing, as
  // nothing was put in.
  loose.Install(e, nullptr, {});
  loose.Uninstall();
  EXPECT_EQ(Reports("AddSkill: error 1"), 2);  // once for the id, once for the missing row
}

TEST_F(SkillInstallTest, StringsThatDoNotParseInstallNothingAndGiveNothingBack) {
  EntityBase* e = Make();
  const Snapshot before = Snap(e);
  e->AddSkill(1000040);  // its own attribute string is bad
  EXPECT_EQ(Reports("AddSkill: error 5:1000040"), 1);
  // A bad string in the skill row stops the whole skill, not just that string, so there is no
  // half-applied state to undo.
  EXPECT_TRUE(Snap(e) == before);
  e->RemoveSkill(1000040);
  EXPECT_TRUE(Snap(e) == before);

  e->AddSkill(1000041);  // one effect's string is bad: that effect only
  EXPECT_EQ(Reports("AddSkill: error 5:9904"), 1);
  // The skill's own 10 and the sound effect's 20 remain; the effect with the bad string adds
  // nothing.
  EXPECT_EQ(Snap(e).attack, before.attack + 10 + 20);
  EXPECT_TRUE(EffectLog().empty());
  e->RemoveSkill(1000041);
  EXPECT_TRUE(Snap(e) == before);

  e->AddSkill(1000042);  // count shield whose argument is not a number
  EXPECT_EQ(Reports("SkillAlone9802: OnInstall SkillAlone9802 argument 0 is not a whole number: \"three\""), 1);
  // The equal Snapshot covers the count, the Shield_CountAction listener and the look, so the bad
  // argument is caught before any of them is put in place.
  EXPECT_TRUE(Snap(e) == before);
  e->RemoveSkill(1000042);
  EXPECT_TRUE(Snap(e) == before);
}

TEST_F(SkillInstallTest, WeaponSkillsKeepTheirAttributesAndEqualsTagsStay) {
  struct Case {
    int32_t skill;
    // What is left of the 30 after removal. The first skill keeps the 10 of its row and loses the
    // 20 of its effect; the second gives back all of it.
    int64_t attackKept;
    int32_t tagKept;
  };
  for (const Case c : {Case{9030005, 10, 2}, Case{9030100, 0, 0}}) {
    SCOPED_TRACE(c.skill);
    EntityBase* e = Make();
    const Snapshot before = Snap(e);
    e->AddSkill(c.skill);
    EXPECT_EQ(Snap(e).attack, before.attack + 30);
    e->RemoveSkill(c.skill);
    const Snapshot after = Snap(e);
    EXPECT_EQ(after.attack, before.attack + c.attackKept);  // the effect's own always go
    // Tags follow the same rule as the row's attributes, while debuffs go in both cases.
    EXPECT_EQ(after.weaponTag, before.weaponTag + c.tagKept);
    EXPECT_TRUE(after.debuffs.empty());
  }
  EntityBase* e = Make();
  e->AddSkill(1000030);
  EXPECT_EQ(e->m_EntityData->GetTagValue("Kept"), 4);
  EXPECT_EQ(e->m_EntityData->GetTagValue("Added"), 2);
  e->RemoveSkill(1000030);
  // This tag was set with "=", so removal leaves it at 4. The other was added with a sign and
  // drops from 2 back to 0.
  EXPECT_EQ(e->m_EntityData->GetTagValue("Kept"), 4);
  EXPECT_EQ(e->m_EntityData->GetTagValue("Added"), 0);
}

TEST_F(SkillInstallTest, EffectsInstallInOrderWithOrWithoutArgumentsAndUninstallInReverseOnce) {
  EntityBase* e = Make();
  e->AddSkill(1000050);
  // Puts a second, separate copy in the overlying list. RemoveSkill below takes out only the copy
  // made by AddSkill, which is why the log holds a single pair of uninstalls.
  e->AddSkillOverLying(1000050, {std::any(1), std::any(2.5f)});
  e->RemoveSkill(1000050);
  EXPECT_EQ(EffectLog(), (std::vector<std::string>{"SkillAlone9005 install", "SkillAlone9006 install",
                                                   "SkillAlone9005 install args 2", "SkillAlone9006 install args 2",
                                                   "SkillAlone9006 uninstall", "SkillAlone9005 uninstall"}));
  auto& skill = dynamic_cast<SkillBase&>(*e->skillsOverlyingList.at(0));
  SkillAloneBase* first = skill.Effects()[0].get();
  // The second call must not reach OnUninstall again: the count of 2 is one from RemoveSkill above
  // and one from here.
  first->Uninstall();
  first->Uninstall();
  EXPECT_EQ(std::count(EffectLog().begin(), EffectLog().end(), "SkillAlone9005 uninstall"), 2);
  EXPECT_FALSE(first->IsInstalled());
  skill.Uninstall();  // the effect already out stays out
  EXPECT_EQ(std::count(EffectLog().begin(), EffectLog().end(), "SkillAlone9005 uninstall"), 2);
  // The other effect was still in, so uninstalling the skill adds its second entry; together with
  // the unchanged 9005 this shows that each effect tracks its own state.
  EXPECT_EQ(std::count(EffectLog().begin(), EffectLog().end(), "SkillAlone9006 uninstall"), 2);
}

TEST_F(SkillInstallTest, FrailtyActsOnSlowedStunnedOrFrailTargetsOnly) {
  EntityBase* owner = Make();
  EntityBase* target = Make();
  // The hook judges the owner's current target when the attack happens, so a target is needed
  // before the first Invoke.
  owner->SetHatredTarget(target);
  owner->AddSkill(1000004);
  owner->Event_OnAttack.Invoke();
  EXPECT_EQ(FrailtyProbe::calls, 0);  // its own speed, not stunned, not frail
  target->m_EntityData->ExcuteAttributes("MoveSpeed", -1);
  owner->Event_OnAttack.Invoke();
  EXPECT_EQ(FrailtyProbe::calls, 1);
  // Each cause is undone before the next one is set, so every further call counted has exactly one
  // reason.
  target->m_EntityData->ExcuteAttributes("MoveSpeed", 1);
  target->m_EntityData->Frailty = true;
  owner->Event_OnAttack.Invoke();
  EXPECT_EQ(FrailtyProbe::calls, 2);
  target->m_EntityData->Frailty = false;
  target->m_EntityData->UpdateDizzy(1);
  owner->Event_OnAttack.Invoke();
  EXPECT_EQ(FrailtyProbe::calls, 3);
  owner->RemoveSkill(1000004);
  owner->Event_OnAttack.Invoke();
  // The target is still stunned here, so only the missing subscription can keep the count at 3.
  EXPECT_EQ(FrailtyProbe::calls, 3);
}

TEST_F(SkillInstallTest, PartBodiesComeOnKillsWithTheirAttributesAndOutliveTheEffect) {
  EntityBase* owner = Make();
  // Searches afresh at each call and over all owners, so the counts below are totals for the whole
  // test.
  auto bodies = [] { return engine::FindObjectsOfType<EntityPartBodyBase>(); };
  owner->AddSkill(1000060);
  EntityBase* dead = Make();
  // A new entity without any skill gives the plain HP to measure against; the body made by the
  // skill must have 10 more.
  const int64_t hp = Make()->m_EntityData->attribute->HPValue.ValueCount();  // the part row's HP
  owner->m_EntityData->OnMonsterDeadCall(dead);                              // weight 100: every kill
  ASSERT_EQ(bodies().size(), 1u);
  EntityPartBodyBase* body = bodies()[0];
  EXPECT_EQ(body->m_Parent.Get(), owner);
  EXPECT_EQ(body->Type(), EntityType::PartBody);
  EXPECT_EQ(body->m_EntityData->attribute->HPValue.ValueCount(), hp + 10);
  ASSERT_NE(body->mCondition, nullptr);
  EXPECT_FLOAT_EQ(body->mCondition->time, 5.0f);
  EXPECT_EQ(EffectLog(), std::vector<std::string>{"part body made"});

  // The pool keeps the entry after the skill is gone; the entry no longer
  // reaches the effect.
  owner->RemoveSkill(1000060);
  owner->m_EntityData->OnMonsterDeadCall(dead);
  // The kill still makes a body although the skill is gone, yet the log stays at one line. The
  // pool entry must therefore not call into the effect, which may no longer exist.
  EXPECT_EQ(bodies().size(), 2u);
  EXPECT_EQ(EffectLog().size(), 1u);

  // An argument that does not parse: reported, no entry.
  EntityBase* other = Make();
  other->AddSkill(1000061);
  other->m_EntityData->OnMonsterDeadCall(dead);
  // Still the two bodies from before, so this kill made none.
  EXPECT_EQ(bodies().size(), 2u);
  EXPECT_EQ(Reports("SkillAlone9007: OnInstall SkillAlone9007 argument does not parse: \"Time ++ 5000\""), 1);
}

TEST_F(SkillInstallTest, TagRecordRoleLookupsAndMasteries) {
  EXPECT_EQ(SkillTagData().ToString(), "Value: 0, Percent: 0");
  EntityBase* e = Make();
  // Asking for a tag that was never set yields zeros instead of failing.
  EXPECT_EQ(e->m_EntityData->GetTagData("Fresh").ToString(), "Value: 0, Percent: 0");

  TableTool::Role_talent r1, r2, r3;
  r1.role_id = 1;
  r2.role_id = 2;
  r3.role_id = 1;
  const auto dic = SkillHelper::GetGoodsDic({&r1, &r2, &r3}, 1);
  // Keys are positions among the matching rows, not in the input: r2 belongs to another role and
  // is skipped without leaving a gap, so r3 gets key 1.
  EXPECT_EQ(dic, (std::map<int32_t, const TableTool::Role_talent*>{{0, &r1}, {1, &r3}}));
  EXPECT_EQ(SkillHelper::GetActiveSkillIdByRoleId(2), 1000555);
  // A role without an entry gives 0, not an error.
  EXPECT_EQ(SkillHelper::GetActiveSkillIdByRoleId(7), 0);
  // The run's hero role; the default role outside a run.
  EXPECT_EQ(SkillHelper::GetCurrentRoleId(), ReleaseModeManager::kDefaultRole);
  // From here on there is a run: the lookup changes from the default role to the stored heroId, so
  // the check without a run has to come first.
  engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>();
  GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eWorld);
  PlayerPrefsEncrypt::SetString("heroId", "2");
  EXPECT_EQ(SkillHelper::GetCurrentRoleId(), 2);

  std::unique_ptr<SkillMasteryBase> m = SkillMasteryBase::Create(e, "101:bow");
  ASSERT_NE(m, nullptr);
  // typeid on the dereferenced pointer gives the dynamic type, proving that the number before the
  // colon chose the class; the text after it becomes mData.
  EXPECT_EQ(typeid(*m), typeid(SkillMastery101));
  EXPECT_EQ(m->mData, "bow");
  EXPECT_EQ(m->m_Entity, e);
  EXPECT_EQ(SkillMasteryBase::Create(e, "101:"), nullptr);     // four characters
  EXPECT_EQ(SkillMasteryBase::Create(e, "1x1:bow"), nullptr);  // not a number
  EXPECT_EQ(SkillMasteryBase::Create(e, "999:bow"), nullptr);  // no class
}

// The developer panel installs the typed id on the hero by its button or
// either Enter key, as often as asked, but only with developer tools on.
TEST_F(SkillInstallTest, TheTestPanelInstallsATypedIdOnTheHeroOnlyWithDeveloperTools) {
  EntityBase* hero = Make(1001);
  // The panel is never given an entity; the skill lands on the one set here as self.
  EntityManager::Create()->SetSelf(hero);
  reports.clear();
  engine::Ref<engine::GameObject> panel = engine::GameObject::Create("SkillTest");
  engine::Ref<engine::GameObject> field = engine::GameObject::Create("InputField");
  engine::Ref<engine::GameObject> sure = engine::GameObject::Create("Button_Sure");
  // Both children need their names and parent before SkillTest_Ctrl is added, since the asserts
  // right after expect it to have found them already.
  field->transform()->SetParent(panel->transform(), false);
  sure->transform()->SetParent(panel->transform(), false);
  auto* text = field->AddComponent<engine::Text>();
  auto* button = sure->AddComponent<engine::Button>();
  auto* ctrl = panel->AddComponent<SkillTest_Ctrl>();
  ASSERT_EQ(ctrl->mInput, text);
  ASSERT_EQ(ctrl->Button_Sure, button);
  const int64_t attack = Snap(hero).attack;
  // Sets the shown text and passes the same text to the change handler, so field and skillid agree
  // before the button is used.
  auto type = [&](const std::string& t) {
    text->SetText(t);
    ctrl->OnInputChanged(t);
  };
  // One step with the key down and one with it up, so that a second press counts as a new one.
  auto press = [](engine::KeyCode key) {
    engine::Input::InjectKey(key, true);
    Steps(1);
    engine::Input::InjectKey(key, false);
    Steps(1);
  };

  type("1000001");
  button->onClick().Invoke();
  EXPECT_EQ(Snap(hero).attack, attack);  // developer tools are off
  EXPECT_EQ(Reports("SkillTest_Ctrl: developer tools are off"), 1);
  EXPECT_TRUE(hero->skillsOverlyingList.empty());

  SkillTest_Ctrl::SetDeveloperTools(true);
  button->onClick().Invoke();
  EXPECT_EQ(Snap(hero).attack, attack + 30);
  EXPECT_EQ(text->text(), "");
  // Field and id are emptied after an install, so pressing again without typing does not repeat
  // it.
  EXPECT_EQ(ctrl->skillid, 0);
  if (engine::EventSystem* events = engine::EventSystem::current()) {
    EXPECT_EQ(events->currentSelectedGameObject(), field.Get());
  }
  type("1000001");
  press(engine::KeyCode::Return);
  type("1000001");
  press(engine::KeyCode::KeypadEnter);
  // Three installs of 30 each, one by button and two by key, make 90.
  EXPECT_EQ(Snap(hero).attack, attack + 90);  // the stacking list: no uniqueness
  EXPECT_EQ(hero->skillsOverlyingList.size(), 3u);

  // Not a number: id 0, which has no row and installs nothing.
  type("10x");
  // The leading 10 is not taken on its own; text that is not wholly a number counts as 0.
  EXPECT_EQ(ctrl->skillid, 0);
  button->onClick().Invoke();
  EXPECT_EQ(Snap(hero).attack, attack + 90);
  EXPECT_EQ(reports, (std::vector<std::string>{"SkillTest_Ctrl: developer tools are off: skill 1000001 not installed",
                                               "AddSkill: error 1: skill 0 has no row"}));

  // The switch is static and would otherwise stay on for later tests; resetting the engine has to
  // turn it off again.
  engine::Engine::Instance().Reset();
  EXPECT_FALSE(SkillTest_Ctrl::DeveloperTools());
}

}  // namespace
}  // namespace skilltest
