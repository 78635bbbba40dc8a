// The circling balls in a running headless chapter: the ball skills of the
// content pack put their balls on the hero's ring, tell of them through the
// event hub, keep their damage in step with the hero's attack and hit what
// they pass; the strengthening skills raise the balls already made.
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

#include "battle/GameLogic.h"
#include "entities/EntityAction.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "entities/HitStruct.h"
#include "entity_view/AttackControl.h"
#include "framework/driver/Updater.h"
#include "framework/events/EventCenter.h"
#include "framework/events/Msgs.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "skills/SkillBase.h"
#include "skills/effects/SkillAlone1118_1152.h"
#include "tables/generated/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace {

int ballHits = 0;
HitStruct RecordBall(HitStruct hit) {
  if (hit.bulletdata != nullptr && hit.bulletdata->weapon != nullptr && hit.bulletdata->weapon->WeaponID == 1000251)
    ++ballHits;
  return hit;
}

class EncirclingBallsInGameTest : public CardsRunFixture {};

namespace Msgs = GameEvents::Msgs;
using GameEvents::EventCenter;

// The element each message told of, in order.
struct Told {
  std::vector<int32_t> elements, balls;
  float doubleFrom = -1;  // the ball info's share a handler doubles
  void OnElement(Msgs::MSGOnAfterAddElement& m) { elements.push_back(m.Type); }
  void OnBalls(Msgs::MSGOnAfterAddEncircleBall& m) { balls.push_back(m.Type); }
  void OnInfo(Msgs::MSGOnBeforeSetEncircleBallInfo& m) {
    if (doubleFrom >= 0) m.hitratio *= 2;
  }
};

TEST_F(EncirclingBallsInGameTest, BallSkillsPutTheirBallsOnTheRingAndKeepTheirDamageInStep) {
  Start("{}");
  EntityHero* hero = Hero();
  Told told;
  EventCenter::AddEventListener<Msgs::MSGOnAfterAddElement>(Msgs::MSGOnAfterAddElement::kEventName,
                                                            {&told, &Told::OnElement}, 0);
  EventCenter::AddEventListener<Msgs::MSGOnAfterAddEncircleBall>(Msgs::MSGOnAfterAddEncircleBall::kEventName,
                                                                 {&told, &Told::OnBalls}, 0);
  EventCenter::AddEventListener<Msgs::MSGOnBeforeSetEncircleBallInfo>(Msgs::MSGOnBeforeSetEncircleBallInfo::kEventName,
                                                                      {&told, &Told::OnInfo}, 0);
  hero->m_EntityData->ExcuteSkillTag("SP:AllKindBallDamagePlus + 10%", false);
  const auto ringSize = [hero] { return hero->m_EntityData->mEncircleBall.size(); };
  const size_t ring0 = ringSize();

  // Ice balls: two on the ring, one message of each kind telling of ice,
  // each ball dealing ceil((0.6 + 0.1) x attack) with the ice element.
  hero->AddSkill(1101118);
  auto* ice = CardOf<SkillAlone1118>(hero, 1101118);
  ASSERT_NE(ice, nullptr);
  EXPECT_EQ(ice->bulletid, 1000251);
  EXPECT_EQ(ringSize(), ring0 + 2);
  EXPECT_EQ(told.elements, std::vector<int32_t>{3});
  EXPECT_EQ(told.balls, std::vector<int32_t>{3});
  const auto& iceBalls = hero->m_EntityAction->heroBalls["IceBall"];
  ASSERT_EQ(iceBalls.size(), 2u);
  const auto share = [&](float ratio) {
    return static_cast<int64_t>(
        std::ceil(ratio * static_cast<float>(hero->m_EntityData->attribute->AttackValue.Value)));
  };
  EXPECT_NEAR(ice->hitratio, 0.7f, 1e-6f);
  const float iceShare = ice->hitratio;
  for (BulletBase* b : iceBalls) {
    EXPECT_EQ(b->mBulletTransmit.GetAttack(), share(iceShare));
    EXPECT_EQ(b->mBulletTransmit.headType, EElementType::eIce);
  }

  // The element of each ball id.
  struct Case {
    int32_t id;
    int32_t element;
  };
  for (const Case& c : {Case{1000247, 1}, Case{1000248, 0}, Case{1000249, 4}, Case{1000250, 0}, Case{1000251, 3},
                        Case{1000253, 2}, Case{1000246, 0}, Case{1000254, 0}})
    EXPECT_EQ(SkillAlone1118::GetElement(c.id), c.element) << c.id;

  // Fire balls, then two raises of the fire balls already made.
  hero->AddSkill(1101150);
  auto& fireBalls = hero->m_EntityAction->heroBalls["FireBall"];
  ASSERT_EQ(fireBalls.size(), 2u);
  const int64_t fire = fireBalls.front()->mBulletTransmit.GetAttack();
  EXPECT_EQ(fire, share(iceShare));
  hero->AddSkill(1101149);
  const int64_t hotter = static_cast<int64_t>(std::ceil(1.3f * static_cast<float>(fire)));
  EXPECT_EQ(fireBalls.front()->mBulletTransmit.GetAttack(), hotter);
  hero->AddSkill(1101151);
  EXPECT_EQ(fireBalls.front()->mBulletTransmit.GetAttack(),
            static_cast<int64_t>(std::ceil(1.2f * static_cast<float>(hotter))));
  EXPECT_EQ(iceBalls.front()->mBulletTransmit.GetAttack(), share(iceShare));

  // A change of the hero's attributes sets every ball's damage again from
  // its share, taking the raises back; a handler of the ball info that
  // doubles the share doubles the damage.
  told.doubleFrom = 0;
  hero->m_EntityData->ExcuteAttributes("Attack", 50);
  Msgs::MSGOnEntityAttributeChange changed;
  changed.entity = hero;
  EventCenter::Dispatch(changed);
  for (BulletBase* b : fireBalls) EXPECT_EQ(b->mBulletTransmit.GetAttack(), share(iceShare * 2));
  for (BulletBase* b : iceBalls) EXPECT_EQ(b->mBulletTransmit.GetAttack(), share(iceShare * 2));
  told.doubleFrom = -1;

  // The breadcrumb text of the skill row, keys in their order.
  EXPECT_EQ(ice->SkillToString(2),
            R"({"Idx":"2","SkillID":"1101118","SkillIcon":"184","MarkIcon":"","Element":"0","Effects1":"1118",)"
            R"("LearnEffectID":"0","Args1":"1000251","Args2":"2","Args3":"0.6","Args4":"IceBall"})");

  // The ring turns on the game clock (stopped while the game pauses): the
  // balls are on it once it has turned.
  for (int frame = 0; frame < 1200 && hero->encirclTime <= 0.1f; ++frame) Frames(1);
  for (BulletBase* b : iceBalls) EXPECT_EQ(b->transform()->parent(), hero->EncircleBallParent->transform());

  // The balls hit what they pass.
  monster->m_EntityAction->OnHittedWithData.Add(&RecordBall);
  ballHits = 0;
  for (int frame = 0; frame < 240 && ballHits == 0; ++frame) {
    monster->SetPosition(iceBalls.front()->transform()->position() - engine::Vector3(0, 2, 0));
    game->StepHeadless();
  }
  EXPECT_GT(ballHits, 0);

  // Taken away, a ball skill takes its balls off the ring; they stay listed.
  hero->RemoveSkill(1101118);
  EXPECT_EQ(ringSize(), ring0 + 2);
  EXPECT_EQ(hero->m_EntityAction->heroBalls["IceBall"].size(), 2u);
  EventCenter::RemoveEventListener<Msgs::MSGOnAfterAddElement>(Msgs::MSGOnAfterAddElement::kEventName,
                                                               {&told, &Told::OnElement});
  EventCenter::RemoveEventListener<Msgs::MSGOnAfterAddEncircleBall>(Msgs::MSGOnAfterAddEncircleBall::kEventName,
                                                                    {&told, &Told::OnBalls});
  EventCenter::RemoveEventListener<Msgs::MSGOnBeforeSetEncircleBallInfo>(
      Msgs::MSGOnBeforeSetEncircleBallInfo::kEventName, {&told, &Told::OnInfo});
  EXPECT_EQ(problems, std::vector<std::string>{});
}

}  // namespace
