// Scene loads by index and by name, objects kept across loads, the loaded
// event and finding an active component of a type.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "Probe.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

using engine::GameObject;
using engine::Ref;
using engine::SceneManager;
using ::testing::ElementsAre;

namespace {

// Loads two small registered scenes and checks which objects survive, when the load takes place
// and what the lookups by component type return. The scenes are registered once for the whole
// process and their indices stay in globals that later tests reuse. The fixture adds a callback to
// the loaded event before each test and collects the reported indices, so a test can compare the
// order of loads. Two empty component types serve as things to look for, one that is placed on
// objects and one that never is.
class Door : public engine::Component {};
class Chest : public engine::Component {};

// -1 means not registered yet, and RegisterScenes uses this one as its guard.
int g_lobby = -1;
int g_room = -1;

// SetUp calls this for every test; without the early return the same two names would be registered
// again each time.
void RegisterScenes() {
  if (g_lobby >= 0) return;
  g_lobby = SceneManager::RegisterScene("Lobby", [] { GameObject::Create("lobbyThing"); });
  g_room = SceneManager::RegisterScene("Room", [] {
    Ref<GameObject> door = GameObject::Create("door");
    door->AddComponent<Door>();
  });
}

}  // namespace

class SceneTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterScenes();
    // The callback holds this fixture's address, so it must be removed before the fixture goes
    // away.
    SceneManager::sceneLoaded() += engine::Callback<void(int)>(this, "record", [this](int i) { loaded.push_back(i); });
  }
  void TearDown() override {
    // Empties the whole event, not just this fixture's entry, and does so before the base class
    // tears down.
    SceneManager::sceneLoaded().Clear();
    EngineTest::TearDown();
  }
  std::vector<int> loaded;
};

TEST_F(SceneTest, LoadReplacesTheSceneAndKeepsMarkedObjects) {
  ASSERT_TRUE(SceneManager::LoadScene("Lobby"));
  // Found right after the call: outside a frame a load takes effect at once.
  Ref<GameObject> lobbyThing = GameObject::Find("lobbyThing");
  ASSERT_NE(lobbyThing, nullptr);
  Ref<GameObject> kept = GameObject::Create("kept");
  Ref<GameObject> keptChild = GameObject::Create("keptChild", kept->transform());
  // Only the parent is marked; the child survives the load because it hangs below it.
  engine::DontDestroyOnLoad(kept.Get());
  Ref<GameObject> dropped = GameObject::Create("dropped");

  ASSERT_TRUE(SceneManager::LoadScene(g_room));
  EXPECT_EQ(lobbyThing, nullptr);
  EXPECT_EQ(dropped, nullptr);
  EXPECT_NE(kept, nullptr);
  EXPECT_NE(keptChild, nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "Room");
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, g_room);
  EXPECT_NE(GameObject::Find("door"), nullptr);
  EXPECT_THAT(loaded, ElementsAre(g_lobby, g_room));
}

TEST_F(SceneTest, LoadAskedDuringAFrameHappensAtItsEnd) {
  probe::Journal j;
  Ref<GameObject> o = GameObject::Create("o");
  o->AddComponent<probe::Probe>(&j, "p");
  class Loader : public engine::Component {
   public:
    void Update() override { SceneManager::LoadScene("Room"); }
  };
  o->AddComponent<Loader>();
  Steps(1);
  // The object still gets its LateUpdate in the frame that asked for the load. OnDisable and
  // OnDestroy follow, and the new scene is reported once.
  EXPECT_THAT(
      j, ElementsAre("p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate", "p.OnDisable", "p.OnDestroy"));
  EXPECT_EQ(o, nullptr);
  EXPECT_THAT(loaded, ElementsAre(g_room));
}

TEST_F(SceneTest, UnknownScenesAreRefused) {
  EXPECT_FALSE(SceneManager::LoadScene(99));
  EXPECT_FALSE(SceneManager::LoadScene(-1));
  EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
  // One error for each refusal: an index past the end, a negative index and an unknown name.
  EXPECT_EQ(Count(engine::LogKind::Error), 3);
  EXPECT_TRUE(loaded.empty());
}

TEST_F(SceneTest, FindObjectOfTypeSeesOnlyEnabledComponentsOnActiveObjects) {
  Ref<GameObject> hidden = GameObject::Create("hidden");
  hidden->AddComponent<Door>();
  // The two objects cover opposite halves of the rule: here an enabled component on an inactive
  // object, below a disabled component on an active one.
  hidden->SetActive(false);
  Ref<GameObject> off = GameObject::Create("off");
  off->AddComponent<Door>()->SetEnabled(false);
  EXPECT_EQ(engine::FindObjectOfType<Door>(), nullptr);
  EXPECT_EQ(engine::FindObjectOfType<Chest>(), nullptr);

  Ref<GameObject> shown = GameObject::Create("shown");
  auto* door = shown->AddComponent<Door>();
  EXPECT_EQ(engine::FindObjectOfType<Door>(), door);
  EXPECT_EQ(engine::FindObjectsOfType<Door>().size(), 1u);
  // Inactive objects are left out by default, even when the search starts on the inactive object
  // itself.
  EXPECT_EQ(hidden->GetComponentInChildren<Door>(), nullptr);
  EXPECT_NE(hidden->GetComponentInChildren<Door>(true), nullptr);
}

TEST_F(SceneTest, TheChildWalksAgreeOnOrderAndOnInactiveBranches) {
  // root(door) -> a(door, door) -> a1(door); root -> b [inactive] (door)
  Ref<GameObject> root = GameObject::Create("root");
  Ref<GameObject> a = GameObject::Create("a");
  Ref<GameObject> a1 = GameObject::Create("a1");
  Ref<GameObject> b = GameObject::Create("b");
  a->transform()->SetParent(root->transform());
  a1->transform()->SetParent(a->transform());
  b->transform()->SetParent(root->transform());
  b->SetActive(false);
  // Added in the reverse of the expected order, so a walk that followed creation order would fail.
  Door* onB = b->AddComponent<Door>();
  Door* onA1 = a1->AddComponent<Door>();
  Door* firstOnA = a->AddComponent<Door>();
  Door* secondOnA = a->AddComponent<Door>();
  for (bool includeInactive : {false, true}) {
    SCOPED_TRACE(includeInactive);
    std::vector<Door*> visited;
    root->ForEachComponentInChildren<Door>(includeInactive, [&](Door& d) { visited.push_back(&d); });
    const std::vector<Door*> all = root->GetComponentsInChildren<Door>(includeInactive);
    EXPECT_EQ(visited, all);
    if (includeInactive) {
      // Depth first: both components of a in the order they were added, then its child a1, then
      // the sibling b. The root carries none itself, so the single lookup below returns the first
      // one on a.
      EXPECT_THAT(all, ElementsAre(firstOnA, secondOnA, onA1, onB));
    } else {
      EXPECT_THAT(all, ElementsAre(firstOnA, secondOnA, onA1));
    }
    EXPECT_EQ(root->GetComponentInChildren<Door>(includeInactive), firstOnA);
    EXPECT_EQ(b->GetComponentInChildren<Door>(includeInactive), includeInactive ? onB : nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Chest>(includeInactive), nullptr);
  }
}
