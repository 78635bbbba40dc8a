// Hierarchy helpers, loose text values and the reinsertion shuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "framework/links/GameLogic.h"
#include "framework/scene/GameTools.h"
#include "framework/scene/GameUtility.h"
#include "framework/scene/MeshLayerHelper.h"
#include "framework/scene/Tools.h"
#include "framework/scene/VariableArray.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/widgets/RectTransform.h"

using engine::GameObject;
using engine::Vector3;

namespace {
// An empty component that gives the typed search something to look for.
struct Probe : engine::Component {};

// Resets the engine before and after each test, so no object passes from one to the next, and
// keeps the log off the console meanwhile.
class SceneToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    engine::Engine::Instance().Reset();
  }
  void TearDown() override {
    engine::Engine::Instance().Reset();
    engine::Log::SetConsole(true);
  }
  // Returns a plain pointer that does not notice destruction. Tests that watch an object die wrap
  // it in a Ref.
  static GameObject* Make(const char* name, GameObject* parent = nullptr) {
    return GameObject::Create(name, parent ? parent->transform() : nullptr).Get();
  }
};
}  // namespace

TEST_F(SceneToolsTest, SetParentNormalResetsTheLocalPose) {
  GameObject* parent = Make("parent");
  // The parent is moved and scaled so that a child keeping its world pose would be left with a
  // non-zero local one.
  parent->transform()->SetPosition(Vector3{5, 0, 5});
  parent->transform()->SetLocalScale(Vector3{2, 2, 2});
  GameObject* child = Make("child");
  child->transform()->SetPosition(Vector3{1, 2, 3});
  child->transform()->SetEulerAngles(Vector3{0, 45, 0});
  child->transform()->SetLocalScale(Vector3{3, 3, 3});
  GameTools::SetParentNormal(child, parent);
  EXPECT_EQ(child->transform()->parent(), parent->transform());
  EXPECT_NEAR(child->transform()->localPosition().x, 0, 1e-6);
  EXPECT_NEAR(child->transform()->localEulerAngles().y, 0, 1e-4);
  EXPECT_NEAR(child->transform()->localScale().x, 1, 1e-6);
  // With its local position at zero the child stands where the parent does, so x goes from 1 to 5.
  EXPECT_NEAR(child->transform()->position().x, 5, 1e-5);
}

TEST_F(SceneToolsTest, SetParentNormalPutsAUiRectOnItsAnchors) {
  GameObject* panel = Make("panel");
  auto* panelRect = panel->AddComponent<engine::RectTransform>();
  // This size sets the numbers expected below: from the centre, the upper-left corner lies at
  // -200/2 = -100 and 100/2 = 50.
  panelRect->SetSizeDelta({200, 100});
  GameObject* item = Make("item");
  auto* itemRect = item->AddComponent<engine::RectTransform>();
  itemRect->SetAnchoredPosition({30, 40});
  item->transform()->SetLocalScale(Vector3{2, 2, 2});
  GameTools::SetLeftTop(itemRect);
  GameTools::SetParentNormal(item->transform(), panel);
  EXPECT_EQ(item->transform()->parent(), panel->transform());
  // The earlier offset of 30, 40 is dropped, which is what puts the pivot exactly on the anchor.
  EXPECT_EQ(itemRect->anchoredPosition(), (engine::Vector2{0, 0}));
  // The pivot sits on the anchor: the panel's upper-left corner.
  EXPECT_NEAR(item->transform()->localPosition().x, -100, 1e-4);
  EXPECT_NEAR(item->transform()->localPosition().y, 50, 1e-4);
  EXPECT_NEAR(item->transform()->localPosition().z, 0, 1e-6);
  EXPECT_NEAR(item->transform()->localScale().x, 1, 1e-6);
}

TEST_F(SceneToolsTest, AnchoringToolsSetAnchorsAndPivotOnUiRectsOnly) {
  using Tool = void (*)(engine::RectTransform*);
  using TransformTool = void (*)(engine::Transform*);
  using ObjectTool = void (*)(GameObject*);
  struct Case {
    const char* name;
    // Each tool name covers three overloads. The type of the member picks the one whose address is
    // taken.
    Tool onRect;
    TransformTool onTransform;
    ObjectTool onObject;
    engine::Vector2 anchor, pivot;
  } cases[] = {
      {"SetLeft", &GameTools::SetLeft, &GameTools::SetLeft, &GameTools::SetLeft, {0, 1}, {0, 0.5f}},
      {"SetLeftTop", &GameTools::SetLeftTop, &GameTools::SetLeftTop, &GameTools::SetLeftTop, {0, 1}, {0, 1}},
      {"SetTop", &GameTools::SetTop, &GameTools::SetTop, &GameTools::SetTop, {0.5f, 1}, {0.5f, 1}},
  };
  for (const Case& c : cases) {
    // Each overload is tried on a new rectangle, so one form cannot pass on the work of another.
    for (int form = 0; form < 3; ++form) {
      GameObject* obj = Make("rect");
      auto* rect = obj->AddComponent<engine::RectTransform>();
      // Starts with two different anchors, so a tool that sets just one of them, or neither, is
      // caught.
      rect->SetAnchors({0.2f, 0.2f}, {0.8f, 0.8f});
      if (form == 0) c.onRect(rect);
      if (form == 1) c.onTransform(obj->transform());
      if (form == 2) c.onObject(obj);
      EXPECT_EQ(rect->anchorMin(), c.anchor) << c.name << " form " << form;
      EXPECT_EQ(rect->anchorMax(), c.anchor) << c.name << " form " << form;
      EXPECT_EQ(rect->pivot(), c.pivot) << c.name << " form " << form;
    }
    // A plain object, or none at all, is left alone.
    GameObject* plain = Make("plain");
    c.onTransform(plain->transform());
    c.onObject(plain);
    c.onObject(nullptr);
    c.onRect(nullptr);
    // The tools must not add a RectTransform to an object that has none.
    EXPECT_EQ(plain->GetComponent<engine::RectTransform>(), nullptr) << c.name;
  }
}

TEST_F(SceneToolsTest, DestroyChildrenEmptiesAtOnceAndDestroysAtFrameEnd) {
  GameObject* root = Make("root");
  // Refs turn null when their object is destroyed, which makes the late destruction visible.
  std::vector<engine::Ref<GameObject>> kids;
  for (int i = 0; i < 5; ++i) kids.emplace_back(Make("kid", root));
  GameTools::DestroyChildren(root->transform());
  // The children are detached at once, so new ones can be added in the same frame without mixing
  // with the old. The objects themselves live until the step below.
  EXPECT_EQ(root->transform()->childCount(), 0u);
  EXPECT_NE(kids[0], nullptr);
  engine::Engine::Instance().Step();
  for (auto& k : kids) EXPECT_EQ(k, nullptr);
}

TEST_F(SceneToolsTest, SearchesByName) {
  // Builds the chain target, a, target, target, so that the repeated name shows where each search
  // starts and stops.
  GameObject* root = Make("target");
  GameObject* a = Make("a", root);
  GameObject* hit = Make("target", a);
  GameObject* deeper = Make("target", hit);
  // FindRecursively counts the starting node as a match, while FindDeepChild begins below it.
  // FindDeepChildren goes on past a match and lists the outer one first.
  EXPECT_EQ(Tools::FindRecursively(root->transform(), "target"), root->transform());
  EXPECT_EQ(TransformExtensions::FindDeepChild(root->transform(), "target"), hit->transform());
  EXPECT_EQ(TransformExtensions::FindDeepChildren(root->transform(), "target"),
            (std::vector<engine::Transform*>{hit->transform(), deeper->transform()}));
  // This search also accepts a path with slashes.
  EXPECT_EQ(GameUtility::FindDeepChild(root, "a/target"), hit->transform());
  EXPECT_EQ(GameUtility::FindDeepChild(root, "nothing"), nullptr);
  engine::Log::SetConsole(false);
  LogCapture log;
  // The node exists but lacks the component, which gives null and a log entry. After the component
  // is added the same search succeeds.
  EXPECT_EQ(Tools::FindBehaviour<Probe>(root->transform(), "a"), nullptr);
  EXPECT_TRUE(log.Contains("a is not has component "));
  Probe* p = a->AddComponent<Probe>();
  EXPECT_EQ(Tools::FindBehaviour<Probe>(root->transform(), "a"), p);

  root->SetLayer(3);
  // The new layer must reach deeper, three levels below the root, and not just the direct
  // children.
  GameUtility::ChangeChildLayer(root, 8);
  EXPECT_EQ(deeper->layer(), 8);
}

TEST(ToolsText, LooseValues) {
  struct IntCase {
    const char* text;
    int value;
  } ints[] = {{"0042", 42}, {"12a", 0}, {"-5", 0}, {"", 0}, {"99999999999", 0}, {"2147483647", 2147483647}};
  // Only plain digits within the int range count. Leading zeros are fine, but a sign, a trailing
  // letter or an overflow makes the whole result 0; 2147483647 is the largest value accepted.
  for (const IntCase& c : ints) EXPECT_EQ(Tools::Str2Int(c.text), c.value) << c.text;
  EXPECT_FLOAT_EQ(Tools::Str2Float("1.5"), 1.5f);
  EXPECT_FLOAT_EQ(Tools::Str2Float("-0.25"), -0.25f);
  EXPECT_FLOAT_EQ(Tools::Str2Float(""), 0);
  // A decimal comma makes the whole text invalid and gives 0, not the 1 before it.
  EXPECT_FLOAT_EQ(Tools::Str2Float("1,5"), 0);
  for (const char* yes : {"1", "true", "TRUE", "yes", "YES"}) EXPECT_TRUE(Tools::Str2Boolean(yes)) << yes;
  // The accepted words form a fixed list, so "2" is false although it is a non-zero number.
  for (const char* no : {"0", "", "no", "2"}) EXPECT_FALSE(Tools::Str2Boolean(no)) << no;
  // Halves go to the even neighbour, as in MathZek::RoundToInt.
  EXPECT_EQ(Zek::ExtensionMethods::ToInt(2.5f), 2);
  EXPECT_EQ(Zek::ExtensionMethods::ToInt(3.5f), 4);
  // The first argument is a bit mask and the second a bit index. Bit 31, the sign bit, is reported
  // as absent even for -1, which has all bits set.
  EXPECT_TRUE(Zek::ExtensionMethods::Contains(1 << 8, 8));
  EXPECT_FALSE(Zek::ExtensionMethods::Contains(-1, 31));
}

TEST(GameToolsShuffle, TwoElementsAlwaysSwapAndOneStays) {
  for (std::uint64_t seed = 1; seed < 20; ++seed) {
    Zek::link::GameLogic::SetRandomSeed(seed);
    std::vector<int> two{1, 2};
    // With two elements the one possible insertion place is the front. From 1, 2 the first round
    // puts 1 back where it was, and the second moves 2 before it, giving 2, 1 for any seed.
    GameTools::RandomSort(two);
    EXPECT_EQ(two, (std::vector<int>{2, 1}));
  }
  std::vector<int> one{7};
  GameTools::RandomSort(one);
  EXPECT_EQ(one, std::vector<int>{7});
  std::vector<int> many{1, 2, 3, 4, 5, 6};
  GameTools::RandomSort(many);
  // Sorting undoes the shuffle and shows that no element was lost or doubled.
  std::sort(many.begin(), many.end());
  EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// The shuffle as first written: each element taken out of the vector and
// put back in, one draw each.
static std::vector<int> QuadraticReinsert(std::vector<int> list) {
  const int n = static_cast<int>(list.size());
  // Returns before any draw, so short lists leave the random sequence where it was.
  if (n < 2) return list;
  for (int i = 0; i < n; ++i) {
    const int item = list[static_cast<std::size_t>(i)];
    list.erase(list.begin() + i);
    // The erased list has n - 1 elements and the upper bound of Random is exclusive, so the index
    // runs from 0 to n - 2. The item is therefore never put at the very end: with n = 3 it lands
    // at 0 or 1.
    list.insert(list.begin() + Zek::link::GameLogic::Random(0, n - 1), item);
  }
  return list;
}

TEST(GameToolsShuffle, GivesTheOrderOfTheReinsertingShuffleForTheSameSeedAndDraws) {
  struct Case {
    std::uint64_t seed;
    int length;
  };
  for (Case c : {Case{1, 3}, Case{2, 7}, Case{3, 25}, Case{7, 64}, Case{42, 200}, Case{99, 1000}, Case{5, 4097}}) {
    std::vector<int> ids(static_cast<std::size_t>(c.length));
    // Distinct ids, so any element in the wrong place shows in the comparison.
    for (int i = 0; i < c.length; ++i) ids[static_cast<std::size_t>(i)] = 1000 + i;
    Zek::link::GameLogic::SetRandomSeed(c.seed);
    const std::vector<int> expected = QuadraticReinsert(ids);
    // One more draw marks how far the reference shuffle has moved the random sequence. RandomSort
    // has to leave it at the same point, or random results after a shuffle would change for the
    // same seed.
    const int32_t nextAfterQuadratic = Zek::link::GameLogic::Random(0, 1 << 30);
    // Seeding again makes both shuffles see the same draws.
    Zek::link::GameLogic::SetRandomSeed(c.seed);
    std::vector<int> shuffled = ids;
    GameTools::RandomSort(shuffled);
    EXPECT_EQ(shuffled, expected) << "seed " << c.seed << ", " << c.length << " ids";
    // The same number of draws: the sequence goes on from the same place.
    EXPECT_EQ(Zek::link::GameLogic::Random(0, 1 << 30), nextAfterQuadratic) << c.seed;
  }
  // Elements that only move (no copies) keep their contents.
  std::vector<std::string> names{"bow", "vest", "ring", "wolf"};
  GameTools::RandomSort(names);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"bow", "ring", "vest", "wolf"}));
}

TEST_F(SceneToolsTest, MeshLayerHelperSetsLayersOnceThenRemovesItself) {
  engine::SortingLayers::SetLayers({"Default", "Hit", "Fx"});
  for (bool changechild : {true, false}) {
    GameObject* fx = Make("fx");
    // Inactive during the set-up, so the helper first runs when its fields hold the values of this
    // case.
    fx->SetActive(false);
    auto* own = fx->AddComponent<engine::MeshRenderer>();
    GameObject* hidden = Make("hidden", fx);
    // The child stays switched off to show that changechild reaches inactive objects too.
    hidden->SetActive(false);
    auto* inChild = hidden->AddComponent<engine::MeshRenderer>();
    // A starting value that can be told from the helper's 7. Without changechild the object's
    // layer is changed but its order stays 3.
    own->SetSortingOrder(3);
    auto* helper = fx->AddComponent<MeshLayerHelper>();
    EXPECT_EQ(helper->LayerName, "Hit");
    helper->LayerName = "Fx";
    helper->order = 7;
    helper->changechild = changechild;
    // Shows by turning null that the helper has removed itself while its object remains.
    engine::Ref<MeshLayerHelper> ref = helper;
    fx->SetActive(true);
    engine::Engine::Instance().Step();
    EXPECT_EQ(own->sortingLayerName(), "Fx") << changechild;
    EXPECT_EQ(own->sortingOrder(), changechild ? 7 : 3);
    EXPECT_EQ(inChild->sortingLayerName(), changechild ? "Fx" : "Default");
    EXPECT_EQ(inChild->sortingOrder(), changechild ? 7 : 0);
    EXPECT_EQ(ref, nullptr) << changechild;
  }
  // An object without a mesh renderer is left alone.
  GameObject* bare = Make("bare");
  engine::Ref<MeshLayerHelper> helper = bare->AddComponent<MeshLayerHelper>();
  engine::Engine::Instance().Step();
  // The helper removes itself even when it finds no renderer to change.
  EXPECT_EQ(helper, nullptr);
}

TEST_F(SceneToolsTest, VariableArrayWrapsTheSameListAndReadsTypedValues) {
  GameObject* target = Make("target");
  // A shared list, because the array refers to it instead of copying it, and converting the array
  // back must give the same pointer.
  auto list = std::make_shared<VariableArray::List>();
  list->push_back({"speed", nullptr, "12", VariableKind::Text});
  list->push_back({"target", target, "", VariableKind::Object});
  list->push_back({"speed", nullptr, "99", VariableKind::Text});
  VariableArray array = list;
  list->push_back({"late", nullptr, "added after", VariableKind::Text});  // seen through the array
  EXPECT_EQ(array.size(), 4u);
  EXPECT_EQ(array.Variables().size(), 4u);
  EXPECT_EQ(std::shared_ptr<VariableArray::List>(array), list);

  EXPECT_EQ(std::get<std::string>(array.Get("speed")), "12");  // the first of that name
  EXPECT_EQ(std::get<std::string>(array.Get("late")), "added after");
  // An object variable comes back as a Ref to the base Object type, not as the GameObject that was
  // put in.
  EXPECT_EQ(std::get<engine::Ref<engine::Object>>(array.Get("target")).Get(), target);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(array.Get("missing")));
  EXPECT_EQ(array[1].name, "target");

  engine::DestroyImmediate(target);
  // A variable whose object was destroyed reads like a missing name, so callers have a single
  // empty case to handle.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(array.Get("target")));

  LogCapture log;
  // Index 9 is past the four entries: the array logs one error and gives a blank entry instead of
  // reading outside the list.
  EXPECT_EQ(array[9].name, "");
  EXPECT_EQ(log.Count(engine::LogKind::Error), 1);
  // An array made from a null list behaves like an empty one in both size and lookup.
  VariableArray empty = std::shared_ptr<VariableArray::List>();
  EXPECT_EQ(empty.size(), 0u);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(empty.Get("speed")));
}
