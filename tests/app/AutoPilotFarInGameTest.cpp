// The auto-pilot's far style in a real boss room: the pilot takes the stick
// as soon as the boss comes within kFarNear, well before the kiting style
// would, and walks the hero off toward the room's far side, so the boss's
// attack for a hero that stands well off comes.
#include <gtest/gtest.h>

#include <algorithm>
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

class AutoPilotFarInGameTest : public InGameFixture {
 protected:
  void SetUp() override {
    ASSERT_EQ(app::AutoPilotRun::StyleFor(kSeed), app::AutoPilotRun::Style::Far);
    ASSERT_NO_FATAL_FAILURE(
        StartGame({"--seed", std::to_string(kSeed), "--acted-ids", (data.parent_path() / "far-acted.txt").string()}));
    ASSERT_TRUE(StepUntil([] { return Hero() != nullptr; }));
  }

  void TearDown() override {
    PlayerPrefsEncrypt::SetString("TestTMXID", "");
    InGameFixture::TearDown();
  }

  static constexpr uint64_t kSeed = 10;

  // The line of the run's record of used ids for `kind id`, or empty.
  static std::string Line(const std::string& kindAndId) {
    const std::string text = Zek::Util::ContentUseLog::Text();
    const size_t at = text.find(kindAndId + " ");
    if (at == std::string::npos) return {};
    return text.substr(at, text.find('\n', at) - at);
  }
};

// Boss 5007 fires weapon 5210 only at a hero 6 or more away from it; the
// close style's hero stands at its feet and the kiting one lets it come to
// within 5 before it walks off.
TEST_F(AutoPilotFarInGameTest, TheFarHeroKeepsWellOffTheBossAndDrawsItsLongShot) {
  // The rooms after the first are served the boss's layout.
  PlayerPrefsEncrypt::SetString("TestTMXID", "Lv_01_B02");
  auto boss = [] {
    for (EntityMonsterBase* m : Monsters())
      if (m->GetAI() != nullptr && m->GetAI()->GetClassName() == "AI5007") return m;
    return static_cast<EntityMonsterBase*>(nullptr);
  };
  ASSERT_TRUE(StepUntil([&] { return boss() != nullptr; }, 12000));
  bool walkedOffEarly = false;
  float nearest = 1e9f;
  for (int frame = 0; frame < 7200; ++frame) {
    Step();
    EntityHero* hero = Hero();
    EntityMonsterBase* b = boss();
    if (hero == nullptr || b == nullptr) break;
    const engine::Vector3 d = b->transform()->position() - hero->transform()->position();
    const float distance = std::sqrt(d.x * d.x + d.z * d.z);
    nearest = std::min(nearest, distance);
    // The pilot holds the stick (the hero's own auto-pilot is off) while the
    // boss is still farther off than the kiting style would let it come.
    if (hero->m_AIBase == nullptr && distance > app::AutoPilotRun::kKiteNear && distance < app::AutoPilotRun::kFarNear)
      walkedOffEarly = true;
    if (Line("weapon 5210") == "weapon 5210 loaded acted") break;
  }
  EXPECT_TRUE(walkedOffEarly) << "the pilot walked the hero off the boss before it came within kKiteNear";
  EXPECT_EQ(Line("weapon 5210"), "weapon 5210 loaded acted");
}

}  // namespace
