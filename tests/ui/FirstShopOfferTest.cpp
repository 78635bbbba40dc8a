// One offer of the start-of-run shop on real widgets and the game's compiled
// shop rows: its drawing, the click of a bought offer, the buy that applies
// the potion to the hero and records it in the run, and the weighted entries
// of a drawn potion, whose zero or broken weights give nothing.
#include "UiFixture.h"
#include "battle/BattleModuleData.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "framework/data/LanguageManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/snapshot/BattleInBase.h"
#include "support/RunHero.h"
#include "tables/TableSource.h"
#include "tables/generated/LocalModels.h"
#include "ui/widgets/ButtonGoldCtrl.h"
#include "ui/widgets/FirstItemOnectrl.h"
#include "ui/widgets/GoldTextCtrl.h"
#include "ui/window/TipsUIManager.h"

namespace {

using uitest::UiTest;
const std::filesystem::path kFirstShopOfferTestContent = ROOMFALL_RUNTIME_CONTENT_DIR;

// Makes a node with a RectTransform of 100 x 40; callers add the widget to the returned node. A
// null parent makes a root, as for "FirstItemOne".
engine::GameObject* Node(const char* name, engine::Transform* parent) {
  engine::Ref<engine::GameObject> o = engine::GameObject::Create(name, parent);
  o->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 40});
  return o.Get();
}

class FirstShopOfferTest : public UiTest {
 protected:
  // The order matters. Content roots come before the language and shop rows are read, and the data
  // folder before LocalSave is used, so the save lands under the test's own directory. The widget
  // tree comes last.
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::SetContentRoot(kFirstShopOfferTestContent);
    TableTool::TableSource::SetContentRoot(kFirstShopOfferTestContent.string());
    LanguageManager::ResetInstance();
    LanguageManager::Instance().ChangeLanguage("EN");
    SaveFiles::SetDataFolder(dir_ / "data");
    MakeScene();
    hero = engine::GameObject::Create("hero");
    heroEntity = hero->AddComponent<EntityHero>();
    // Buying applies the potion to this data, so the hero needs it before any offer is bought.
    heroEntity->m_EntityData = std::make_unique<EntityData>();
    roomfall::test::SetRunHero(hero.Get());
    GameLogic::BattleData().InitFirstShop();
    LocalSave& save = LocalSave::Instance();
    save.InitData();
    // Creates the run snapshot mBattleIn, where Buy records the potions.
    save.BattleIn_CheckInit();
    // The tree is built from the inside out. Nothing here assigns Button_Buy or mGoldCtrl, so the
    // controls find their nodes themselves, and each one is added only after its children exist:
    // GoldTextCtrl, then ButtonGoldCtrl, then FirstItemOnectrl.
    engine::GameObject* o = Node("FirstItemOne", nullptr);
    engine::GameObject* button = Node("Button_Buy", o->transform());
    button->AddComponent<engine::Image>();
    engine::GameObject* gold = Node("Gold", button->transform());
    Node("Image", gold->transform())->AddComponent<engine::Image>();
    Node("Text", gold->transform())->AddComponent<engine::Text>();
    gold->AddComponent<GoldTextCtrl>();
    button->AddComponent<ButtonGoldCtrl>();
    Node("alreadybuy", o->transform());
    Node("Image_Icon", o->transform())->AddComponent<engine::Image>();
    Node("Text_Content", o->transform())->AddComponent<engine::Text>();
    Node("Text_Value", o->transform())->AddComponent<engine::Text>();
    offer = o->AddComponent<FirstItemOnectrl>();
  }
  void TearDown() override {
    // The run hero is cleared while the fixture still holds the object, so the shared pointer does
    // not outlast it.
    roomfall::test::SetRunHero(nullptr);
    LocalSave::Shutdown();
    UiTest::TearDown();
  }
  // The id must exist in the table, because the result is dereferenced.
  static const TableTool::Shop_ReadyShop& Row(int32_t id) {
    return *TableTool::LocalModelManager::Instance().Shop_ReadyShop()->GetBeanById(id);
  }
  engine::Ref<engine::GameObject> hero;
  EntityHero* heroEntity = nullptr;
  FirstItemOnectrl* offer = nullptr;
};

TEST_F(FirstShopOfferTest, AnOfferShowsItsPotionAndPriceAndBuyingAppliesIt) {
  ASSERT_NE(offer->Button_Buy, nullptr);
  ASSERT_NE(offer->Button_Buy->mGoldCtrl, nullptr);
  EXPECT_FALSE(offer->Text_Value->gameObject()->activeSelf());
  // The arguments are the offer's index, its shop row and whether it is already bought. The index
  // is what GetFirstShopBuy is asked for later.
  offer->Init(1, Row(1), false);
  EXPECT_EQ(offer->Text_Value->text(), "1");
  EXPECT_EQ(offer->Text_Content->text(), LanguageManager::Instance().GetLanguageByTID("药水效果描述1"));
  EXPECT_TRUE(offer->Button_Buy->gameObject()->activeSelf());
  EXPECT_FALSE(offer->alreadybuy->activeSelf());
  EXPECT_EQ(offer->Button_Buy->mGoldCtrl->gold, Row(1).Price);
  EXPECT_EQ(offer->Button_Buy->mGoldCtrl->type, Row(1).PriceType);

  std::vector<FirstItemOnectrl*> asked;
  // A click on an unbought offer only tells the listener which offer was meant. The purchase
  // itself is the separate Buy call below.
  offer->OnClickButton = [&](FirstItemOnectrl* which) { asked.push_back(which); };
  offer->Button_Buy->onClick();
  EXPECT_EQ(asked, std::vector<FirstItemOnectrl*>{offer});

  // Read before the purchase so the check is on the gain. Raising the maximum by 200 must raise
  // the current HP by 200 too.
  const int64_t hpBefore = heroEntity->m_EntityData->attribute->HPValue.ValueLong();
  offer->Buy();
  EXPECT_TRUE(offer->bBuy);
  EXPECT_TRUE(offer->alreadybuy->activeSelf());
  EXPECT_FALSE(offer->Button_Buy->gameObject()->activeSelf());
  EXPECT_TRUE(GameLogic::BattleData().GetFirstShopBuy(1));
  EXPECT_FALSE(GameLogic::BattleData().GetFirstShopBuy(0));
  EXPECT_EQ(heroEntity->m_EntityData->attribute->HPValue.ValueLong(), hpBefore + 200);  // item 1: "HPMax + 200"
  ASSERT_NE(LocalSave::Instance().mBattleIn, nullptr);
  EXPECT_EQ(LocalSave::Instance().mBattleIn->potions, std::optional<std::vector<int32_t>>(std::vector<int32_t>{1}));

  // A bought offer answers a click with tip 2001 and asks for no purchase.
  TipsUIManager::Instance().mList.clear();
  offer->Button_Buy->onClick();
  // Still the one request from the first click.
  EXPECT_EQ(asked.size(), 1u);
  ASSERT_EQ(TipsUIManager::Instance().mList.size(), 1u);
  EXPECT_EQ(TipsUIManager::Instance().mList.begin()->first,
            LanguageManager::Instance().GetLanguageByTID("Tips_AlreadyBuy"));
  // The streamed part runs only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FirstShopOfferTest, WeightedEntriesDrawAnItemAndZeroOrBrokenWeightsGiveNothing) {
  struct Case {
    const char* name;
    std::vector<std::string> entries;
    std::vector<int32_t> allowed;
  };
  // No usable weight at all gives kNoId. A usable weight whose id is missing or unreadable gives
  // 0, so "10,abc" and "10" differ from "x,1".
  const Case cases[] = {
      {"two halves", {"50,1", "50,3"}, {1, 3}},
      {"one with weight", {"0,1", "10,3"}, {3}},
      {"all weights zero", {"0,1", "0,3"}, {Zek::Util::WeightRandom::kNoId}},
      {"weights that do not parse", {"x,1", " ,3"}, {Zek::Util::WeightRandom::kNoId}},
      {"an id that does not parse", {"10,abc"}, {0}},
      {"no comma", {"10"}, {0}},
      {"no entries", {}, {Zek::Util::WeightRandom::kNoId}},
  };
  for (const Case& c : cases) {
    // The draw is random, so it is repeated and checked against the allowed set. Either half of
    // "50,1", "50,3" passes.
    for (int i = 0; i < 10; ++i) {
      const int32_t drawn = FirstItemOnectrl::DrawWeighted(c.entries);
      EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), drawn), c.allowed.end()) << c.name << ": " << drawn;
    }
  }
  // The game's drawn potion (item 2: "50,1;50,3") gives one of its two.
  offer->Init(0, Row(1), false);
  // Only the product changes; the offer keeps index 0. The run then records the drawn potion, 1 or
  // 3, not the product id 2 or the index.
  offer->mData->ProductId = 2;
  offer->Buy();
  // A reference, so the size check at the end sees the list after the later purchases.
  const auto& potions = LocalSave::Instance().mBattleIn->potions;
  ASSERT_TRUE(potions.has_value());
  ASSERT_EQ(potions->size(), 1u);
  EXPECT_TRUE(potions->front() == 1 || potions->front() == 3) << potions->front();
  // A product without a Shop_item row is reported once and gives nothing.
  errors.clear();
  // Bought twice to show that the error is raised only the first time.
  for (int i = 0; i < 2; ++i) {
    offer->mData->ProductId = 999;
    offer->Buy();
  }
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(potions->size(), 1u);
}

}  // namespace
