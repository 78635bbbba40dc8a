// The bullet cards in a running headless chapter: worn cards come into the
// run through the hero's start-up and fire their own bullets, read from the
// compiled weapon rows and bullet templates of the content pack.
#include <gtest/gtest.h>

#include "CardsRunFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "attacks/bullets/Bullet5472_5538.h"
#include "battle/GameLogic.h"
#include "entities/EntityAction.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "entities/HitStruct.h"
#include "entity_view/AttackControl.h"
#include "framework/driver/Updater.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "skills/SkillBase.h"
#include "skills/effects/SkillAlone6203_6207.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace {

// The tests share one pattern: Start puts the cards on, CardOf fetches a card's effect by the id
// of its first level, Tag and Level change it, and Fired hands back the bullets of one weapon id
// that appear while its callback runs. Attacks are then called directly or left to the card's
// clock over stepped frames.
class BulletCardsInGameTest : public CardsRunFixture {};

TEST_F(BulletCardsInGameTest, FansLeanByTheirCountAndTheCrossVolleyComesEveryFifthTick) {
  Start(R"({"1":170103,"2":170104})");
  EntityHero* hero = Hero();
  auto* fan = CardOf<SkillAlone6203>(hero, 7500121);
  auto* wide = CardOf<SkillAlone6204>(hero, 7500131);
  ASSERT_NE(fan, nullptr);
  ASSERT_NE(wide, nullptr);
  // The second level of each card must already be open to the level-up choice while the first is
  // held.
  for (int32_t id : {7500122, 7500132}) EXPECT_EQ(hero->mUnlockCardSkills.count(id), 1u) << id;
  // Clearing the cards keeps volleys from their own clocks out of the counts, so the shots below
  // come from the direct calls.
  fan->ClearAll();
  wide->ClearAll();

  // Yaws from the aim by bullet count: the fan steps S / n from -S / 2 and
  // leans to one side; the wide fan is symmetric; counts past 6 keep the
  // spread of 6.
  struct Case {
    int32_t count;
    std::vector<float> fan, wide;
  };
  const Case cases[] = {
      {0, {}, {}},
      {1, {-2.5f}, {-2.5f}},
      {2, {-7.5f, 0}, {-15, 15}},
      {3, {-10, -10 + 20.0f / 3, -10 + 40.0f / 3}, {-15, 0, 15}},
      {6, {-15, -10, -5, 0, 5, 10}, {-22.5f, -13.5f, -4.5f, 4.5f, 13.5f, 22.5f}},
  };
  // One bullet spreads over 5 degrees, hence the single yaw of -2.5. Two spread over 15 in steps
  // of 7.5, giving -7.5 and 0, and six over 30 in steps of 5, giving -15 up to 10. A count of 0
  // must fire nothing.
  for (const Case& c : cases) {
    const std::string what = "count " + std::to_string(c.count);
    fan->bulletCount = c.count;
    wide->bulletCount = c.count;
    const float aim = Aim();
    const auto fanShots = Fired(5531, [&] { fan->SingleAttack(5531, 1.5f, 0, false); });
    ExpectYaws(Yaws(fanShots, aim), c.fan, "fan, " + what);
    for (BulletBase* b : fanShots) {
      EXPECT_EQ(b->mBulletTransmit.GetAttack(), Attack(1.5f)) << what;
      // The shots start on a circle of radius 1 around the hero and 1 above its position. The wide
      // fan's circle below has radius 1.2.
      const engine::Vector3 d = b->transform()->position() - hero->position();
      EXPECT_NEAR(std::hypot(d.x, d.z), 1.0f, 0.05f) << what;
      EXPECT_NEAR(d.y, 1.0f, 0.05f) << what;
    }
    const auto wideShots = Fired(5533, [&] { wide->SingleAttack(5533, 1); });
    ExpectYaws(Yaws(wideShots, aim), c.wide, "wide fan, " + what);
    for (BulletBase* b : wideShots) {
      const engine::Vector3 d = b->transform()->position() - hero->position();
      EXPECT_NEAR(std::hypot(d.x, d.z), 1.2f, 0.05f) << what;
    }
  }

  // With the cross tag, ticks 1 to 4 fire one fan along the aim, tick 5 four
  // fans at the world headings (the aim left out), and tick 6 counts as 1
  // again.
  Tag("SkillCard3RotateAttack + 1");
  // The level is sent after the tag because a card reads its tags when it is rebuilt. It also
  // takes bulletCount from the last case's 6 back to 1, which the single yaw of -2.5 below relies
  // on.
  Level(7500121);
  fan->ClearAll();
  // Set by hand so that the loop's tick numbers match the card's own count.
  fan->attackCount = 0;
  for (int tick = 1; tick <= 6; ++tick) {
    const float aim = Aim();
    const auto shots = Fired(5531, [&] { fan->UpdateAttackLogic(); });
    // The yaws of tick 5 are measured from world zero, not from the aim. Headings -90, 0, 90 and
    // 180 each carry the one-bullet lean of -2.5, which gives -92.5, -2.5, 87.5 and 177.5.
    if (tick == 5)
      ExpectYaws(Yaws(shots, 0), {-92.5f, -2.5f, 87.5f, 177.5f}, "tick 5");
    else
      ExpectYaws(Yaws(shots, aim), {-2.5f}, "tick " + std::to_string(tick));
  }
  EXPECT_EQ(fan->attackCount, 1);

  // At its sixth level every tick is followed 0.4 s later by one fan of the
  // stronger bolt; a tick while one is pending adds none.
  Level(7500126);
  ASSERT_TRUE(fan->IsMoreAttack);
  fan->ClearAll();
  std::vector<BulletBase*> second;
  // Steps a single frame and keeps the stronger bolts that appeared in it, so none is missed
  // however long the wait is.
  const auto collect = [&] {
    for (BulletBase* b : Fired(5532, [&] { Frames(1); })) second.push_back(b);
  };
  int logged = 0;
  // The card logs this text when the follow-up fires, which gives a second count beside the
  // bullets themselves.
  const int log = engine::Log::AddListener([&logged](const std::string& text, const std::string&, engine::LogKind) {
    if (text == "第二次攻击") ++logged;
  });
  const float t0 = Zek::Util::Updater::AliveTime();
  const auto until = [&](float t) {
    while (Zek::Util::Updater::AliveTime() - t0 < t) collect();
  };
  fan->UpdateAttackLogic();
  until(0.2f);
  // This tick falls while the first follow-up is pending. Had it restarted the wait, the bolt
  // would come at about 0.6 s and the check at 0.5 s would fail; had it queued its own, the count
  // at 1 s would be 2.
  fan->UpdateAttackLogic();
  until(0.38f);
  EXPECT_EQ(logged, 0);
  until(0.5f);
  EXPECT_EQ(logged, 1);
  ASSERT_EQ(second.size(), 1u);
  // The follow-up's ratio is the card's own plus 1, not a multiple of it.
  EXPECT_EQ(second.front()->mBulletTransmit.GetAttack(), Attack(fan->damageRatio + 1));
  // The sequence is empty again once the bolt has left, so a later tick can start a new follow-up.
  EXPECT_FALSE(fan->attackSeq);
  until(1.0f);
  EXPECT_EQ(logged, 1);
  engine::Log::RemoveListener(log);
  EXPECT_EQ(problems, std::vector<std::string>{});
}

TEST_F(BulletCardsInGameTest, TheWideFanRestsWhileItsBladesSpinAndFarFlightsHitHarder) {
  Start(R"({"1":170104})");
  EntityHero* hero = Hero();
  auto* wide = CardOf<SkillAlone6204>(hero, 7500131);
  ASSERT_NE(wide, nullptr);
  Tag("SkillCard4RotateAttack + 1");
  Tag("SkillCard4DistanceAddAttack + 1");
  Level(7500131);
  wide->ClearAll();
  // Starting from 0 makes the third call below the one that brings out the blades.
  wide->attackCount = 0;

  // Ticks 1 and 2 fire fans; tick 3 brings out two spinning blades on the
  // hero for 4 s, during which ticks do nothing; then the count starts over.
  EXPECT_EQ(Fired(5533, [&] { wide->UpdateAttackLogic(); }).size(), 3u);
  EXPECT_EQ(Fired(5533, [&] { wide->UpdateAttackLogic(); }).size(), 3u);
  const auto blades = Fired(5534, [&] { wide->UpdateAttackLogic(); });
  ASSERT_EQ(blades.size(), 2u);
  for (BulletBase* b : blades) {
    auto* blade = dynamic_cast<Bullet5472*>(b);
    ASSERT_NE(blade, nullptr);
    // As children of the hero's transform, the blades move along with the hero.
    EXPECT_EQ(b->transform()->parent(), hero->transform());
    EXPECT_NE(blade->eff.Get(), nullptr);
    EXPECT_EQ(b->mBulletTransmit.GetAttack(), Attack(wide->damageRatio));
  }
  // The yaw is kept now, to be compared after 30 frames as proof that the blades turn.
  const float spunFrom = blades.front()->transform()->eulerAngles().y;
  EXPECT_TRUE(wide->isRotating);
  EXPECT_TRUE(Fired(5533, [&] { wide->UpdateAttackLogic(); }).empty());
  const float out = Zek::Util::Updater::AliveTime();
  Frames(30);
  EXPECT_NE(blades.front()->transform()->eulerAngles().y, spunFrom);
  while (Zek::Util::Updater::AliveTime() - out < 3.9f) Frames(1);
  EXPECT_TRUE(wide->isRotating);
  while (Zek::Util::Updater::AliveTime() - out < 4.1f) Frames(1);
  EXPECT_FALSE(wide->isRotating);
  // The tick sent during the spin was not counted either, otherwise the count would not be 0 here.
  EXPECT_EQ(wide->attackCount, 0);
  EXPECT_EQ(Fired(5533, [&] { wide->UpdateAttackLogic(); }).size(), 3u);

  // The far-flight bonus: 10 % a unit past 10, for the wide fan's bolts only.
  BulletBase* bolt = Fired(5533, [&] { wide->SingleAttack(5533, 1); }).front();
  // A bolt of the other fan's weapon, made straight from the pool, serves as the control that must
  // get no bonus.
  BulletBase* other =
      Fired(5531, [&] { BulletPools::Bullet().CreateBullet(hero, 5531, hero->position(), 0, false); }).front();
  struct Case {
    BulletBase* bullet;
    float flown;
    int64_t dealt;
  };
  // Damage is negative. At 15 units the bolt is 5 past the limit, so 5 times 10 % turns -100 into
  // -150. Exactly 10 adds nothing, and 4 must not weaken the hit.
  for (const Case& c : {Case{bolt, 15, -150}, Case{bolt, 10, -100}, Case{bolt, 4, -100}, Case{other, 15, -100}}) {
    // The distance flown is written in directly, so no bolt has to travel that far.
    c.bullet->CurrentDistance = c.flown;
    HitBulletStruct data{c.bullet->m_Data, c.bullet};
    HitStruct hit;
    hit.source = engine::Ref<EntityBase>(hero);
    hit.before_hit = hit.real_hit = -100;
    hit.bulletdata = &data;
    EXPECT_EQ(hero->m_EntityAction->OnMakeHitWithData.Run(hit, monster).real_hit, c.dealt)
        << c.bullet->BulletID << " after " << c.flown;
  }
  EXPECT_EQ(problems, std::vector<std::string>{});
}

TEST_F(BulletCardsInGameTest, TheBounceShotShieldsAtFullHealthOrQuickensTheHero) {
  Start(R"({"1":170105})");
  EntityHero* hero = Hero();
  auto* bounce = CardOf<SkillAlone6205>(hero, 7500141);
  ASSERT_NE(bounce, nullptr);
  Tag("SkillCard5BounceCount + 2");
  Tag("SkillCard5ShieldAdd + 10%");
  Level(7500141);
  bounce->ClearAll();
  EntityData& d = *hero->m_EntityData;
  // The shield tag below grants 10 % of maximum health, so this is the shield expected from an
  // empty one.
  const int64_t tenth = d.MaxHP / 10;

  struct Case {
    const char* name;
    bool fullHp;
    int64_t shieldBefore;
    int64_t shieldAfter;
    bool buffed;
  };
  // The hurt case stands last because it leaves buff 7201 on the hero, which could still be
  // running when another case expects none. The second case shows that the shield is filled up to
  // a tenth, not added to.
  const Case cases[] = {
      {"full health, no shield", true, 0, tenth, false},
      {"full health, a bigger shield stays", true, tenth * 2, tenth * 2, false},
      {"hurt", false, 0, 0, true},
  };
  for (const Case& c : cases) {
    hero->m_EntityData->Reborn();
    if (!c.fullHp) d.CurrentHP = d.MaxHP / 2;
    // The call takes a change, not a new value, so the difference from the current shield is
    // passed. Going from one tenth to two passes plus one tenth.
    d.UpdateShieldValueChange(c.shieldBefore - d.Shield_CurrentHitValue);
    const auto shots = Fired(5535, [&] { bounce->UpdateAttackLogic(); });
    ASSERT_EQ(shots.size(), 1u) << c.name;
    auto* shot = dynamic_cast<Bullet5535*>(shots.front());
    ASSERT_NE(shot, nullptr) << c.name;
    // One bounce of the card's own and two from the tag.
    EXPECT_EQ(shot->bounceCount, 3) << c.name;
    EXPECT_FALSE(shot->isBig) << c.name;
    EXPECT_EQ(shot->mBulletTransmit.GetAttack(), Attack(bounce->damageRatio)) << c.name;
    EXPECT_EQ(d.Shield_CurrentHitValue, c.shieldAfter) << c.name;
    EXPECT_EQ(hero->getBuffType(7201), c.buffed) << c.name;
  }
  // At its sixth level the card fires the big shot.
  Level(7500146);
  bounce->ClearAll();
  const auto big = Fired(5536, [&] { bounce->UpdateAttackLogic(); });
  ASSERT_EQ(big.size(), 1u);
  auto* shot = dynamic_cast<Bullet5535*>(big.front());
  ASSERT_NE(shot, nullptr);
  EXPECT_TRUE(shot->isBig);
  EXPECT_EQ(problems, std::vector<std::string>{});
}

TEST_F(BulletCardsInGameTest, TheBeamRowComesEveryCycleAndAKillCutsTheWait) {
  Start(R"({"1":170107})");
  EntityHero* hero = Hero();
  auto* beam = CardOf<SkillAlone6207>(hero, 7500161);
  ASSERT_NE(beam, nullptr);
  Tag("SkillCard7Count + 2");
  // Times of the rows fired from a fresh cycle, each with its bullets.
  const auto rows = [&](float seconds, const std::function<void(float)>& at) {
    std::vector<std::pair<float, std::vector<BulletBase*>>> out;
    // Time is read before each frame is stepped, so a row is noted at the start of the frame that
    // fired it, up to one frame early.
    const float start = Zek::Util::Updater::AliveTime();
    while (Zek::Util::Updater::AliveTime() - start < seconds) {
      const float t = Zek::Util::Updater::AliveTime() - start;
      // The plain run passes nullptr, which makes an empty function that must not be called.
      if (at) at(t);
      auto shots = Fired(5538, [&] { Frames(1); });
      if (!shots.empty()) out.push_back({t, shots});
    }
    return out;
  };
  Level(7500161);
  // In 10.5 s there is room for rows at 5.05 and 10.1 s but not for a third at 15.15 s. The second
  // tolerance is wider because frame rounding adds up over two cycles.
  auto plain = rows(10.5f, nullptr);
  ASSERT_EQ(plain.size(), 2u);
  EXPECT_NEAR(plain[0].first, 5.05f, 0.04f);
  EXPECT_NEAR(plain[1].first, 10.1f, 0.06f);
  // Three beams 1.2 apart along the world x axis, whatever the aim.
  ASSERT_EQ(plain[0].second.size(), 3u);
  std::vector<float> xs;
  for (BulletBase* b : plain[0].second) {
    xs.push_back(b->transform()->position().x);
    EXPECT_NE(dynamic_cast<Bullet5538*>(b), nullptr);
  }
  // Sorting makes the gaps independent of the order in which the bullets were found.
  std::sort(xs.begin(), xs.end());
  EXPECT_NEAR(xs[1] - xs[0], 1.2f, 0.05f);
  EXPECT_NEAR(xs[2] - xs[1], 1.2f, 0.05f);

  // A reset 1 s into a cycle brings the row at the 3.05 s point and starts
  // a new cycle from there.
  Level(7500161);
  bool sent = false;
  // The id 888 is no level of the card but its reset signal, sent once in the first frame at or
  // after 1 s. It brings the row 2 s forward, from 5.05 to 3.05 s. Without it, 8.5 s would hold
  // just one row.
  auto reset = rows(8.5f, [&](float t) {
    if (!sent && t >= 1) {
      Level(888);
      sent = true;
    }
  });
  ASSERT_EQ(reset.size(), 2u);
  EXPECT_NEAR(reset[0].first, 3.05f, 0.04f);
  EXPECT_NEAR(reset[1].first, 3.05f + 5.05f, 0.06f);
  EXPECT_EQ(problems, std::vector<std::string>{});
}

TEST_F(BulletCardsInGameTest, ABeamThatKillsHandsItsCardTheReset) {
  Start(R"({"1":170107})");
  EntityHero* hero = Hero();
  auto* beam = CardOf<SkillAlone6207>(hero, 7500161);
  ASSERT_NE(beam, nullptr);
  beam->ClearAll();
  struct Case {
    const char* name;
    bool tag;
    int64_t hp;
    bool reset;
  };
  const Case cases[] = {
      {"no kill with the tag", true, 100000000, false},
      {"a kill without the tag", false, 1, false},
      {"a kill with the tag", true, 1, true},
  };
  // Two of the three cases kill their target, so each needs a monster of its own.
  ASSERT_GE(Monsters().size(), 2u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second argument takes the tag away when true. The cases therefore add, remove and add it
    // again, and the next line makes sure the value is 1 or 0 and has not piled up.
    hero->m_EntityData->ExcuteSkillTag("SP:SkillCard7KillResetCD + 1", !c.tag);
    ASSERT_EQ(hero->m_EntityData->GetTagValue("SkillCard7KillResetCD"), c.tag ? 1 : 0);
    ASSERT_FALSE(Monsters().empty());
    EntityMonsterBase* target = Monsters().front();
    target->m_EntityData->CurrentHP = c.hp;
    // Cleared in each case so that a reset left from an earlier one cannot pass for a new one.
    beam->IsResetSkill = false;
    auto shots = Fired(5538, [&] { beam->SingleAttack(5538, engine::Vector3(0, 0, 0)); });
    ASSERT_EQ(shots.size(), 1u);
    auto* shot = dynamic_cast<Bullet5538*>(shots.front());
    ASSERT_NE(shot, nullptr);
    // The target is set and the attack called by hand, so the hit does not depend on where the
    // beam or the monster stands.
    shot->attackTarget = engine::Ref<EntityBase>(target);
    shot->DoAttack();
    EXPECT_EQ(beam->IsResetSkill, c.reset);
    // The beam is ended and two frames pass before the next case, so it cannot strike the next
    // target and the game can deal with the dead monster before the list is read again.
    shot->BulletDestroy();
    Frames(2);
  }
  EXPECT_EQ(problems, std::vector<std::string>{});
}

}  // namespace
