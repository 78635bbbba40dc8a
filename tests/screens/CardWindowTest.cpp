// The cards window and the card level-up window against the game's own
// panels, card table and texts: what a tile shows for a card's level, the
// bubble's place and text, the draw box's three looks and its notice line,
// a draw from the window into the level-up window, the level-up window's
// lines and the idle harvest its harvest card starts.
#include "../ui/UiFixture.h"
#include "framework/data/LanguageManager.h"
#include "framework/data/SpriteManager.h"
#include "framework/links/SdkManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/cards/CardData.h"
#include "save/net/NetManager.h"
#include "save/progress/HarvestData.h"
#include "save/protocol/ProtocolRequests.h"
#include "screens/card/CardInfoCtrl.h"
#include "screens/card/CardLevelUpUICtrl.h"
#include "screens/card/CardOneCtrl.h"
#include "screens/card/CardUICtrl.h"
#include "screens/card/CardUpgradeCtrl.h"
#include "tables/TableSource.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/GoldTextCtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/TapToCloseCtrl.h"
#include "ui/window/WindowUI.h"

namespace {

const std::filesystem::path kCardWindowTestContent = ROOMFALL_RUNTIME_CONTENT_DIR;
using CardOne = LocalSaveParts::CardOne;

class CardWindowTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::SetContentRoot(kCardWindowTestContent);
    TableTool::TableSource::SetContentRoot(kCardWindowTestContent.string());
    LanguageManager::ResetInstance();
    LanguageManager::Instance().ChangeLanguage("EN");
    SaveFiles::SetDataFolder(dir_ / "data");
    engine::PlayerPrefs::SetFile({});
    Zek::link::SdkManagerLink::Get().Bugly_Report = [this](std::string_view tag, std::string_view message,
                                                           std::string_view) {
      reports.push_back(std::string(tag) + ": " + std::string(message));
    };
    LocalSave::Instance().InitData();
    MakeScene(true);
  }
  void TearDown() override {
    CardLevelUpUICtrl::Send() = saved_;
    WindowUI::CloseAllWindows();
    LocalSave::Shutdown();
    UiTest::TearDown();
  }
  static LocalSave& Save() { return LocalSave::Instance(); }
  template <class Ctrl>
  static Ctrl* Open(WindowID id, const char* mediator) {
    WindowUI::ShowWindow(id);
    auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator(mediator));
    return m ? dynamic_cast<Ctrl*>(m->ctrl()) : nullptr;
  }
  CardUICtrl* OpenCards() { return Open<CardUICtrl>(WindowID::WindowID_Card, "CardModuleMediator"); }
  CardLevelUpUICtrl* OpenLevelUp(const CardOne& card, std::function<void()> onclose = nullptr) {
    CardLevelUpUICtrl::Show(card, std::move(onclose));
    auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator("CardLevelUpMediator"));
    return m ? dynamic_cast<CardLevelUpUICtrl*>(m->ctrl()) : nullptr;
  }
  // The server takes the harvest start and answers yes.
  void CountHarvestRequests() {
    CardLevelUpUICtrl::Send() = [this](std::shared_ptr<GameProtocol::CProtocolBase> request, Zek::Net::SendType type,
                                       Zek::Net::NetManager::Callback callback) {
      auto* p = dynamic_cast<GameProtocol::CReqItemPacket*>(request.get());
      if (p == nullptr || p->m_nPacketType != CardLevelUpUICtrl::kHarvestPacket) return;
      EXPECT_EQ(type, Zek::Net::SendType::eCache);
      ++harvestRequests;
      // The reply comes later, a second on: the harvest restarts at its time.
      Save().mHarvest->startservertime = 0;
      Zek::Net::NetResponse response;
      response.error = std::make_shared<GameProtocol::CCommonRespMsg>();
      response.error->m_nStatusCode = 0;
      callback(response);
    };
  }
  int harvestRequests = 0;
  CardLevelUpUICtrl::Sender saved_ = CardLevelUpUICtrl::Send();
  static bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }
  std::vector<std::string> reports;
};

TEST_F(CardWindowTest, ATileShowsTheCardByItsLevel) {
  CardUICtrl* w = OpenCards();
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(w->mCards.empty());
  CardOneCtrl* tile = w->mCards.front();
  struct Case {
    CardOne card;
    bool unlocked;
    std::string level, name;
    CardOneCtrl::Colour caption;
  };
  const std::vector<Case> cases = {
      {{101, 0}, false, "", "Locked", {107, 107, 107}},
      {{101, 3}, true, "3", "Heart of the Bold", {107, 107, 107}},
      {{101, 10}, true, "满级", "Heart of the Bold", {107, 107, 107}},
      {{102, 1}, true, "1", "Hawk Eye", {52, 93, 131}},
      {{108, 6}, true, "满级", "Horn of Plenty", {108, 81, 132}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card.CardID * 100 + c.card.level);
    tile->InitCard(c.card);
    EXPECT_EQ(Shown(tile->Image_Icon), c.unlocked);
    EXPECT_EQ(Shown(tile->Text_LevelContent), c.unlocked);
    EXPECT_EQ(Shown(tile->Image_Unknow), !c.unlocked);
    EXPECT_EQ(tile->Text_Level->text(), c.level);
    EXPECT_EQ(tile->Text_Name->text(), c.name);
    const engine::Color col = tile->Text_LevelContent->color();
    EXPECT_NEAR(col.r * 255, c.caption.r, 0.5);
    EXPECT_NEAR(col.g * 255, c.caption.g, 0.5);
    EXPECT_NEAR(col.b * 255, c.caption.b, 0.5);
    EXPECT_EQ(tile->Image_Icon->sprite(), SpriteManager::GetCard(c.card.CardID));
  }
  // The caption placeholder reads as the short form.
  EXPECT_EQ(tile->Text_LevelContent->text(), "Lv");
  // A card without its own picture shows picture 101; a quality outside the
  // tables takes quality 1's colours.
  tile->InitCard({999, 1});
  EXPECT_NE(tile->Image_Icon->sprite(), nullptr);
  EXPECT_EQ(tile->Image_Icon->sprite(), SpriteManager::GetCard(101));
  EXPECT_EQ(CardOneCtrl::LevelColor(7).r, 187);
}

TEST_F(CardWindowTest, TheBubbleTellsTheCardAndStaysOnScreen) {
  struct Shift {
    float left, right, shift;
  };
  for (const Shift& s : std::vector<Shift>{{-40, 380, 40}, {0, 420, 0}, {900, 1400, -66}, {1000, 1334, 0}})
    EXPECT_FLOAT_EQ(CardInfoCtrl::EdgeShift(s.left, s.right, 1334), s.shift) << s.left;

  Save().mCardData->SetOne(101, 2);
  Save().mCardData->SetOne(108, 1);
  CardUICtrl* w = OpenCards();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->mCards.size(), 3u);
  CardInfoCtrl* info = w->mInfoCtrl;
  ASSERT_NE(info, nullptr);
  // The tile is tapped: the bubble opens with the card's next values.
  w->mCards[0]->OnClick();
  EXPECT_TRUE(Shown(info->Text_Name));
  EXPECT_EQ(info->Text_Name->text(), "Heart of the Bold");
  EXPECT_EQ(info->Text_Info->text(), "Attack +6 and max health +24");
  // The harvest card's text takes no values; a locked card is a question.
  w->OnClickCard(w->mCards[2]);
  EXPECT_EQ(info->Text_Info->text(), "Gathers gold and materials while you are away");
  w->OnClickCard(w->mCards[1]);
  EXPECT_EQ(info->Text_Name->text(), "?");
  EXPECT_EQ(info->Text_Info->text(), "Locked");
  // The same tile again closes it.
  w->OnClickCard(w->mCards[1]);
  EXPECT_FALSE(Shown(info->Text_Name));

  // A tile at the screen's left edge: the box moves right until its left
  // edge is on the screen, and at the right edge left.
  auto edges = [&] {
    const float root = info->transform()->root()->position().x;
    return std::pair{info->left->position().x - root + 667, info->right->position().x - root + 667};
  };
  for (float x : {-640.0f, 640.0f}) {
    // The tile is put that far from the screen's centre, wherever the
    // carousel holds it.
    engine::Transform* tile = w->mCards[0]->transform();
    const engine::Vector3 at = tile->position();
    tile->SetPosition({info->transform()->root()->position().x + x, at.y, at.z});
    w->OnClickCard(w->mCards[0]);
    const auto [l, r] = edges();
    EXPECT_GE(l, -0.5f) << x;
    EXPECT_LE(r, 1334.5f) << x;
    EXPECT_TRUE(std::abs(l) < 0.5f || std::abs(r - 1334) < 0.5f) << x << ": " << l << " " << r;
    w->OnClickCard(w->mCards[0]);
  }
}

TEST_F(CardWindowTest, TheDrawBoxShowsThePriceTheNoticeOrNothing) {
  CardUICtrl* w = OpenCards();
  ASSERT_NE(w, nullptr);
  CardUpgradeCtrl* box = w->mUpgradeCtrl;
  ASSERT_NE(box, nullptr);
  // A new player can draw: the button with the first price.
  EXPECT_TRUE(Shown(box->Button_Upgrade));
  EXPECT_FALSE(Shown(box->mLevelLimitCtrl->Text_Info1));
  EXPECT_NE(
      box->mGoldCtrl->gameObject()->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>()->text().find(
          std::to_string(Save().Card_GetRandomGold())),
      std::string::npos);
  EXPECT_EQ(box->Text_UpgradeCount->text(), "Draws made: 0");
  // The cost step after the first draw needs level 2.
  Save().mFakeCardCost->InitCount(1);
  box->UpdateUpgrade();
  EXPECT_FALSE(Shown(box->Button_Upgrade));
  EXPECT_TRUE(Shown(box->mLevelLimitCtrl->Text_Info1));
  EXPECT_EQ(box->mLevelLimitCtrl->Text_Level->text(), "2");
  EXPECT_EQ(box->Text_UpgradeCount->text(), "Draws made: 1");
  // The notice reads as one centred line.
  CardUILevelLimitCtrl* notice = box->mLevelLimitCtrl;
  const float w1 = notice->Text_Info1->preferredWidth(), w2 = notice->Text_Info2->preferredWidth();
  const float left = notice->Text_Info1->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().x;
  const float right = notice->Text_Info2->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().x;
  EXPECT_NEAR(left - w1 / 2, -(right + w2 / 2), 0.01);
  const auto l = CardUILevelLimitCtrl::Place(100, 60, 80, 10);
  EXPECT_FLOAT_EQ(l.info1, -80);
  EXPECT_FLOAT_EQ(l.level, 10);
  EXPECT_FLOAT_EQ(l.info2, 90);
  // Every card at its limit: neither button nor notice.
  for (const CardOne& c : std::vector<CardOne>(Save().GetCards()))
    Save().mCardData->SetOne(c.CardID, c.data()->LevelLimit);
  box->UpdateUpgrade();
  EXPECT_FALSE(Shown(box->Button_Upgrade));
  EXPECT_FALSE(Shown(box->mLevelLimitCtrl->Text_Info1));
}

TEST_F(CardWindowTest, ADrawPaysTakesTheCardAndPresentsIt) {
  CardUICtrl* w = OpenCards();
  ASSERT_NE(w, nullptr);
  const int64_t price = Save().Card_GetRandomGold();
  Save().Set_Gold(price - 1, false);
  w->mUpgradeCtrl->Button_Upgrade->onClick();
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_CardLevelUp));
  EXPECT_EQ(Save().Card_GetRandomCount(), 0);

  Save().Set_Gold(price + 5, false);
  w->mUpgradeCtrl->Button_Upgrade->onClick();
  EXPECT_EQ(Save().GetGold(), 5);
  EXPECT_EQ(Save().Card_GetRandomCount(), 1);
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_CardLevelUp));
  int unlocked = 0;
  for (const CardOne& c : Save().GetCards()) unlocked += c.level;
  EXPECT_EQ(unlocked, 1);
  // The level-up window's tap closes it; the tiles show the new card.
  auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator("CardLevelUpMediator"));
  auto* up = m ? dynamic_cast<CardLevelUpUICtrl*>(m->ctrl()) : nullptr;
  ASSERT_NE(up, nullptr);
  Steps(120);
  up->mCloseCtrl->OnClose();
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_CardLevelUp));
  int shown = 0;
  for (CardOneCtrl* t : w->mCards) shown += t->carddata().level;
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(reports.empty()) << reports.front();
}

TEST_F(CardWindowTest, TheLevelUpWindowPopsUnlockOrBeforeAndAfterLines) {
  int closed = 0;
  CardLevelUpUICtrl* w = OpenLevelUp({101, 1}, [&] { ++closed; });
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Text_CardName->text(), "Heart of the Bold");
  ASSERT_NE(w->mCardCtrl, nullptr);
  EXPECT_FALSE(w->mCardCtrl->Text_Name->enabled());
  ASSERT_EQ(w->mAtt2List.size(), 2u);
  EXPECT_EQ(w->mAtt2List[0]->Text_Value->text(), "Attack + 5");
  EXPECT_EQ(w->mAtt2List[1]->Text_Value->text(), "Max health + 20");
  EXPECT_FLOAT_EQ(w->mAtt2List[1]->transform()->localPosition().y, -150);
  // The presentation ends with every line at full size and the tap hint.
  Steps(150);
  EXPECT_FLOAT_EQ(w->Text_CardName->transform()->localPosition().y, 100);
  EXPECT_FLOAT_EQ(w->mCardCtrl->transform()->localPosition().y, 100);
  EXPECT_NEAR(w->mAtt2List[1]->transform()->localScale().x, 1, 1e-4);
  w->mCloseCtrl->OnClose();
  EXPECT_EQ(closed, 1);

  // The same card at level 2: before-and-after lines from the base value.
  w = OpenLevelUp({101, 2});
  ASSERT_EQ(w->mAttList.size(), 2u);
  EXPECT_FALSE(Shown(w->mAtt2List[0]));
  EXPECT_EQ(w->mAttList[0]->Text_Name->text(), "Attack");
  EXPECT_EQ(w->mAttList[0]->Text_Before->text(), "+5");
  EXPECT_EQ(w->mAttList[0]->Text_After->text(), "+6");
  EXPECT_EQ(w->mAttList[1]->Text_After->text(), "+24");
  WindowUI::CloseWindow(WindowID::WindowID_CardLevelUp);

  // A card with one attribute reuses the first pooled line and hides the other.
  w = OpenLevelUp({102, 1});
  EXPECT_TRUE(Shown(w->mAtt2List[0]));
  EXPECT_FALSE(Shown(w->mAtt2List[1]));
  EXPECT_EQ(w->mAtt2List[0]->Text_Value->text(), "Critical chance + 1%");
}

TEST_F(CardWindowTest, TheHarvestCardAtLevelOneStartsTheIdleHarvest) {
  CountHarvestRequests();
  Save().mCardData->SetOne(108, 1);
  CardLevelUpUICtrl* w = OpenLevelUp({108, 1});
  ASSERT_NE(w, nullptr);
  // Started here, and its start taken again from the server's yes.
  EXPECT_GT(Save().mHarvest->startservertime, 0);
  EXPECT_GE(Save().mHarvest->beforeexcutetime, 1);
  EXPECT_EQ(harvestRequests, 1);
  ASSERT_EQ(w->mAtt2List.size(), 1u);
  EXPECT_EQ(w->mAtt2List[0]->Text_Value->text(), "Idle harvest");
  WindowUI::CloseWindow(WindowID::WindowID_CardLevelUp);

  // Level 2: the lines carry no values and nothing more is sent.
  Save().mCardData->SetOne(108, 2);
  w = OpenLevelUp({108, 2});
  ASSERT_EQ(w->mAttList.size(), 1u);
  EXPECT_EQ(w->mAttList[0]->Text_Before->text(), "");
  EXPECT_FALSE(Shown(w->mAttList[0]->Image_Arrow));
  EXPECT_EQ(harvestRequests, 1);
}

}  // namespace
