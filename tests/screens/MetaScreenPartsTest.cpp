// The parts of the meta-game screens that the shared pop-ups use: the
// currency label's red amount against the wallet, and the summary of
// received items with its title and one item every 0.2 s.
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "framework/resources/ResourceManager1.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/res/Resources.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "tables/TableSource.h"
#include "ui/screens/BoxOpenGetCtrl.h"
#include "ui/widgets/GoldTextCtrl.h"
#include "ui/widgets/PropOneEquip.h"

namespace {

const std::filesystem::path kContent = ROOMFALL_RUNTIME_CONTENT_DIR;

class MetaScreenPartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetConsole(false);
    engine::Engine::Instance().Reset();
    engine::Resources::SetContentRoot(kContent);
    TableTool::TableSource::SetContentRoot(kContent.string());
    ResourceManager1::Reset();
    LanguageManager::ResetInstance();
    LanguageManager::Instance().ChangeLanguage("EN");
    dir_ = std::filesystem::path(ROOMFALL_BINARY_DIR) / "test-tmp" /
           (std::string("screens_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    SaveFiles::SetDataFolder(dir_ / "data");
    Zek::link::SdkManagerLink::Get().Bugly_Report = [](std::string_view, std::string_view, std::string_view) {};
  }
  void TearDown() override {
    LocalSave::Shutdown();
    engine::Resources::Clear();
    engine::Engine::Instance().Reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    engine::Log::SetConsole(true);
  }
  // A label with its icon and amount parts.
  static GoldTextCtrl* Label() {
    engine::Ref<engine::GameObject> o = engine::GameObject::Create("Price");
    o->AddComponent<engine::RectTransform>();
    engine::GameObject::Create("Image_Currency", o->transform())->AddComponent<engine::Image>();
    engine::GameObject::Create("Text_Value", o->transform())->AddComponent<engine::Text>();
    return o->AddComponent<GoldTextCtrl>();
  }
  std::filesystem::path dir_;
};

TEST_F(MetaScreenPartsTest, TheAmountTurnsRedOnlyWhenAskedAndTheWalletCannotPay) {
  LocalSave& save = LocalSave::Instance();
  save.InitData();
  save.UserInfo_SetGold(100);
  save.UserInfo_SetDiamond(5);
  GoldTextCtrl* label = Label();
  const engine::Color plain = label->Text_Value->color();
  struct Case {
    int32_t currency;
    int64_t amount;
    bool red;
  };
  for (const Case& c : {Case{1, 100, false}, Case{1, 101, true}, Case{2, 5, false}, Case{2, 6, true},
                        Case{1002, 1000000, false}}) {  // a currency the wallet does not hold
    label->SetCurrencyType(c.currency);
    label->UseTextRed(true);
    label->SetValue(c.amount);
    EXPECT_EQ(label->Text_Value->text(), "x" + std::to_string(c.amount));
    EXPECT_EQ(label->Text_Value->color(), c.red ? GoldTextCtrl::kRed : plain) << c.currency << " " << c.amount;
  }
  label->SetCurrencyType(1);
  label->SetValue(500);
  label->UseTextRed(false);
  EXPECT_EQ(label->Text_Value->color(), plain);
}

TEST_F(MetaScreenPartsTest, TheSummaryShowsItsTitleThenOneItemEveryFifthOfASecond) {
  engine::Ref<engine::GameObject> root = engine::GameObject::Create("GetCtrl");
  engine::Ref<engine::GameObject> child = engine::GameObject::Create("child", root->transform());
  engine::GameObject::Create("Text_Title", child->transform())->AddComponent<engine::Text>();
  engine::GameObject::Create("itemparent", child->transform())->AddComponent<engine::RectTransform>();
  auto* summary = root->AddComponent<BoxOpenGetCtrl>();
  std::vector<TableTool::Drop_DropModel::DropData> list(5);
  for (auto& entry : list) entry.count = 3;
  bool ended = false;
  summary->Init(list)->OnComplete([&] { ended = true; });
  EXPECT_EQ(summary->Text_Title->text(), "You received");
  EXPECT_FLOAT_EQ(summary->Text_Title->transform()->localScale().x, BoxOpenGetCtrl::kTitleScale);
  std::vector<size_t> shown;
  for (int i = 0; i < 7; ++i) {
    for (int f = 0; f < 8; ++f) engine::Engine::Instance().Step(0.025f);  // 0.2 s
    shown.push_back(summary->mItems.size());
  }
  // The title settles in 0.3 s; items at 0.3, 0.5, ... 1.1; the end at 1.3.
  EXPECT_EQ(shown, (std::vector<size_t>{0, 1, 2, 3, 4, 5, 5}));
  EXPECT_FLOAT_EQ(summary->Text_Title->transform()->localScale().x, 1);
  EXPECT_TRUE(ended);
  // Rows of four, centred: the fifth item starts the second row.
  auto at = [&](size_t i) {
    return summary->mItems[i]->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition();
  };
  EXPECT_EQ(at(0), engine::Vector2(-210, 0));
  EXPECT_EQ(at(4), engine::Vector2(-210, -140));
  EXPECT_EQ(summary->mItems[0]->Text_Value->text(), "x3");
  // Shown again: the old icons go.
  summary->Init({list[0]});
  for (int f = 0; f < 20; ++f) engine::Engine::Instance().Step(0.025f);
  EXPECT_EQ(summary->mItems.size(), 1u);
}

}  // namespace
