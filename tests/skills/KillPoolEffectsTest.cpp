// The effects that answer the owner's kills, on live entities with their
// table rows: poison pools where an enemy died (always, or by chance) that
// go at the next room, the poison cloud whose pools mark, burst at most once
// a second per pool and enemy and within the game's burst limit, and leave
// timed pools, and the burst object placed a moment after each kill.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EffectSendsFixture.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "framework/driver/Updater.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "skills/effects/SkillAlone1166_2036.h"
#include "skills/effects/SkillAloneAttrGoodBase.h"
#include "tables/generated/LocalModels.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"

namespace skilltest {
namespace {

class KillPoolEffectsTest : public EffectSendsTest {
 protected:
  void SetUp() override {
    EffectSendsTest::SetUp();
    release->Mode();
    hero = Live(1001);
    monster = Live();
    Place(hero, 0);
    monster->transform()->SetPosition({4, 0.7f, 2});
    Zek::Util::Updater::bombBulletNum = 0;
  }
  static std::vector<BulletBase*> Lying(int32_t id) {
    std::vector<BulletBase*> out;
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->GetInit() && b->m_Data != nullptr && b->m_Data->WeaponID == id) out.push_back(b);
    return out;
  }
  static void NextRoom() { GameLogic::Release()->Mode().OnGotoNextRoom(RoomGenerateBase::Room{}); }
  // A room change as the running game makes it, whose start-up also puts the
  // skill objects' registry on the room event.
  static void NextRoomWithObjects() {
    NextRoom();
    SkillAloneAttrGoodBase::OnGotoNextRoom();
  }
  void Kill(EntityBase* e) { hero->OnMonsterDeadAction.Invoke(e); }
  int64_t Attack() const { return hero->m_EntityData->attribute->AttackValue.ValueLong(); }
  // The worths as the game reckons them: a ratio of the attack value in
  // double steps, a share of the base attack in float ones.
  int64_t OfAttack(float ratio) const {
    return static_cast<int64_t>(std::ceil(static_cast<double>(ratio) * static_cast<double>(Attack())));
  }
  int64_t OfBase(float share) const {
    return static_cast<int64_t>(std::ceil(share * static_cast<float>(hero->m_EntityData->GetAttackBase())));
  }
  // A hit of the hero's pool `pool` on `target`, through the hero's chain.
  HitStruct PoolHit(BulletBase* pool, EntityBase* target, EElementType element = EElementType::ePoison) {
    poolHit_.weapon = TableTool::LocalModelManager::Instance().Weapon_weapon()->GetBeanById(SkillAlonePoolBase::kPool);
    poolHit_.bullet = pool;
    HitStruct hit;
    hit.source = hero;
    hit.real_hit = -30;
    hit.element = element;
    hit.bulletdata = &poolHit_;
    return hero->m_EntityAction->OnMakeHitWithData.Run(hit, target);
  }

  EntityBase* hero = nullptr;
  EntityBase* monster = nullptr;
  HitBulletStruct poolHit_;
};

TEST_F(KillPoolEffectsTest, EveryKillLeavesAPoolAndTheNextRoomTakesThemAll) {
  SkillBase* s = Install(hero, Row(1166, {"0.5"}));
  Kill(monster);
  Kill(monster);
  std::vector<BulletBase*> pools = Lying(1166);
  ASSERT_EQ(pools.size(), 2u);
  for (BulletBase* p : pools) {
    const engine::Vector3 at = p->transform()->position();
    EXPECT_FLOAT_EQ(at.x, 4);
    EXPECT_FLOAT_EQ(at.y, 0.1f);
    EXPECT_FLOAT_EQ(at.z, 2);
    EXPECT_EQ(p->mBulletTransmit.GetAttack(), OfAttack(0.5f));
    EXPECT_EQ(p->mBulletTransmit.trailType, EElementType::ePoison);
  }
  NextRoom();
  EXPECT_TRUE(Lying(1166).empty());
  // Gone with the skill: kills leave nothing more, rooms clear nothing.
  s->Uninstall();
  Kill(monster);
  EXPECT_TRUE(Lying(1166).empty());
}

TEST_F(KillPoolEffectsTest, ChancePoolsComeAsOftenAsTheirChance) {
  struct ChanceCase {
    std::vector<std::string> args;
    int least;
    int most;     // of 100 kills
    float share;  // the pool's worth, a share of the base attack
  };
  for (const ChanceCase& c : {ChanceCase{{"0.3", "0.3"}, 18, 42, 0.3f}, ChanceCase{{"1", "0.5"}, 100, 100, 0.5f},
                              ChanceCase{{"0", "0.5"}, 0, 0, 0.5f}, ChanceCase{{"1"}, 20, 40, 0.3f}}) {
    SCOPED_TRACE(c.args.size() > 1 ? c.args[0] + ";" + c.args[1] : c.args[0]);
    TearDown();
    SetUp();
    Install(hero, Row(2036, c.args));
    for (int i = 0; i < 100; ++i) Kill(monster);
    const std::vector<BulletBase*> pools = Lying(1166);
    EXPECT_GE(static_cast<int>(pools.size()), c.least);
    EXPECT_LE(static_cast<int>(pools.size()), c.most);
    for (BulletBase* p : pools) {
      EXPECT_FLOAT_EQ(p->transform()->position().y, 1.5f);
      EXPECT_EQ(p->mBulletTransmit.GetAttack(), OfBase(c.share));
    }
  }
}

TEST_F(KillPoolEffectsTest, ThePoisonCloudMarksThenBurstsOncePerPoolAndSecond) {
  Tag(hero, "PoisonCloudBombPlus + 100%");
  Tag(hero, "PoisonCloudTime + 2");
  Tag(hero, "PoisonSkill3DamagePlus + 50%");
  Install(hero, Row(1215, {"0.4"}));
  // A plain kill leaves nothing; one holding the bursting mark a timed pool.
  Kill(monster);
  EXPECT_TRUE(Lying(1166).empty());
  Send(monster, SkillAlone1215::kBurstMark, hero);
  Kill(monster);
  std::vector<BulletBase*> pools = Lying(1166);
  ASSERT_EQ(pools.size(), 1u);
  BulletBase* pool = pools[0];
  EXPECT_EQ(pool->mBulletTransmit.GetAttack(), OfAttack(0.4f));

  EntityBase* foe = Live();
  Place(foe, 2);
  // The first touch marks, and bursts nothing.
  EXPECT_EQ(PoolHit(pool, foe).real_hit, -30);
  EXPECT_EQ(SentCount(foe, SkillAlone1215::kMark), 1);
  ASSERT_TRUE(foe->getBuffType(SkillAlone1215::kMark));
  EXPECT_TRUE(Lying(SkillAlone1215::kBurst).empty());
  // The next bursts it, once within the second.
  PoolHit(pool, foe);
  PoolHit(pool, foe);
  std::vector<BulletBase*> bursts = Lying(SkillAlone1215::kBurst);
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_FLOAT_EQ(bursts[0]->transform()->position().x, 2);
  EXPECT_EQ(bursts[0]->mBulletTransmit.GetAttack(), OfAttack(1.5f));
  EXPECT_FLOAT_EQ(bursts[0]->mBulletTransmit.CritRate, 0);
  // Other hits of the hero are left alone.
  PoolHit(pool, foe, EElementType::eFire);
  EXPECT_EQ(SentCount(foe, SkillAlone1215::kMark), 1);
  // After a second the same pool may burst it again.
  StepSeconds(1.1f);
  Zek::Util::Updater::bombBulletNum = 0;
  PoolHit(pool, foe);
  EXPECT_EQ(Zek::Util::Updater::bombBulletNum, 1);
  // With five bursts in the game's window the sixth is skipped.
  StepSeconds(1.1f);
  Zek::Util::Updater::bombBulletNum = 5;
  PoolHit(pool, foe);
  EXPECT_EQ(Zek::Util::Updater::bombBulletNum, 5);
  // The timed pool went after its two seconds.
  EXPECT_TRUE(Lying(1166).empty());
}

TEST_F(KillPoolEffectsTest, CloudPoolsWithoutWorthOnlyMarkAndTheCleansingTakesMarksOff) {
  Tag(hero, "PoisonCloudBombPlus + 100%");
  Tag(hero, "PoisonCloudTime + 5");
  Tag(hero, "PoisonCloudRemoveStatus + 1");
  Install(hero, Row(1215));
  Send(monster, SkillAlone1215::kBurstMark, hero);
  Kill(monster);
  ASSERT_EQ(Lying(1166).size(), 1u);
  BulletBase* pool = Lying(1166)[0];
  EntityBase* foe = Live();
  EXPECT_EQ(PoolHit(pool, foe).real_hit, 0);
  ASSERT_TRUE(foe->getBuffType(SkillAlone1215::kMark));
  EXPECT_EQ(PoolHit(pool, foe).real_hit, 0);
  EXPECT_EQ(Lying(SkillAlone1215::kBurst).size(), 1u);
  // The cleansing acts on the entity the pool touched, not on the hero.
  EXPECT_FALSE(foe->getBuffType(SkillAlone1215::kMark));
  NextRoom();
  EXPECT_TRUE(Lying(1166).empty());
}

TEST_F(KillPoolEffectsTest, AKillPlacesTheBurstObjectAMomentLaterUntilTheNextRoom) {
  SkillBase* s = Install(hero, Row(1223));
  Kill(monster);
  const auto placed = [] {
    std::vector<const SkillAloneAttrGoodBase::EffectClass*> out;
    for (const auto& one : SkillAloneAttrGoodBase::Registered())
      if (one.o && one.o->name().find("SkillAlone1223") != std::string::npos) out.push_back(&one);
    return out;
  };
  EXPECT_TRUE(placed().empty());
  StepSeconds(0.15f);
  ASSERT_EQ(placed().size(), 1u);
  const SkillAloneAttrGoodBase::EffectClass* one = placed()[0];
  EXPECT_TRUE(one->bGotoRoomDeInit);
  ASSERT_FALSE(one->list.empty());
  EXPECT_EQ(one->list[0]->m_Entity.Get(), hero);
  EXPECT_EQ(one->list[0]->args, std::vector<float>{1});
  EXPECT_FLOAT_EQ(one->o->transform()->position().x, 4);
  EXPECT_FLOAT_EQ(one->o->transform()->position().z, 2);
  NextRoomWithObjects();
  EXPECT_TRUE(placed().empty());
  // A kill just before the uninstall places nothing.
  Kill(monster);
  s->Uninstall();
  StepSeconds(0.3f);
  EXPECT_TRUE(placed().empty());
}

}  // namespace
}  // namespace skilltest
