// The burst a monster leaves where it dies: the game's own template from the
// built content, placed at the monster and registered as its skill object, so
// that an enemy of the monster touching it takes a skill hit of five times
// the monster's attack value; it goes at the next room change.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/EBattleAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "entities/EntityCtrlBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entities/HitStruct.h"
#include "framework/driver/Updater.h"
#include "maps/ProjectLayers.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/SphereCollider.h"
#include "platform/res/Resources.h"
#include "skills/effects/SkillAlone1023GoodCtrl.h"
#include "skills/effects/SkillAloneAttrGoodBase.h"
#include "tables/TableSource.h"

namespace {

// Records the skill hits its entity is handed.
class SkillHits : public EntityCtrlBase {
 public:
  void ExcuteCommend(EBattleAction id, const BattleCommandData& payload) override {
    if (id != EBattleAction::EBattle_Action_Hitted_Once) return;
    if (auto p = std::get_if<const HitStruct*>(&payload); p != nullptr && (*p)->sourcetype == HitSourceType::eSkill)
      values.push_back((*p)->before_hit);
  }
  std::string_view TypeName() const override { return "SkillHits"; }
  std::vector<int64_t> values;
};

class DeathBurstTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    Zek::Util::Updater::UpdaterDeinit();
    engine::Engine::Instance().Reset();
    TableTool::TableSource::Get().Load = &TableTool::TableSource::LoadFromFolders;
    TableTool::TableSource::SetContentRoot(ROOMFALL_RUNTIME_CONTENT_DIR);
    engine::Resources::SetContentRoot(ROOMFALL_RUNTIME_CONTENT_DIR);
    ProjectLayers::Apply();
    GameLogic::BattleData().SetMode(BattleModuleData::GameMode::eLevel, BattleModuleData::BattleSource::eWorld);
    engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>();
    SkillAloneAttrGoodBase::InitData();
  }
  void TearDown() override {
    SkillAloneAttrGoodBase::InitData();
    Zek::Util::Updater::UpdaterDeinit();
    engine::Engine::Instance().Reset();
    TableTool::TableSource::SetContentRoot("");
    engine::Resources::SetContentRoot("");
    engine::Log::SetConsole(true);
  }
  static EntityBase* Entity(EntityType type, engine::Vector3 at, int64_t attack) {
    engine::GameObject* o = engine::GameObject::Create("entity").Get();
    o->SetLayer(engine::LayerMask::NameToLayer("Player"));
    auto* e = o->AddComponent<EntityBase>();
    e->m_Type = type;
    e->m_EntityData = std::make_unique<EntityData>();
    e->m_EntityData->CurrentHP = 100;
    e->m_EntityData->attribute->AttackValue.InitValueCount(attack);
    e->SetPosition(at);
    return e;
  }
};

TEST_F(DeathBurstTest, TheBurstLiesWhereTheMonsterDiedAndHurtsItsEnemiesUntilTheRoomChanges) {
  EntityBase* monster = Entity(EntityType::Soldier, {2, 0, 3}, 40);
  EntityBase* hero = Entity(EntityType::Hero, {0, 0, 0}, 100);
  EntityBase* other = Entity(EntityType::Soldier, {0, 0, 0}, 100);
  // The run's registry knows its hero: the teams follow it.
  engine::GameObject::Create("ReleaseManager")->AddComponent<ReleaseManager>()->Entity().SetSelf(hero);
  SkillHits* heroHits = hero->AddController<SkillHits>();
  SkillHits* otherHits = other->AddController<SkillHits>();
  auto* heroBody = hero->gameObject()->AddComponent<engine::SphereCollider>();
  auto* otherBody = other->gameObject()->AddComponent<engine::SphereCollider>();

  GameLogic::DeadAction(monster->gameObject());
  const std::vector<SkillAloneAttrGoodBase::EffectClass>& registered = SkillAloneAttrGoodBase::Registered();
  ASSERT_EQ(registered.size(), 1u);
  engine::GameObject* burst = registered[0].o.Get();
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->name(), "Game/SkillPrefab/SkillAlone1023");
  EXPECT_TRUE(burst->activeInHierarchy());
  EXPECT_EQ(burst->transform()->position(), (engine::Vector3{2, 0, 3}));
  EXPECT_TRUE(registered[0].bGotoRoomDeInit);
  ASSERT_EQ(registered[0].list.size(), 1u);
  auto* area = dynamic_cast<SkillAlone1023GoodCtrl*>(registered[0].list[0].Get());
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->m_Entity.Get(), monster);
  EXPECT_EQ(area->args, std::vector<float>{5});

  // An enemy of the monster: 5 x 40; one of its own side: nothing.
  area->OnTriggerEnter(heroBody);
  area->OnTriggerEnter(otherBody);
  EXPECT_EQ(heroHits->values, std::vector<int64_t>{-200});
  EXPECT_TRUE(otherHits->values.empty());

  SkillAloneAttrGoodBase::OnGotoNextRoom();
  EXPECT_TRUE(SkillAloneAttrGoodBase::Registered().empty());
  EXPECT_FALSE(burst->activeSelf());
}

// A burst object that was never registered has no owner nor ratio: a contact
// does nothing.
TEST_F(DeathBurstTest, AnUnregisteredBurstHurtsNobody) {
  EntityBase* hero = Entity(EntityType::Hero, {0, 0, 0}, 100);
  SkillHits* heroHits = hero->AddController<SkillHits>();
  auto* heroBody = hero->gameObject()->AddComponent<engine::SphereCollider>();
  auto* loose = engine::GameObject::Create("loose")->AddComponent<SkillAlone1023GoodCtrl>();
  loose->OnTriggerEnter(heroBody);
  loose->TriggerEnter(hero);
  EXPECT_TRUE(heroHits->values.empty());
}

}  // namespace
