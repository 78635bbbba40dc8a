// The auto-pilot's kiting style in a real boss room: the pilot takes the
// stick whenever the boss comes near and walks the hero away, so the hero
// fights from afar and the boss's attack for a far hero comes, which the
// close style's hero, standing at the boss's feet, never draws.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "InGameFixture.h"
#include "ai/AIBase.h"
#include "app/AutoPilotRun.h"
#include "entities/EntityHero.h"
#include "entities/EntityMonsterBase.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/util/ContentUseLog.h"
#include "platform/core/Transform.h"

namespace {

class AutoPilotKitingInGameTest : public InGameFixture {
 protected:
  void SetUp() override {
    ASSERT_EQ(app::AutoPilotRun::StyleFor(kSeed), app::AutoPilotRun::Style::Kite);
    ASSERT_NO_FATAL_FAILURE(StartGame(
        {"--seed", std::to_string(kSeed), "--acted-ids", (data.parent_path() / "kiting-acted.txt").string()}));
    ASSERT_TRUE(StepUntil([] { return Hero() != nullptr; }));
  }

  void TearDown() override {
    PlayerPrefsEncrypt::SetString("TestTMXID", "");
    InGameFixture::TearDown();
  }

  static constexpr uint64_t kSeed = 3;

  // The line of the run's record of used ids for `kind id`, or empty.
  static std::string Line(const std::string& kindAndId) {
    const std::string text = Zek::Util::ContentUseLog::Text();
    const size_t at = text.find(kindAndId + " ");
    if (at == std::string::npos) return {};
    return text.substr(at, text.find('\n', at) - at);
  }
};

// The warden 5002 fires weapon 1220 only while the hero stands 5 or more
// away from it.
TEST_F(AutoPilotKitingInGameTest, TheKitingHeroKeepsAwayFromTheWardenAndDrawsItsFarShot) {
  // The rooms after the first are served the warden's layout.
  PlayerPrefsEncrypt::SetString("TestTMXID", "Lv_01_B01");
  auto warden = [] {
    for (EntityMonsterBase* m : Monsters())
      if (m->GetAI() != nullptr && m->GetAI()->GetClassName() == "AI5002") return m;
    return static_cast<EntityMonsterBase*>(nullptr);
  };
  ASSERT_TRUE(StepUntil([&] { return warden() != nullptr; }, 12000));
  float farthest = 0;
  bool cameNear = false, walkedBack = false;
  float lastDistance = 0;
  for (int frame = 0; frame < 7200 && warden() != nullptr; ++frame) {
    Step();
    EntityHero* hero = Hero();
    EntityMonsterBase* boss = warden();
    if (hero == nullptr || boss == nullptr) break;
    const engine::Vector3 d = boss->transform()->position() - hero->transform()->position();
    const float distance = std::sqrt(d.x * d.x + d.z * d.z);
    if (distance < app::AutoPilotRun::kKiteNear) cameNear = true;
    // The pilot holds the stick: the hero's own auto-pilot is off and the
    // hero gains ground on the boss.
    if (hero->m_AIBase == nullptr && cameNear && distance > lastDistance + 0.01f) walkedBack = true;
    if (distance > farthest) farthest = distance;
    lastDistance = distance;
    if (Line("weapon 1220") == "weapon 1220 loaded acted") break;
  }
  EXPECT_TRUE(walkedBack) << "the pilot walked the hero back from the near boss";
  EXPECT_GE(farthest, 5.0f);
  EXPECT_EQ(Line("weapon 1220"), "weapon 1220 loaded acted");
}

}  // namespace
