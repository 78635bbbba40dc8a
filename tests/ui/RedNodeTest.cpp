// The red-dot node on a button, with the badge made from the game's
// template: the look of every type, hiding and showing by value, the "New"
// text that a value leaves alone, a repeated type that keeps its parts, a
// badge made again after it was destroyed, and a button without "child".
#include "UiFixture.h"
#include "framework/data/LanguageManager.h"
#include "framework/data/SpriteManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "tables/TableSource.h"
#include "ui/widgets/RedNodeCtrl.h"
#include "ui/widgets/RedNodeOneCtrl.h"

namespace {

using uitest::UiTest;
const std::filesystem::path kRedNodeTestContent = ROOMFALL_RUNTIME_CONTENT_DIR;

class RedNodeTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::SetContentRoot(kRedNodeTestContent);
    TableTool::TableSource::SetContentRoot(kRedNodeTestContent.string());
    LanguageManager::ResetInstance();
    LanguageManager::Instance().ChangeLanguage("EN");
    engine::Ref<engine::GameObject> button = engine::GameObject::Create("Button");
    button->AddComponent<engine::RectTransform>();
    engine::GameObject::Create("child", button->transform())->AddComponent<engine::RectTransform>();
    node = button->AddComponent<RedNodeCtrl>();
  }
  static std::string SpriteName(const engine::Image* image) {
    return image != nullptr && image->sprite() ? image->sprite()->name : "";
  }
  RedNodeCtrl* node = nullptr;
};

TEST_F(RedNodeTest, EachTypeTakesItsLook) {
  struct Case {
    RedNodeType type;
    const char* dot;
    const char* icon;  // "" : icon hidden
    bool text;
    bool animated;
  };
  const Case cases[] = {
      {RedNodeType::eRedCount, "UICommon_RedNode", "", true, true},
      {RedNodeType::eRedEmpty, "UICommon_RedNode", "", false, true},
      {RedNodeType::eRedWear, "UICommon_RedNode", "UICommon_RedNode_Wear", false, true},
      {RedNodeType::eRedNew, "UICommon_RedNode", "", true, true},
      {RedNodeType::eRedUp, "UICommon_RedNode", "UICommon_RedNode_Up", false, true},
      {RedNodeType::eGreenCount, "UICommon_GreenNode", "", true, false},
      {RedNodeType::eGreenEmpty, "UICommon_GreenNode", "", false, false},
      {RedNodeType::eGreenUp, "UICommon_GreenNode", "UICommon_RedNode_Up", false, false},
      {RedNodeType::eWarning, "UICommon_RedNode", "UICommon_RedNode_Combine", false, true},
  };
  RedNodeOneCtrl* badge = node->mRedCtrl();
  ASSERT_NE(badge, nullptr);
  ASSERT_NE(badge->image, nullptr);
  ASSERT_NE(badge->image_icon, nullptr);
  ASSERT_NE(badge->text_count, nullptr);
  EXPECT_EQ(badge->transform()->parent(), node->child->transform());
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    badge->child->SetAnchoredPosition({3, 4});
    node->SetType(c.type);
    EXPECT_EQ(badge->mType, c.type);
    EXPECT_TRUE(badge->image->gameObject()->activeSelf());
    EXPECT_EQ(SpriteName(badge->image), c.dot);
    EXPECT_NE(badge->image->sprite(), nullptr) << "the atlas lacks " << c.dot;
    EXPECT_EQ(badge->image_icon->gameObject()->activeSelf(), *c.icon != 0);
    if (*c.icon != 0) {
      EXPECT_EQ(SpriteName(badge->image_icon), c.icon);
    }
    EXPECT_EQ(badge->text_count->gameObject()->activeSelf(), c.text);
    // A look without the bounce puts the moving part back in place.
    EXPECT_EQ(badge->child->anchoredPosition(), c.animated ? engine::Vector2(3, 4) : engine::Vector2(0, 0));
  }
  // An unknown value is stored without a change of look.
  node->SetType(static_cast<RedNodeType>(999));
  EXPECT_EQ(static_cast<int>(badge->mType), 999);
  EXPECT_EQ(SpriteName(badge->image_icon), "UICommon_RedNode_Combine");
}

TEST_F(RedNodeTest, TheValueHidesAndShowsTheBadgeAndOnlyCountsWriteNumbers) {
  node->SetType(RedNodeType::eRedCount);
  RedNodeOneCtrl* badge = node->mRedCtrl();
  node->SetValue(0);
  EXPECT_FALSE(node->child->activeSelf());
  node->SetValue(3);
  EXPECT_TRUE(node->child->activeSelf());
  EXPECT_EQ(badge->text_count->text(), "3");
  EXPECT_EQ(badge->count, 3);
  // "New" keeps its text: the count is stored, the text is not touched.
  node->SetType(RedNodeType::eRedNew);
  EXPECT_EQ(badge->text_count->text(), "New");
  node->SetValue(5);
  EXPECT_EQ(badge->count, 5);
  EXPECT_EQ(badge->text_count->text(), "New");
  // The same type again keeps a text written meanwhile.
  node->SetType(RedNodeType::eGreenCount);
  node->SetText("9+");
  node->SetType(RedNodeType::eGreenCount);
  EXPECT_EQ(badge->text_count->text(), "9+");
  // A destroyed badge is made again on the next use.
  node->DestroyChild();
  EXPECT_EQ(node->child->transform()->childCount(), 0u);
  node->SetValue(2);
  ASSERT_NE(node->mRedCtrl(), nullptr);
  EXPECT_EQ(node->child->transform()->childCount(), 1u);
  EXPECT_EQ(node->mRedCtrl()->count, 2);
}

TEST_F(RedNodeTest, AButtonWithoutChildHasNoBadgeAndIgnoresTheCalls) {
  engine::Ref<engine::GameObject> bare = engine::GameObject::Create("Bare");
  auto* lone = bare->AddComponent<RedNodeCtrl>();
  lone->SetValue(4);
  lone->SetType(RedNodeType::eRedUp);
  lone->SetText("1");
  EXPECT_EQ(lone->mRedCtrl(), nullptr);
  EXPECT_EQ(bare->transform()->childCount(), 0u);
}

}  // namespace
