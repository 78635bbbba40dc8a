// Chapter 1's boss room in a running headless chapter: the boss's wave
// attack faces the hero before each of its splitting shots, so its five
// shots leave one at a time, at least 0.2 s apart, each toward the hero.
#include <cmath>
#include <string>
#include <typeinfo>
#include <vector>

#include "InGameFixture.h"
#include "ai/AIBase.h"
#include "attacks/weapons/Weapon5433_5514.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "framework/driver/Updater.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/util/Utils.h"
#include "platform/core/GameObject.h"
#include "tables/Weapon_weapon.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletManager.h"
#include "weapons/BulletPools.h"

namespace {

float Wrap(float a) {
  a = std::remainder(a, 360.0f);
  return a <= -180 ? a + 360 : a;
}

class BossWavesInGameTest : public InGameFixture {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    // Every room after the first is the chapter's boss room.
    PlayerPrefsEncrypt::SetString("TestTMXID", "Lv_01_B01");
  }
  void TearDown() override {
    PlayerPrefsEncrypt::SetString("TestTMXID", "");
    InGameFixture::TearDown();
  }
};

// One shot of the wave attack: when it left and how far off the hero it was.
struct WaveShot {
  float at = 0;
  float offHero = 0;
  int sameFrame = 0;
};

TEST_F(BossWavesInGameTest, TheWaveAttackAimsEachShotAtTheHero) {
  std::vector<WaveShot> shots;
  uint64_t last = 0;
  bool bossSeen = false;
  StepUntil(
      [&] {
        if (Hero() == nullptr) return false;
        EntityMonsterBase* boss = nullptr;
        for (EntityMonsterBase* m : Monsters())
          if (AIBase* ai = m->GetAI(); ai != nullptr && ai->GetClassName() == "AI5002") boss = m;
        bossSeen = bossSeen || boss != nullptr;
        const bool waving = boss != nullptr && boss->m_Weapon && typeid(*boss->m_Weapon) == typeid(Weapon5435);
        int thisFrame = 0;
        for (const auto& [serial, ref] : BulletPools::Bullet().m_UseList) {
          if (serial <= last) continue;
          last = serial;
          engine::GameObject* o = ref.Get();
          BulletBase* b = o != nullptr ? o->GetComponent<BulletBase>() : nullptr;
          if (b == nullptr || boss == nullptr || b->GetEntity() != boss || !waving) continue;
          if (b->m_Data == nullptr || b->m_Data->WeaponID != 1220) continue;
          const engine::Vector3 d = Hero()->position() - boss->position();
          WaveShot s;
          s.at = Zek::Util::Updater::AliveTime();
          s.offHero = Wrap(b->bulletAngle - Zek::Util::Utils::getAngle(d.x, d.z));
          s.sameFrame = ++thisFrame;
          shots.push_back(s);
        }
        return shots.size() >= 10;
      },
      20000);
  EXPECT_TRUE(bossSeen);
  ASSERT_GE(shots.size(), 10u);
  for (size_t i = 0; i < shots.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shots[i].sameFrame, 1);  // never two in one frame
    EXPECT_LE(std::fabs(shots[i].offHero), 10.0f);
    if (i > 0) {
      EXPECT_GE(shots[i].at - shots[i - 1].at, 0.2f - 1e-3f);
    }
  }
  EXPECT_EQ(Problems("Bullet1220"), 0);
}

}  // namespace
