// Scene-object pools of sounds and list rows, and the countdown components of
// effect templates, on the fixed 1/60 s clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AssetsFixture.h"
#include "FrameworkFixture.h"
#include "LogCapture.h"
#include "framework/driver/Updater.h"
#include "framework/pools/AutoTimers.h"
#include "framework/pools/EffectManager.h"
#include "framework/pools/HoldPoolManager.h"
#include "framework/pools/LocalSceneObjectPool.h"
#include "framework/pools/MutiCachePool.h"
#include "framework/standin/GameNode.h"
#include "platform/physics/SphereCollider.h"
#include "platform/res/ComponentTypes.h"
#include "platform/res/ObjectTemplate.h"

using engine::GameObject;
using engine::Ref;

namespace {

struct PoolRow : engine::Component {};
// Runs during static initialisation, before the tests start, so that RowTemplate can find the type
// by name. The comma expression supplies a value to initialise the constant with.
const bool kRowRegistered = (engine::ComponentTypes::Register<PoolRow>("PoolRow"), true);

// A template "Row" carrying a PoolRow.
engine::AssetRef<engine::ObjectTemplate> RowTemplate() {
  engine::TemplateNode root;
  root.name = "Row";
  root.components.push_back({engine::ComponentTypes::Find("PoolRow"), true, {}});
  return engine::AssetRef<engine::ObjectTemplate>(std::make_shared<engine::ObjectTemplate>("Row", root));
}

// Supplies one sound template on disk and a parent node for the sounds. The template's own name
// differs from its path, so the tests can tell which of the two a made object carries.
class HoldPoolTest : public AssetsTest {
 protected:
  void SetUp() override {
    AssetsTest::SetUp();
    TempFolder::WriteFile(tmp_ / "content/Game/Sound/Hit.json", R"({"name": "Template"})");
    Zek::link::GameNode::SoundNode = GameObject::Create("SoundNode");
  }
  void TearDown() override {
    // The pool lets go of its queued objects before the base fixture tears down, and the static
    // node is cleared so that it does not carry over into the next test.
    pool_.Release();
    Zek::link::GameNode::SoundNode = nullptr;
    AssetsTest::TearDown();
  }
  HoldPoolManager pool_;
};

// A screen object with a pool beneath it and one cache named "rows", ready for use.
class LocalPoolTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    screen_ = GameObject::Create("Screen").Get();
    pool_ = LocalSceneObjectPool::Create(screen_);
    pool_->CreateCache("rows", RowTemplate());
  }
  // Plain pointers that do not turn null when their object is destroyed. Once a test destroys the
  // screen, neither may be used again.
  GameObject* screen_ = nullptr;
  LocalSceneObjectPool* pool_ = nullptr;
};

class AutoTimerTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    Zek::Util::Updater::GetUpdater();  // publishes the frame delta the timers count by
  }
};

}  // namespace

TEST_F(HoldPoolTest, MakesFromTheTemplateAndReusesFirstCachedFirst) {
  Ref<GameObject> a = pool_.Get("Game/Sound/Hit");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->name(), "Game/Sound/Hit");
  EXPECT_EQ(a->transform()->parent(), Zek::link::GameNode::SoundNode->transform());
  Ref<GameObject> b = pool_.Get("Game/Sound/Hit");
  ASSERT_NE(b, nullptr);
  // The first sound is still handed out, so the second request has to make another object.
  EXPECT_NE(a, b);

  pool_.Cache(a.Get());
  pool_.Cache(b.Get());
  EXPECT_FALSE(a->activeSelf());
  // The queue runs first in, first out: a was cached before b and returns before it.
  EXPECT_EQ(pool_.Get("Game/Sound/Hit"), a);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(pool_.Get("Game/Sound/Hit"), b);

  // A sound cached under another parent goes there.
  GameObject* other = GameObject::Create("Other").Get();
  pool_.Cache(a.Get(), other->transform());
  EXPECT_EQ(a->transform()->parent(), other->transform());
  EXPECT_EQ(pool_.Get("Game/Sound/Hit"), a);

  // Nothing for a template that does not load, and nothing queued for null.
  EXPECT_EQ(pool_.Get("Game/Sound/Missing"), nullptr);
  pool_.Cache(nullptr);
  // Both sounds are handed out again at this point, so a single entry here could come only from
  // the null.
  EXPECT_TRUE(pool_.mEffectList["Game/Sound/Hit"].empty());
}

TEST_F(HoldPoolTest, ASoundCachedTwiceIsHandedOutOnce) {
  Ref<GameObject> a = pool_.Get("Game/Sound/Hit");
  pool_.Cache(a.Get());
  pool_.Cache(a.Get());
  EXPECT_EQ(pool_.Get("Game/Sound/Hit"), a);
  // The second caching of a left no second entry, so this request finds the queue empty and makes
  // a new sound. Otherwise two users would share one object.
  Ref<GameObject> next = pool_.Get("Game/Sound/Hit");
  EXPECT_NE(next, a);
  EXPECT_NE(next, nullptr);
}

TEST_F(HoldPoolTest, DestroyedSoundsAreReplacedAndReleaseDestroysTheQueued) {
  Ref<GameObject> a = pool_.Get("Game/Sound/Hit");
  Ref<GameObject> b = pool_.Get("Game/Sound/Hit");
  pool_.Cache(a.Get());
  pool_.Cache(b.Get());
  // Destroyed while it waits at the head of the queue, ahead of b.
  engine::DestroyImmediate(a.Get());
  Ref<GameObject> got = pool_.Get("Game/Sound/Hit");
  ASSERT_NE(got, nullptr);
  EXPECT_NE(got, b);  // the dead one was dropped and a new one made
  // The new sound did not come from the queue, so b is still waiting there.
  EXPECT_EQ(pool_.mEffectList["Game/Sound/Hit"].size(), 1u);

  pool_.Release();
  EXPECT_TRUE(pool_.mEffectList.empty());
  // The step gives destruction that waits for the end of the frame time to happen before b is
  // checked.
  engine::Engine::Instance().Step();
  EXPECT_EQ(b, nullptr);
  EXPECT_NE(got, nullptr);  // handed out, so not the pool's to destroy
}

TEST_F(LocalPoolTest, CreateHidesFreeItemsUnderItsOwnObject) {
  EXPECT_EQ(pool_->gameObject()->name(), "LocalPool");
  EXPECT_EQ(pool_->transform()->parent(), screen_->transform());
  // The pool's own object is inactive, which hides whatever is parented under it.
  EXPECT_FALSE(pool_->gameObject()->activeSelf());
  Ref<GameObject> item = pool_->DeQueue("rows", "first");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->name(), "first");
  EXPECT_TRUE(item->activeSelf());
  EXPECT_EQ(item->transform()->parent(), nullptr);  // the caller places it
  pool_->EnQueue("rows", item.Get());
  EXPECT_FALSE(item->activeSelf());
  EXPECT_EQ(item->transform()->parent(), pool_->transform());
  // collection lists the items that are handed out. Returning the one item empties it.
  EXPECT_TRUE(pool_->m_Cache["rows"].collection.empty());
}

TEST_F(LocalPoolTest, CollectQueuesTheLastHandedOutFirst) {
  Ref<GameObject> a = pool_->DeQueue("rows", "A");
  Ref<GameObject> b = pool_->DeQueue("rows", "B");
  Ref<GameObject> c = pool_->DeQueue("rows", "C");
  // Collect walks the handed-out items from the last to the first, so the free queue becomes C, B,
  // A. That queue is served from its front, and C comes out first.
  pool_->Collect("rows");
  EXPECT_TRUE(pool_->m_Cache["rows"].collection.empty());
  EXPECT_EQ(pool_->DeQueue("rows"), c);
  EXPECT_EQ(pool_->DeQueue("rows"), b);
  EXPECT_EQ(pool_->DeQueue("rows"), a);
  // Handing the items out again has listed all three again.
  EXPECT_EQ(pool_->m_Cache["rows"].collection.size(), 3u);
}

TEST_F(LocalPoolTest, AnItemEnqueuedTwiceIsHandedOutOnce) {
  Ref<GameObject> a = pool_->DeQueue("rows");
  pool_->EnQueue("rows", a.Get());
  pool_->EnQueue("rows", a.Get());
  Ref<GameObject> first = pool_->DeQueue("rows");
  // The repeated return was ignored, so the queue held a once and this call has to make a new row.
  Ref<GameObject> second = pool_->DeQueue("rows");
  EXPECT_EQ(first, a);
  EXPECT_NE(second, a);
}

TEST_F(LocalPoolTest, UnknownNamesAndClearing) {
  LogCapture log;
  Ref<GameObject> stray = GameObject::Create("stray");
  // Returning to an unknown cache logs a message and leaves the object as it was, still active.
  pool_->EnQueue("none", stray.Get());
  EXPECT_TRUE(log.Contains("enqueue none dont have"));
  EXPECT_TRUE(stray->activeSelf());
  // Collecting or clearing an unknown name has no effect. The calls stand here to show that they
  // do not fail.
  pool_->Collect("none");
  pool_->ClearCache("none");

  // ClearCache destroys handed-out and free items at once; the cache stays.
  Ref<GameObject> out = pool_->DeQueue("rows");
  Ref<GameObject> free1 = pool_->DeQueue("rows");
  pool_->EnQueue("rows", free1.Get());
  pool_->ClearCache("rows");
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(free1, nullptr);
  // Uses count because the index operator would add a missing entry and hide its loss.
  ASSERT_EQ(pool_->m_Cache.count("rows"), 1u);
  Ref<GameObject> fresh = pool_->DeQueue("rows");
  EXPECT_NE(fresh, nullptr);

  pool_->ClearAllCache();
  EXPECT_EQ(fresh, nullptr);
  EXPECT_TRUE(pool_->m_Cache.empty());
  // ClearAllCache removes the caches along with their items, so no template is left to make a row
  // from, unlike after ClearCache.
  EXPECT_EQ(pool_->DeQueue("rows"), nullptr);
}

TEST_F(LocalPoolTest, ScrollingListParksRowsActiveAndHoldsTheFirstOnes) {
  MutiCachePool<PoolRow> list;
  list.Init(screen_, RowTemplate());
  std::vector<PoolRow*> rows;
  for (int i = 0; i < 5; ++i) rows.push_back(list.get());
  for (PoolRow* r : rows) ASSERT_NE(r, nullptr);
  // tempitem follows the row handed out last.
  EXPECT_EQ(list.tempitem.Get(), rows[4]);

  // Clearing moves the rows far outside the view instead of switching them off. The exact spot is
  // left open, so the loop below checks a box: x from -10000 to -5000 and y from -50000 to 50000.
  list.clear();
  EXPECT_TRUE(list.mUsed.empty());
  ASSERT_EQ(list.mCached.size(), 5u);
  for (PoolRow* r : rows) {
    const engine::Vector3 p = r->transform()->localPosition();
    EXPECT_TRUE(r->gameObject()->activeSelf());
    EXPECT_GE(p.x, -10000);
    EXPECT_LE(p.x, -5000);
    EXPECT_GE(p.y, -50000);
    EXPECT_LE(p.y, 50000);
    EXPECT_EQ(p.z, 0);
  }
  // After clear has parked the rows, hold keeps the first two active and switches the rest off.
  list.hold(2);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rows[i]->gameObject()->activeSelf(), i < 2) << i;

  // Parked rows come back first, in order, before new ones are made.
  EXPECT_EQ(list.get(), rows[0]);
  EXPECT_EQ(list.get(), rows[1]);
  PoolRow* third = list.get();
  EXPECT_EQ(third, rows[2]);
  // hold had switched this row off, so get must switch it on again before handing it out.
  EXPECT_TRUE(third->gameObject()->activeSelf());
}

TEST_F(LocalPoolTest, ARowParkedByHandIsNotListedTwice) {
  MutiCachePool<PoolRow> list;
  list.Init(screen_, RowTemplate());
  PoolRow* a = list.get();
  PoolRow* b = list.get();
  list.cache(a);  // parked while still counted as used
  list.cache(a);
  // Parking a single row switches it off, whereas clear leaves the rows active.
  EXPECT_FALSE(a->gameObject()->activeSelf());
  // a is in both lists at this moment. clear must add b but not a again, which leaves two parked
  // rows.
  list.clear();
  ASSERT_EQ(list.mCached.size(), 2u);
  PoolRow* first = list.get();
  PoolRow* second = list.get();
  // Both parked rows are out by now, so the third has to be new. A double entry would have
  // returned a once more.
  PoolRow* third = list.get();
  EXPECT_EQ(first, a);
  EXPECT_EQ(second, b);
  EXPECT_NE(third, a);
  EXPECT_NE(third, b);
}

TEST_F(LocalPoolTest, ScrollingListOutlivingItsScreenMakesNothing) {
  MutiCachePool<PoolRow> list;
  list.Init(screen_, RowTemplate());
  engine::DestroyImmediate(screen_);
  // The list itself outlives the screen, so get has to notice that the screen is gone and return
  // null.
  EXPECT_EQ(list.get(), nullptr);
  EXPECT_EQ(list.tempitem, nullptr);
}

TEST_F(AutoTimerTest, CountdownsRunOnGameTimeAndStandStillWhilePaused) {
  // Each row: what is timed, its delay, and the frames after which it acted.
  struct Case {
    const char* what;
    float seconds;
    int frames;  // 1/60 s each
  } cases[] = {{"destroy", 0.5f, 30}, {"despawn", 0.25f, 15}, {"disable", 1.0f, 60}};
  for (const Case& c : cases) {
    // The despawn timer is never handed this manager, yet must reach it. A new one for each row
    // keeps the queue count of 1 tied to that row.
    EffectManager effects;
    Ref<GameObject> o = GameObject::Create("Game/Fx/1");
    // Kept inactive while components and times are set, so that the countdown starts with its
    // final time when the object is switched on.
    o->SetActive(false);
    auto* sphere = o->AddComponent<engine::SphereCollider>();
    // Starts disabled so that the check after activation can show AutoDisable switching it on
    // before it counts down.
    sphere->SetEnabled(false);
    std::string name = c.what;
    if (name == "destroy") o->AddComponent<AutoDestroy>()->SetDestroyTime(c.seconds);
    if (name == "despawn") o->AddComponent<AutoDespawn>()->SetDespawnTime(c.seconds);
    if (name == "disable") o->AddComponent<AutoDisable>()->DisableTime = c.seconds;
    o->SetActive(true);
    if (name == "disable") {
      EXPECT_TRUE(sphere->enabled());
    }
    // Captures by reference, so each call looks at the present state. In the destroy case the
    // object may already be gone, and the reference is then only compared with null.
    auto acted = [&] {
      if (name == "destroy") return o == nullptr;
      if (name == "despawn") return !o->activeSelf() && effects.mEffectList["Game/Fx/1"].size() == 1;
      return !sphere->enabled();
    };
    // With 30 frames this stops at 27, then 120 paused frames pass uncounted, and 5 more make 32.
    // The margin on both sides allows for rounding of the summed frame times.
    Steps(c.frames - 3);
    EXPECT_FALSE(acted()) << c.what;
    Zek::link::GameLogic::SetPause(true);
    Steps(120);
    EXPECT_FALSE(acted()) << c.what << " while paused";
    Zek::link::GameLogic::SetPause(false);
    Steps(5);
    EXPECT_TRUE(acted()) << c.what;
    if (o) engine::DestroyImmediate(o.Get());
  }
}

TEST_F(AutoTimerTest, DespawnTimeSetByHandWaitsForTheNextEnable) {
  EffectManager effects;
  Ref<GameObject> o = GameObject::Create("Game/Fx/1");
  o->SetActive(false);
  auto* d = o->AddComponent<AutoDespawn>();
  d->SetDespawnTime(0.1f);
  // Setting the time on an inactive object stores it without starting the countdown.
  EXPECT_FALSE(d->bStart);
  EXPECT_EQ(d->pDespawnTime, 0.1f);
  o->SetActive(true);
  // 0.1 s is 6 frames: after 3 the object is still active, and after 8 it has gone back to the
  // manager.
  Steps(3);
  EXPECT_TRUE(o->activeSelf());
  Steps(5);
  EXPECT_FALSE(o->activeSelf());
  EXPECT_EQ(effects.mEffectList["Game/Fx/1"].size(), 1u);
}

TEST_F(AutoTimerTest, AutoDisableWithoutItsColliderOrAfterItWentAway) {
  Ref<GameObject> bare = GameObject::Create("bare");
  // Added to an active object without any collider, which the component has to put up with.
  bare->AddComponent<AutoDisable>();
  Ref<GameObject> o = GameObject::Create("hit");
  o->SetActive(false);
  auto* sphere = o->AddComponent<engine::SphereCollider>();
  o->AddComponent<AutoDisable>()->DisableTime = 0.1f;
  o->SetActive(true);
  engine::DestroyImmediate(sphere);
  // The delay of 0.1 s ends after about 6 frames, so 20 steps run well past the moment of
  // switching.
  Steps(20);  // the kept collider is gone: nothing to switch, nothing touched
  EXPECT_NE(o, nullptr);
  EXPECT_NE(bare, nullptr);
}

TEST_F(AutoTimerTest, LowEffectQualitySwitchesTheListedObjectsOff) {
  for (int level : {0, 1, 2}) {
    Zek::link::GameLogic::SetEffectQualityLevel(level);
    Ref<GameObject> fx = GameObject::Create("fx");
    Ref<GameObject> glow = GameObject::Create("glow", fx->transform());
    Ref<GameObject> gone = GameObject::Create("gone", fx->transform());
    auto* opt = fx->AddComponent<AutoEffectOpt>();
    // The list mixes a live object, a null entry and one destroyed just below. The last two must
    // be skipped without stopping the work on the first.
    opt->disableList = {glow, nullptr, gone};
    engine::DestroyImmediate(gone.Get());
    Steps(1);
    // Levels 0 and 1 switch the object off, level 2 leaves it on.
    EXPECT_EQ(glow->activeSelf(), level > 1) << level;
    engine::DestroyImmediate(fx.Get());
  }
}
