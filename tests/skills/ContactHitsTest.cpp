// The contact components of the circling stones and of a boss's landing
// ground: what a touch of an enemy sends and from whom, and that a touch of
// the owner's own side sends nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SkillsFixture.h"
#include "entities/EBattleAction.h"
#include "entities/EntityCtrlBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entities/HitStruct.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/SphereCollider.h"
#include "skills/effects/BossJumpHit5005.h"
#include "skills/effects/SkillAlone4001.h"
#include "skills/effects/SkillAloneAttrGoodBase.h"

namespace skilltest {
namespace {

struct ContactHit {
  EntityBase* target;
  EntityBase* source;
  int64_t value;
  HitSourceType kind;
  int32_t sound;
};

// Records every hit an entity is handed.
class ContactHitProbe : public EntityCtrlBase {
 public:
  void Watch(EntityBase* owner, std::vector<ContactHit>* hits) {
    owner_ = owner;
    hits_ = hits;
  }
  void ExcuteCommend(EBattleAction id, const BattleCommandData& payload) override {
    if (id != EBattleAction::EBattle_Action_Hitted_Once) return;
    if (auto p = std::get_if<const HitStruct*>(&payload))
      hits_->push_back({owner_, (*p)->source.Get(), (*p)->before_hit, (*p)->sourcetype, (*p)->soundid});
  }
  std::string_view TypeName() const override { return "ContactHitProbe"; }

 private:
  EntityBase* owner_ = nullptr;
  std::vector<ContactHit>* hits_ = nullptr;
};

class ContactHitsTest : public SkillsTest {
 protected:
  void SetUp() override {
    SkillsTest::SetUp();
    engine::PhysicsLayers& layers = engine::Physics::layers();
    layers.Reset();
    layers.SetLayerName(8, "Player");
    SkillAloneAttrGoodBase::InitData();
  }
  void TearDown() override {
    SkillAloneAttrGoodBase::InitData();
    SkillsTest::TearDown();
  }
  // A registered entity whose hits are recorded, with a body on "Player",
  // that outlives the blows of the test.
  EntityBase* Body(int32_t charId, int64_t attack) {
    EntityBase* e = Make(charId, attack);
    e->m_EntityData->ExcuteAttributes("HPMax", 100000000);
    e->m_EntityData->Reborn();
    e->AddController<ContactHitProbe>()->Watch(e, &got);
    release->Entity().Add(e);
    e->gameObject()->SetLayer(8);
    bodies.push_back(e->gameObject()->AddComponent<engine::SphereCollider>());
    return e;
  }
  std::vector<ContactHit> got;
  std::vector<engine::Collider*> bodies;
};

TEST_F(ContactHitsTest, AStoneOrTheLandingGroundHurtsTheEnemyThatTouchesIt) {
  EntityBase* hero = Body(1001, 100);
  // A second body of the hero's side: its collider stands for a friend.
  Body(1001, 100);
  EntityBase* monster = Body(3002, 100);
  engine::Collider* heroBody = bodies[0];
  engine::Collider* friendBody = bodies[1];
  engine::Collider* monsterBody = bodies[2];
  const int64_t heroAttack = hero->m_EntityData->GetAttack(0);
  const int64_t bossAttack = monster->m_EntityData->GetAttack(20);

  // The stone: the hero's, registered with the two numbers of its skill.
  engine::GameObject* stone = engine::GameObject::Create("Stone").Get();
  auto* crush = stone->AddComponent<SkillAlone4001GoodCtrl01>();
  ASSERT_TRUE(SkillAloneAttrGoodBase::Add(hero, stone, false, {0, 0}).has_value());
  // The landing ground: the monster's, with its ratio 1.5.
  engine::GameObject* ground = engine::GameObject::Create("Ground").Get();
  auto* landing = ground->AddComponent<BossJumpHit5005>();
  ASSERT_TRUE(SkillAloneAttrGoodBase::Add(monster, ground, true, {1.5f}).has_value());

  struct Case {
    const char* what;
    SkillAloneAttrGoodBase* contact;
    engine::Collider* touched;
    std::vector<ContactHit> want;
  };
  const Case cases[] = {
      {"the stone on a monster: ten times the hero's attack, a skill hit without source",
       crush,
       monsterBody,
       {{monster, nullptr, -10 * heroAttack, HitSourceType::eSkill, 0}}},
      {"the stone on the hero's friend", crush, friendBody, {}},
      {"the landing on the hero: 1.5 times the boss's attack, a body hit with its sound",
       landing,
       heroBody,
       {{hero, monster, -static_cast<int64_t>(1.5f * static_cast<float>(bossAttack)), HitSourceType::eBody,
         BossJumpHit5005::kSound}}},
      {"the landing on the boss's own kind", landing, monsterBody, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    got.clear();
    c.contact->OnTriggerEnter(c.touched);
    ASSERT_EQ(got.size(), c.want.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].target, c.want[i].target);
      EXPECT_EQ(got[i].source, c.want[i].source);
      EXPECT_EQ(got[i].value, c.want[i].value);
      EXPECT_EQ(got[i].kind, c.want[i].kind);
      EXPECT_EQ(got[i].sound, c.want[i].sound);
    }
  }
}

// Stones whose object the content lacks: told once with the skill and the
// object's path, nothing put on the owner's ring, the owner goes on.
TEST_F(ContactHitsTest, StonesWithoutTheirObjectAreToldOnceAndMakeNothing) {
  EntityBase* hero = Body(1001, 100);
  for (int i = 0; i < 2; ++i) {
    hero->AddSkill(1114001);
    EXPECT_EQ(hero->mRotateAttribute, nullptr);
    EXPECT_TRUE(SkillAloneAttrGoodBase::Registered().empty());
    hero->RemoveSkill(1114001);
  }
  EXPECT_EQ(Reports("SkillAlone4001: SkillID:1114001 has no object Game/SkillPrefab/SkillAloneMissing"), 1);
}

}  // namespace
}  // namespace skilltest
