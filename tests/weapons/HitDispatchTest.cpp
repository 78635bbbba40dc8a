// The hit and buff senders of the battle service point: the type rule, each
// sender's fields and guards, rebound and healing, the buff commands, the
// names, the HP-text kinds with their limit, the camera shake of applied hits
// and the maximum-HP text on the hero.
#include "WeaponsFixture.h"
#include "battle/GameLogic.h"
#include "battle/links/ServiceLink.h"
#include "entity_view/HpChangerFlow.h"
#include "entity_view/HpChangerManager.h"
#include "entity_view/HpChangerMono.h"

namespace weaponstest {
namespace {

TEST_F(WeaponsTest, SendersFollowTheTypeRuleAndTheirGuards) {
  EntityBase* source = Monster({0, 0, 0});
  EntityBase* target = Monster({3, 0, 0});
  auto& hits = probes[target]->hits;
  HitBulletStruct part;

  // Eleven calls follow and eight arrive. A bullet hit above zero turns from Crit to Add, while
  // one of zero stays a Crit and is still sent. A body hit of 0 or 3 is dropped, as is the skill
  // hit without a source, so the body hit of -4 lands at index 2.
  GameLogic::SendHit_Bullet(target, source, 5, HitType::Crit, &part, EElementType::eFire);
  GameLogic::SendHit_Bullet(target, source, 0, HitType::Crit, &part, EElementType::eFire);
  GameLogic::SendHit_Body(target, source, 0);
  GameLogic::SendHit_Body(target, source, 3);
  GameLogic::SendHit_Body(target, source, -4);
  // A recovery arrives as Add even at -9, so here the type does not follow from the sign.
  GameLogic::Send_Recover(target, -9);
  GameLogic::SendHit_Trap(target, -2, 77);
  GameLogic::SendHit_Skill(nullptr, target, -6);  // needs both entities
  GameLogic::SendHit_Skill(target, -6);
  GameLogic::SendHit_Buff(target, source, -1, EElementType::ePoison, 2090);
  // Element and bullet data are filled in to show that the rebound drops them: it keeps the amount
  // of -30 and the source type eBody, and arrives with eNone and no bullet data.
  HitStruct received;
  received.before_hit = -30;
  received.sourcetype = HitSourceType::eBody;
  received.element = EElementType::eIce;
  received.bulletdata = &part;
  GameLogic::SendHit_Rebound(target, source, received);

  ASSERT_EQ(hits.size(), 8u);
  EXPECT_EQ(hits[0].type, HitType::Add);
  EXPECT_EQ(hits[0].bulletdata, &part);
  EXPECT_EQ(hits[0].element, EElementType::eFire);
  EXPECT_EQ(hits[1].type, HitType::Crit);
  EXPECT_EQ(hits[2].sourcetype, HitSourceType::eBody);
  EXPECT_EQ(hits[2].before_hit, -4);
  EXPECT_EQ(hits[2].soundid, 4100001);
  EXPECT_EQ(hits[3].type, HitType::Add);
  EXPECT_EQ(hits[3].sourcetype, HitSourceType::eRecover);
  EXPECT_EQ(hits[3].before_hit, -9);
  EXPECT_EQ(hits[4].sourcetype, HitSourceType::eTrap);
  EXPECT_EQ(hits[4].soundid, 77);
  EXPECT_EQ(hits[4].source, nullptr);
  EXPECT_EQ(hits[5].sourcetype, HitSourceType::eSkill);
  EXPECT_EQ(hits[6].buffid, 2090);
  EXPECT_EQ(hits[6].element, EElementType::ePoison);
  EXPECT_EQ(hits[7].type, HitType::Rebound);
  EXPECT_EQ(hits[7].sourcetype, HitSourceType::eBody);
  EXPECT_EQ(hits[7].element, EElementType::eNone);
  EXPECT_EQ(hits[7].bulletdata, nullptr);
  EXPECT_EQ(hits[7].before_hit, -30);
  // The senders fill in before_hit and leave real_hit at 0, so a receiver cannot read the amount
  // from real_hit yet.
  for (const HitStruct& h : hits) EXPECT_EQ(h.real_hit, 0);

  // No target: nothing, and nothing breaks.
  GameLogic::SendHit_Trap(nullptr, -1);
  GameLogic::Send_Recover(nullptr, 1);
  GameLogic::SendBuff(nullptr, 3, {});
}

TEST_F(WeaponsTest, BuffCommandsCarrySourceIdAndArguments) {
  EntityBase* source = Monster({0, 0, 0});
  EntityBase* target = Monster({3, 0, 0});
  GameLogic::SendBuff(target, source, 1500, {0.5f});
  GameLogic::SendBuff(target, 1501, {});
  auto& buffs = probes[target]->buffs;
  ASSERT_EQ(buffs.size(), 2u);
  EXPECT_EQ(buffs[0].entity.Get(), source);
  EXPECT_EQ(buffs[0].buffId, 1500);
  EXPECT_EQ(buffs[0].args->at(0), 0.5f);
  // The overload without a source still sends the buff, with a null entity, so a receiver has to
  // allow for that.
  EXPECT_EQ(buffs[1].entity, nullptr);
}

TEST_F(WeaponsTest, ElementAndHitTypeNames) {
  EXPECT_EQ(GameLogic::GetElement("Att_Fire"), EElementType::eFire);
  EXPECT_EQ(GameLogic::GetElement("Att_Poison"), EElementType::ePoison);
  EXPECT_EQ(GameLogic::GetElement("Att_Thunder"), EElementType::eThunder);
  EXPECT_EQ(GameLogic::GetElement("Att_Ice"), EElementType::eIce);
  // A name outside the four above gives eNone instead of failing.
  EXPECT_EQ(GameLogic::GetElement("Att_Water"), EElementType::eNone);
  EXPECT_EQ(GameLogic::GetElement(""), EElementType::eNone);
  EXPECT_EQ(GameLogic::GetHitTypeStr(HitType::HPMaxChange), "HPMaxChange");
  EXPECT_EQ(GameLogic::GetHitTypeStr(static_cast<HitType>(9)), "Normal");
  EXPECT_EQ(GameLogic::GetElementTypeStr(EElementType::eThunderFire), "eThunderFire");
  EXPECT_EQ(GameLogic::GetElementTypeStr(static_cast<EElementType>(6)), "eNone");
}

// Trap hits and enemy bullets or bodies on their target shake the camera
// once; the hero's and its pets' hits, and skill hits of enemies, do not.
TEST_F(WeaponsTest, AppliedHitsShakeTheCameraByTheirSource) {
  release->Game().SetRunning();
  int shakes = 0;
  ServiceLink::Get().Vibrate = [&] { ++shakes; };
  EntityBase* hero = Hero();
  EntityBase* monster = Monster({3, 0, 0});
  EntityBase* pet = Spawn({6, 0, 0}, 3002, EntityType::Baby);
  struct Case {
    const char* name;
    EntityBase* from;
    HitSourceType source;
    int shakes;
  };
  // A missing shooter does not decide by itself: the trap without one shakes and the bullet
  // without one does not. Nor does the shooter alone: the monster's bullet and body shake, its
  // skill does not.
  const Case cases[] = {
      {"trap", nullptr, HitSourceType::eTrap, 1},
      {"monster bullet", monster, HitSourceType::eBullet, 1},
      {"monster body", monster, HitSourceType::eBody, 1},
      {"monster skill", monster, HitSourceType::eSkill, 0},
      {"hero bullet", hero, HitSourceType::eBullet, 0},
      {"pet bullet", pet, HitSourceType::eBullet, 0},
      {"bullet without shooter", nullptr, HitSourceType::eBullet, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One counter serves every row, so it starts again at 0; otherwise the trap's shake would be
    // counted in the rows after it.
    shakes = 0;
    HitStruct hs;
    hs.before_hit = -5;
    // The hit goes straight to CreateHPChanger, so the applied amount is set by hand, where a
    // sender would leave it at 0.
    hs.real_hit = -5;
    hs.sourcetype = c.source;
    GameLogic::CreateHPChanger(c.from, hero, hs);
    EXPECT_EQ(shakes, c.shakes);
  }
}

TEST_F(WeaponsTest, MaximumHpChangeShowsOnTheHero) {
  EntityBase* hero = Hero();
  // ShowHPMaxChange takes no entity; it finds the hero as the registered self, so this has to come
  // first.
  release->Entity().SetSelf(hero);
  HpChangerManager pool;
  HpChangerFlow::Pool() = [&pool] { return &pool; };
  GameLogic::ShowHPMaxChange(250);
  auto& used = pool.mUseList[HpChangerManager::kBattleKey];
  ASSERT_EQ(used.size(), 1u);
  auto* shown = used[0]->GetComponent<HpChangerMono>();
  EXPECT_EQ(shown->target.Get(), hero);
  EXPECT_EQ(shown->type, "HPMaxChange");
  // The hook holds the address of the local pool, so it has to go before the pool is destroyed at
  // the end of this scope.
  HpChangerFlow::ResetPool();
}

}  // namespace
}  // namespace weaponstest
