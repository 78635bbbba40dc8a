// The start-of-run shop in the running game: a fresh run of a stage before
// the first stage with a shop does not open it; asked for (window 75), the
// main script opens its window with one offer per ready-shop row; an offer is bought
// only when the wallet holds its price, which it then loses, and the potion
// reaches the hero and the run record; the button that sets off closes it.
// A run the hub's Play starts is offered the shop as one started at the
// game's start is, and the hub itself never tries to open it.
#include <gtest/gtest.h>

#include "InGameFixture.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/EntityBase.h"
#include "entities/EntityData.h"
#include "framework/data/GameConfig.h"
#include "framework/data/LanguageManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "ui/mvc/Facade.h"
#include "ui/screens/EventFirstShopMediator.h"
#include "ui/widgets/ButtonGoldCtrl.h"
#include "ui/widgets/FirstItemOnectrl.h"
#include "ui/window/TipsUIManager.h"
#include "ui/window/WindowMediator.h"
#include "ui/window/WindowUI.h"

namespace {

class FirstShopInGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    data_ = std::filesystem::temp_directory_path() / ("roomfall-first-shop-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data_);
    auto parsed = app::ParseOptions(
        {"--headless", "--seed", "1", "--content", ROOMFALL_RUNTIME_CONTENT_DIR, "--data-dir", data_.string()});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    game_ = std::make_unique<app::GameApp>(parsed.options);
    ASSERT_TRUE(game_->StartHeadless());
    for (int frame = 0; frame < 600 && GameLogic::Self() == nullptr; ++frame) game_->StepHeadless();
  }
  void TearDown() override {
    if (game_) game_->Stop();
    game_.reset();
    std::filesystem::remove_all(data_);
    engine::Log::SetConsole(true);
  }
  static engine::GameObject* Panel() {
    auto window =
        std::dynamic_pointer_cast<WindowMediator>(Facade::Instance()->RetrieveMediator("EventFirstShopMediator"));
    return window ? window->Panel() : nullptr;
  }
  static int64_t HeroMaxHP() {
    auto* hero = GameLogic::Self()->GetComponent<EntityBase>();
    return hero->m_EntityData->attribute->HPValue.ValueLong();
  }

  std::unique_ptr<app::GameApp> game_;
  std::filesystem::path data_;
};

TEST_F(FirstShopInGameTest, AFreshRunOffersThePotionsAndChargesTheirPrice) {
  ASSERT_NE(GameLogic::Self(), nullptr) << "the run has no hero";
  ASSERT_LT(GameLogic::BattleData().Level_CurrentStage(), GameConfig::GetFirstShopStartStage());
  EXPECT_FALSE(EventFirstShop::Offered());
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_EventFirstShop));
  WindowUI::ShowWindow(WindowID::WindowID_BattleFirstShop);
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_EventFirstShop));
  engine::GameObject* panel = Panel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->transform()->Find("offset/Text_Title")->gameObject()->GetComponent<engine::Text>()->text(),
            LanguageManager::Instance().GetLanguageByTID("firstshop_title"));

  std::vector<FirstItemOnectrl*> offers;
  for (const char* path : {"offset/offers/0", "offset/offers/1"})
    offers.push_back(panel->transform()->Find(path)->gameObject()->GetComponent<FirstItemOnectrl>());
  ASSERT_NE(offers[0], nullptr);
  ASSERT_NE(offers[1], nullptr);
  // One offer per row, in id order: row 1 costs 10 diamonds, row 2 300 gold.
  ASSERT_TRUE(offers[0]->mData && offers[1]->mData);
  EXPECT_EQ(offers[0]->mData->ID, 1);
  EXPECT_EQ(offers[1]->mData->ID, 2);
  EXPECT_EQ(offers[1]->mIndex, 1);
  EXPECT_FALSE(offers[0]->bBuy);
  EXPECT_TRUE(offers[0]->Button_Buy->gameObject()->activeSelf());

  LocalSave& save = LocalSave::Instance();
  TipsUIManager& tips = TipsUIManager::Instance();
  struct Case {
    const char* what;
    int64_t diamonds;
    bool bought;
    int64_t diamondsAfter;
  };
  const int64_t hp = HeroMaxHP();
  for (const Case& c : std::vector<Case>{{"short of the price: a tip, nothing bought", 9, false, 9},
                                         {"the price in the wallet: paid and bought", 25, true, 15},
                                         {"bought already: nothing more is charged", 15, true, 15}}) {
    SCOPED_TRACE(c.what);
    save.Modify_Diamond(c.diamonds - save.GetDiamond(), true);
    tips.mList.clear();
    offers[0]->Button_Buy->onClick();
    EXPECT_EQ(offers[0]->bBuy, c.bought);
    EXPECT_EQ(save.GetDiamond(), c.diamondsAfter);
    EXPECT_EQ(GameLogic::BattleData().GetFirstShopBuy(0), c.bought);
    EXPECT_EQ(HeroMaxHP(), c.bought ? hp + 200 : hp);  // potion 1: "HPMax + 200"
  }
  EXPECT_FALSE(GameLogic::BattleData().GetFirstShopBuy(1));

  // The gold offer with an empty purse.
  save.Modify_Gold(-save.GetGold(), true);
  tips.mList.clear();
  offers[1]->Button_Buy->onClick();
  EXPECT_FALSE(offers[1]->bBuy);
  ASSERT_EQ(tips.mList.size(), 1u);
  EXPECT_EQ(tips.mList.begin()->first, LanguageManager::Instance().GetLanguageByTID("Tips_GoldNotEnough"));

  // Setting off closes the window; the run goes on.
  auto* close = panel->transform()->Find("offset/Button_Close")->gameObject()->GetComponent<engine::Button>();
  ASSERT_NE(close, nullptr);
  close->onClick().Invoke();
  game_->StepHeadless();
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_EventFirstShop));
  EXPECT_NE(GameLogic::Self(), nullptr);
}

// The hub's Play of a player whose chosen run has reached the first stage
// with a shop (the wave halls, the parkour course), or has not (the first
// chapter), the pilot tapping Play once the hub has stood for a moment.
class FirstShopFromTheHubTest : public InGameFixture {
 protected:
  void SetUp() override {}
};

TEST_F(FirstShopFromTheHubTest, TheHubsPlayOpensTheShopOfARunThatHasReachedIt) {
  struct Case {
    const char* mode;
    bool offered;
  };
  for (const Case& c : std::vector<Case>{{"main", false}, {"wave", true}, {"parkour", true}}) {
    SCOPED_TRACE(c.mode);
    ASSERT_NO_FATAL_FAILURE(StartGame({"--start", "hub", "--mode", c.mode}));
    ASSERT_TRUE(StepUntil([] { return WindowUI::IsWindowOpened(WindowID::WindowID_Main); }, 600))
        << "the hub did not open";
    EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_EventFirstShop));
    ASSERT_TRUE(StepUntil([] { return GameLogic::Self() != nullptr; }, 1200)) << "the run did not start";
    EXPECT_EQ(GameLogic::BattleData().Level_CurrentStage() >= GameConfig::GetFirstShopStartStage(), c.offered);
    EXPECT_EQ(WindowUI::IsWindowOpened(WindowID::WindowID_EventFirstShop), c.offered);
    EXPECT_EQ(Problems("first shop"), 0);
    EXPECT_EQ(game->Stop(), 0);
    game.reset();
    engine::Log::RemoveListener(listener);
    listener = 0;
    problems.clear();
  }
}

}  // namespace
