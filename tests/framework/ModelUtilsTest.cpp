// Display models built from templates: the weapon under the body's
// left-weapon node when the body has one, where it was made otherwise, and
// no model for a body template that does not load.
#include <gtest/gtest.h>

#include "AssetsFixture.h"
#include "TempFolder.h"
#include "framework/links/EntityVisualLink.h"
#include "framework/scene/ModelUtils.h"

namespace {

class ModelUtilsTest : public AssetsTest {
 protected:
  void SetUp() override {
    AssetsTest::SetUp();
    TempFolder::WriteFile(tmp_ / "content/Game/Model/Hero.json", R"({"name": "Hero", "children": [{"name": "hand"}]})");
    TempFolder::WriteFile(tmp_ / "content/Game/Model/Bow.json", R"({"name": "Bow"})");
  }
};

TEST_F(ModelUtilsTest, WeaponHangsUnderTheLeftWeaponNode) {
  Zek::link::EntityVisualLink::Get().leftWeaponNode = [](engine::GameObject* body) {
    return body->transform()->Find("hand");
  };
  engine::Ref<engine::GameObject> body = ModelUtils::GenerateModel("Game/Model/Hero", "Game/Model/Bow");
  ASSERT_TRUE(body);
  engine::Transform* hand = body->transform()->Find("hand");
  ASSERT_NE(hand, nullptr);
  ASSERT_EQ(hand->childCount(), 1u);
  EXPECT_EQ(hand->GetChild(0)->gameObject()->name().rfind("Bow", 0), 0u);
}

TEST_F(ModelUtilsTest, WithoutANodeOrAWeaponTheBodyStandsAlone) {
  engine::Ref<engine::GameObject> body = ModelUtils::GenerateModel("Game/Model/Hero", "Game/Model/Bow");
  ASSERT_TRUE(body);
  EXPECT_EQ(body->transform()->Find("hand")->childCount(), 0u);  // the default link has no node
  engine::Ref<engine::GameObject> plain = ModelUtils::GenerateModel("Game/Model/Hero", "");
  ASSERT_TRUE(plain);
  EXPECT_FALSE(ModelUtils::GenerateModel("Game/Model/Missing", "Game/Model/Bow"));
}

}  // namespace
