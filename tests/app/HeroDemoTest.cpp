// The hero demo scene in this process: the stick keys and a mouse drag walk
// the hero, it turns to the dummy on its own, and numbers rise over the
// dummy from the run's pool.
#include <gtest/gtest.h>

#include "app/GameInstall.h"
#include "app/HeroDemo.h"
#include "entities/EntityHero.h"
#include "entity_view/HeroAttackControl.h"
#include "entity_view/HpChangerFlow.h"
#include "entity_view/HpChangerManager.h"
#include "framework/driver/Updater.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/res/Resources.h"
#include "platform/widgets/TextMetrics.h"
#include "ui/ScrollCircle.h"

namespace {

class HeroDemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    engine::Engine::Instance().Reset();
    Zek::Util::Updater::GetUpdater();
    engine::Resources::SetContentRoot(ROOMFALL_CONTENT_DIR);
    // Installed as the game installs itself before it builds the demo.
    app::GameInstall::Install(app::GameInstall::Scope::WholeGame);
    app::BuildHeroDemo();
    hero = engine::GameObject::Find("Hero")->GetComponent<EntityHero>();
  }
  void TearDown() override {
    HpChangerFlow::ResetPool();
    ScrollCircle::ClearEvents();
    engine::Engine::Instance().Reset();
    engine::TextMetrics::UnloadFont();  // the demo loaded it
  }
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Instance().Step();
  }
  EntityHero* hero = nullptr;
};

TEST_F(HeroDemoTest, KeysAndADragWalkTheHeroWhileNumbersRiseOverTheDummy) {
  ASSERT_NE(hero, nullptr);
  Steps(30);
  EXPECT_EQ(hero->position(), app::HeroDemoLayout::kHero);  // no stick, no walk
  // Turned to the dummy and attacking it.
  EXPECT_TRUE(dynamic_cast<HeroAttackControl*>(hero->m_AttackCtrl.get())->GetAttacking());
  HpChangerManager* pool = HpChangerFlow::Pool()();
  ASSERT_NE(pool, nullptr);
  EXPECT_FALSE(pool->mUseList.find(HpChangerManager::kBattleKey)->second.empty());

  engine::Input::InjectKey(engine::KeyCode::D, true);
  Steps(30);
  engine::Input::InjectKey(engine::KeyCode::D, false);
  Steps(2);
  const engine::Vector3 walked = hero->position();
  EXPECT_GT(walked.x, app::HeroDemoLayout::kHero.x + 1);
  EXPECT_NEAR(walked.z, app::HeroDemoLayout::kHero.z, 1e-3f);
  Steps(10);
  EXPECT_EQ(hero->position(), walked);  // released: it stands

  engine::Input::InjectMouseButton(0, true, {600, 300});
  Steps(1);
  engine::Input::InjectMouseMove({600, 400});
  Steps(30);
  engine::Input::InjectMouseButton(0, false, {600, 400});
  Steps(2);
  EXPECT_GT(hero->position().z, walked.z + 1);  // dragged up the screen
}

}  // namespace
