// The buff-carrying skills of the level-up pool in a running headless
// chapter: each is taken from the pool as the choice window hands it over,
// and its buffs show on the run's hero and on the monster the hero fights;
// the drone bolts turn the hover drone's every third shot into the heavy
// bolt; the room skills give their buffs when the run enters its next room.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityExtBabyBase.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "entities/HitStruct.h"
#include "framework/data/LanguageManager.h"
#include "framework/data/SpriteManager.h"
#include "platform/core/GameObject.h"
#include "save/LocalSave.h"
#include "tables/generated/LocalModels.h"
#include "tables/generated/Skill_skill.h"
#include "weapons/BulletBase.h"
#include "weapons/WeaponBase.h"

namespace {

// Hits that buffs dealt to the watched monsters, by buff id.
std::map<int32_t, int>& PoolBuffHits() {
  static std::map<int32_t, int> hits;
  return hits;
}

HitStruct RecordPoolBuffHit(HitStruct hit) {
  if (hit.sourcetype == HitSourceType::eBuff && hit.real_hit < 0) ++PoolBuffHits()[hit.buffid];
  return hit;
}

class PoolBuffSkillsInGameTest : public InGameFixture {
 protected:
  void SetUp() override {
    InGameFixture::SetUp();
    // The pool offers these skills from the second chapter on.
    LocalSave::Instance().Stage_SetStage(2);
    GameLogic::BattleData().SetLevel_CurrentStage(2);
    ASSERT_EQ(GameLogic::BattleData().Level_CurrentStage(), 2);
    PoolBuffHits().clear();
  }
  static bool InPool(const EntityHero* hero, int32_t id) {
    return std::find(hero->mSkillList.begin(), hero->mSkillList.end(), id) != hero->mSkillList.end();
  }
  // Takes the skill from the pool the way the choice window hands it over.
  static void Learn(int32_t id) {
    EntityHero* hero = Hero();
    hero->checkUpdateSkill();
    ASSERT_TRUE(InPool(hero, id)) << id;
    hero->LearnSkill(id);
    hero->checkUpdateSkill();
    EXPECT_FALSE(InPool(hero, id)) << id;
  }
  // A monster that outlives the test, watched for the hits buffs deal it.
  static EntityMonsterBase* Target() {
    EntityMonsterBase* monster = Monster();
    if (monster == nullptr) return nullptr;
    monster->m_EntityData->ExcuteAttributes("HPMax", 100000000);
    monster->m_EntityData->Reborn();
    monster->m_EntityAction->OnHittedWithData.Add(&RecordPoolBuffHit);
    return monster;
  }
  // A step with the monster beside the hero, whose blows the hero outlives.
  void StepBeside(EntityMonsterBase* monster, float distance) {
    EntityHero* hero = Hero();
    monster->SetPosition(hero->position() + engine::Vector3(distance, 0, 0));
    if (hero->m_EntityData->CurrentHP < hero->m_EntityData->MaxHP / 2) hero->m_EntityData->Reborn();
    Step(1);
  }
  std::vector<std::string> SkillProblems() const {
    std::vector<std::string> out;
    for (const std::string& p : problems)
      if (p.find("Skill") != std::string::npos || p.find("Buff") != std::string::npos ||
          p.find("has no row") != std::string::npos || p.find("Bullet") != std::string::npos)
        out.push_back(p);
    return out;
  }
};

const std::vector<int32_t> kBuffPoolSkills = {1109611, 1109612, 1109613, 1109614, 1109615,
                                              1109616, 1109617, 1109618, 1109619, 1109620};

TEST_F(PoolBuffSkillsInGameTest, ThePoolOffersTheBuffSkillsWithANameAndAnIcon) {
  EntityHero* hero = Hero();
  hero->checkUpdateSkill();
  std::set<std::string> names;
  for (int32_t id : kBuffPoolSkills) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(InPool(hero, id));
    EXPECT_GT(hero->SkillWeight(id), 0);
    names.insert(LanguageManager::Instance().GetSkillName(id));
    EXPECT_FALSE(LanguageManager::Instance().GetSkillContent(id).empty());
    EXPECT_NE(SpriteManager::GetSkillIconByID(id), nullptr);
  }
  EXPECT_EQ(names.size(), kBuffPoolSkills.size());  // each its own name
  EXPECT_EQ(names.count(""), 0u);
  // The heavy bolt the drone carries is never offered to the hero.
  EXPECT_FALSE(InPool(hero, 1109202));
}

// Whether a skill the pool offers carries the effect or the buff: in its
// effects, its buffs or debuffs, or as the id its first argument hands to
// the effect that gives it on (a buff at every room, at every blow), or in
// the skill it hands to every pet.
bool APoolSkillCarries(const EntityHero* hero, int32_t id) {
  auto* skills = TableTool::LocalModelManager::Instance().Skill_skill();
  for (int32_t skill : hero->mSkillList) {
    const TableTool::Skill_skill* row = skills->GetBeanById(skill);
    if (row == nullptr || row->SkillIcon == 0) continue;
    auto in = [id](const std::vector<int32_t>& list) { return std::find(list.begin(), list.end(), id) != list.end(); };
    if (in(row->Effects) || in(row->Buffs) || in(row->Debuffs)) return true;
    if (row->Args.empty()) continue;
    if (row->Args[0] == std::to_string(id)) return true;
    // A skill handed on whole (to the pets): its own effects.
    const TableTool::Skill_skill* handed = skills->GetBeanById(std::atoi(row->Args[0].c_str()));
    if (handed != nullptr && in(handed->Effects)) return true;
  }
  return false;
}

TEST_F(PoolBuffSkillsInGameTest, EveryEffectAndBuffOfTheFamiliesIsCarriedByASkillThePoolOffers) {
  struct Family {
    const char* name;
    std::vector<int32_t> ids;
  };
  const std::vector<Family> effects = {
      {"ball modifiers", {2038, 2039, 2040, 2041, 2042, 2043, 2044, 2045, 2046, 2048, 2049, 2050, 2051, 2052, 2053}},
      {"hit riders", {2700, 2701, 2702, 2703, 2720, 2723, 2724, 7003}},
      {"element grants and weapon skills", {9001, 9002, 9003, 9004, 2710, 2711, 9200, 9201, 9202}},
      {"condition-triggered stats", {3002, 3003, 8003, 8008, 8006, 8009, 3004, 3005}},
      {"room, wave, growth and pets", {3001, 8004, 8005, 8007, 8001, 8002, 7001, 7002}},
      {"hit modifiers", {1138, 1139, 1140, 1142, 1143, 1144, 1147}},
  };
  // The buffs a skill gives; the others of these families are sent by the
  // buffs and effects above (the thunder strikes, the marks' follow-ups).
  const std::vector<Family> buffs = {
      {"spreaders", {1009, 1011, 1013, 1039, 2013, 2015, 2017, 2032, 2038, 2041, 2042, 2047, 2056, 2061, 1015}},
      {"thunder and thresholds", {2045, 2043, 2044}},
      {"conditional self-buffs", {2011, 2012, 2021, 2023, 2064, 2066, 2068, 2070, 2072}},
      {"looks, sounds and values", {1002, 1006, 1008, 3039, 2076, 2087}},
  };
  EntityHero* hero = Hero();
  hero->checkUpdateSkill();
  for (const std::vector<Family>* table : {&effects, &buffs})
    for (const Family& f : *table)
      for (int32_t id : f.ids) EXPECT_TRUE(APoolSkillCarries(hero, id)) << f.name << " " << id;
}

// What one pool skill shows once learnt, on the hero and on the monster it
// fights beside the hero.
struct PoolBuffCase {
  int32_t skill;
  const char* what;
  std::vector<int32_t> heroHolds;     // buffs the hero carries at some frame
  std::vector<int32_t> monsterHolds;  // kept buffs the monster carries at some frame
  std::vector<int32_t> buffHits;      // buffs that hurt the monster
  std::vector<int32_t> noBuffHits;    // buffs that must not hurt it
  // A number that moves once the skill acts, with the way it must go.
  int64_t (*measure)(EntityHero*, EntityMonsterBase*) = nullptr;
  int direction = 0;
  // The hero's state the case needs before it learns the skill.
  void (*setup)(EntityHero*) = nullptr;
};

int64_t PoolMonsterExperience(EntityHero*, EntityMonsterBase* m) {
  return m->m_EntityData->attribute->Monster_ExpPercent.ValuePercent();
}
int64_t PoolHeroMoveSpeed(EntityHero* h, EntityMonsterBase*) {
  return h->m_EntityData->attribute->MoveSpeed.ValuePercent();
}
void PoolEveryShotCritical(EntityHero* h) { h->m_EntityData->ExcuteAttributes("CritRate%", 10000); }

TEST_F(PoolBuffSkillsInGameTest, ABuffSkillTakenFromThePoolActsOnTheHeroAndTheMonster) {
  const std::vector<PoolBuffCase> cases = {
      {1109612,
       "brands mark with frost and fire; the marked shatter and ignite",
       {2015, 2017},
       {2011, 2012, 2049, 2050},
       {2016, 2018, 2049},
       {}},
      {1109613, "foes around give more experience", {2032, 2038}, {}, {}, {}, &PoolMonsterExperience, +1},
      {1109614, "the blessing is shared with the hero's side and the hero", {2061, 2099}, {}, {}, {}},
      {1109616, "shots slow and mark the hunted, who is marked by the hunter", {}, {2021, 2023, 2058}, {}, {}},
      // The monster is slowed by now, and every shot of the hero is critical.
      {1109615,
       "the strikes on the healthy land, the one on the weakened does not",
       {},
       {},
       {2043, 2062, 2095},
       {2044},
       nullptr,
       0,
       &PoolEveryShotCritical},
      {1109618, "the pact slows the hero", {}, {}, {}, {}, &PoolHeroMoveSpeed, -1},
      {1109619, "shots poison, scaled by the shot, and now and then stun", {}, {1002}, {1006}, {}},
      {1109620, "the war cry at each blow, the rousing buffs at learning", {1008, 3039, 2076, 2087}, {}, {}, {}},
  };
  EntityHero* hero = Hero();
  EntityMonsterBase* monster = Target();
  ASSERT_NE(monster, nullptr);
  for (const PoolBuffCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.setup != nullptr) c.setup(hero);
    const int64_t before = c.measure != nullptr ? c.measure(hero, monster) : 0;
    PoolBuffHits().clear();
    std::set<int32_t> onHero, onMonster;
    auto look = [&] {
      for (int32_t id : c.heroHolds)
        if (hero->getBuffType(id)) onHero.insert(id);
      for (int32_t id : c.monsterHolds)
        if (monster->getBuffType(id)) onMonster.insert(id);
    };
    auto allSeen = [&] {
      if (onHero.size() < c.heroHolds.size() || onMonster.size() < c.monsterHolds.size()) return false;
      for (int32_t id : c.buffHits)
        if (PoolBuffHits()[id] == 0) return false;
      return c.measure == nullptr || (c.measure(hero, monster) - before) * c.direction > 0;
    };
    Learn(c.skill);
    look();
    // The monster keeps beside the hero, whose auto-pilot shoots at it.
    for (int frame = 0; frame < 3600 && !allSeen(); ++frame) {
      StepBeside(monster, 2);
      look();
    }
    for (int32_t id : c.heroHolds) EXPECT_EQ(onHero.count(id), 1u) << "hero buff " << id;
    for (int32_t id : c.monsterHolds) EXPECT_EQ(onMonster.count(id), 1u) << "monster buff " << id;
    for (int32_t id : c.buffHits) EXPECT_GT(PoolBuffHits()[id], 0) << "hits of buff " << id;
    for (int32_t id : c.noBuffHits) EXPECT_EQ(PoolBuffHits()[id], 0) << "hits of buff " << id;
    if (c.measure != nullptr) {
      EXPECT_GT((c.measure(hero, monster) - before) * c.direction, 0);
    }
    ASSERT_FALSE(hero->GetIsDead());
  }
  // The monster weakened to a fifth of its HP: now the strike on the
  // weakened lands and the one on the healthy does not.
  monster->m_EntityData->CurrentHP = monster->m_EntityData->MaxHP / 5;
  PoolBuffHits().clear();
  for (int frame = 0; frame < 3600 && PoolBuffHits()[2044] == 0; ++frame) StepBeside(monster, 2);
  EXPECT_GT(PoolBuffHits()[2044], 0);
  EXPECT_EQ(PoolBuffHits()[2043], 0);
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

TEST_F(PoolBuffSkillsInGameTest, TheDroneBoltsMakeTheHoverDronesEveryThirdShotTheHeavyBolt) {
  EntityHero* hero = Hero();
  EntityMonsterBase* monster = Target();
  ASSERT_NE(monster, nullptr);
  Learn(1112030);
  std::vector<EntityBase*> pets = hero->m_EntityData->GetBabyEntities();
  ASSERT_EQ(pets.size(), 1u);
  auto* drone = dynamic_cast<EntityExtBabyBase*>(pets[0]);
  ASSERT_NE(drone, nullptr);
  Learn(1109611);
  // The drone holds the first weapon of the drone family, which tells its
  // drone before each attack; the pets' skill reaches the drone.
  EXPECT_NE(drone->GetCurSkill(1109202), nullptr);
  ASSERT_TRUE(drone->m_Weapon);
  EXPECT_EQ(drone->m_Weapon->m_WeaponID, 9030000);
  auto* weapon = dynamic_cast<WeaponBase*>(drone->m_Weapon.get());
  ASSERT_NE(weapon, nullptr);
  std::vector<int32_t> fired;
  // The drone may take its weapon up anew between attacks: the bullet is
  // read off the weapon it holds at each one.
  const engine::Callback<void()> record(&fired, "record", [&fired, drone] {
    if (auto* held = dynamic_cast<WeaponBase*>(drone->m_Weapon.get())) fired.push_back(held->BulletID);
  });
  drone->m_EntityAction->OnReplaceFire.Add(record);
  bool heavyFlying = false;
  for (int frame = 0; frame < 3600 && (fired.size() < 6 || !heavyFlying); ++frame) {
    StepBeside(monster, 3);
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->GetInit() && b->gameObject()->activeSelf() && b->GetEntity() == drone && b->BulletID == 9030003)
        heavyFlying = true;
  }
  drone->m_EntityAction->OnReplaceFire.Remove(record);
  ASSERT_GE(fired.size(), 6u);
  fired.resize(6);
  EXPECT_EQ(fired, (std::vector<int32_t>{9030000, 9030000, 9030003, 9030000, 9030000, 9030003}));
  EXPECT_TRUE(heavyFlying);
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

TEST_F(PoolBuffSkillsInGameTest, TheRoomSkillsGiveTheirBuffsWhenTheRunEntersItsNextRoom) {
  EntityHero* hero = Hero();
  Learn(1109614);
  Learn(1109617);
  ReleaseModeManager* mode = GameLogic::Release()->ModeIfAny();
  ASSERT_NE(mode, nullptr);
  int rooms = 0;
  const int32_t token = mode->SubscribeGotoNextRoom([&rooms](const RoomGenerateBase::Room&) { ++rooms; });
  EXPECT_FALSE(hero->getBuffType(2070));
  // The hero's rooms are cleared quickly; the run goes on to its next room.
  std::set<int32_t> seen;
  for (int frame = 0; frame < 12000 && !(rooms > 0 && seen.size() == 3); ++frame) {
    for (EntityMonsterBase* m : Monsters()) m->m_EntityData->CurrentHP = 1;
    Step(1);
    for (int32_t id : {2056, 2057, 2070})
      if (hero->getBuffType(id)) seen.insert(id);
  }
  mode->UnsubscribeGotoNextRoom(token);
  ASSERT_GT(rooms, 0);
  EXPECT_EQ(seen, (std::set<int32_t>{2056, 2057, 2070}));  // the rally, rallied, the sharpshooter
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

TEST_F(PoolBuffSkillsInGameTest, ABuffWithoutARowIsToldOnceByItsIdAndTheRunGoesOn) {
  EntityHero* hero = Hero();
  const int before = Problems("99991");
  for (int i = 0; i < 2; ++i) GameLogic::SendBuff(hero, hero, 99991, {});
  EXPECT_EQ(Problems("99991") - before, 1);
  EXPECT_FALSE(hero->getBuffType(99991));
  const float start = Now();
  Step(60);
  EXPECT_GT(Now(), start);
  EXPECT_FALSE(hero->GetIsDead());
}

}  // namespace
