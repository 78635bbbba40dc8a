// The parts of the meta-game screens that the shared pop-ups use: the
// currency label's layout and its red price, and the result grid of
// received items with its title and one item every 0.2 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/sprites/CurrencyType.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/res/Resources.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Gradient.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "tables/TableSource.h"
#include "ui/screens/BoxOpenGetCtrl.h"
#include "ui/widgets/GoldTextCtrl.h"

namespace {

const std::filesystem::path kMetaScreenPartsTestContent = ROOMFALL_RUNTIME_CONTENT_DIR;

// Every test runs against process-wide state: the engine, the resource and table roots, the
// language, the save and the error-report hook. SetUp brings all of it to a known start and
// TearDown releases it, so a test may create objects and write the save without cleaning up
// itself.
class MetaScreenPartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    engine::Engine::Instance().Reset();
    engine::Resources::SetContentRoot(kMetaScreenPartsTestContent);
    TableTool::TableSource::SetContentRoot(kMetaScreenPartsTestContent.string());
    ResourceManager1::Reset();
    LanguageManager::ResetInstance();
    LanguageManager::Instance().ChangeLanguage("EN");
    // The folder carries the running test's name, so tests do not share a save. It is emptied here
    // as well as in TearDown, because a run that stopped half way leaves its files behind.
    dir_ = std::filesystem::path(ROOMFALL_BINARY_DIR) / "test-tmp" /
           (std::string("screens_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    SaveFiles::SetDataFolder(dir_ / "data");
    // Reports are swallowed by default. Setting the hook here also replaces one that an earlier
    // test installed with captures of its own locals.
    Zek::link::SdkManagerLink::Get().Bugly_Report = [](std::string_view, std::string_view, std::string_view) {};
  }
  void TearDown() override {
    LocalSave::Shutdown();
    engine::Resources::Clear();
    engine::Engine::Instance().Reset();
    // With the error_code form, a folder that cannot be removed does not throw out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    engine::Log::SetConsole(true);
  }
  // A label with its icon (40 x 30, pivot at the centre) and amount parts.
  // With `shaded`, the amount carries a gold top-to-bottom shading.
  static GoldTextCtrl* Label(bool shaded = false) {
    engine::Ref<engine::GameObject> o = engine::GameObject::Create("Price");
    o->AddComponent<engine::RectTransform>();
    engine::Ref<engine::GameObject> icon = engine::GameObject::Create("Image", o->transform());
    icon->AddComponent<engine::RectTransform>()->SetSizeDelta({40, 30});
    icon->AddComponent<engine::Image>();
    engine::Ref<engine::GameObject> amount = engine::GameObject::Create("Text", o->transform());
    amount->AddComponent<engine::Text>()->SetColor(kAmountColour);
    if (shaded) {
      auto* shading = amount->AddComponent<engine::Gradient>();
      shading->SetTopColor(kTop);
      shading->SetBottomColor(kBottom);
    }
    // Added last, once both children and the optional shading exist: the tests read the
    // component's text, image and text3 right after this call.
    return o->AddComponent<GoldTextCtrl>();
  }
  // The three plain colours differ from each other and from white, so a check can tell which of
  // them a label went back to.
  static constexpr engine::Color kAmountColour{0.9f, 0.8f, 0.2f, 1};
  static constexpr engine::Color kTop{1, 0.95f, 0.6f, 1};
  static constexpr engine::Color kBottom{1, 0.6f, 0.1f, 1};
  // The left edge of a part of the label.
  static float Left(engine::GameObject* o) {
    auto* rect = o->GetComponent<engine::RectTransform>();
    // The anchored position is where the pivot stands, so the left edge lies pivot times width to
    // its left: a 40 wide icon with pivot 0.5 at x = 10 starts at -10.
    return rect->anchoredPosition().x - rect->pivot().x * rect->rect().width;
  }
  std::filesystem::path dir_;
};

TEST_F(MetaScreenPartsTest, OnlyAGoldPriceTurnsRedAndOnlyWhenTheGoldCannotPayIt) {
  LocalSave& save = LocalSave::Instance();
  save.InitData();
  save.UserInfo_SetDiamond(5);
  GoldTextCtrl* label = Label();
  const engine::Color plain = label->text->color();
  struct Case {
    CurrencyType currency;
    int64_t gold;
    int64_t price;
    bool red;
  };
  // The gold cases sit on the boundary: 499 cannot pay 500, while exactly 500 can. The diamond
  // case asks 6 of a player who has 5, and still must not turn red.
  for (const Case& c : {Case{CurrencyType::Gold, 499, 500, true}, Case{CurrencyType::Gold, 500, 500, false},
                        Case{CurrencyType::Diamond, 0, 6, false}, Case{CurrencyType::Key, 0, 9, false}}) {
    save.UserInfo_SetGold(c.gold);
    // Each case starts from the plain look. Diamonds and keys never touch the colour, so a red
    // left by a gold case would otherwise show through in them.
    label->SetTextRed(false);
    label->SetCurrencyType(static_cast<int32_t>(c.currency));
    // This switches the red rule on for later values too: the SetValue calls after the loop are
    // judged without calling it again.
    label->UseTextRed();
    label->SetValue(c.price);
    EXPECT_EQ(label->text->text(), "x" + std::to_string(c.price));
    EXPECT_EQ(label->text->color(), c.red ? GoldTextCtrl::kRed : plain)
        << static_cast<int>(c.currency) << " " << c.gold;
  }
  // Any other currency leaves the look as it was: a red look stays red.
  save.UserInfo_SetGold(0);
  label->SetCurrencyType(1);
  label->SetValue(500);
  label->SetCurrencyType(3);
  label->SetValue(1);
  EXPECT_EQ(label->text->color(), GoldTextCtrl::kRed);
  // A float price keeps the stored price the red rule judges.
  label->SetCurrencyType(1);
  // The price stored before this is 1, from SetValue(1). The float changes only the shown text,
  // without the "x", and the label stays red because 0 gold cannot pay that 1.
  label->SetValue(49.9f);
  EXPECT_EQ(label->text->text(), "49.9");
  EXPECT_EQ(label->gold, 1);
  EXPECT_EQ(label->text->color(), GoldTextCtrl::kRed);
  // Switching the rule off brings the plain colour back at once, with no new SetValue.
  label->UseTextRed(false);
  EXPECT_EQ(label->text->color(), plain);
}

TEST_F(MetaScreenPartsTest, AShadedPriceTurnsWhollyRedAndBackToItsShadingOverWhite) {
  LocalSave& save = LocalSave::Instance();
  save.InitData();
  GoldTextCtrl* label = Label(true);
  ASSERT_NE(label->text3, nullptr);
  EXPECT_EQ(label->topColor, kTop);
  EXPECT_EQ(label->bottomColor, kBottom);
  label->SetCurrencyType(static_cast<int32_t>(CurrencyType::Gold));
  label->UseTextRed();
  // The amounts alternate between too little and enough, so the same label goes red, back, red and
  // back again. A shading that was overwritten and not restored would fail on the second step.
  for (const int64_t gold : {499, 500, 0, 10000}) {
    save.UserInfo_SetGold(gold);
    label->SetValue(500);
    const bool red = gold < 500;
    EXPECT_EQ(label->text3->topColor(), red ? GoldTextCtrl::kRed : kTop) << gold;
    EXPECT_EQ(label->text3->bottomColor(), red ? GoldTextCtrl::kRed : kBottom) << gold;
    // A shaded label does not return to kAmountColour: its text is white under the shading. Only a
    // label without a shading gets its own colour back, as checked below.
    EXPECT_EQ(label->text->color(), red ? GoldTextCtrl::kRed : engine::Color::White()) << gold;
  }
  // Without a shading the text's own colour comes back.
  GoldTextCtrl* plain = Label();
  EXPECT_EQ(plain->text3, nullptr);
  plain->SetTextRed(true);
  EXPECT_EQ(plain->text->color(), GoldTextCtrl::kRed);
  plain->SetTextRed(false);
  EXPECT_EQ(plain->text->color(), kAmountColour);
}

TEST_F(MetaScreenPartsTest, TheLabelCentresIconAndTextAroundItsAnchor) {
  GoldTextCtrl* label = Label();
  engine::GameObject* icon = label->transform()->Find("Image")->gameObject();
  engine::GameObject* amount = label->text->gameObject();
  struct Case {
    bool front;
    float interval;
    std::function<void()> set;
    std::string shown;
  };
  // Each setter has its own form: a whole price gets "x", a float or a string is shown as it is,
  // SetAdd puts "+" and SetReduce "-". The cases also mix the icon's side with different gaps.
  const std::vector<Case> cases{{true, 0, [label] { label->SetValue(300); }, "x300"},
                                {false, 10, [label] { label->SetValue(4.99f); }, "4.99"},
                                {true, 6, [label] { label->SetAdd(25); }, "+25"},
                                {false, 0, [label] { label->SetReduce(7); }, "-7"},
                                {true, 0, [label] { label->SetValue("Free"); }, "Free"}};
  for (const Case& c : cases) {
    label->SetIconFront(c.front);
    label->SetInterval(c.interval);
    c.set();
    EXPECT_EQ(label->text->text(), c.shown);
    const float textWidth = label->text->preferredWidth();
    // The width depends on the font, so it is measured and not written down. A zero width would
    // let the layout checks pass without any text, hence the ASSERT.
    ASSERT_GT(textWidth, 0) << c.shown;
    // For "4.99" with the icon behind and a gap of 10, a text of width t gives 50 + t in all: the
    // text starts at -(50 + t) / 2 and the icon t + 10 further right.
    const float w = 40 + textWidth + c.interval;
    EXPECT_FLOAT_EQ(label->GetWidth(), w) << c.shown;
    EXPECT_FLOAT_EQ(Left(c.front ? icon : amount), -w / 2) << c.shown;
    EXPECT_FLOAT_EQ(Left(c.front ? amount : icon), -w / 2 + (c.front ? 40 : textWidth) + c.interval) << c.shown;
    const engine::Vector2 size = label->GetComponent<engine::RectTransform>()->sizeDelta();
    EXPECT_FLOAT_EQ(size.x, w);
    EXPECT_FLOAT_EQ(size.y, 30);
  }
}

TEST_F(MetaScreenPartsTest, OnlyGoldDiamondsAndKeysHaveAnIconAndAnotherTypeIsReported) {
  std::vector<std::string> reports;
  Zek::link::SdkManagerLink::Get().Bugly_Report = [&reports](std::string_view tag, std::string_view message,
                                                             std::string_view) {
    reports.push_back(std::string(tag) + ": " + std::string(message));
  };
  GoldTextCtrl* label = Label();
  for (int32_t type : {1, 2, 3}) {
    label->SetCurrencyType(type);
    EXPECT_NE(label->image->sprite(), nullptr) << type;
  }
  EXPECT_TRUE(reports.empty());
  label->SetCurrencyType(4);
  // The whole list is compared, so there must be exactly one report, and its wording must match to
  // the letter.
  EXPECT_EQ(reports, std::vector<std::string>{"GoldTextCtrl: CurrencyType[Reborn] is dont achieve!!!"});
}

TEST_F(MetaScreenPartsTest, TheGridShowsItsTitleThenOneItemEveryFifthOfASecondEachPoppingIn) {
  engine::Ref<engine::GameObject> root = engine::GameObject::Create("GetCtrl");
  engine::Ref<engine::GameObject> child = engine::GameObject::Create("child", root->transform());
  engine::GameObject::Create("Text_Title", child->transform())->AddComponent<engine::Text>();
  engine::GameObject::Create("itemparent", child->transform())->AddComponent<engine::RectTransform>();
  auto* grid = root->AddComponent<BoxOpenGetCtrl>();
  std::vector<TableTool::Drop_DropModel::DropData> list(5);
  for (auto& entry : list) {
    entry.id = 1;
    entry.count = 3;
  }
  bool ended = false;
  // Init sets the title to its starting scale at once, before any engine step; the items come only
  // as time passes. The callback writes to a local, which therefore has to outlive the steps
  // below.
  grid->Init(list)->OnComplete([&] { ended = true; });
  EXPECT_EQ(grid->Text_Title->text(), "You received");
  EXPECT_FLOAT_EQ(grid->Text_Title->transform()->localScale().x, BoxOpenGetCtrl::kTitleScale);
  std::vector<size_t> shown;
  for (int i = 0; i < 7; ++i) {
    // Samples fall at 0.2, 0.4, ... 1.4 s, midway between the events at 0.3, 0.5 and so on, so
    // rounding in the summed steps cannot shift a count.
    for (int f = 0; f < 8; ++f) engine::Engine::Instance().Step(0.025f);  // 0.2 s
    shown.push_back(grid->mItems.size());
  }
  // The title settles in 0.3 s; items at 0.3, 0.5, ... 1.1; the end at 1.3.
  EXPECT_EQ(shown, (std::vector<size_t>{0, 1, 2, 3, 4, 5, 5}));
  EXPECT_FLOAT_EQ(grid->Text_Title->transform()->localScale().x, 1);
  EXPECT_TRUE(ended);
  // Reads mItems at the time of the call, so it also serves after the grid is laid out again.
  const auto at = [&](size_t i) {
    return grid->mItems[i]->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition();
  };
  // Five items: a row of four, the fifth below the first.
  EXPECT_EQ(at(0), engine::Vector2(-225, 0));
  EXPECT_EQ(at(4), engine::Vector2(-225, -150));
  BoxOpenGetOne* first = grid->mItems[0].Get();
  EXPECT_EQ(first->Currency_TextCount->text(), "x3");
  EXPECT_TRUE(first->currencyparent->activeSelf());
  EXPECT_FALSE(first->equipparent->activeSelf());
  EXPECT_FLOAT_EQ(first->mCanvasGroup->alpha(), 1);
  EXPECT_FLOAT_EQ(first->transform()->localScale().x, 1);
  // Laid out again: the earlier items go back to the pool and come out again.
  std::vector<BoxOpenGetOne*> earlier;
  // The addresses are taken before Init empties the list, and are used only for comparing.
  for (const auto& item : grid->mItems) earlier.push_back(item.Get());
  grid->Init({list[0]});
  for (int f = 0; f < 20; ++f) engine::Engine::Instance().Step(0.025f);
  ASSERT_EQ(grid->mItems.size(), 1u);
  EXPECT_NE(std::find(earlier.begin(), earlier.end(), grid->mItems[0].Get()), earlier.end());
  EXPECT_EQ(at(0), engine::Vector2(0, 0));
  // An empty list: the title alone, ending after 0.3 s.
  bool emptyEnded = false;
  grid->Init({})->OnComplete([&] { emptyEnded = true; });
  // 13 steps make 0.325 s, just past the 0.3 s of the title.
  for (int f = 0; f < 13; ++f) engine::Engine::Instance().Step(0.025f);
  EXPECT_TRUE(emptyEnded);
  EXPECT_TRUE(grid->mItems.empty());
}

TEST_F(MetaScreenPartsTest, GridItemsStandInOneCentredRowOfUpToFourThenInRowsOfFour) {
  struct Case {
    int n, i;
    engine::Vector2 at;
  };
  // Columns are 150 apart and centred for the first row's count: item 1 of 2 stands at (1 - 0.5) *
  // 150 = 75. From the fifth item on, rows start at the left and are not centred: item 8 of 9 is
  // column 0 of row 2, at (-225, -300).
  for (const Case& c : {Case{1, 0, {0, 0}}, Case{4, 0, {-225, 0}}, Case{4, 1, {-75, 0}}, Case{4, 3, {225, 0}},
                        Case{2, 1, {75, 0}}, Case{5, 4, {-225, -150}}, Case{9, 8, {-225, -300}}}) {
    EXPECT_EQ(BoxOpenGetCtrl::ItemPosition(c.n, c.i), c.at) << c.n << "/" << c.i;
  }
}

TEST_F(MetaScreenPartsTest, AGridItemShowsEquipmentOrCurrencyOrNothing) {
  engine::Ref<engine::GameObject> root = engine::GameObject::Create("GetCtrl");
  engine::Ref<engine::GameObject> child = engine::GameObject::Create("child", root->transform());
  // There is no Text_Title in this tree: the grid has to bring out its items without one.
  engine::GameObject::Create("itemparent", child->transform())->AddComponent<engine::RectTransform>();
  auto* grid = root->AddComponent<BoxOpenGetCtrl>();
  using D = TableTool::Drop_DropModel::DropData;
  D revive;
  revive.id = 4;
  revive.count = 2;
  D piece;
  piece.type = TableTool::PropType::eEquip;
  piece.id = 141011;
  piece.count = 1;
  D card;
  card.type = TableTool::PropType::eCard;
  card.id = 1;
  card.count = 1;
  grid->Init({revive, piece, card});
  // 40 steps make 1 s, enough for three items even if the first waits 0.3 s and the third comes at
  // 0.7 s.
  for (int f = 0; f < 40; ++f) engine::Engine::Instance().Step(0.025f);
  ASSERT_EQ(grid->mItems.size(), 3u);
  BoxOpenGetOne* r = grid->mItems[0].Get();
  EXPECT_TRUE(r->currencyparent->activeSelf());
  // This currency has no picture in the grid: its icon is hidden and its name is written in place
  // of it, while the count stays.
  EXPECT_FALSE(r->Currency_ImageIcon->gameObject()->activeSelf());
  EXPECT_EQ(r->Text_Content->text(), "Revive");
  EXPECT_EQ(r->Currency_TextCount->text(), "x2");
  BoxOpenGetOne* e = grid->mItems[1].Get();
  EXPECT_TRUE(e->equipparent->activeSelf());
  EXPECT_FALSE(e->currencyparent->activeSelf());
  EXPECT_EQ(e->Text_Count->text(), "x1");
  // A card fits neither look, so both parts stay hidden, yet it still takes its place among the
  // three items.
  BoxOpenGetOne* other = grid->mItems[2].Get();
  EXPECT_FALSE(other->equipparent->activeSelf());
  EXPECT_FALSE(other->currencyparent->activeSelf());
}

}  // namespace
