// Effects that lay buffs when something happens to the hero of a running
// headless chapter - the next room, its critical hits, its attacks - or when
// they are taken away, learned through the game's own skill install.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "entities/BattleStruct.h"
#include "entities/BodyMaskBase.h"
#include "entities/BuffCtrlBase.h"
#include "entities/EBattleAction.h"
#include "entities/EntityAction.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityManager.h"
#include "entities/EntityMonsterBase.h"
#include "entities/EntityType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "skills/BuffCtrl.h"
#include "skills/buffs/BuffAloneBase.h"
#include "weapons/BulletBase.h"

namespace {

class EventBuffEffectsInGameTest : public InGameFixture {
 protected:
  // The hero's bullets of that id in flight.
  static std::vector<BulletBase*> Bullets(int32_t bulletId) {
    std::vector<BulletBase*> out;
    for (BulletBase* b : engine::FindObjectsOfType<BulletBase>())
      if (b->BulletID == bulletId && b->GetEntity() == Hero() && b->gameObject()->activeInHierarchy()) out.push_back(b);
    return out;
  }
};

// Whether the entity holds the buff, keyed or stacked.
bool Has(EntityBase* e, int32_t buff) {
  const auto* buffs = dynamic_cast<const BuffCtrl*>(e->BuffCtrl());
  if (buffs == nullptr) return false;
  if (buffs->CheckBuffByID(buff)) return true;
  for (const auto& b : buffs->OverBuffs())
    if (b != nullptr && b->BuffID() == buff) return true;
  return false;
}

TEST_F(EventBuffEffectsInGameTest, CriticalHitsAttacksAndRemovalLayTheirBuffs) {
  EntityHero* hero = Hero();
  EntityMonsterBase* monster = Monster();
  // A monster that outlives the buffs laid on it.
  monster->m_EntityData->ExcuteAttributes("HPMax", 1000000);
  monster->m_EntityData->Reborn();
  // A critical hit of the hero: 2094 on the striker (1123), 2095 on the
  // struck (1127), 2096 on the owner (1124).
  for (int32_t skill : {1101123, 1101127, 1101124}) hero->AddSkill(skill);
  hero->OnCritWithEntity.Invoke(hero, monster);
  hero->OnCrit.Invoke(100);
  EXPECT_TRUE(Has(hero, 2094));
  EXPECT_TRUE(Has(monster, 2095));
  EXPECT_TRUE(Has(hero, 2096));
  EXPECT_FALSE(Has(monster, 2094));
  for (int32_t skill : {1101123, 1101127, 1101124}) hero->RemoveSkill(skill);

  // By chance (100 %) at an attack, at most once per 10 s of engine time.
  // The cool-down clock starts at 0: the first trigger waits for 10 s of
  // engine time since the start.
  while (engine::Time::time() <= 10.0f) Step();
  hero->AddSkill(1101145);
  hero->Event_OnAttack.Invoke();
  EXPECT_TRUE(Has(hero, 2055));
  const BattleStruct::BuffStruct record{engine::Ref<EntityBase>(), 2055, std::nullopt};
  hero->ExcuteCommend(EBattleAction::EBattle_Action_Remove_Buff, &record);
  ASSERT_FALSE(Has(hero, 2055));
  Step(60);
  hero->Event_OnAttack.Invoke();
  EXPECT_FALSE(Has(hero, 2055));  // cooling down
  hero->RemoveSkill(1101145);

  // A warpath: 2106 on the owner.
  hero->AddSkill(1101128);
  hero->m_EntityAction->OnWarpath.Invoke();
  EXPECT_TRUE(Has(hero, 2106));
  hero->RemoveSkill(1101128);

  // Taken away: the hurting area bullet 1005 at the hero's feet, radius 2.
  hero->AddSkill(1101122);
  EXPECT_TRUE(Bullets(1005).empty());
  hero->RemoveSkill(1101122);
  const std::vector<BulletBase*> area = Bullets(1005);
  ASSERT_EQ(area.size(), 1u);
  const engine::Vector3 at = area[0]->transform()->position(), feet = hero->position();
  EXPECT_NEAR(at.x, feet.x, 0.5f);
  EXPECT_NEAR(at.z, feet.z, 0.5f);

  // Taken away: buff 1012 on every monster but bosses and character 3009.
  hero->AddSkill(1101121);
  EXPECT_FALSE(Has(monster, 1012));
  hero->RemoveSkill(1101121);
  EXPECT_TRUE(Has(monster, 1012));
  EXPECT_FALSE(Has(hero, 1012));
}

TEST_F(EventBuffEffectsInGameTest, RoomEffectsBuffAtTheNextRoom) {
  EntityHero* hero = Hero();
  hero->AddSkill(1101120);  // 1008 on the owner
  hero->AddSkill(1101146);  // 3030 on the hero and its pets
  hero->AddSkill(1101129);  // installed without installer arguments: nothing
  int rooms = 0;
  ReleaseModeManager* mode = GameLogic::Release()->ModeIfAny();
  ASSERT_NE(mode, nullptr);
  const int32_t token = mode->SubscribeGotoNextRoom([&rooms](const RoomGenerateBase::Room&) { ++rooms; });
  EXPECT_FALSE(Has(hero, 1008));
  EXPECT_FALSE(Has(hero, 3030));
  for (int frame = 0; frame < 6000 && rooms == 0; ++frame) Step();
  mode->UnsubscribeGotoNextRoom(token);
  ASSERT_EQ(rooms, 1);
  EXPECT_TRUE(Has(hero, 1008));
  EXPECT_TRUE(Has(hero, 3030));
  EXPECT_FALSE(Has(hero, 2110));
}

}  // namespace
