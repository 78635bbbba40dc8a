// The currency bar, its fly animations and the purchases between runs,
// against the game's own panels: burst shares and what landing icons do,
// key recovery, the gold packs and their purchase, the gold exchange's
// price, key purchases with scripted server replies, and the settings and
// tuning windows.
#include <algorithm>
#include <numeric>

#include "../framework/LogCapture.h"
#include "../ui/UiFixture.h"
#include "framework/data/GameConfig.h"
#include "framework/data/LanguageManager.h"
#include "framework/data/SoundManager.h"
#include "framework/data/SpriteManager.h"
#include "framework/links/SdkManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/standin/GameNode.h"
#include "framework/util/Utils.h"
#include "maps/GoodsDrop.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/res/Instantiate.h"
#include "platform/res/ObjectTemplate.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/LocalSaveParts.h"
#include "save/SaveFiles.h"
#include "save/boxes/TimeBoxData.h"
#include "save/cards/CardData.h"
#include "save/formulas/Formula.h"
#include "save/parts/UserInfo.h"
#include "screens/currency/CurrencyExpCtrl.h"
#include "screens/currency/CurrencyFlyCtrl.h"
#include "screens/currency/CurrencyKeyCtrl.h"
#include "screens/currency/CurrencyUICtrl.h"
#include "screens/currency/KeyBuyUICtrl.h"
#include "screens/setting/LanguageUICtrl.h"
#include "screens/setting/SettingDebugMediator.h"
#include "screens/setting/SettingUICtrl.h"
#include "screens/shop/BuyGoldSureUICtrl.h"
#include "screens/shop/GoldBuyUICtrl.h"
#include "screens/shop/ShopOneGold.h"
#include "screens/shop/ShopOneStageDiscountOneCtrl.h"
#include "screens/shop/ShopUI_Discount_StarCtrl.h"
#include "tables/TableSource.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/ButtonGoldCtrl.h"
#include "ui/widgets/ButtonSwitchCtrl.h"
#include "ui/widgets/GoldTextCtrl.h"
#include "ui/widgets/ProgressCtrl.h"
#include "ui/widgets/ProgressTextCtrl.h"
#include "ui/window/WindowUI.h"

namespace {

using W = WindowID;
// Both content roots are set from this one path, so templates and tables come from the same
// runtime content.
const std::filesystem::path kMetaShopTestContent = ROOMFALL_RUNTIME_CONTENT_DIR;

// Fixture shared by the tests here. Tests act on the real panels and check the save, the shown
// texts and the mask count, so a failure can lie in a panel, in the save or in the wiring between
// them.
class MetaShopTest : public uitest::UiTest {
 protected:
  // Order matters. The base fixture runs first, then content roots, language and the save folder
  // are set, so that InitData and WindowUI::Install already work against the test's own content
  // and data folder.
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::SetContentRoot(kMetaShopTestContent);
    TableTool::TableSource::SetContentRoot(kMetaShopTestContent.string());
    LanguageManager::ResetInstance();
    LanguageManager::Instance().ChangeLanguage("EN");
    SaveFiles::SetDataFolder(dir_ / "data");
    engine::PlayerPrefs::SetFile({});
    // Error reports are kept as "tag: message" and the third argument is dropped. Tests compare
    // these strings or count them, so a changed tag or wording in a panel shows up here.
    Zek::link::SdkManagerLink::Get().Bugly_Report = [this](std::string_view tag, std::string_view message,
                                                           std::string_view) {
      reports.push_back(std::string(tag) + ": " + std::string(message));
    };
    LocalSave::Instance().InitData();
    MakeScene(true);
    WindowUI::Install();
  }
  // Windows are closed while the save still exists, since panels read LocalSave; the base fixture
  // is torn down last.
  void TearDown() override {
    // Tests replace the sender with lambdas that capture their own locals by reference. Those
    // locals are gone once the test body has returned, so the stored sender is put back before
    // closing windows could reach it.
    KeyBuyUICtrl::Send() = saved_;
    WindowUI::CloseAllWindows();
    LocalSave::Shutdown();
    UiTest::TearDown();
  }
  static LocalSave& Save() { return LocalSave::Instance(); }
  // Shows the currency window and then finds its controller through the mediator registered with
  // the facade. Returns null when no such mediator is registered or its controller has another
  // type, so callers assert on the result before using it.
  static CurrencyUICtrl* OpenBar() {
    WindowUI::ShowCurrency(W::WindowID_Currency);
    auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator("CurrencyModuleMediator"));
    return m ? dynamic_cast<CurrencyUICtrl*>(m->ctrl()) : nullptr;
  }
  // Looks up the controller of an open window by its mediator's name. A wrong name and a wrong T
  // both give null, so tests follow the call with an assertion.
  template <class T>
  static T* Ctrl(const char* mediator) {
    auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator(mediator));
    return m ? dynamic_cast<T*>(m->ctrl()) : nullptr;
  }
  // Plays the tweens for `seconds` in steps of 1/60 s.
  static void Play(float seconds) {
    // Steps the whole engine, not just one tween. Time is rounded up to whole frames, and float
    // rounding of t can add one more, so waits in the tests keep a margin of some frames around
    // the moments they check.
    for (float t = 0; t < seconds; t += 1.0f / 60) engine::Engine::Instance().Step(1.0f / 60);
  }
  // Filled by the hook set in SetUp. Tests that count entries clear it first, so that messages
  // from their own preparation do not count.
  std::vector<std::string> reports;
  // Initialised when the fixture is constructed, before a test body can install its own sender, so
  // it holds the one that was there before.
  KeyBuyUICtrl::Sender saved_ = KeyBuyUICtrl::Send();
};

// ---- Fly animations ---------------------------------------------------------------------------

TEST_F(MetaShopTest, BurstSharesAddUpToTheAmountAndFollowTheRunningTotals) {
  // The list firstShares is a prefix: just the entries given are compared, and an empty list
  // leaves the row to the count, sum and sign checks.
  struct Case {
    int64_t amount;
    size_t icons;
    std::vector<int64_t> firstShares;
  };
  // Small amounts get one icon per unit and larger ones stop at 20 icons. Each share is the
  // difference of two truncated running totals: 999 / 20 is 49.95, so the totals 49, 99, 149 give
  // 49, 50, 50. For 84 the plain share is 4, and 20 of them make 80, so later icons must carry the
  // other 4.
  const std::vector<Case> cases = {
      {7, 7, {1, 1, 1, 1, 1, 1, 1}},
      {1000, 20, {50, 50, 50}},
      {999, 20, {49, 50, 50, 50}},  // running totals 49, 99, 149, ...
      {84, 20, {4, 4, 4}},
      {123'456'789, 20, {}},  // beyond single precision: whole-number shares
      {1, 1, {1}},
  };
  for (const Case& c : cases) {
    const std::vector<int64_t> shares = CurrencyFlyCtrl::Shares(c.amount);
    EXPECT_EQ(shares.size(), c.icons) << c.amount;
    // The sum must match to the unit. A float holds whole numbers exactly only up to 16,777,216,
    // so a split of 123,456,789 done in float would lose units here.
    EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), int64_t{0}), c.amount) << c.amount;
    for (size_t i = 0; i < c.firstShares.size(); ++i) EXPECT_EQ(shares[i], c.firstShares[i]) << c.amount << " " << i;
    EXPECT_TRUE(std::all_of(shares.begin(), shares.end(), [](int64_t s) { return s >= 0; })) << c.amount;
  }
  // Nothing to hand out gives no icons at all, neither one icon of zero nor a negative share.
  EXPECT_TRUE(CurrencyFlyCtrl::Shares(0).empty());
  EXPECT_TRUE(CurrencyFlyCtrl::Shares(-5).empty());
}

TEST_F(MetaShopTest, LandingIconsRaiseTheShownGoldToTheRealGoldAndTheBarShowsIt) {
  CurrencyUICtrl* bar = OpenBar();
  ASSERT_NE(bar, nullptr);
  const int64_t before = Save().GetUserInfo()->Show_Gold;
  // The real gold rises at once while Show_Gold, the number the bar displays, stays behind. The
  // burst that follows is what closes the gap of 1000.
  Save().Modify_Gold(1000, false);
  EXPECT_EQ(Save().GetUserInfo()->Show_Gold, before);
  std::vector<int64_t> landed;
  int finished = 0;
  CurrencyFlyCtrl::PlayGet(
      CurrencyType::Gold, 1000, [&](int64_t s) { landed.push_back(s); }, [&] { ++finished; }, true);
  // Input is blocked from the moment the burst starts, before any frame has been played. The count
  // must be back at 0 after the last icon, or the player would stay locked out.
  EXPECT_EQ(WindowUI::MaskCount(), 1);
  Play(1.3f);  // the first icon lands at 1.1 s, the last at 1.67 s
  // At 1.3 s the burst is half landed, which shows that the share callback runs per icon and not
  // once for the whole amount.
  EXPECT_GT(landed.size(), 0u);
  EXPECT_LT(landed.size(), 20u);
  // Brings the clock to 1.9 s, past the last landing at 1.67 s.
  Play(0.6f);
  // Twenty landings of 50 make up the 1000 that was added, so the shown gold ends exactly at the
  // real gold without a correcting jump.
  EXPECT_EQ(landed, std::vector<int64_t>(20, 50));
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(WindowUI::MaskCount(), 0);
  EXPECT_EQ(Save().GetUserInfo()->Show_Gold, Save().GetGold());
  ASSERT_NE(bar->Text_Gold, nullptr);
  EXPECT_EQ(bar->Text_Gold->text(), std::to_string(Save().GetGold()));
}

TEST_F(MetaShopTest, BurstsWithoutABarDoNothingAndKeyBurstsPassTheMaximum) {
  // One counter serves both callbacks, so a 0 shows that neither the per-icon nor the finishing
  // callback ran.
  int calls = 0;
  CurrencyFlyCtrl::PlayGet(
      CurrencyType::Gold, 50, [&](int64_t) { ++calls; }, [&] { ++calls; }, true);
  Play(2);
  EXPECT_EQ(calls, 0);
  // A burst that has no bar to fly to must not leave a mask behind, as no landing would come to
  // remove it.
  EXPECT_EQ(WindowUI::MaskCount(), 0);

  ASSERT_NE(OpenBar(), nullptr);
  const int32_t max = GameConfig::GetMaxKeyCount();
  // Starting at the maximum makes a clamp visible: with one, the count would stay at max instead
  // of reaching max + 5. Null callbacks are allowed, and the landing icons still add the keys.
  Save().UserInfo_SetKey(max);
  CurrencyFlyCtrl::PlayGet(CurrencyType::Key, 5, nullptr, nullptr, false);
  Play(2);
  EXPECT_EQ(Save().GetKey(), max + 5);
  // Types the save does not hold fly, and only the per-icon callback applies them.
  const int64_t gold = Save().GetGold();
  int64_t exp = 0;
  // The shares are summed, so the check holds however many icons carry the 30. Gold is compared as
  // well, to catch a type that falls through to the wrong currency.
  CurrencyFlyCtrl::PlayGet(
      CurrencyType::LevelExp, 30, [&](int64_t s) { exp += s; }, nullptr, false);
  Play(2);
  EXPECT_EQ(exp, 30);
  EXPECT_EQ(Save().GetGold(), gold);
}

TEST_F(MetaShopTest, TheBarsOwnFlightRunsOneAtATimeAndStopsWithTheBar) {
  CurrencyUICtrl* bar = OpenBar();
  ASSERT_NE(bar, nullptr);
  // Each callback adds a different power of ten, so the final number tells which ones ran: 11
  // would mean the second flight was not ignored, 101 that the last one survived the closed bar.
  int done = 0;
  CurrencyFlyCtrl::UseCurrency(CurrencyType::Gold, 3, {0, 0, 0}, [&] { ++done; });
  CurrencyFlyCtrl::UseCurrency(CurrencyType::Gold, 3, {0, 0, 0}, [&] { done += 10; });  // ignored
  Play(2.0f);
  EXPECT_EQ(done, 1);
  // Accepted, because the first flight is over by now. Closing the bar then cuts it off in
  // mid-air, and its callback must not run afterwards.
  CurrencyFlyCtrl::UseCurrency(CurrencyType::Diamond, 3, {0, 0, 0}, [&] { done += 100; });
  WindowUI::CloseCurrency();
  Play(2.0f);
  EXPECT_EQ(done, 1);
}

TEST_F(MetaShopTest, TheBarsIconsScatterAndLandOnTheirEndAlongTheFlightCurve) {
  CurrencyUICtrl* bar = OpenBar();
  ASSERT_NE(bar, nullptr);
  const engine::Vector3 end{100, 50, 0};
  // The counts sit below, inside and above the range of 1 to 10 icons: 0 still flies one, 4 flies
  // four and 25 is cut to ten.
  for (int64_t count : {0, 4, 25}) {
    // New icons are appended to the bar's children, so this count is also the index of the first
    // icon in the loop below.
    const size_t before = bar->transform()->childCount();
    bool done = false;
    CurrencyFlyCtrl::UseCurrency(CurrencyType::Key, count, end, [&] { done = true; });
    const size_t icons = bar->transform()->childCount() - before;
    EXPECT_EQ(icons, static_cast<size_t>(std::clamp<int64_t>(count, 1, 10))) << count;
    // Scattering ends by 0.8 s and the flight by 0.9 s more; until then the
    // icons stay on their way.
    Play(0.3f);
    EXPECT_FALSE(done) << count;
    for (size_t i = before; i < bar->transform()->childCount(); ++i) {
      const engine::Vector3 p = bar->transform()->GetChild(i)->position();
      // An icon counts as arrived when it is within half a unit of the end on both axes. Being
      // level with it on one axis while passing by is fine.
      EXPECT_FALSE(std::abs(p.x - end.x) < 0.5f && std::abs(p.y - end.y) < 0.5f) << count;
    }
    // Together with the 0.3 s above this makes 1.8 s, just past the 1.7 s that scattering and
    // flight take at most.
    Play(1.5f);
    EXPECT_TRUE(done) << count;
    // The icons need not be gone in the very step that runs the callback, so the child count is
    // compared one step later.
    engine::Engine::Instance().Step(1.0f / 60);
    EXPECT_EQ(bar->transform()->childCount(), before) << count;
  }
}

TEST_F(MetaShopTest, ASingleKeyFliesInOneSecondWithInputBlocked) {
  // Masks and children are compared with their numbers at the start, so the test does not depend
  // on the layer or the mask stack being empty.
  const int32_t masks = WindowUI::MaskCount();
  engine::Transform* layer = GameNode::m_FrontEvent()->transform();
  const size_t before = layer->childCount();
  bool done = false;
  CurrencyFlyCtrl::PlayKeyUse(5, {10, 10, 0}, {210, 110, 0}, [&] { done = true; });
  // Fatal on purpose: GetChild(before) below needs the new child to exist.
  ASSERT_EQ(layer->childCount(), before + 1);
  engine::Transform* key = layer->GetChild(before);
  // Searching with rfind from position 0 tests for a prefix, so a suffix added to the instance's
  // name does no harm.
  EXPECT_EQ(key->gameObject()->name().rfind("CurrencyFly_Key", 0), 0u);
  EXPECT_EQ(WindowUI::MaskCount(), masks + 1);
  Play(0.5f);
  EXPECT_FALSE(done);
  // The flight goes from x = 10 to x = 210, so 110 is the middle. A linear flight would be about
  // there after half a second.
  EXPECT_GT(key->position().x, 110);  // ease-out: past half way at half time
  // Ends at about 1.05 s, a few frames past the one-second flight.
  Play(0.55f);
  EXPECT_TRUE(done);
  EXPECT_EQ(WindowUI::MaskCount(), masks);
  engine::Engine::Instance().Step(1.0f / 60);
  EXPECT_EQ(layer->childCount(), before);
}

TEST_F(MetaShopTest, TheKeyWidgetShowsADebtAsAFillAndSwapsItsIconWithTheSign) {
  // The equipment bar carries the spare counters.
  WindowUI::ShowCurrency(W::WindowID_CurrencyEquip);
  engine::Engine::Instance().Step(1.0f / 60);
  CurrencyUICtrl* bar = Ctrl<CurrencyUICtrl>("CurrencyEquipMediator");
  ASSERT_NE(bar, nullptr);
  // Whichever currency window is open serves as the bar: with the equipment bar shown, the general
  // lookup gives that bar's mediator, and HasBar agrees.
  EXPECT_EQ(CurrencyModuleMediator::Open().get(), Facade::Instance()->RetrieveMediator("CurrencyEquipMediator").get());
  EXPECT_TRUE(CurrencyFlyCtrl::HasBar());
  auto* key = bar->gameObject()->GetComponentInChildren<CurrencyKeyCtrl>(true);
  ASSERT_NE(key, nullptr);
  ASSERT_NE(key->mProgressTextCtrl, nullptr);
  ASSERT_NE(key->mProgressCtrl, nullptr);
  ASSERT_NE(key->Image_Key, nullptr);
  // A debt is shown without its sign and fills the bar by debt / max: -2 of 5 gives the text "2"
  // and a fill of 0.4. From 0 upwards the fill stays empty.
  struct Case {
    int32_t current, max;
    const char* shown;
    float fill;
    const char* icon;  // null: unchanged
  };
  const auto keyIcon = SpriteManager::GetUICommon("Currency_Key");
  const auto debtIcon = SpriteManager::GetUICommon("Currency_Key2");
  // With the sprite cleared, the first row can prove that a positive value leaves the icon alone.
  key->Image_Key->SetSprite(nullptr);
  // The rows share one widget and build on each other, so their order counts. -2 turns the sign
  // and sets the debt icon, -4 keeps it, and 0 already counts as out of debt and brings the normal
  // icon back. A maximum below the current value is shown as it is, "7/5".
  for (const Case& c :
       {Case{3, 5, "3/5", 0, nullptr}, Case{-2, 5, "2", 0.4f, "Currency_Key2"}, Case{-4, 5, "4", 0.8f, nullptr},
        Case{0, 5, "0", 0, "Currency_Key"}, Case{7, 5, "7/5", 0, "Currency_Key"}}) {
    const auto iconBefore = key->Image_Key->sprite();
    key->SetProgress(c.current, c.max);
    EXPECT_EQ(key->mProgressTextCtrl->text->text(), c.shown) << c.current;
    EXPECT_FLOAT_EQ(key->mProgressCtrl->Value(), c.fill) << c.current;
    if (c.icon == nullptr) {
      EXPECT_EQ(key->Image_Key->sprite(), iconBefore) << c.current;
    } else {
      EXPECT_EQ(key->Image_Key->sprite(), std::string(c.icon) == "Currency_Key" ? keyIcon : debtIcon) << c.current;
    }
  }
  // Drops earlier messages, so that the exact list compared below holds just the two invalid
  // calls.
  reports.clear();
  // A maximum of 0 cannot be divided by. The call is reported and the widget keeps what it showed,
  // here the "7/5" of the last row.
  key->SetProgress(2, 0);
  EXPECT_EQ(key->mProgressTextCtrl->text->text(), "7/5");
  auto* exp = bar->gameObject()->GetComponentInChildren<CurrencyExpCtrl>(true);
  ASSERT_NE(exp, nullptr);
  exp->SetProgress(30, 0);
  EXPECT_EQ(reports, (std::vector<std::string>{"CurrencyKeyCtrl.cs: SetProgress(2, 0) is invalid!",
                                               "CurrencyExpCtrl.cs: SetProgress(30, 0) is invalid!"}));
  // A rejected call leaves the widget usable: the next valid one is shown as normal.
  exp->SetProgress(30, 120);
  ASSERT_NE(exp->mProgressTextCtrl, nullptr);
  EXPECT_EQ(exp->mProgressTextCtrl->text->text(), "30/120");
}

// ---- Key recovery -----------------------------------------------------------------------------

TEST_F(MetaShopTest, KeyRecoveryTurnsElapsedPeriodsIntoKeysUpToTheMaximum) {
  const int32_t max = GameConfig::GetMaxKeyCount();
  // The field startMoved tells by how many whole periods the stored recovery start advances, and
  // blank whether the countdown text ends up empty.
  struct Case {
    const char* what;
    int32_t keys;
    double periods;  // elapsed since the recovery start
    int32_t keysAfter;
    int64_t startMoved;  // in periods
    bool blank;
  };
  // Whole periods become keys and the start advances by just those periods, so the half period
  // left over still counts towards the next key. With two keys missing, three periods fill up to
  // the maximum and the start still moves by three. At or above the maximum the start stays put; a
  // start in the future gives no keys and takes none, and the countdown goes on.
  const std::vector<Case> cases = {
      {"two below, 3.5 periods", max - 2, 3.5, max, 3, true},
      {"five below, 3.5 periods", max - 5, 3.5, max - 2, 3, false},
      {"at the maximum", max, 3.5, max, 0, true},
      {"above the maximum", max + 4, 3.5, max + 4, 0, true},
      {"start in the future", max - 3, -2.0, max - 3, 0, false},
  };
  for (const Case& c : cases) {
    CurrencyUICtrl* bar = OpenBar();
    ASSERT_NE(bar, nullptr);
    // Taken from the bar, so the rows hold for whatever period is configured.
    const int64_t period = bar->PerKeyTime;
    // A negative number of periods puts the start into the future, as after the clock has been set
    // back.
    const int64_t start = Zek::Util::Utils::CurrentTime() - static_cast<int64_t>(c.periods * double(period));
    Save().UserInfo_SetKeyTime(start);
    Save().UserInfo_SetKey(c.keys);
    // The save was written directly, without the bar taking part, so the bar is refreshed before
    // recovery runs.
    bar->UpdateCurrency();
    // A marker text: if it is empty afterwards, KeyRecover itself blanked the countdown.
    bar->Text_Time->SetText("x");
    bar->KeyRecover();
    // The second call must change nothing. The start has already advanced by the three periods
    // paid out, and the remaining half period is not enough for a key.
    bar->KeyRecover();
    EXPECT_EQ(Save().GetKey(), c.keys == max + 4 ? c.keys : c.keysAfter) << c.what;
    EXPECT_EQ(Save().GetKeyTime(), start + c.startMoved * period) << c.what;
    EXPECT_EQ(bar->Text_Time->text().empty(), c.blank) << c.what;
    WindowUI::CloseCurrency();
  }
}

TEST_F(MetaShopTest, TheCountdownShowsMinutesAndSecondsOfTheRestOfThePeriod) {
  CurrencyUICtrl* bar = OpenBar();
  ASSERT_NE(bar, nullptr);
  // Keys must be missing for a countdown to be shown; at the maximum the text is blank.
  Save().UserInfo_SetKey(0);
  struct Case {
    int32_t period, elapsed;
    const char* shown;
  };
  // 300 - 61 leaves 239 s, which is 3 minutes and 59 seconds. There is no hours part: 7200 s reads
  // "120:00", so the minutes can take three digits.
  for (const Case& c : {Case{300, 61, "03:59"}, Case{7200, 0, "120:00"}}) {
    bar->PerKeyTime = c.period;
    // Sets the bar's own copy of the start, not the one in the save, and KeyRecover works from it
    // straight away.
    bar->mKeyStartTime = Zek::Util::Utils::CurrentTime() - c.elapsed;
    bar->KeyRecover();
    EXPECT_EQ(bar->Text_Time->text(), c.shown) << c.period;
  }
}

// ---- Gold packs and their purchase ------------------------------------------------------------

TEST_F(MetaShopTest, GoldPacksHoldTheHarvestGoldOfEightTwentyFourAndSeventyTwoHours) {
  struct Case {
    int32_t level;
    std::array<int64_t, 3> golds;
  };
  // Level 0 packs hold the harvest table's level-0 gold (5 a minute);
  // level 2 gives 10 a minute.
  for (const Case& c : {Case{0, {2400, 7200, 21600}}, Case{2, {4800, 14400, 43200}}}) {
    if (c.level > 0) {
      // The level of card 108 selects the harvest row the packs are worked out from. The card is
      // added when the save does not hold it yet.
      LocalSave::CardOne* card = Save().mCardData->GetCardByID(108);
      if (card == nullptr) card = Save().mCardData->AddOne(108);
      ASSERT_NE(card, nullptr);
      card->level = c.level;
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Save().mShop->get_buy_golds(i), c.golds[static_cast<size_t>(i)]) << c.level;
  }
}

// Adds the shop page with its gold section to the fixture. The section is initialised by hand, so
// tests can change the save and call Init again to get fresh packs.
class MetaShopPageTest : public MetaShopTest {
 protected:
  void SetUp() override {
    MetaShopTest::SetUp();
    // Googletest skips the test body after a fatal failure in SetUp, so the tests can use page_,
    // gold_ and the three list entries without checking them again.
    auto source = ResourceManager1::Load<engine::ObjectTemplate>("UIPanel/MainUI/0Shop");
    ASSERT_TRUE(source);
    page_ = engine::Instantiate(source, GameNode::m_Front3()->transform());
    ASSERT_TRUE(page_);
    gold_ = page_->GetComponentInChildren<ShopOneGold>(true);
    ASSERT_NE(gold_, nullptr);
    gold_->Init();
    ASSERT_EQ(gold_->mList.size(), 3u);
  }
  engine::Ref<engine::GameObject> page_;
  // A plain pointer to a component on the page, valid just as long as that page exists.
  ShopOneGold* gold_ = nullptr;
};

TEST_F(MetaShopPageTest, TheGoldSectionLaysOutThreePacksWithTheirShopPrices) {
  // The three packs stand 235 units apart, centred on the section.
  const std::vector<float> xs = {-235, 0, 235};
  // The label shows the price with its fraction, while GetDiamond, which gives the cost, cuts it
  // off.
  const std::vector<std::string> prices = {"12.9", "55", "120"};
  for (size_t i = 0; i < 3; ++i) {
    ShopItemGold* item = gold_->mList[i];
    EXPECT_FLOAT_EQ(item->GetComponent<engine::RectTransform>()->anchoredPosition().x, xs[i]);
    EXPECT_EQ(item->Text_Count->text(), std::to_string(item->GetGold()));
    ASSERT_NE(item->mGoldCtrl, nullptr);
    EXPECT_EQ(item->mGoldCtrl->text->text(), prices[i]);
    const std::vector<std::string> titles = {"Gold pouch", "Gold sack", "Gold chest"};
    EXPECT_EQ(item->Text_Title->text(), titles[i]);
  }
  EXPECT_EQ(gold_->mList[0]->GetDiamond(), 12);  // 12.9 costs 12
}

TEST_F(MetaShopPageTest, AConfirmedPurchaseSpendsTheTruncatedPriceOnceAndTheGoldFliesIn) {
  struct Case {
    const char* what;
    int64_t diamonds;
    bool bought;
  };
  // The two rows lie on either side of the truncated price. With 12 diamonds the purchase passes
  // although the label reads 12.9; rounding up to 13 would refuse it.
  for (const Case& c : {Case{"exactly the price", 12, true}, Case{"one short", 11, false}}) {
    ASSERT_NE(OpenBar(), nullptr);
    Save().UserInfo_SetDiamond(c.diamonds);
    Save().UserInfo_SetGold(100);
    ShopItemGold* item = gold_->mList[0];
    // Read before the purchase, so the later checks compare with the amount that was on offer.
    const int64_t pack = item->GetGold();
    // A tap on the pack opens the confirmation window and spends nothing yet; the diamonds go when
    // Button_Sure is pressed.
    item->Button_Get->onClick();
    ASSERT_TRUE(WindowUI::IsWindowOpened(W::WindowID_BuyGoldSure)) << c.what;
    auto* sure = Ctrl<BuyGoldSureUICtrl>("BuyGoldSureMediator");
    ASSERT_NE(sure, nullptr);
    EXPECT_EQ(sure->Text_Count->text(), std::to_string(pack));
    sure->Button_Sure->onClick();
    sure->Button_Sure->onClick();  // a second tap finds the window closed
    // The window closes in both rows, bought or not.
    EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_BuyGoldSure));
    EXPECT_EQ(Save().GetDiamond(), c.bought ? 0 : c.diamonds) << c.what;
    // Checked before any frame is played: the purchase is in the save at once, and the flight that
    // follows raises just the shown gold.
    EXPECT_EQ(Save().GetGold(), c.bought ? 100 + pack : 100) << c.what;
    Play(2);
    EXPECT_EQ(Save().GetUserInfo()->Show_Gold, Save().GetGold()) << c.what;
    WindowUI::CloseCurrency();
  }
}

TEST_F(MetaShopPageTest, APackWithoutGoldOrWithoutItsRowIsNotSold) {
  // A harvest level the table has no row for gives packs of no gold.
  LocalSave::CardOne* card = Save().mCardData->GetCardByID(108);
  if (card == nullptr) card = Save().mCardData->AddOne(108);
  ASSERT_NE(card, nullptr);
  card->level = 999;
  // More than the middle pack's price of 55, so a refusal cannot come from a lack of diamonds.
  Save().UserInfo_SetDiamond(500);
  const int64_t gold = Save().GetGold();
  // The packs are laid out again with the new level, and the list entry is fetched after that.
  gold_->Init();
  // Calls the click handler directly with the pack's index. The pack is turned down before
  // diamonds or gold change, and exactly one report is made.
  ShopOneGold::OnClickGold(1, gold_->mList[1]);
  EXPECT_EQ(Save().GetDiamond(), 500);
  EXPECT_EQ(Save().GetGold(), gold);
  EXPECT_EQ(std::count_if(reports.begin(), reports.end(),
                          [](const std::string& r) { return r.rfind("ShopOneGold", 0) == 0; }),
            1);
  // A price of -1 stands for "cannot be exchanged", so callers have to test for it before using it
  // as an amount.
  EXPECT_EQ(GoldBuyUICtrl::PriceOf(1000), -1);
}

// ---- The gold exchange ------------------------------------------------------------------------

TEST_F(MetaShopTest, TheExchangePriceFollowsThePacksAndIsRefusedWithoutThem) {
  // Prices are interpolated between neighbouring packs. 9600 lies halfway from 4800 to 14400, so
  // it costs 50 + 0.5 * 70 = 85. Below the first pack the price is in proportion, 2400 costing 25,
  // and above the last one the final slope goes on: 300 + 56800 / 28800 * 180 = 655.
  const std::array<int64_t, 3> golds{4800, 14400, 43200};
  const std::array<int32_t, 3> prices{50, 120, 300};
  struct Case {
    int64_t gold;
    int32_t diamonds;
  };
  for (const Case& c : {Case{2400, 25}, Case{4800, 50}, Case{9600, 85}, Case{100000, 655}})
    EXPECT_EQ(Zek::Util::Formula::GetNeedDiamond(c.gold, golds, prices), c.diamonds) << c.gold;

  // The window: the price of 3000 gold at the level-0 packs (2400, 7200,
  // 21600 for 12, 55, 120), exchanged once.
  Save().UserInfo_SetDiamond(100);
  Save().UserInfo_SetGold(0);
  // Starts at a value no exchange gives, so a callback that did not run is noticed.
  int spent = -1;
  WindowUI::ShowGoldBuy(0, 3000, [&](int32_t d) { spent = d; });
  auto* buy = Ctrl<GoldBuyUICtrl>("GoldBuyMediator");
  ASSERT_NE(buy, nullptr);
  // The first pack counts with its truncated price of 12, and the part above it is rounded up: 600
  // / 4800 * 43 is 5.375, which becomes 6, so 3000 gold cost 18 diamonds.
  const int64_t price = 12 + static_cast<int64_t>(std::ceil(600.0f / 4800.0f * 43.0f));
  EXPECT_EQ(buy->needdiamond, price);
  buy->Button_Buy->onClick();
  // The second press must not exchange again: diamonds end at 82 and gold at 3000, not 6000.
  buy->Button_Buy->onClick();
  EXPECT_EQ(spent, price);
  EXPECT_EQ(Save().GetDiamond(), 100 - price);
  EXPECT_EQ(Save().GetGold(), 3000);
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_GoldBuy));

  // Packs of no gold: no price, and the buy button does nothing.
  LocalSave::CardOne* card = Save().mCardData->GetCardByID(108);
  if (card == nullptr) card = Save().mCardData->AddOne(108);
  card->level = 999;
  reports.clear();
  // The window still opens when there is no price, and a missing callback is allowed. It holds -1,
  // and a press must not treat that as a cost, which would add a diamond.
  WindowUI::ShowGoldBuy(0, 3000, nullptr);
  buy = Ctrl<GoldBuyUICtrl>("GoldBuyMediator");
  ASSERT_NE(buy, nullptr);
  EXPECT_EQ(buy->needdiamond, -1);
  buy->Button_Buy->onClick();
  EXPECT_EQ(Save().GetDiamond(), 100 - price);
  EXPECT_EQ(Save().GetGold(), 3000);
  // Opening the window and pressing its button make one report together, not one each.
  EXPECT_EQ(reports.size(), 1u);
}

// ---- Key purchase -----------------------------------------------------------------------------

TEST_F(MetaShopTest, KeyPurchasesChangeTheSaveOnlyOnAConfirmedReply) {
  // Empty is a response without a status message, Refused one whose status is not 0. A purchase
  // needs a message and a status of 0, so a missing message must not pass for success.
  enum class Reply { Success, Empty, Refused };
  struct Case {
    const char* what;
    Reply reply;
    bool bought;
  };
  const int32_t max = GameConfig::GetMaxKeyCount();
  const int32_t price = GameConfig::GetKeyBuyDiamond();
  for (const Case& c : {Case{"success", Reply::Success, true}, Case{"empty reply", Reply::Empty, false},
                        Case{"refused", Reply::Refused, false}}) {
    int sent = 0;
    // Stands in for the network and answers inside the call, so the reply has been handled by the
    // time onClick returns. It captures locals of this loop by reference and is replaced in the
    // next round, or by TearDown after the last.
    KeyBuyUICtrl::Send() = [&](std::shared_ptr<GameProtocol::CProtocolBase> request, Zek::Net::SendType,
                               Zek::Net::NetManager::Callback callback) {
      ++sent;
      auto* trans = dynamic_cast<GameProtocol::CLifeTransPacket*>(request.get());
      ASSERT_NE(trans, nullptr);
      EXPECT_EQ(trans->m_nType, 2);
      // The request carries the price the player was shown, which is the same amount the save
      // loses on success.
      EXPECT_EQ(trans->m_nMaterial, price);
      Zek::Net::NetResponse response;
      // For the empty reply the error pointer stays null, so the window has to check it before
      // reading a status.
      if (c.reply != Reply::Empty) {
        response.error = std::make_shared<GameProtocol::CCommonRespMsg>();
        response.error->m_nStatusCode = c.reply == Reply::Success ? 0 : 7;
      }
      callback(response);
    };
    CurrencyUICtrl* bar = OpenBar();
    ASSERT_NE(bar, nullptr);
    // One key below the maximum, so a purchase that filled up to the maximum would add a single
    // key. The bought keys come on top instead: max - 1 + max.
    Save().UserInfo_SetKey(max - 1);
    Save().UserInfo_SetDiamond(price);  // exactly the price
    bar->Button_Key->onClick();
    // Opening through the bar's button records the bar as the source of the purchase.
    EXPECT_EQ(KeyBuyUICtrl::GetSource(), KeyBuySource::ECURRENCY);
    auto* window = Ctrl<KeyBuyUICtrl>("KeyBuyMediator");
    ASSERT_NE(window, nullptr) << c.what;
    ButtonCtrl* buy = window->Button_BuyNotFree;
    ASSERT_NE(buy, nullptr);
    buy->onClick();
    EXPECT_EQ(sent, 1) << c.what;
    // Lets the keys of a successful purchase land before the save is compared.
    Play(2);
    EXPECT_EQ(Save().GetDiamond(), c.bought ? 0 : price) << c.what;
    EXPECT_EQ(Save().GetKey(), c.bought ? max - 1 + max : max - 1) << c.what;
    // After a failed reply the window stays open, so the player can try again.
    EXPECT_EQ(WindowUI::IsWindowOpened(W::WindowID_KeyBuy), !c.bought) << c.what;
    // The failed rows leave the window open; closing it and the bar gives the next row a fresh
    // start.
    WindowUI::CloseWindow(W::WindowID_KeyBuy);
    WindowUI::CloseCurrency();
  }
}

TEST_F(MetaShopTest, KeyPurchaseWithoutEnoughDiamondsOpensTheDiamondShopAndSendsNothing) {
  int sent = 0;
  KeyBuyUICtrl::Send() = [&](std::shared_ptr<GameProtocol::CProtocolBase>, Zek::Net::SendType,
                             Zek::Net::NetManager::Callback) { ++sent; };
  // One diamond short, the closest case that must be refused.
  Save().UserInfo_SetDiamond(GameConfig::GetKeyBuyDiamond() - 1);
  WindowUI::ShowWindow(W::WindowID_KeyBuy);
  auto* window = Ctrl<KeyBuyUICtrl>("KeyBuyMediator");
  ASSERT_NE(window, nullptr);
  window->OnClickBuy();
  // The diamonds are checked before the request goes out, so a shortage costs no round trip and
  // leads straight to the shop window.
  EXPECT_EQ(sent, 0);
  EXPECT_TRUE(WindowUI::IsWindowOpened(W::WindowID_ShopSingle));
  EXPECT_EQ(Save().GetDiamond(), GameConfig::GetKeyBuyDiamond() - 1);
}

TEST_F(MetaShopTest, AVideoRewardGrantsTheAdKeysEvenWithNoVideosLeft) {
  int sent = 0;
  // Counts the request but does not call the callback, so the keys checked below are granted
  // without waiting for a reply.
  KeyBuyUICtrl::Send() = [&](std::shared_ptr<GameProtocol::CProtocolBase> request, Zek::Net::SendType,
                             Zek::Net::NetManager::Callback) {
    auto* item = dynamic_cast<GameProtocol::CReqItemPacket*>(request.get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_nPacketType, 18);
    ++sent;
  };
  ASSERT_NE(OpenBar(), nullptr);
  Save().UserInfo_SetKey(0);
  // The counter of remaining videos is at 0. A reward that arrives has been earned already, so it
  // must still be paid.
  Save().UserInfo_SetAdKeyCount(0);
  WindowUI::ShowWindow(W::WindowID_KeyBuy);
  auto* window = Ctrl<KeyBuyUICtrl>("KeyBuyMediator");
  ASSERT_NE(window, nullptr);
  // The ad framework's reward and the device's both arrive: one grant.
  window->OnVideoReward();
  window->OnVideoReward();
  // Gives the key icons time to reach the bar.
  Play(2);
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(Save().GetKey(), GameConfig::GetAdKeyCount());
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_KeyBuy));

  // Opened again without a bar to fly into: the keys are added at once.
  WindowUI::CloseCurrency();
  WindowUI::ShowWindow(W::WindowID_KeyBuy);
  window->OnVideoReward();
  // The guard against a second reward holds for one opening of the window: opened again, it grants
  // and sends once more.
  EXPECT_EQ(sent, 2);
  // No frame is played before this check. Without a bar there is no flight to wait for, so the
  // save has to be changed within the call.
  EXPECT_EQ(Save().GetKey(), 2 * GameConfig::GetAdKeyCount());
}

// With no network ad ready the video button plays the in-house clip; the
// keys come only at its end, and the key window closes with them.
TEST_F(MetaShopTest, TheVideoButtonPlaysTheInHouseClipAndGrantsTheKeysAtItsEnd) {
  // The request is swallowed without a reply, so the grant does not hang on the server here
  // either.
  KeyBuyUICtrl::Send() = [](std::shared_ptr<GameProtocol::CProtocolBase>, Zek::Net::SendType,
                            Zek::Net::NetManager::Callback) {};
  ASSERT_NE(OpenBar(), nullptr);
  Save().UserInfo_SetKey(0);
  WindowUI::ShowWindow(W::WindowID_KeyBuy);
  auto* window = Ctrl<KeyBuyUICtrl>("KeyBuyMediator");
  ASSERT_NE(window, nullptr);
  window->OnClickAd();
  EXPECT_TRUE(WindowUI::IsWindowOpened(W::WindowID_AdInside));
  // Four seconds in, the clip is still running. The keys must not come early, and the key window
  // waits behind the clip.
  Play(4);
  EXPECT_EQ(Save().GetKey(), 0) << "nothing before the clip's end";
  EXPECT_TRUE(WindowUI::IsWindowOpened(W::WindowID_KeyBuy));
  // Seven seconds in total, by which time the clip has ended, closed itself and paid out.
  Play(3);
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_AdInside));
  EXPECT_EQ(Save().GetKey(), GameConfig::GetAdKeyCount());
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_KeyBuy));
}

// ---- Price buttons ----------------------------------------------------------------------------

TEST_F(MetaShopTest, AVideoClosedBeforeItsRewardIsReportedATenthOfASecondLater) {
  WindowUI::ShowWindow(W::WindowID_KeyBuy);
  auto* window = Ctrl<KeyBuyUICtrl>("KeyBuyMediator");
  ASSERT_NE(window, nullptr);
  // Counts the captured log lines that carry the early-close step. The comparison adds 1 or 0 per
  // line, so a doubled report would show as 2.
  const auto closedEarly = [](const LogCapture& log) {
    int n = 0;
    for (const LogCapture::Line& l : log.lines) n += l.text.find("step:CLOSE_BEFORE") != std::string::npos;
    return n;
  };
  {
    LogCapture log;
    window->OnClickAd();
    // The video closes without a reward. The report is put off rather than made at once, which
    // leaves room for a reward that arrives just after the close.
    window->onClose(nullptr, "");
    EXPECT_EQ(closedEarly(log), 0);
    Play(0.15f);
    EXPECT_EQ(closedEarly(log), 1);
  }
  {
    // Rewarded before the close: nothing to report.
    LogCapture log;
    window->OnClickAd();
    window->onClose(nullptr, "");
    // The flag is set after onClose but before the delay is over, so it has to be read when the
    // delay ends and not at the moment of closing.
    window->bAdReward = true;
    Play(0.15f);
    EXPECT_EQ(closedEarly(log), 0);
  }
}

TEST_F(MetaShopTest, APriceButtonTurnsGrayWhenDisabledAndItsPriceRedWhenEnabledButUnaffordable) {
  // The button is built by hand from the inside out: icon and text first, then the price widget,
  // then ButtonGoldCtrl, which is expected to have found its price widget as soon as it is added.
  engine::Ref<engine::GameObject> o = engine::GameObject::Create("Button_Buy");
  o->AddComponent<engine::RectTransform>();
  o->AddComponent<engine::Image>();
  engine::Ref<engine::GameObject> price = engine::GameObject::Create("Price", o->transform());
  price->AddComponent<engine::RectTransform>();
  engine::GameObject::Create("Image", price->transform())->AddComponent<engine::Image>();
  auto* text = engine::GameObject::Create("Text", price->transform())->AddComponent<engine::Text>();
  price->AddComponent<GoldTextCtrl>();
  auto* button = o->AddComponent<ButtonGoldCtrl>();
  ASSERT_NE(button->mGoldCtrl, nullptr);
  // Taken before a price is set, so the rows compare with the untouched colour.
  const engine::Color normal = text->color();
  struct Case {
    int64_t gold;
    bool enabled;
    bool red;
  };
  // The price is 300. With 200 gold an enabled button shows it in red and a disabled one does not;
  // with exactly 300 gold it is affordable and keeps its normal colour. The red row comes first,
  // so the later ones also prove that the colour is put back.
  for (const Case& c : {Case{200, true, true}, Case{200, false, false}, Case{300, true, false}}) {
    // The gold is set first, as the colour depends on what the save holds when the price and the
    // enabled state are applied.
    Save().UserInfo_SetGold(c.gold);
    button->SetGold(300);
    button->SetEnable(c.enabled);
    EXPECT_EQ(button->bEnable, c.enabled) << c.gold;
    EXPECT_EQ(text->text(), "x300");
    EXPECT_EQ(text->color() == GoldTextCtrl::kRed, c.red) << c.gold << " " << c.enabled;
    if (!c.red) {
      EXPECT_TRUE(text->color() == normal);
    }
  }
  // The shop's float prices keep the stored amount the red rule judges.
  button->mGoldCtrl->SetValue(12.9f);
  EXPECT_EQ(text->text(), "12.9");
  EXPECT_EQ(button->mGoldCtrl->gold, 300);
}

// ---- Settings and tuning ----------------------------------------------------------------------

TEST_F(MetaShopTest, TheSettingsSwitchesToggleMusicAndSoundInTheMixerAndThePreferences) {
  // The sound manager sits on an object that already has an audio source, and adding it makes it
  // the shared instance the settings switches act on.
  engine::Ref<engine::GameObject> holder = engine::GameObject::Create("Sound");
  holder->AddComponent<engine::AudioSource>();
  auto* sound = holder->AddComponent<SoundManager>();
  engine::Ref<engine::GameObject> music = engine::GameObject::Create("Music");
  // A global reference to an object this test owns; it is cleared at the end so that it does not
  // outlast the object.
  Zek::link::GameNode::BackgroundMusic = engine::Ref<engine::AudioSource>(music->AddComponent<engine::AudioSource>());
  ASSERT_EQ(SoundManager::Instance, sound);
  WindowUI::ShowWindow(W::WindowID_Setting);
  auto* setting = Ctrl<SettingUICtrl>("SettingMediator");
  ASSERT_NE(setting, nullptr);
  ASSERT_NE(setting->mMusicCtrl, nullptr);
  ASSERT_NE(setting->mSoundCtrl, nullptr);
  ButtonSwitchCtrl* musicButton = setting->mMusicCtrl->Button_Music;
  ButtonSwitchCtrl* soundButton = setting->mSoundCtrl->Button_Sound;
  ASSERT_NE(musicButton, nullptr);
  ASSERT_NE(soundButton, nullptr);
  ASSERT_NE(musicButton->Text_Value, nullptr);
  ASSERT_NE(soundButton->Text_Value, nullptr);
  EXPECT_EQ(musicButton->Text_Value->text(), "On");

  musicButton->onClick();
  EXPECT_FALSE(sound->GetMusic());
  EXPECT_FLOAT_EQ(Zek::link::GameNode::BackgroundMusic->volume(), 0.0f);
  // The default passed in is the opposite of the expected value, here and below, so the check
  // fails when nothing was stored under the key.
  EXPECT_FALSE(PlayerPrefsEncrypt::GetBool("Music", true));
  EXPECT_EQ(musicButton->Text_Value->text(), "Off");
  // The second press has to bring back state, volume and preference together, as a switch that is
  // out of step with one of them would start wrong next time.
  musicButton->onClick();
  EXPECT_TRUE(sound->GetMusic());
  EXPECT_FLOAT_EQ(Zek::link::GameNode::BackgroundMusic->volume(), 1.0f);
  EXPECT_TRUE(PlayerPrefsEncrypt::GetBool("Music", false));

  soundButton->onClick();
  EXPECT_FALSE(sound->GetSound());
  EXPECT_FALSE(PlayerPrefsEncrypt::GetBool("Sound", true));
  EXPECT_EQ(soundButton->Text_Value->text(), "Off");
  Zek::link::GameNode::BackgroundMusic = {};
}

TEST_F(MetaShopTest, QualityStepsDependOnTheDeviceAndTheUserIdLineIsEmptyWithoutAnId) {
  struct Case {
    int32_t from;
    bool flagship;
    int32_t to;
  };
  // An ordinary device goes 1, 2 and back to 1, a flagship 1, 2, 3 and back to 1. A stored value
  // outside the range, such as 6, starts again at 1.
  for (const Case& c :
       {Case{1, false, 2}, Case{2, false, 1}, Case{6, false, 1}, Case{1, true, 2}, Case{2, true, 3}, Case{3, true, 1}})
    EXPECT_EQ(SettingQualityCtrl::Step(c.from, c.flagship), c.to) << c.from << " " << c.flagship;

  WindowUI::ShowWindow(W::WindowID_Setting);
  auto* setting = Ctrl<SettingUICtrl>("SettingMediator");
  ASSERT_NE(setting, nullptr);
  ASSERT_NE(setting->Text_UserID, nullptr);
  ASSERT_NE(setting->mQualityCtrl, nullptr);
  ASSERT_NE(setting->mQualityCtrl->Text_QualityContent, nullptr);
  ASSERT_NE(setting->mLanguageCtrl, nullptr);
  ASSERT_NE(setting->mLanguageCtrl->Text_LanguageContent, nullptr);
  EXPECT_EQ(setting->Text_UserID->text(), "");
  // From 1 the next step is 2 with or without a flagship device, so the check does not depend on
  // the machine running the test.
  GameLogic::SetQualityID(1);
  setting->mQualityCtrl->Button_Quality->onClick();
  EXPECT_EQ(GameLogic::QualityID(), 2);
  EXPECT_EQ(setting->mQualityCtrl->Text_QualityContent->text(), "Medium");
  EXPECT_EQ(setting->mLanguageCtrl->Text_LanguageContent->text(), "English");
}

TEST_F(MetaShopTest, TheLanguageRowOpensTheChoiceAndAChoiceChangesAndStoresTheLanguage) {
  WindowUI::ShowWindow(W::WindowID_Setting);
  auto* setting = Ctrl<SettingUICtrl>("SettingMediator");
  ASSERT_NE(setting, nullptr);
  ASSERT_NE(setting->mLanguageCtrl->Button_Language, nullptr);
  setting->mLanguageCtrl->Button_Language->onClick();
  ASSERT_TRUE(WindowUI::IsWindowOpened(W::WindowID_Language));
  auto* choice = Ctrl<LanguageUICtrl>("LanguageMediator");
  ASSERT_NE(choice, nullptr);
  const std::vector<std::string>& codes = SettingLanguageCtrl::GetLanguageList();
  // One button per code in the same order. The sizes are asserted first because the loop and the
  // fixed index below reach into both lists.
  ASSERT_EQ(choice->mButtons.size(), codes.size());
  for (size_t i = 0; i < codes.size(); ++i) {
    EXPECT_EQ(choice->mButtons[i]->name(), "Button_" + codes[i]);
  }
  auto* russian = choice->mButtons[9]->GetComponent<ButtonCtrl>();
  ASSERT_EQ(codes[9], "RU");
  ASSERT_NE(russian, nullptr);
  // Read before the click, because the click closes the window this text belongs to.
  const std::string name =
      choice->mButtons[9]->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>()->text();
  russian->onClick();
  EXPECT_FALSE(WindowUI::IsWindowOpened(W::WindowID_Language));
  EXPECT_EQ(LanguageManager::Instance().GetLanguageString(), "RU");
  // The language is stored as the number of its enum value. The default of -1 differs from a real
  // choice, so a missing entry is noticed.
  EXPECT_EQ(PlayerPrefsEncrypt::GetInt("LocalLanguage", -1),
            static_cast<int32_t>(LanguageManager::Instance().GetLanguage()));
  // The settings row shows the chosen language by the same own name.
  EXPECT_EQ(setting->mLanguageCtrl->Text_LanguageContent->text(), name);
  // The language manager is shared by the whole process, so English is set again for whatever runs
  // next.
  LanguageManager::Instance().ChangeLanguage("EN");
}

TEST_F(MetaShopTest, TheSingleShopsRewardsShowTheirIconOrTheRevivalTextAndTheStarsSparkle) {
  WindowUI::ShowShopSingle(0, nullptr);
  ASSERT_TRUE(WindowUI::IsWindowOpened(W::WindowID_ShopSingle));
  engine::Engine::Instance().Step(1.0f / 60);
  auto mediator = std::dynamic_pointer_cast<WindowMediator>(Facade::Instance()->RetrieveMediator("ShopSingleMediator"));
  ASSERT_TRUE(mediator);
  ASSERT_NE(mediator->Panel(), nullptr);
  auto entries = mediator->Panel()->GetComponentsInChildren<ShopOneStageDiscountOneCtrl>(true);
  ASSERT_FALSE(entries.empty());
  ShopOneStageDiscountOneCtrl* entry = entries.front();
  struct Case {
    int32_t type, count;
    bool icon;
    const char* content;
  };
  // The same entry is filled again and again, so what one row hides the next must bring back: the
  // icon is off for 4 and 1001 and has to return for 22. Likewise "Revive" must not linger in the
  // row after it. The count is shown in each case, also for 1001, which has neither icon nor text.
  for (const Case& c : {Case{2, 300, true, ""}, Case{4, 1, false, "Revive"}, Case{1001, 7, false, ""},
                        Case{22, 2, true, ""}, Case{301, 1, true, ""}}) {
    entry->Init(c.type, c.count);
    EXPECT_EQ(entry->Text_Count->text(), "x" + std::to_string(c.count)) << c.type;
    EXPECT_EQ(entry->Image_Icon->gameObject()->activeSelf(), c.icon) << c.type;
    EXPECT_EQ(entry->Text_Content->text(), c.content) << c.type;
  }
  if (entry->Image_Icon != nullptr) {
    entry->Init(2, 300);
    EXPECT_EQ(entry->Image_Icon->sprite(), SpriteManager::GetUICommon("Currency_Diamond"));
  }

  // A star with no delay sparkles at once; one whose minimum passes its
  // maximum waits exactly the minimum.
  engine::Ref<engine::GameObject> at_once = engine::GameObject::Create("star", GameNode::m_Front()->transform());
  auto* first = at_once->AddComponent<ShopUI_Discount_StarCtrl>();
  engine::Ref<engine::GameObject> later = engine::GameObject::Create("star", GameNode::m_Front()->transform());
  auto* second = later->AddComponent<ShopUI_Discount_StarCtrl>();
  second->delaytime_min = 0.5f;
  second->delaytime_max = 0.2f;
  engine::Engine::Instance().Step(1.0f / 60);
  EXPECT_TRUE(first->seq != nullptr);
  // The maximum is raised to the minimum, so a delay picked between the two can only be 0.5 s.
  EXPECT_FLOAT_EQ(second->delaytime_max, 0.5f);
  EXPECT_TRUE(second->seq == nullptr);
  // About 0.47 s have passed, just short of the delay; the 0.1 s below carry the star past it.
  Play(0.45f);
  EXPECT_TRUE(second->seq == nullptr);
  Play(0.1f);
  EXPECT_TRUE(second->seq != nullptr);
  // The first star, 0.57 s in: half grown; full at 1 s, gone at 2 s, then
  // a rest of a third of a second and it starts over.
  EXPECT_NEAR(at_once->transform()->localScale().x, 0.55f, 0.05f);
  Play(0.43f);
  EXPECT_NEAR(at_once->transform()->localScale().x, 1.0f, 0.05f);
  Play(1.0f);
  EXPECT_NEAR(at_once->transform()->localScale().x, 0.0f, 0.05f);
  // About 2.2 s in, inside the rest that lasts until about 2.33 s, so the star must still be
  // invisible.
  Play(0.2f);
  EXPECT_NEAR(at_once->transform()->localScale().x, 0.0f, 0.01f);
  // About 2.7 s in, a good third of a second into the second round, so the star is growing again.
  Play(0.5f);
  EXPECT_GT(at_once->transform()->localScale().x, 0.1f);
  // Destroyed, the star's sequence goes with it.
  engine::DestroyImmediate(at_once.Get());
  // The reference reads as empty once its object is destroyed, although the test still holds it.
  // The frames played next would step a leftover sequence on a star that no longer exists.
  EXPECT_FALSE(at_once);
  Play(0.5f);
}

TEST_F(MetaShopTest, TheTuningSlidersStoreTheirTextsAndTheDropsReadThePickupDelay) {
  // With nothing stored, the getter for the pickup delay gives 0, while the window further down
  // offers 300 as its starting position. The two agree once the slider has been moved.
  EXPECT_EQ(SettingDebugMediator::AbsorbDelay(), 0);
  EXPECT_FLOAT_EQ(SettingDebugMediator::DoubleClick(), 0.3f);
  EXPECT_EQ(SettingDebugMediator::JoyScaleBG(), 100);
  EXPECT_EQ(SettingDebugMediator::JoyScaleTouch(), 100);
  EXPECT_EQ(SettingDebugMediator::JoyRadius(), 100);

  WindowUI::ShowWindow(W::WindowID_SettingDebug);
  ASSERT_TRUE(WindowUI::IsWindowOpened(W::WindowID_SettingDebug));
  EXPECT_EQ(engine::PlayerPrefs::GetString("AbsorbDelay", "none"), "none");  // opening writes nothing
  auto mediator =
      std::dynamic_pointer_cast<SettingDebugMediator>(Facade::Instance()->RetrieveMediator("SettingDebugMediator"));
  ASSERT_TRUE(mediator);
  ASSERT_NE(mediator->ContentParent, nullptr);
  // Finds a row's slider by its preference key, which is also the name of the row's object; null
  // when there is no such row.
  auto slider = [&](const std::string& key) {
    engine::Transform* t = mediator->ContentParent->transform()->Find(key + "/Slider");
    return t != nullptr ? t->gameObject()->GetComponent<engine::Slider>() : nullptr;
  };
  // Reads the text on the slider's handle. "?" marks a missing row, so the comparison fails with a
  // readable value instead of a null access.
  auto shown = [&](const std::string& key) {
    engine::Transform* t = mediator->ContentParent->transform()->Find(key + "/Slider/Handle Slide Area/Handle/Text");
    return t != nullptr ? t->gameObject()->GetComponent<engine::Text>()->text() : std::string("?");
  };
  EXPECT_EQ(shown("AbsorbDelay"), "300");
  ASSERT_NE(slider("AbsorbDelay"), nullptr);
  EXPECT_FLOAT_EQ(slider("AbsorbDelay")->value(), 0.3f);
  // Moving a slider writes its preference at once, with no confirming step. The slider runs from 0
  // to 1 and each row maps it to its own range: 0.5 is 500 for the pickup delay and 0.27 for the
  // double click.
  slider("AbsorbDelay")->SetValue(0.5f);
  slider("DoubleClick")->SetValue(0.5f);
  EXPECT_EQ(engine::PlayerPrefs::GetString("AbsorbDelay"), "500");
  EXPECT_EQ(engine::PlayerPrefs::GetString("DoubleClick"), "0.27");
  EXPECT_EQ(shown("DoubleClick"), "0.27");
  EXPECT_EQ(SettingDebugMediator::AbsorbDelay(), 500);
  // The preference counts in thousandths of what the drops use: "500" arrives there as 0.5.
  EXPECT_FLOAT_EQ(GoodsDrop::AbsorbDelay, 0.5f);

  WindowUI::CloseWindow(W::WindowID_SettingDebug);
  // Opened again, the window has to take its position from the stored text and not fall back to
  // 300.
  WindowUI::ShowWindow(W::WindowID_SettingDebug);
  EXPECT_EQ(shown("AbsorbDelay"), "500");
  EXPECT_FLOAT_EQ(slider("AbsorbDelay")->value(), 0.5f);
  // A static member that outlives the test, so it is set back to 0 to keep the delay out of later
  // tests with drops.
  GoodsDrop::AbsorbDelay = 0;
}

}  // namespace
