// Boss 5023's egg field on the real engine: the eggs it lays one after
// another, the hit the hero takes for every egg still standing when they
// hatch (sent also when none is left), and the eggs killed before then
// leaving the field and costing nothing.
#include <cmath>

#include "AttacksFixture.h"
#include "ai/AIProperties.h"
#include "attacks/bullets/Bullet5378.h"
#include "entities/EntityMonsterBase.h"

namespace attackstest {
namespace {

using AIProperties::Comps::AIProperty5023;
using GameAI::AIBullets::Bullet5378;

class EggFieldTest : public AttacksTest {
 protected:
  void Fresh() {
    TearDown();
    SetUp();
    log = ShotLog();
  }
};

TEST_F(EggFieldTest, TheHeroPaysForEveryEggStillStanding) {
  struct Case {
    int32_t laid;
    int32_t killedFirst;
    float perEgg;
    int64_t hit;
  };
  const Case cases[] = {{7, 0, 30, 210}, {3, 0, 2.5f, 7}, {10, 4, 30, 180}, {2, 2, 30, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.laid) + " laid, " + std::to_string(c.killedFirst) + " killed");
    Fresh();
    EntityBase* boss = Shooter();
    auto* p = boss->gameObject()->AddComponent<AIProperty5023>();
    p->eggCount = c.laid;
    p->perEggDeadDamage = c.perEgg;
    auto* field = dynamic_cast<Bullet5378*>(BulletPools::Bullet().CreateBullet(boss, 5378, {0, 0.5f, 0}, 0));
    ASSERT_NE(field, nullptr);
    // Laid 0.1 s apart.
    Run(static_cast<int>(std::ceil(c.laid * 0.1f * 60)) + 6);
    ASSERT_EQ(static_cast<int32_t>(field->eggs.size()), c.laid);
    // Eggs about to die by other means leave the field.
    for (int32_t k = 0; k < c.killedFirst; ++k) field->eggs.front().Get()->OnWillDead.Invoke();
    EXPECT_EQ(static_cast<int32_t>(field->eggs.size()), c.laid - c.killedFirst);
    const int64_t before = hero->m_EntityData->CurrentHP;
    Run(200);
    EXPECT_EQ(before - hero->m_EntityData->CurrentHP, c.hit);
    EXPECT_TRUE(field->eggs.empty());
  }
}

}  // namespace
}  // namespace attackstest
