/*
 * Checks who owns and hands out shared objects: element and container pools, plain and component
 * singletons, and numbered names. The pool tests take elements, release them and compare pointers
 * and counts to see what is reused. The singleton tests compare addresses, partly from several
 * threads at once. The container pools, the singletons and the name manager live in static state
 * that outlasts a test, so tests that change a flag or register a name undo it at their end.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "FrameworkFixture.h"
#include "LogCapture.h"
#include "framework/names/NameConst.h"
#include "framework/names/NameGenerator.h"
#include "framework/pools/ComponentSingletons.h"
#include "framework/pools/ContainerPools.h"
#include "framework/pools/ObjectPool.h"
#include "framework/pools/Singletons.h"
#include "platform/core/GameObject.h"

namespace {
struct Thing {
  int value = 0;
};
}  // namespace

TEST(ObjectPool, CountsAndLastReleasedFirst) {
  int gets = 0, releases = 0;
  // The get hook runs for new and reused elements alike: three new ones and one reuse make the
  // four gets counted below.
  Zek::ObjectPool<Thing> pool([&](Thing*) { gets++; }, [&](Thing*) { releases++; });
  Thing* a = pool.Get();
  Thing* b = pool.Get();
  Thing* c = pool.Get();
  EXPECT_EQ(pool.countAll(), 3);
  EXPECT_EQ(pool.countInactive(), 0);
  EXPECT_EQ(pool.countActive(), 3);
  pool.Release(a);
  pool.Release(c);
  EXPECT_EQ(pool.countInactive(), 2);
  EXPECT_EQ(pool.countActive(), 1);
  // Free elements form a stack. c was released after a, so it comes back first.
  EXPECT_EQ(pool.Get(), c);
  EXPECT_EQ(gets, 4);
  EXPECT_EQ(releases, 2);
  (void)b;
}

TEST(ObjectPool, ADoubleReleaseIsReportedAndRefused) {
  LogCapture log;
  Zek::ObjectPool<Thing> pool;
  Thing* a = pool.Get();
  Thing* b = pool.Get();
  pool.Release(a);
  pool.Release(a);  // on top of the stack
  pool.Release(b);
  pool.Release(a);  // deeper in the stack
  // One error for the repeat while a was on top and one for the repeat while b lay above it.
  // Looking at the top element alone would miss the second.
  EXPECT_EQ(log.Count(engine::LogKind::Error), 2);
  EXPECT_TRUE(log.Contains("Internal error. Trying to destroy object that is already released to pool."));
  EXPECT_EQ(pool.countInactive(), 2);
  Thing* x = pool.Get();
  Thing* y = pool.Get();
  EXPECT_NE(x, y);                // never the same element twice
  EXPECT_EQ(pool.countAll(), 2);  // both came from the stack

  // This pool gets its elements from a factory and holds plain values. The same log is still
  // capturing, so its refused release raises the error count from 2 to 3.
  Zek::SceneObjectPool<int> handles([] { return 7; });
  const int h = handles.Get();
  handles.Release(h);
  handles.Release(h);
  EXPECT_EQ(handles.countInactive(), 1);
  EXPECT_EQ(log.Count(engine::LogKind::Error), 3);
}

TEST(ContainerPools, ReleasedContainersComeBackEmpty) {
  std::vector<int>* l = Zek::ListPool<int>::Get();
  l->assign({1, 2, 3});
  // Release empties the container but keeps its memory, so the capacity must survive the round
  // trip. That saving is the point of pooling it.
  const size_t capacity = l->capacity();
  Zek::ListPool<int>::Release(l);
  std::vector<int>* again = Zek::ListPool<int>::Get();
  EXPECT_EQ(again, l);
  EXPECT_TRUE(again->empty());
  EXPECT_EQ(again->capacity(), capacity);
  Zek::ListPool<int>::Release(again);

  auto* s = Zek::HashSetPool<int>::Get();
  s->insert(4);
  Zek::HashSetPool<int>::Release(s);
  EXPECT_TRUE(Zek::HashSetPool<int>::Get()->empty());
  auto* m = Zek::DictionaryPool<int, std::string>::Get();
  (*m)[1] = "x";
  Zek::DictionaryPool<int, std::string>::Release(m);
  using Dict = Zek::DictionaryPool<int, std::string>;
  // The alias is needed because the preprocessor would split the macro's argument at the comma
  // between the template arguments.
  EXPECT_TRUE(Dict::Get()->empty());

  MultiKeyDictionary<int, int, std::string> multi;
  EXPECT_FALSE(multi.ContainsKey(1, 2));
  EXPECT_EQ(multi.Count(), 0u);  // asking added nothing
  // Unlike ContainsKey, the index operator creates the inner dictionary for a missing key, so the
  // count goes from 0 to 1.
  EXPECT_TRUE(multi[1].empty());
  EXPECT_EQ(multi.Count(), 1u);
  multi[1][2] = "v";
  EXPECT_TRUE(multi.ContainsKey(1, 2));
}

namespace {
struct Counted {
  // Atomic, because constructors could run on several threads if the singleton failed to hold them
  // back.
  static inline std::atomic<int> made{0};
  Counted() { made++; }
};
struct Hooked : Zek::Singleton<Hooked> {
  int hooks = 0;
  void OnInstanceCreate() override { hooks++; }
};
}  // namespace

TEST(Singletons, PlainInstances) {
  std::vector<std::thread> threads;
  std::set<Counted*> seen;
  std::mutex m;
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&] {
      // Called outside the lock so that the first accesses can really overlap. The mutex protects
      // only the set.
      Counted* p = &MSingleton<Counted>::Instance();
      std::lock_guard<std::mutex> g(m);
      seen.insert(p);
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(seen.size(), 1u);
  // Read before Singleton<Counted> is touched below, since that template keeps a separate instance
  // of its own.
  EXPECT_EQ(Counted::made.load(), 1);
  EXPECT_EQ(&CInstance<Thing>::Instance(), &CInstance<Thing>::Instance());
  EXPECT_NE(static_cast<void*>(&Singleton<Counted>::Instance()), static_cast<void*>(&MSingleton<Counted>::Instance()));
  Hooked::Instance();
  // The bare call above ran the hook once and this expression runs it a second time.
  EXPECT_EQ(Hooked::Instance().hooks, 2);  // at every read
}

namespace {
struct MonoService : Zek::SingletonMono<MonoService> {
  int created = 0;
  void OnInstanceCreate() override { created++; }
};
struct SceneService : SceneSingleton<SceneService> {};
struct QuitService : Singleton1<QuitService> {};
}  // namespace

class ComponentSingletonTest : public FrameworkTest {};

TEST_F(ComponentSingletonTest, SingletonMonoMakesOneNamedObject) {
  MonoService* s = MonoService::Instance();
  EXPECT_EQ(MonoService::Instance(), s);
  EXPECT_EQ(s->gameObject()->name(), "MonoService");
  // Two Instance calls but one hook: here it runs at creation, not at each read as with
  // Zek::Singleton.
  EXPECT_EQ(s->created, 1);
  EXPECT_TRUE(s->gameObject()->dontDestroyOnLoad());
}

TEST_F(ComponentSingletonTest, SceneSingletonAdoptsAndDestroysLaterCopies) {
  auto existing = engine::GameObject::Create("placed");
  SceneService* placed = existing->AddComponent<SceneService>();
  const size_t objects = engine::GameObject::AllObjects().size();
  EXPECT_EQ(SceneService::Instance(), placed);
  EXPECT_EQ(engine::GameObject::AllObjects().size(), objects);  // nothing created
  auto later = engine::GameObject::Create("copy");
  later->AddComponent<SceneService>();
  // The copy removes itself when its component gets its first frame, so one step is needed before
  // the check.
  Steps(1);
  EXPECT_EQ(later, nullptr);  // destroyed its own object
  EXPECT_EQ(SceneService::Instance(), placed);
}

TEST_F(ComponentSingletonTest, Singleton1HandsOutNothingAfterItsInstanceDied) {
  QuitService* q = QuitService::Instance();
  ASSERT_NE(q, nullptr);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // name begins with this prefix.
  EXPECT_EQ(q->gameObject()->name().rfind("(singleton) ", 0), 0u);
  EXPECT_EQ(QuitService::Instance(), q);
  engine::DestroyImmediate(q->gameObject());
  const size_t objects = engine::GameObject::AllObjects().size();
  EXPECT_EQ(QuitService::Instance(), nullptr);
  EXPECT_EQ(engine::GameObject::AllObjects().size(), objects);
  // The flag is static and would keep Instance returning null for later users of QuitService.
  QuitService::applicationIsQuitting = false;
}

TEST(NameGenerator, SequencesAndTheManager) {
  U2::NameGenerator g(U2::NameGeneratorManager::EquipKey);
  EXPECT_EQ(g.Generate(), "Equipkey1");
  EXPECT_EQ(g.Generate(), "Equipkey2");
  g.Reset();
  // A new generator starts at 1, but Reset takes it back to 0.
  EXPECT_EQ(g.Generate(), "Equipkey0");
  g.SetNext(100);
  EXPECT_EQ(g.Generate(), "Equipkey100");
  // GetNext looks at the coming number without using it up: 100 was just handed out, so it reads
  // 101.
  EXPECT_EQ(g.GetNext(), 101u);

  auto& m = U2::NameGeneratorManager::Instance();
  // An unregistered name comes back without a number, and asking for it registers nothing.
  EXPECT_EQ(m.Generator("never"), "never");
  EXPECT_EQ(m.GetNameGenerator("never"), nullptr);
  m.RegisterNameGenerator("Bullet");
  EXPECT_EQ(m.Generator("Bullet"), "Bullet1");
  m.RegisterNameGenerator("Bullet");  // keeps the first and its count
  EXPECT_EQ(m.Generator("Bullet"), "Bullet2");

  std::vector<std::thread> threads;
  std::vector<std::vector<std::string>> names(4);
  // The index t is copied into the lambda because the loop variable changes while the threads run.
  // Each thread fills its own vector, so the generator is the only thing they share.
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 500; ++i) names[t].push_back(m.Generator("Bullet"));
    });
  for (auto& t : threads) t.join();
  std::set<std::string> all;
  for (auto& v : names) all.insert(v.begin(), v.end());
  // Four threads with 500 names each. A number given out twice would make the set smaller than
  // 2000.
  EXPECT_EQ(all.size(), 2000u);
  m.UnregisterNameGenerator("Bullet");
  EXPECT_EQ(m.Generator("Bullet"), "Bullet");

  EXPECT_EQ(NameConst::All.front(), "MainModuleMediator");
  EXPECT_EQ(NameConst::All.back(), "AdInsideMediator");
  EXPECT_EQ(NameConst::PurChaseOKMediator, "PurChaseOKMediator");
}
