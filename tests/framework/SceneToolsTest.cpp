// Hierarchy helpers, loose text values and the reinsertion shuffle.
#include <gtest/gtest.h>

#include "framework/scene/GameTools.h"
#include "framework/scene/GameUtility.h"
#include "framework/scene/Tools.h"
#include "framework/standin/GameLogic.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "LogCapture.h"

using engine::GameObject;
using engine::Vector3;

namespace {
struct Probe : engine::Component {};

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
  static GameObject* Make(const char* name, GameObject* parent = nullptr) {
    return GameObject::Create(name, parent ? parent->transform() : nullptr).Get();
  }
};
}  // namespace

TEST_F(SceneToolsTest, SetParentNormalResetsTheLocalPose) {
  GameObject* parent = Make("parent");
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
  EXPECT_NEAR(child->transform()->position().x, 5, 1e-5);
}

TEST_F(SceneToolsTest, DestroyChildrenEmptiesAtOnceAndDestroysAtFrameEnd) {
  GameObject* root = Make("root");
  std::vector<engine::Ref<GameObject>> kids;
  for (int i = 0; i < 5; ++i) kids.emplace_back(Make("kid", root));
  GameTools::DestroyChildren(root->transform());
  EXPECT_EQ(root->transform()->childCount(), 0u);
  EXPECT_NE(kids[0], nullptr);
  engine::Engine::Instance().Step();
  for (auto& k : kids) EXPECT_EQ(k, nullptr);
}

TEST_F(SceneToolsTest, SearchesByName) {
  GameObject* root = Make("target");
  GameObject* a = Make("a", root);
  GameObject* hit = Make("target", a);
  GameObject* deeper = Make("target", hit);
  EXPECT_EQ(Tools::FindRecursively(root->transform(), "target"), root->transform());
  EXPECT_EQ(TransformExtensions::FindDeepChild(root->transform(), "target"), hit->transform());
  EXPECT_EQ(TransformExtensions::FindDeepChildren(root->transform(), "target"),
            (std::vector<engine::Transform*>{hit->transform(), deeper->transform()}));
  EXPECT_EQ(GameUtility::FindDeepChild(root, "a/target"), hit->transform());
  EXPECT_EQ(GameUtility::FindDeepChild(root, "nothing"), nullptr);
  engine::Log::SetConsole(false);
  LogCapture log;
  EXPECT_EQ(Tools::FindBehaviour<Probe>(root->transform(), "a"), nullptr);
  EXPECT_TRUE(log.Contains("a is not has component "));
  Probe* p = a->AddComponent<Probe>();
  EXPECT_EQ(Tools::FindBehaviour<Probe>(root->transform(), "a"), p);

  root->SetLayer(3);
  GameUtility::ChangeChildLayer(root, 8);
  EXPECT_EQ(deeper->layer(), 8);
}

TEST(ToolsText, LooseValues) {
  struct IntCase {
    const char* text;
    int value;
  } ints[] = {{"0042", 42}, {"12a", 0}, {"-5", 0}, {"", 0}, {"99999999999", 0}, {"2147483647", 2147483647}};
  for (const IntCase& c : ints) EXPECT_EQ(Tools::Str2Int(c.text), c.value) << c.text;
  EXPECT_FLOAT_EQ(Tools::Str2Float("1.5"), 1.5f);
  EXPECT_FLOAT_EQ(Tools::Str2Float("-0.25"), -0.25f);
  EXPECT_FLOAT_EQ(Tools::Str2Float(""), 0);
  EXPECT_FLOAT_EQ(Tools::Str2Float("1,5"), 0);
  for (const char* yes : {"1", "true", "TRUE", "yes", "YES"}) EXPECT_TRUE(Tools::Str2Boolean(yes)) << yes;
  for (const char* no : {"0", "", "no", "2"}) EXPECT_FALSE(Tools::Str2Boolean(no)) << no;
  EXPECT_EQ(Zek::ExtensionMethods::ToInt(2.5f), 2);
  EXPECT_EQ(Zek::ExtensionMethods::ToInt(3.5f), 4);
  EXPECT_TRUE(Zek::ExtensionMethods::Contains(1 << 8, 8));
  EXPECT_FALSE(Zek::ExtensionMethods::Contains(-1, 31));
}

TEST(GameToolsShuffle, TwoElementsAlwaysSwapAndOneStays) {
  for (std::uint64_t seed = 1; seed < 20; ++seed) {
    GameLogic::SetRandomSeed(seed);
    std::vector<int> two{1, 2};
    GameTools::RandomSort(two);
    EXPECT_EQ(two, (std::vector<int>{2, 1}));
  }
  std::vector<int> one{7};
  GameTools::RandomSort(one);
  EXPECT_EQ(one, std::vector<int>{7});
  std::vector<int> many{1, 2, 3, 4, 5, 6};
  GameTools::RandomSort(many);
  std::sort(many.begin(), many.end());
  EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}
