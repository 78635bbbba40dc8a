// The kill and strike effects in a running headless chapter, learned from
// the level-up pool's own rows through the hero's skill routing: the clouds,
// the burst and the mire a kill leaves, the lightning, the fire line and the
// turret on their clocks, the walking shots, the flanking shots and the
// meteors.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "battle/GameLogic.h"
#include "entities/EElementType.h"
#include "entities/EntityAction.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "entities/HitStruct.h"
#include "entity_view/MoveControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "skills/BuffCtrl.h"
#include "skills/SkillBase.h"
#include "skills/effects/SkillAlone1023GoodCtrl.h"
#include "skills/effects/SkillAlone1036_1078.h"
#include "skills/effects/SkillAloneAttrGoodBase.h"
#include "skills/effects/SkillCreateBase.h"
#include "tables/generated/LocalModels.h"
#include "tables/generated/Skill_slotin.h"
#include "weapons/BulletBase.h"

namespace {

// The skill hits the watched monsters took, by value.
std::vector<int64_t>& SkillHits() {
  static std::vector<int64_t> hits;
  return hits;
}

HitStruct RecordSkillHit(HitStruct hit) {
  if (hit.sourcetype == HitSourceType::eSkill && hit.before_hit < 0) SkillHits().push_back(hit.before_hit);
  return hit;
}

int CountOf(int64_t value) {
  int n = 0;
  for (int64_t v : SkillHits()) n += v == value ? 1 : 0;
  return n;
}

template <class T>
int Active() {
  int n = 0;
  for (T* c : engine::FindObjectsOfType<T>()) n += c->gameObject()->activeInHierarchy() ? 1 : 0;
  return n;
}

class KillAndStrikeEffectsInGameTest : public InGameFixture {
 protected:
  // A monster that outlives the test, its skill hits recorded.
  static EntityMonsterBase* Toughen(EntityMonsterBase* m) {
    m->m_EntityData->ExcuteAttributes("HPMax", 100000000);
    m->m_EntityData->Reborn();
    m->m_EntityAction->OnHittedWithData.Add(&RecordSkillHit);
    return m;
  }
  // Learns the pool's row as a level-up choice would.
  static void Learn(int32_t id) {
    auto* pool = TableTool::LocalModelManager::Instance().Skill_slotin();
    ASSERT_NE(pool->GetBeanById(id), nullptr) << id << " is offered at level-ups";
    Hero()->LearnSkill(id);
    ASSERT_EQ(Hero()->skillsList.count(id), 1u) << id;
  }
  static int64_t Base() { return Hero()->m_EntityData->GetAttackBase(); }
  // The hero's bullets of that id now in flight.
  static std::set<BulletBase*> Flying(int32_t id) {
    std::set<BulletBase*> out;
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->BulletID == id && b->GetEntity() == Hero() && b->gameObject()->activeInHierarchy()) out.insert(b);
    return out;
  }
  void SetUp() override {
    InGameFixture::SetUp();
    SkillHits().clear();
  }
  // Steps until `seconds` of the battle clock have passed (a level-up's
  // choice stops the clock), calling `each` before every step.
  void StepBattle(float seconds, const std::function<void()>& each = {}) {
    const float end = Now() + seconds;
    while (Now() < end) {
      if (each) each();
      Step(1);
    }
  }
};

// A kill leaves a thunder cloud that strikes the nearest enemy, a mist that
// chills those it touches, a fire burst on the corpse and a patch that mires
// those stepping in; the cloud goes when its four seconds are over.
TEST_F(KillAndStrikeEffectsInGameTest, AKillLeavesACloudAMistABurstAndAMire) {
  const std::vector<EntityMonsterBase*> monsters = Monsters();
  ASSERT_GE(monsters.size(), 2u);
  EntityHero* hero = Hero();
  for (int32_t id : {1101003, 1101022, 1101023, 1101032}) ASSERT_NO_FATAL_FAILURE(Learn(id));
  EntityMonsterBase* victim = monsters[0];
  EntityMonsterBase* other = Toughen(monsters[1]);
  victim->SetPosition(hero->position() + engine::Vector3(2, 0, 0));
  const engine::Vector3 corpse = victim->position();
  const std::set<BulletBase*> before = Flying(90300801);
  GameLogic::SendHit_Skill(hero, victim, -100000000);
  ASSERT_TRUE(victim->GetIsDead());
  EXPECT_EQ(Active<SkillCreate1003>(), 1);
  EXPECT_EQ(Active<SkillCreate1022>(), 1);
  EXPECT_EQ(Active<SkillAlone1023GoodCtrl>(), 1);
  // The explosion: fire, half the base attack.
  const std::set<BulletBase*> after = Flying(90300801);
  ASSERT_EQ(after.size(), before.size() + 1);
  for (BulletBase* b : after) {
    if (before.count(b) != 0) continue;
    EXPECT_EQ(b->mBulletTransmit.m_AttackStruct.element, EElementType::eFire);
    EXPECT_EQ(b->mBulletTransmit.GetAttack(), static_cast<int64_t>(std::ceil(0.5 * static_cast<double>(Base()))));
  }
  // The mire is a skill area of the hero that goes at the next room.
  int mires = 0;
  for (const SkillAloneAttrGoodBase::EffectClass& c : SkillAloneAttrGoodBase::Registered())
    if (c.o && c.o->name().find("SkillAlone1032") != std::string::npos && c.bGotoRoomDeInit) ++mires;
  EXPECT_EQ(mires, 1);
  // Stepping into the mist and the patch chills and mires.
  other->SetPosition(corpse);
  StepUntil([other] { return other->getBuffType(1031) && other->getBuffType(1017); }, 30);
  EXPECT_TRUE(other->getBuffType(1031)) << "chilled by the mist";
  EXPECT_TRUE(other->getBuffType(1017)) << "mired by the patch";
  // The cloud strikes the enemy nearest to the hero within 4 each second for
  // 0.4 of the base attack, truncated, until its four seconds are over.
  const int64_t strike = -static_cast<int64_t>(std::trunc(0.4 * static_cast<double>(Base())));
  StepBattle(4.5f, [other, hero] { other->SetPosition(hero->position() + engine::Vector3(2, 0, 0)); });
  EXPECT_GE(CountOf(strike), 3);
  EXPECT_LE(CountOf(strike), 4);
  EXPECT_EQ(Active<SkillCreate1003>(), 0) << "the cloud's four seconds are over";
}

// On their clocks: lightning on the nearest enemy within 6 every 2 s, the
// fire line on the nearest within 10 twice a second, the shoulder turret's
// shots every 1.5 s and a flanking shot every 2.5 s.
TEST_F(KillAndStrikeEffectsInGameTest, StrikesOnTheirClocksHitTheNearestEnemy) {
  EntityHero* hero = Hero();
  EntityMonsterBase* monster = Toughen(Monster());
  for (int32_t id : {1101042, 1101043, 1101044, 1101076}) ASSERT_NO_FATAL_FAILURE(Learn(id));
  const int64_t bolt = -static_cast<int64_t>(std::ceil(1.2 * static_cast<double>(Base())));
  const int64_t burn = -static_cast<int64_t>(std::trunc(0.35 * static_cast<double>(Base())));
  // A shot is a bullet in flight that was not in flight at the last frame
  // (the pool hands its objects out again).
  int turret = 0, flanking = 0;
  std::set<BulletBase*> turretSeen, flankingSeen;
  auto count = [](int32_t id, std::set<BulletBase*>& seen, int& shots) {
    const std::set<BulletBase*> now = Flying(id);
    for (BulletBase* b : now) shots += seen.count(b) == 0 ? 1 : 0;
    seen = now;
  };
  StepBattle(6.05f, [&] {
    monster->SetPosition(hero->position() + engine::Vector3(3, 0, 0));
    count(SkillAlone1044::kBullet, turretSeen, turret);
    count(3014, flankingSeen, flanking);
  });
  // Six seconds: three bolts, about twelve burns, four turret shots, two
  // flanking shots.
  EXPECT_EQ(CountOf(bolt), 3);
  EXPECT_GE(CountOf(burn), 11);
  EXPECT_LE(CountOf(burn), 12);
  EXPECT_GE(turret, 3);
  EXPECT_LE(turret, 4);
  EXPECT_EQ(flanking, 2);
  // The line shows while it holds the monster; the turret sits on the hero.
  auto* line = dynamic_cast<SkillBase*>(hero->skillsList.at(1101043).get());
  ASSERT_NE(line, nullptr);
  SkillAlone1043* fire = nullptr;
  for (const auto& e : line->Effects())
    if (auto* f = dynamic_cast<SkillAlone1043*>(e.get())) fire = f;
  ASSERT_NE(fire, nullptr);
  ASSERT_TRUE(fire->line);
  EXPECT_TRUE(fire->line->activeInHierarchy());
  EXPECT_FALSE(monster->getBuffType(SkillAlone1043::kBuff)) << "the first target held from the start is not seared";
  // Out of reach the line goes; a target found after that is seared.
  for (int frame = 0; frame < 60; ++frame) {
    monster->SetPosition(hero->position() + engine::Vector3(30, 0, 0));
    Step(1);
  }
  EXPECT_FALSE(fire->line->activeInHierarchy());
  for (int frame = 0; frame < 60 && !monster->getBuffType(SkillAlone1043::kBuff); ++frame) {
    monster->SetPosition(hero->position() + engine::Vector3(3, 0, 0));
    Step(1);
  }
  EXPECT_TRUE(monster->getBuffType(SkillAlone1043::kBuff));
  // Taken away, the line goes back to the effect pool and the turret goes
  // (the effect itself is freed with its skill, so its line is watched
  // through a handle of its own).
  const engine::Ref<engine::GameObject> fireLine = fire->line;
  ASSERT_TRUE(fireLine);
  hero->RemoveSkill(1101043);
  hero->RemoveSkill(1101044);
  Step(1);
  EXPECT_TRUE(!fireLine || !fireLine->activeInHierarchy());
  EXPECT_EQ(engine::FindObjectsOfType<SkillAlone1044>().size(), 0u);
}

// Walking shoots bullet 3003 every 0.6 s of walking and standing shoots
// none; the meteors fall from high up; the steady heart raises the maximum
// health by 12 %.
TEST_F(KillAndStrikeEffectsInGameTest, WalkingShotsMeteorsAndASteadyHeart) {
  EntityHero* hero = Hero();
  Toughen(Monster());
  const int64_t maxBefore = hero->m_EntityData->MaxHP;
  for (int32_t id : {1101036, 1101078, 1101095}) ASSERT_NO_FATAL_FAILURE(Learn(id));
  EXPECT_GT(hero->m_EntityData->MaxHP, maxBefore);
  int walking = 0, shotsStanding = 0, meteors = 0;
  std::set<BulletBase*> seenShots, seenMeteors;
  float lowest = 100;
  for (int frame = 0; frame < 1800; ++frame) {
    const bool moving = hero->m_MoveCtrl && hero->m_MoveCtrl->IsMoving();
    Step(1);
    const std::set<BulletBase*> shots = Flying(SkillAlone1036::kBullet);
    for (BulletBase* b : shots)
      if (seenShots.count(b) == 0) {
        ++walking;
        if (!moving) ++shotsStanding;
      }
    seenShots = shots;
    const std::set<BulletBase*> falling = Flying(3016);
    for (BulletBase* b : falling)
      if (seenMeteors.count(b) == 0) {
        ++meteors;
        lowest = std::min(lowest, b->transform()->position().y);
      }
    seenMeteors = falling;
  }
  EXPECT_GE(walking, 1) << "the pilot walks the hero now and then";
  EXPECT_EQ(shotsStanding, 0);
  EXPECT_GE(meteors, 1) << "one attack in seven, about";
  EXPECT_GT(lowest, 5.0f) << "each meteor starts high above its cell";
}

}  // namespace
