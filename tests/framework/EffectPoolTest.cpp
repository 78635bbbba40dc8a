// The effect pool: queueing rules and idle trimming on a fixed clock.
#include <gtest/gtest.h>

#include "framework/pools/EffectManager.h"
#include "framework/pools/NodePool.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace {

class EffectPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    engine::Engine::Instance().Reset();
    pool_ = std::make_unique<EffectManager>();
    pool_->clock = [this] { return now_; };
  }
  void TearDown() override {
    pool_.reset();
    NodePool::Clear();
    engine::Engine::Instance().Reset();
    engine::Log::SetConsole(true);
  }
  engine::GameObject* Effect(const std::string& key) { return engine::GameObject::Create(key).Get(); }
  std::size_t Queued(const std::string& key) { return pool_->mEffectList[key].size(); }

  float now_ = 0;
  std::unique_ptr<EffectManager> pool_;
};

}  // namespace

TEST_F(EffectPoolTest, IdleKeysShrinkOnTheTrimPass) {
  // Each row: seconds idle at the pass, and what stays of 8 (or 25) queued.
  struct Case {
    float idle;
    std::size_t keepDefault;
    std::size_t keepFood;
  } cases[] = {
      {10, 8, 25},  // under 15 s: untouched
      {16, 5, 20},  // the key's keep count
      {29, 5, 20},  // before 30 s nothing more goes
      {44, 3, 18},  // 30 s + 2 x 7: two fewer
      {65, 0, 15},  // 35 s past 30: five fewer, the default key is empty
  };
  for (const Case& c : cases) {
    pool_->mEffectList.clear();
    now_ = 1000;
    for (int i = 0; i < 8; ++i) pool_->Cache(Effect("Game/Fx/1"));
    for (int i = 0; i < 25; ++i) pool_->Cache(Effect("Game/Food/3001"));
    pool_->SetLastUseTime("Game/Fx/1");
    pool_->SetLastUseTime("Game/Food/3001");
    pool_->checkTime = 0;
    now_ = 1000 + c.idle;
    pool_->OnUpdate();
    EXPECT_EQ(Queued("Game/Fx/1"), c.keepDefault) << c.idle;
    EXPECT_EQ(Queued("Game/Food/3001"), c.keepFood) << c.idle;
  }
}

TEST_F(EffectPoolTest, PassesAreGatedByThreeAndATenthSeconds) {
  for (int i = 0; i < 8; ++i) pool_->Cache(Effect("Game/Fx/1"));
  pool_->SetLastUseTime("Game/Fx/1");
  now_ = 3.0f;
  pool_->OnUpdate();  // within 3.1 s of the start: skipped
  EXPECT_EQ(pool_->checkTime, 0);
  now_ = 16;
  pool_->OnUpdate();
  EXPECT_EQ(Queued("Game/Fx/1"), 5u);
  EXPECT_EQ(pool_->checkTime, 16);
  now_ = 44;
  pool_->OnUpdate();
  EXPECT_EQ(Queued("Game/Fx/1"), 3u);
  // Trimmed objects are destroyed at the end of the frame.
  engine::Engine::Instance().Step();
  for (auto& obj : pool_->mEffectList["Game/Fx/1"]) EXPECT_NE(obj, nullptr);
}

TEST_F(EffectPoolTest, QueueingRules) {
  engine::GameObject* a = Effect("Game/Fx/2");
  pool_->Cache(a);
  pool_->Cache(a);
  EXPECT_EQ(Queued("Game/Fx/2"), 1u);
  EXPECT_FALSE(a->activeSelf());

  for (int i = 1; i < 99; ++i) pool_->Cache(Effect("Game/Fx/2"));
  EXPECT_EQ(Queued("Game/Fx/2"), 99u);
  engine::Ref<engine::GameObject> hundredth = Effect("Game/Fx/2");
  pool_->Cache(hundredth.Get());
  EXPECT_EQ(Queued("Game/Fx/2"), 99u);
  engine::Engine::Instance().Step();
  EXPECT_EQ(hundredth, nullptr);

  // Taken first in, first out; placed far away and active.
  now_ = 7;
  engine::Ref<engine::GameObject> got = pool_->Get("Game/Fx/2");
  ASSERT_EQ(got.Get(), a);
  EXPECT_TRUE(got->activeSelf());
  EXPECT_EQ(got->transform()->position().x, 10000);
  EXPECT_EQ(pool_->GetLastUseTime("Game/Fx/2"), 7);
  EXPECT_EQ(pool_->GetLastUseTime("never used"), 0);

  // Objects destroyed while queued are skipped.
  engine::Ref<engine::GameObject> next = pool_->mEffectList["Game/Fx/2"].front();
  engine::DestroyImmediate(next.Get());
  engine::Ref<engine::GameObject> after = pool_->Get("Game/Fx/2");
  EXPECT_NE(after, nullptr);
  EXPECT_EQ(Queued("Game/Fx/2"), 96u);  // 99, less a, the dropped one and this one

  // A key with no template and no queue gives nothing, every time.
  EXPECT_EQ(pool_->Get("Game/None"), nullptr);
  EXPECT_EQ(pool_->Get("Game/None"), nullptr);
}

TEST(NodePoolTest, ReleaseWithoutPoolAndDeletePool) {
  engine::Log::SetConsole(false);
  engine::Engine::Instance().Reset();
  engine::Ref<engine::GameObject> obj = engine::GameObject::Create("x");
  EXPECT_FALSE(NodePool::Release("none", obj.Get()));
  NodePool::CreatePool("custom", obj.Get());
  ASSERT_TRUE(NodePool::HasPool("custom"));
  engine::Ref<engine::GameObject> free1 = engine::GameObject::Create("f");
  EXPECT_TRUE(NodePool::Release("custom", free1.Get()));
  EXPECT_TRUE(NodePool::Release("custom", free1.Get()));  // a second release is ignored
  EXPECT_EQ(NodePool::Find("custom")->FreeCount(), 1u);
  EXPECT_FALSE(free1->activeSelf());
  EXPECT_EQ(NodePool::Get("custom"), free1);
  EXPECT_TRUE(free1->activeSelf());
  NodePool::Release("custom", free1.Get());
  NodePool::DeletePool("custom");
  EXPECT_FALSE(NodePool::HasPool("custom"));
  engine::Engine::Instance().Step();
  EXPECT_EQ(free1, nullptr);
  engine::Engine::Instance().Reset();
  engine::Log::SetConsole(true);
}
