// The skill effects and buff behaviours of the content, installed and sent
// in a running headless chapter: the hero learns them through the game's own
// skill install, buffs go out through the battle's buff sending, and what
// they do shows on the run's hero and monsters.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <cmath>
#include "battle/GameLogic.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EBattleAction.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "entities/HitStruct.h"
#include "entity_view/BodyMask.h"
#include "entity_view/LifeLineCtrl.h"
#include "framework/events/EventCenter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "skills/messages/SkillMessages.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletDecorate5485.h"

namespace {

class SkillFamiliesInGameTest : public InGameFixture {
 protected:
  // A skill blow through the target's life rules; the HP it lost.
  static int64_t Blow(EntityBase* target, EntityBase* source, int64_t value,
                      EElementType element = EElementType::eNone) {
    const int64_t before = target->m_EntityData->CurrentHP;
    const HitStruct hit =
        GameLogic::GetHitStruct(source, value, HitType::Normal, nullptr, HitSourceType::eSkill, element, 0, 0);
    target->ExcuteCommend(EBattleAction::EBattle_Action_Hitted_Once, &hit);
    return before - target->m_EntityData->CurrentHP;
  }
  // Problems the log told that name a skill, an effect or a buff.
  std::vector<std::string> SkillProblems() const {
    std::vector<std::string> out;
    for (const std::string& p : problems)
      if (p.find("AddSkill") != std::string::npos || p.find("has no row") != std::string::npos ||
          p.find("Buff") != std::string::npos)
        out.push_back(p);
    return out;
  }
};

TEST_F(SkillFamiliesInGameTest, BallAndHitModifierSkillsChangeTheHerosHits) {
  EntityHero* hero = Hero();
  EntityMonsterBase* monster = Monster();
  // Thunder damage up: the hero's own outgoing thunder hits, once.
  hero->AddSkill(1102042);
  HitStruct thunder;
  thunder.source = engine::Ref<EntityBase>(hero);
  thunder.real_hit = -100;
  thunder.element = EElementType::eThunder;
  EXPECT_EQ(hero->m_EntityAction->OnMakeHitWithData.Run(thunder, monster).real_hit, -150);
  // A softened first blow per attacker and room, on a monster that learns
  // it (monsters take blow after blow).
  monster->m_EntityData->ExcuteAttributes("HPMax", 100000);
  monster->m_EntityData->Reborn();
  const int64_t whole = Blow(monster, hero, -1000);
  monster->AddSkill(1101138);
  EXPECT_EQ(Blow(monster, hero, -1000), whole * 8 / 10);
  EXPECT_EQ(Blow(monster, hero, -1000), whole);
  // Dodge that builds up from blows taken.
  const float miss = hero->m_EntityData->attribute->MissRate.Value;
  hero->AddSkill(1101140);
  hero->ChangeHP(monster, -10);
  EXPECT_NEAR(hero->m_EntityData->attribute->MissRate.Value, std::min(miss + 0.05f, std::max(miss, 0.7f)), 2e-4f);
  hero->RemoveSkill(1101140);
  EXPECT_NEAR(hero->m_EntityData->attribute->MissRate.Value, miss, 2e-4f);
  for (int frame = 0; frame < 60; ++frame) game->StepHeadless();
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

TEST_F(SkillFamiliesInGameTest, SpreaderBuffsHandTheirBuffsToThoseAroundTheHero) {
  EntityHero* hero = Hero();
  EntityMonsterBase* monster = Monster();
  monster->m_EntityData->ExcuteAttributes("HPMax", 1000000);
  monster->m_EntityData->Reborn();
  GameLogic::SendBuff(hero, hero, 1009, {});
  GameLogic::SendBuff(hero, hero, 2061, {});
  bool slowed = false;
  for (int frame = 0; frame < 240 && !(slowed && hero->getBuffType(2099)); ++frame) {
    monster->SetPosition(hero->position() + engine::Vector3(1, 0, 0));
    game->StepHeadless();
    slowed = slowed || monster->getBuffType(1010);
  }
  EXPECT_TRUE(slowed);
  EXPECT_TRUE(hero->getBuffType(2099));  // the blessing reaches the holder itself
  EXPECT_FALSE(hero->getBuffType(1010));
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

TEST_F(SkillFamiliesInGameTest, TheIceMarkShowsOnAMonstersBodyForItsTime) {
  EntityMonsterBase* monster = Monster();
  monster->m_EntityData->ExcuteAttributes("HPMax", 1000000);
  monster->m_EntityData->Reborn();
  auto* body = dynamic_cast<BodyMask*>(monster->m_Body.Get());
  ASSERT_NE(body, nullptr);
  const int32_t before = body->ElementColor[EElementType::eIce].count;
  GameLogic::SendBuff(monster, 1047, {});
  EXPECT_EQ(body->ElementColor[EElementType::eIce].count, before + 2);  // the mark's look and its ice element
  for (int frame = 0; frame < 180 && monster->getBuffType(1047); ++frame) game->StepHeadless();
  EXPECT_FALSE(monster->getBuffType(1047));
  EXPECT_EQ(body->ElementColor[EElementType::eIce].count, before);
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

TEST_F(SkillFamiliesInGameTest, ThunderAndExtraDamageBuffsStrikeTheHerosEnemies) {
  EntityHero* hero = Hero();
  EntityMonsterBase* monster = Monster();
  monster->m_EntityData->ExcuteAttributes("HPMax", 1000000);
  monster->m_EntityData->Reborn();
  const int64_t full = monster->m_EntityData->CurrentHP;
  const float base = static_cast<float>(hero->m_EntityData->GetAttackBase());
  GameLogic::SendBuff(monster, hero, 2046, {});
  const int64_t thunder = full - monster->m_EntityData->CurrentHP;
  EXPECT_GE(thunder, static_cast<int64_t>(1.2f * base));
  EXPECT_LE(thunder, static_cast<int64_t>(1.2f * base) + 1);
  // The hero's target is at full HP: the strike on the healthy lands, the
  // one on the weakened does not.
  hero->SetHatredTarget(monster);
  const int64_t before = monster->m_EntityData->CurrentHP;
  GameLogic::SendBuff(monster, hero, 2044, {});
  EXPECT_EQ(monster->m_EntityData->CurrentHP, before);
  monster->m_EntityData->Reborn();
  GameLogic::SendBuff(monster, hero, 2043, {});
  EXPECT_LT(monster->m_EntityData->CurrentHP, full);
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

TEST_F(SkillFamiliesInGameTest, ConditionalSelfBuffsFollowTheHerosSurroundings) {
  EntityHero* hero = Hero();
  EntityMonsterBase* monster = Monster();
  monster->m_EntityData->ExcuteAttributes("HPMax", 1000000);
  monster->m_EntityData->Reborn();
  // With a monster beside it the hero is not alone: no calm.
  monster->SetPosition(hero->position() + engine::Vector3(1, 0, 0));
  GameLogic::SendBuff(hero, hero, 2064, {});
  for (int frame = 0; frame < 70; ++frame) {
    monster->SetPosition(hero->position() + engine::Vector3(1, 0, 0));
    game->StepHeadless();
  }
  EXPECT_FALSE(hero->getBuffType(2065));
  // A burn mark sends its follow-up at once.
  GameLogic::SendBuff(monster, hero, 2011, {});
  EXPECT_TRUE(monster->getBuffType(2049));
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

// The live bullets of that weapon row.
int CountBullets(int32_t weaponId) {
  int n = 0;
  for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
    if (b->gameObject()->activeSelf() && b->m_Data != nullptr && b->m_Data->WeaponID == weaponId) ++n;
  return n;
}

TEST_F(SkillFamiliesInGameTest, TheTurretBuffAndTheIceBurstFireRealBullets) {
  EntityHero* hero = Hero();
  EntityMonsterBase* monster = Monster();
  monster->m_EntityData->ExcuteAttributes("HPMax", 1000000);
  monster->m_EntityData->Reborn();
  // The turret shoots at the nearest enemy within its range.
  GameLogic::SendBuff(hero, hero, 1015, {});
  int shots = 0;
  for (int frame = 0; frame < 120 && shots == 0; ++frame) {
    monster->SetPosition(hero->position() + engine::Vector3(2, 0, 0));
    game->StepHeadless();
    shots = CountBullets(3002);
  }
  EXPECT_GE(shots, 1);
  // The ice burst: where the ice mark ends, a burst bullet of the hero.
  hero->AddSkill(1102040);
  GameLogic::SendBuff(monster, 1047, {});
  const int before = CountBullets(5484);
  GameLogic::RemoveBuff(monster, 1047, {});
  EXPECT_EQ(CountBullets(5484), before + 1);
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

TEST_F(SkillFamiliesInGameTest, HitRidersAndRoomAndWaveEffectsActInTheRun) {
  EntityHero* hero = Hero();
  EntityMonsterBase* monster = Monster();
  monster->m_EntityData->ExcuteAttributes("HPMax", 1000000);
  monster->m_EntityData->Reborn();
  // Poison hits mark (the thunder strike's chain is shown below).
  hero->AddSkill(1102701);
  Blow(monster, hero, -10, EElementType::ePoison);
  EXPECT_TRUE(monster->getBuffType(2162));
  // Rooms and cleared waves, raised by the run itself.
  bool waveHealed = false;
  const int waves =
      engine::Log::AddListener([&waveHealed](const std::string& text, const std::string&, engine::LogKind) {
        if (text.rfind("curWave is ", 0) == 0) waveHealed = true;
      });
  monster->m_EntityData->CurrentHP = 1;  // the run goes on to clear its rooms
  hero->AddSkill(1108007);
  hero->AddSkill(1108004);
  bool roomBuff = false;
  for (int frame = 0; frame < 12000 && !(waveHealed && roomBuff); ++frame) {
    game->StepHeadless();
    roomBuff = roomBuff || hero->getBuffType(7103);
  }
  engine::Log::RemoveListener(waves);
  EXPECT_TRUE(waveHealed);
  EXPECT_TRUE(roomBuff);
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

TEST_F(SkillFamiliesInGameTest, APoisonMarkedEnemyTheHeroKillsBurstsIntoSixBullets) {
  EntityHero* hero = Hero();
  EntityMonsterBase* monster = Monster();
  hero->AddSkill(1102700);
  GameLogic::SendBuff(monster, hero, 2163, {});
  ASSERT_TRUE(monster->getBuffType(2163));
  const int before = CountBullets(1000168);
  Blow(monster, hero, -10 * (monster->m_EntityData->CurrentHP + 1));
  EXPECT_TRUE(monster->GetIsDead());
  EXPECT_EQ(CountBullets(1000168), before + 6);
  // An unmarked kill makes none.
  EntityMonsterBase* next = nullptr;
  for (int frame = 0; frame < 6000 && next == nullptr; ++frame) {
    game->StepHeadless();
    next = Monster();
  }
  if (next != nullptr) {
    const int now = CountBullets(1000168);
    Blow(next, hero, -10 * (next->m_EntityData->CurrentHP + 1));
    EXPECT_EQ(CountBullets(1000168), now);
  }
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

}  // namespace

TEST_F(SkillFamiliesInGameTest, ThunderChainsAndOpeningHitsReachTheRunsMonsters) {
  EntityHero* hero = Hero();
  std::vector<EntityMonsterBase*> monsters;
  for (EntityMonsterBase* m : engine::FindObjectsOfType<EntityMonsterBase>())
    if (m->IsAlive()) monsters.push_back(m);
  ASSERT_GE(monsters.size(), 2u);
  EntityMonsterBase* struck = monsters[0];
  EntityMonsterBase* next = monsters[1];
  for (EntityMonsterBase* m : {struck, next}) {
    m->m_EntityData->ExcuteAttributes("HPMax", 1000000);
    m->m_EntityData->Reborn();
  }
  // A thunder blow with the thunder strike learnt: the strike on the struck
  // monster jumps to the one beside it, not back to the struck one.
  next->SetPosition(struck->position() + engine::Vector3(1, 0, 0));
  game->StepHeadless();
  next->SetPosition(struck->position() + engine::Vector3(1, 0, 0));
  game->StepHeadless();
  hero->AddSkill(1102702);
  const int64_t before = next->m_EntityData->CurrentHP;
  const int64_t struckBefore = struck->m_EntityData->CurrentHP;
  Blow(struck, hero, -10, EElementType::eThunder);
  EXPECT_LT(next->m_EntityData->CurrentHP, before);
  EXPECT_EQ(struck->m_EntityData->CurrentHP, struckBefore - 10);
  const int64_t once = next->m_EntityData->CurrentHP;
  Blow(struck, hero, -10, EElementType::eThunder);
  EXPECT_EQ(next->m_EntityData->CurrentHP, once);  // the strike rests 3 s
  hero->RemoveSkill(1102702);

  // The fire opening hit rides the hero's own shots once learnt.
  static int openings = 0;
  openings = 0;
  const auto watch = +[](HitStruct hit) {
    if (hit.sourcetype == HitSourceType::eBuff && hit.buffid == 2131 && hit.real_hit < 0) ++openings;
    return hit;
  };
  for (EntityMonsterBase* m : engine::FindObjectsOfType<EntityMonsterBase>())
    m->m_EntityAction->OnHittedWithData.Add(watch);
  hero->AddSkill(1102131);
  for (int frame = 0; frame < 1200 && openings == 0; ++frame) game->StepHeadless();
  EXPECT_GT(openings, 0);
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

TEST_F(SkillFamiliesInGameTest, AChargeBuffChargesTheHeroAndItsNextVolleySpendsIt) {
  EntityHero* hero = Hero();
  const int64_t start = hero->m_EntityData->attribute->Attack_Value.ValuePercent();
  hero->AddSkill(1102098);
  EXPECT_EQ(hero->m_EntityAction->ChargedBulletEffectId03, 6400003);
  int frame = 0;
  for (; frame < 600 && !hero->m_EntityAction->IsCharged(); ++frame) game->StepHeadless();
  ASSERT_TRUE(hero->m_EntityAction->IsCharged());
  EXPECT_EQ(hero->m_EntityData->attribute->Attack_Value.ValuePercent(), start + 10000);
  // The auto-pilot hero keeps shooting: a volley spends the charge.
  for (frame = 0; frame < 600 && hero->m_EntityAction->IsCharged(); ++frame) game->StepHeadless();
  EXPECT_FALSE(hero->m_EntityAction->IsCharged());
  EXPECT_EQ(hero->m_EntityData->attribute->Attack_Value.ValuePercent(), start);
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

TEST_F(SkillFamiliesInGameTest, AThunderBallChargeFiresBallsAtTheHerosTarget) {
  EntityHero* hero = Hero();
  EntityMonsterBase* monster = Monster();
  monster->m_EntityData->ExcuteAttributes("HPMax", 1000000);
  monster->m_EntityData->Reborn();
  // A handler asks for three balls: they leave at 0, +45 and -45 degrees.
  struct Listener {
    void On(GameEvents::Msgs::MsgOnSkillBeforeThunderBall& m) { m.bulletCount = 3; }
  } listener;
  GameEvents::EventCenter::AddEventListener<GameEvents::Msgs::MsgOnSkillBeforeThunderBall>(
      GameEvents::Msgs::MsgOnSkillBeforeThunderBall::kEventName,
      engine::Callback<void(GameEvents::Msgs::MsgOnSkillBeforeThunderBall&)>(&listener, &Listener::On));
  hero->AddSkill(1102175);
  std::vector<GameAI::AIBulletDecorate::BulletDecorate5485*> balls;
  for (int frame = 0; frame < 900 && balls.empty(); ++frame) {
    game->StepHeadless();
    for (auto* d : engine::FindObjectsOfType<GameAI::AIBulletDecorate::BulletDecorate5485>())
      if (d->Flying()) balls.push_back(d);
  }
  ASSERT_EQ(balls.size(), 3u);
  std::vector<int> turns;
  const engine::Vector3 aim = balls[0]->initDir;
  for (auto* d : balls) {
    const engine::Vector3 v = d->initDir;
    const float cross = aim.z * v.x - aim.x * v.z;
    const float dot = aim.x * v.x + aim.z * v.z;
    turns.push_back(static_cast<int>(std::lround(std::atan2(cross, dot) * 180.0 / 3.14159265)));
  }
  std::sort(turns.begin(), turns.end());
  EXPECT_EQ(turns, (std::vector<int>{-45, 0, 45}));
  EXPECT_EQ(CountBullets(5485), 3);
  GameEvents::EventCenter::RemoveEventListener<GameEvents::Msgs::MsgOnSkillBeforeThunderBall>(
      GameEvents::Msgs::MsgOnSkillBeforeThunderBall::kEventName,
      engine::Callback<void(GameEvents::Msgs::MsgOnSkillBeforeThunderBall&)>(&listener, &Listener::On));
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

TEST_F(SkillFamiliesInGameTest, LayerBuffsFollowTheHerosVolleysHitsAndKills) {
  EntityHero* hero = Hero();
  const int64_t attack = hero->m_EntityData->attribute->AttackValue.ValuePercent();
  for (int32_t skill : {1102104, 1103024, 1102075, 1102103}) hero->AddSkill(skill);
  EXPECT_TRUE(hero->getBuffType(2108));  // the first of the pair at once
  bool warpath = false;
  for (int frame = 0; frame < 600 && !warpath; ++frame) {
    game->StepHeadless();
    warpath = hero->m_EntityAction->IsWarpath();
  }
  EXPECT_TRUE(warpath);
  EXPECT_GT(hero->m_EntityData->attribute->AttackValue.ValuePercent(), attack);
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

TEST_F(SkillFamiliesInGameTest, EventBuffsActOnTheHerosVolleysAndMarks) {
  EntityHero* hero = Hero();
  for (int32_t skill : {1103018, 1103020, 1103025}) hero->AddSkill(skill);
  EXPECT_TRUE(hero->getBuffType(3018));
  EXPECT_TRUE(hero->getBuffType(3020));
  // The mark rides the hero's shots: a marked monster shows up.
  for (EntityMonsterBase* m : engine::FindObjectsOfType<EntityMonsterBase>()) {
    m->m_EntityData->ExcuteAttributes("HPMax", 1000000);
    m->m_EntityData->Reborn();
  }
  bool marked = false;
  for (int frame = 0; frame < 900 && !marked; ++frame) {
    game->StepHeadless();
    for (EntityMonsterBase* m : engine::FindObjectsOfType<EntityMonsterBase>())
      marked = marked || (m->IsAlive() && m->getBuffType(3025));
  }
  EXPECT_TRUE(marked);
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

TEST_F(SkillFamiliesInGameTest, HitReactionBuffsGuardAndMarkInTheRun) {
  EntityHero* hero = Hero();
  EntityMonsterBase* monster = Monster();
  hero->AddSkill(1102171);
  // The one-hit shield takes the first damaging blow whole.
  EXPECT_EQ(Blow(hero, monster, -10), 0);
  EXPECT_FALSE(hero->getBuffType(2171));
  EXPECT_GT(Blow(hero, monster, -10), 0);
  // The aura marks the monsters that come near the hero.
  hero->AddSkill(1102176);
  monster->m_EntityData->ExcuteAttributes("HPMax", 1000000);
  monster->m_EntityData->Reborn();
  bool marked = false;
  for (int frame = 0; frame < 240 && !marked; ++frame) {
    monster->SetPosition(hero->position() + engine::Vector3(1, 0, 0));
    game->StepHeadless();
    marked = monster->getBuffType(2177);
  }
  EXPECT_TRUE(marked);
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

TEST_F(SkillFamiliesInGameTest, AuraAndLifeLineSkillsActOnTheHeroAndTheNearestMonster) {
  EntityHero* hero = Hero();
  EntityMonsterBase* monster = Monster();
  monster->m_EntityData->ExcuteAttributes("HPMax", 1000000);
  monster->m_EntityData->Reborn();
  // The aura of might keeps its buff on the hero who carries it.
  hero->AddSkill(1103031);
  // The life line drains the monster beside the hero and heals the hero.
  hero->AddSkill(1101016);
  hero->m_EntityData->CurrentHP = 1;
  const int64_t monsterHP = monster->m_EntityData->CurrentHP;
  bool beam = false;
  for (int frame = 0; frame < 240; ++frame) {
    monster->SetPosition(hero->position() + engine::Vector3(1, 0, 0));
    game->StepHeadless();
    for (LifeLineCtrl* b : engine::FindObjectsOfType<LifeLineCtrl>())
      beam = beam || (b->gameObject()->activeSelf() && b->entity.Get() == monster);
  }
  EXPECT_TRUE(hero->getBuffType(3034));
  EXPECT_TRUE(beam);
  EXPECT_LT(monster->m_EntityData->CurrentHP, monsterHP);
  EXPECT_GT(hero->m_EntityData->CurrentHP, 1);
  // While the room holds monsters the hero is given its buff.
  hero->RemoveSkill(1103031);
  for (int frame = 0; frame < 120 && hero->getBuffType(3034); ++frame) game->StepHeadless();
  ASSERT_FALSE(hero->getBuffType(3034));
  GameLogic::SendBuff(hero, hero, 3037, {});
  EXPECT_TRUE(hero->getBuffType(3034));
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

TEST_F(SkillFamiliesInGameTest, BallBuffSkillsSpinIceBallsRoundTheHeroAndRainArrowsOnTheMonster) {
  EntityHero* hero = Hero();
  EntityMonsterBase* monster = Monster();
  monster->m_EntityData->ExcuteAttributes("HPMax", 1000000);
  monster->m_EntityData->Reborn();
  const int64_t full = monster->m_EntityData->CurrentHP;
  // The ice ring: two balls 2 above the hero, which fly out and hit the
  // monster standing in their way.
  hero->AddSkill(1102174);
  int most = 0;
  for (int frame = 0; frame < 600; ++frame) {
    monster->SetPosition(hero->position() + engine::Vector3(3, 0, 0));
    game->StepHeadless();
    most = std::max(most, CountBullets(5483));
  }
  EXPECT_EQ(most, 2);
  EXPECT_LT(monster->m_EntityData->CurrentHP, full);
  // The poison rain: its arrows leave for the monster while the room lasts.
  int arrows = 0;
  struct Listener {
    void On(GameEvents::Msgs::MsgOnSkillAfterPoison&) { ++*count; }
    int* count;
  } listener{&arrows};
  GameEvents::EventCenter::AddEventListener<GameEvents::Msgs::MsgOnSkillAfterPoison>(
      GameEvents::Msgs::MsgOnSkillAfterPoison::kEventName,
      engine::Callback<void(GameEvents::Msgs::MsgOnSkillAfterPoison&)>(&listener, &Listener::On));
  hero->AddSkill(1102173);
  for (int frame = 0; frame < 120 && arrows == 0; ++frame) game->StepHeadless();
  EXPECT_EQ(arrows, 1);
  GameEvents::EventCenter::RemoveEventListener<GameEvents::Msgs::MsgOnSkillAfterPoison>(
      GameEvents::Msgs::MsgOnSkillAfterPoison::kEventName,
      engine::Callback<void(GameEvents::Msgs::MsgOnSkillAfterPoison&)>(&listener, &Listener::On));
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

TEST_F(SkillFamiliesInGameTest, TheClosedRoomBuffGivesNothingOnceTheRoomIsCleared) {
  EntityHero* hero = Hero();
  hero->m_EntityData->ExcuteAttributes("HPMax", 1000000);
  hero->m_EntityData->Reborn();
  RoomGenerateBase* rooms = nullptr;
  for (int frame = 0; frame < 3000; ++frame) {
    for (EntityMonsterBase* m : engine::FindObjectsOfType<EntityMonsterBase>())
      if (m->IsAlive()) m->ChangeHP(hero, -m->m_EntityData->CurrentHP - 1);
    game->StepHeadless();
    rooms = GameLogic::RoomSequencer();
    if (rooms != nullptr && GameLogic::EnemyCount() == 0 && rooms->CanOpenDoorToBool()) break;
    rooms = nullptr;
  }
  ASSERT_NE(rooms, nullptr) << "the room was never cleared";
  for (int frame = 0; frame < 120 && hero->getBuffType(3034); ++frame) game->StepHeadless();
  GameLogic::SendBuff(hero, hero, 3037, {});
  for (int frame = 0; frame < 90; ++frame) {
    game->StepHeadless();
    EXPECT_FALSE(hero->getBuffType(3034)) << "frame " << frame;
  }
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}

TEST_F(SkillFamiliesInGameTest, PoisonRainArrowsMarkTheMonsterAndTheMarkTurnsIntoTheBurstingPoison) {
  EntityHero* hero = Hero();
  EntityMonsterBase* monster = Monster();
  monster->m_EntityData->ExcuteAttributes("HPMax", 1000000);
  monster->m_EntityData->Reborn();
  // Poison hits mark their target; a second mark while the first holds
  // hands it over to the poison that bursts.
  hero->AddSkill(1102701);
  hero->m_EntityData->AddOrUpdateTag("RainBulletCount", 3, 0);
  hero->AddSkill(1102173);
  bool marked = false, bursting = false;
  for (int frame = 0; frame < 300 && !bursting; ++frame) {
    monster->SetPosition(hero->position() + engine::Vector3(0, 0, 3));
    game->StepHeadless();
    marked = marked || monster->getBuffType(2162);
    bursting = monster->getBuffType(2163);
  }
  EXPECT_TRUE(marked);
  EXPECT_TRUE(bursting);
  EXPECT_EQ(SkillProblems(), std::vector<std::string>{});
}
