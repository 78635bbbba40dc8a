// The equipment screens against the game's own panels and tables: the item
// widget's drawing and badges, the wear slots, the hero page's bag layout,
// sort and wear states, the info window's texts, the merge window's
// selection and its reply, and the hero model's asynchronous loads.
#include "../ui/UiFixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>
#include "app/GameWiring.h"
#include "entity_view/BodyMask.h"
#include "framework/data/LanguageManager.h"
#include "framework/links/SdkManager.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "maps/FoodBase.h"
#include "maps/ProjectLayers.h"
#include "platform/physics/LayerMask.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/RendererImage.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/equip/EquipData.h"
#include "save/net/NetManager.h"
#include "save/protocol/CCommonRespMsg.h"
#include "save/protocol/ProtocolRequests.h"
#include "screens/char/CharPartnerCtrl.h"
#include "screens/char/CharSortCtrl.h"
#include "screens/char/CharUICtrl.h"
#include "screens/char/CharUIHeroCtrl.h"
#include "screens/char/PowerUpdateCtrl.h"
#include "screens/equip/EquipBGCtrl.h"
#include "screens/equip/EquipCombineParent.h"
#include "screens/equip/EquipCombineUICtrl.h"
#include "screens/equip/EquipCombineUpUICtrl.h"
#include "screens/equip/EquipInfoUICtrl.h"
#include "screens/equip/EquipNameCtrl.h"
#include "screens/equip/EquipOneCtrl.h"
#include "screens/hub/MainModuleMediator.h"
#include "screens/hub/MainUIPages.h"
#include "tables/TableSource.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/RedNodeCtrl.h"
#include "ui/window/WindowUI.h"

namespace {

using Item = LocalSave::EquipOne;
const std::filesystem::path kEquipScreensTestContent = ROOMFALL_RUNTIME_CONTENT_DIR;
constexpr int32_t kEquipScreensTestBow = 141010, kBow2 = 141011, kEquipScreensTestVest = 221010, kScroll = 30101,
                  kHallScroll = 181110;

class EquipScreens : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::SetContentRoot(kEquipScreensTestContent);
    TableTool::TableSource::SetContentRoot(kEquipScreensTestContent.string());
    LanguageManager::ResetInstance();
    LanguageManager::Instance().ChangeLanguage("EN");
    SaveFiles::SetDataFolder(dir_ / "data");
    engine::PlayerPrefs::SetFile({});
    Zek::link::SdkManagerLink::Get().Bugly_Report = [this](std::string_view tag, std::string_view message,
                                                           std::string_view) {
      reports.push_back(std::string(tag) + ": " + std::string(message));
    };
    MainModuleMediator::ResetShared();
    LocalSave::Instance().InitData();
    MakeScene(true);
    Game().SetGameState(GameManager::GameState::eMain);
  }
  void TearDown() override {
    WindowUI::CloseAllWindows();
    MainModuleMediator::ResetShared();
    LocalSave::Shutdown();
    UiTest::TearDown();
  }
  static LocalSave::EquipData& Bag() { return *LocalSave::Instance().mEquip; }
  static std::string Add(int32_t equipId, int32_t level = 1, int32_t count = 0) {
    static int n = 0;
    Item item;
    item.UniqueID = "u" + std::to_string(++n);
    item.RowID = static_cast<uint64_t>(1000 + n);
    item.EquipID = equipId;
    item.Level = level;
    item.Count = count;
    Bag().AddEquipInternal(item);
    return item.UniqueID;
  }
  // The hub opened on its hero page, the bag filled in.
  CharUICtrl* HeroPage() {
    WindowUI::ShowWindow(WindowID::WindowID_Main);
    auto* hub = dynamic_cast<MainModuleMediator*>(Facade::Instance()->RetrieveMediator("MainModuleMediator").get());
    if (hub == nullptr) return nullptr;
    hub->TouchPage(1);
    auto* page = dynamic_cast<MainUIPageBase*>(MainModuleMediator::mPageDatas()[1]->PageCtrl.get());
    auto* ctrl = page != nullptr ? dynamic_cast<CharUICtrl*>(page->Ctrl()) : nullptr;
    Steps(90);
    return ctrl;
  }
  static float Y(engine::GameObject* o) { return o->GetComponent<engine::RectTransform>()->anchoredPosition().y; }
  std::vector<std::string> reports;
};

TEST_F(EquipScreens, TheItemWidgetDrawsLevelOrCountAndLooksUpFrameAndIconOnlyWhenTheyChange) {
  EquipOneCtrl* w = EquipOneCtrl::Create(nullptr);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->bgquality, -1);
  EXPECT_EQ(w->iconid, -1);
  Item bow = LocalSave::Instance().GetNewEquipByID(kEquipScreensTestBow, 1);
  bow.Level = 7;
  w->Init(bow);
  EXPECT_EQ(w->Text_Level->text(), "Lv.7");
  EXPECT_TRUE(w->levelparent->activeSelf());
  EXPECT_FALSE(w->Text_Count->gameObject()->activeSelf());
  EXPECT_NE(w->Image_BG->sprite(), nullptr);
  EXPECT_NE(w->Image_Icon->sprite(), nullptr);
  EXPECT_EQ(w->lookups, 2);
  // A like item (same quality and icon) looks nothing up; another quality
  // looks up the frame only.
  w->Init(bow);
  EXPECT_EQ(w->lookups, 2);
  w->Init(LocalSave::Instance().GetNewEquipByID(kBow2, 1));
  EXPECT_EQ(w->lookups, 3);
  // A material shows its count, even 0, and no level.
  Item scroll = LocalSave::Instance().GetPropShowByID(kScroll);
  w->Init(scroll);
  EXPECT_EQ(w->Text_Count->text(), "x0");
  EXPECT_FALSE(w->levelparent->activeSelf());
  EXPECT_TRUE(reports.empty());
}

TEST_F(EquipScreens, TheBadgeShowsWearWhileASlotIsFreeAndNewOnlyOnce) {
  EquipOneCtrl* w = EquipOneCtrl::Create(nullptr);
  ASSERT_NE(w, nullptr);
  // The vest's armour slot is empty: the wear badge on every drawing, and
  // the item's new mark is cleared in the bag.
  const std::string vest = Add(kEquipScreensTestVest);
  for (int i = 0; i < 2; ++i) {
    w->Init(*Bag().GetEquipByUniqueID(vest));
    w->UpdateRedShow();
    EXPECT_EQ(w->mRedCtrl->type(), RedNodeType::eRedWear) << i;
    EXPECT_TRUE(w->mRedCtrl->shown()) << i;
  }
  EXPECT_FALSE(Bag().GetEquipByUniqueID(vest)->bNew);
  // A second bow: slot 0 is taken by the starter bow, so the new badge
  // shows once and the next drawing none.
  const std::string bow = Add(kEquipScreensTestBow);
  w->Init(*Bag().GetEquipByUniqueID(bow));
  w->UpdateRedShow();
  EXPECT_EQ(w->mRedCtrl->type(), RedNodeType::eRedNew);
  w->Init(*Bag().GetEquipByUniqueID(bow));
  w->UpdateRedShow();
  EXPECT_FALSE(w->mRedCtrl->shown());
}

TEST_F(EquipScreens, WearSlotsHaveTheirPictureAndAnEmptySlotNeverTakesOff) {
  const std::vector<std::pair<int, std::string>> cases = {{0, "EquipUI_BG_Weapon"},
                                                          {1, "EquipUI_BG_Cloth"},
                                                          {2, "EquipUI_BG_Ornament"},
                                                          {3, "EquipUI_BG_Ornament"},
                                                          {4, "EquipUI_BG_Pet"},
                                                          {5, "EquipUI_BG_Pet"},
                                                          {6, ""}};
  for (const auto& [slot, sprite] : cases) EXPECT_EQ(EquipBGCtrl::SlotSprite(slot), sprite) << slot;
  engine::Ref<engine::GameObject> o = engine::GameObject::Create("EquipBG3");
  o->AddComponent<engine::RectTransform>();
  auto* slot = o->AddComponent<EquipBGCtrl>();
  EXPECT_EQ(slot->index, 3);
  bool finished = false;
  slot->Unwear({0, 0, 0}, [&](const Item&) { finished = true; });
  Steps(30);
  EXPECT_FALSE(finished);
  slot->Init(LocalSave::Instance().GetNewEquipByID(kEquipScreensTestBow, 1));
  slot->Unwear({100, 0, 0}, [&](const Item& item) { finished = item.EquipID == kEquipScreensTestBow; });
  Steps(30);
  EXPECT_TRUE(finished);
  EXPECT_FALSE(slot->GetIsWear());
}

TEST_F(EquipScreens, ValueTextsOfChangesAndOfThousandths) {
  using U = EquipInfoAttributeCtrl::UpExcute;
  const std::vector<std::tuple<std::string, std::string, std::string>> changes = {
      {"100f", "250f", "0.15"}, {"5%", "8%", "3%"}, {"10", "25", "15"}, {"25", "10", "-15"}, {"abc", "7", "7"}};
  for (const auto& [a, b, want] : changes) EXPECT_EQ(U::GetChangeValue(a, b), want) << a << " " << b;
  EXPECT_EQ(U::GetValue("1500f"), "1.5");
  EXPECT_EQ(U::GetValue("12"), "12");
}

TEST_F(EquipScreens, TheUpgradeLineShowsHaveAgainstNeedInRedWhileShort) {
  engine::Ref<engine::GameObject> o = engine::GameObject::Create("Need");
  o->AddComponent<engine::RectTransform>();
  engine::Ref<engine::GameObject> info = engine::GameObject::Create("Text_Info", o->transform());
  auto* text = info->AddComponent<engine::Text>();
  auto* need = o->AddComponent<EquipInfoNeedCtrl>();
  Item bow = LocalSave::Instance().GetNewEquipByID(kEquipScreensTestBow, 1);
  need->Init(bow);  // never held a scroll: count 0 against level 1's need
  EXPECT_EQ(text->text(), "Bow scroll: <color=#ff0000ff>0/1</color>");
  Add(kScroll, 1, 5);
  need->Init(bow);
  EXPECT_EQ(text->text(), "Bow scroll: 5/1");
  bow.Level = 99;  // no row in the upgrade table
  need->Init(bow);
  EXPECT_EQ(text->text(), "Bow scroll: <color=#ff0000ff>5/9999</color>");
}

TEST_F(EquipScreens, TheBagLaysOutRowsOfFiveWithTheMaterialsBelow) {
  {
    CharUICtrl* page = HeroPage();
    ASSERT_NE(page, nullptr);
    // Only the starter bow, worn: no rows, no materials header.
    EXPECT_TRUE(page->mEquipItemList.empty());
    EXPECT_FALSE(page->mMaterialLineCtrl->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(page->ContentHeight(), 13 - page->board->anchoredPosition().y + page->board->sizeDelta().y + 250);
    ASSERT_NE(page->mEquipBGList[0], nullptr);
    EXPECT_TRUE(page->mEquipBGList[0]->GetIsWear());
  }
  WindowUI::CloseAllWindows();
  MainModuleMediator::ResetShared();
  for (int i = 0; i < 6; ++i) Add(kEquipScreensTestBow);
  Add(kScroll, 1, 3);
  CharUICtrl* page = HeroPage();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->mEquipItemList.size(), 7u);
  EXPECT_FLOAT_EQ(Y(page->mMaterialLineCtrl->gameObject()), -293);
  EXPECT_FLOAT_EQ(Y(page->mEquipItemList[6]->gameObject()), -413);
  EXPECT_FLOAT_EQ(Y(page->mEquipItemList[5]->gameObject()), -223);
  EXPECT_FLOAT_EQ(page->mEquipItemList[5]->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().x,
                  -280);
}

TEST_F(EquipScreens, TheSortToggleAlternatesAndKeepsItsChoice) {
  const std::string vest = Add(kEquipScreensTestVest), bow = Add(kBow2);
  CharUICtrl* page = HeroPage();
  ASSERT_NE(page, nullptr);
  auto ids = [&] {
    std::vector<int32_t> out;
    for (const Item* item : page->mSortCtrl->GetList(CharSortCtrl::eEquip)) out.push_back(item->EquipID);
    return out;
  };
  // By quality the quality-2 bow leads; by slot the weapon (slot kind 1)
  // leads the armour (2) as well, so add a quality-1 bow to tell them apart.
  Add(kEquipScreensTestBow);
  EXPECT_EQ(ids(), (std::vector<int32_t>{kBow2, kEquipScreensTestBow, kEquipScreensTestVest}));
  page->mSortCtrl->OnClickSort();
  EXPECT_EQ(PlayerPrefsEncrypt::GetInt(CharSortCtrl::kPreference, 0), 1);
  EXPECT_EQ(ids(), (std::vector<int32_t>{kBow2, kEquipScreensTestBow, kEquipScreensTestVest}));
  page->mSortCtrl->OnClickSort();
  EXPECT_EQ(PlayerPrefsEncrypt::GetInt(CharSortCtrl::kPreference, 0), 0);
}

// The hero page's partner button switches the partner of the next runs on
// and off (the preference the run reads) and names the choice.
TEST_F(EquipScreens, ThePartnerButtonChoosesThePartnerOfTheNextRunsAndNamesIt) {
  CharUICtrl* page = HeroPage();
  ASSERT_NE(page, nullptr);
  engine::Transform* node = page->transform()->Find("window/Partner");
  ASSERT_NE(node, nullptr);
  auto* choice = node->gameObject()->GetComponent<CharPartnerCtrl>();
  ASSERT_NE(choice, nullptr);
  ASSERT_NE(choice->Button_Partner, nullptr);
  ASSERT_NE(choice->Text_Partner, nullptr);
  EXPECT_FALSE(PlayerPrefsEncrypt::HasKey(CharPartnerCtrl::kPreference));
  EXPECT_EQ(choice->Text_Partner->text(), "Partner: none");
  struct Tap {
    bool chosen;
    const char* text;
  };
  for (const Tap& tap :
       {Tap{true, "Partner: Ranger twin"}, Tap{false, "Partner: none"}, Tap{true, "Partner: Ranger twin"}}) {
    choice->Button_Partner->onClick();
    EXPECT_EQ(PlayerPrefsEncrypt::HasKey(CharPartnerCtrl::kPreference), tap.chosen) << tap.text;
    EXPECT_EQ(choice->Text_Partner->text(), tap.text);
  }
  EXPECT_EQ(PlayerPrefsEncrypt::GetString(CharPartnerCtrl::kPreference, ""), "111010");
}

TEST_F(EquipScreens, WearingFliesIntoTheSlotAndASecondWearWaitsForTheFlight) {
  const std::string bow = Add(kBow2), vest = Add(kEquipScreensTestVest), scroll = Add(kScroll, 1, 2);
  CharUICtrl* page = HeroPage();
  ASSERT_NE(page, nullptr);
  const std::string starter = *Bag().wears[0];
  auto choose = [&](const std::string& id) {
    for (EquipOneCtrl* w : page->mEquipItemList)
      if (w->equipdata.UniqueID == id) {
        page->mChooseCtrl->Init(w->equipdata);
        page->mClickEquip = engine::Ref<EquipOneCtrl>(w);
        return;
      }
    FAIL() << id;
  };
  // A weapon replaces the worn one directly.
  choose(bow);
  page->OnClickWear();
  EXPECT_EQ(page->state, CharUICtrl::UIState::eEmptyWearing);
  // A state change during the flight is refused.
  EXPECT_FALSE(page->ChangeState(CharUICtrl::UIState::eNormal));
  Steps(30);
  EXPECT_EQ(page->state, CharUICtrl::UIState::eNormal);
  EXPECT_EQ(Bag().wears[0], bow);
  EXPECT_EQ(Bag().GetEquipByUniqueID(starter)->WearIndex, -1);
  Steps(60);
  bool starterInBag = false;
  for (EquipOneCtrl* w : page->mEquipItemList) starterInBag |= w->equipdata.UniqueID == starter;
  EXPECT_TRUE(starterInBag);
  // Armour into the empty armour slot.
  choose(vest);
  page->OnClickWear();
  Steps(30);
  EXPECT_EQ(Bag().wears[1], vest);
  // An item whose slot kind has no slot waits for a slot choice with no
  // slot enabled; a tap on the page cancels it with nothing changed.
  Steps(60);
  choose(scroll);
  page->OnClickWear();
  EXPECT_EQ(page->state, CharUICtrl::UIState::eWear);
  for (EquipBGCtrl* slot : page->mEquipBGList) EXPECT_FALSE(slot->addparent->activeSelf());
  page->OnClickScrollView();
  EXPECT_EQ(page->state, CharUICtrl::UIState::eNormal);
  EXPECT_EQ(Bag().GetEquipByUniqueID(scroll)->WearIndex, -1);
  // Taking the vest off returns it to the bag.
  page->mChooseCtrl->Init(*Bag().GetEquipByUniqueID(vest));
  page->mClickEquip = engine::Ref<EquipOneCtrl>(page->mEquipBGList[1]->ctrl);
  page->WearCallBack();
  Steps(30);
  EXPECT_FALSE(Bag().wears[1].has_value());
  EXPECT_EQ(Bag().GetEquipByUniqueID(vest)->WearIndex, -1);
}

class MergeWindow : public EquipScreens {
 protected:
  // The merge button's requests are held here with their replies.
  MergeWindow() {
    Zek::Net::NetManager::confirmSender = [this](std::shared_ptr<GameProtocol::CProtocolBase> request,
                                                 Zek::Net::NetManager::Callback reply) {
      sent.push_back(std::dynamic_pointer_cast<GameProtocol::CEquipCompositeTrans>(request));
      replies.push_back(std::move(reply));
    };
  }
  ~MergeWindow() override { Zek::Net::NetManager::confirmSender = nullptr; }
  std::vector<std::shared_ptr<GameProtocol::CEquipCompositeTrans>> sent;
  std::vector<std::function<void(Zek::Net::NetResponse&)>> replies;
  EquipCombineUICtrl* Open() {
    EquipCombineUICtrl::Show([this] { ++closed; });
    Steps(2);
    auto* mediator = Facade::Instance()->RetrieveMediator("EquipCombineMediator").get();
    auto* m = dynamic_cast<MediatorBase*>(mediator);
    return m != nullptr && m->Panel() != nullptr ? m->Panel()->GetComponentInChildren<EquipCombineUICtrl>(true)
                                                 : nullptr;
  }
  static EquipCombineOne* Cell(EquipCombineUICtrl* w, const std::string& id) {
    for (EquipCombineOne* c : w->mItemList)
      if (c->mData.UniqueID == id) return c;
    return nullptr;
  }
  static Zek::Net::NetResponse Success() {
    Zek::Net::NetResponse r;
    r.data = std::make_shared<GameProtocol::CEquipCompositeTrans>();
    return r;
  }
  int closed = 0;
};

TEST_F(MergeWindow, ThreeSlotsFillInOrderAndSlotZeroDropsTheWholeChoice) {
  const std::string a = Add(kEquipScreensTestBow), b = Add(kEquipScreensTestBow), c = Add(kEquipScreensTestBow),
                    d = Add(kEquipScreensTestBow), vest = Add(kEquipScreensTestVest);
  EquipCombineUICtrl* w = Open();
  ASSERT_NE(w, nullptr);
  // Only items with a next quality are listed: the vest has none.
  EXPECT_EQ(Cell(w, vest), nullptr);
  w->OnClickOne(Cell(w, a));
  EXPECT_EQ(w->mCombineParent->mChooseIndexs.size(), 3u);
  // The main item flies into slot 0 behind a mask that blocks every tap;
  // the slot row is built when it lands.
  EXPECT_TRUE(w->mMaskparent->activeSelf());
  EXPECT_TRUE(w->mPlayOne->gameObject()->activeInHierarchy());
  EXPECT_TRUE(w->mCombineParent->mChooses.empty());
  Steps(20);
  EXPECT_FALSE(w->mMaskparent->activeSelf());
  // The other copies of the same item wiggle.
  EXPECT_TRUE(Cell(w, b)->wiggling);
  // The row shows three slots, the main item in slot 0.
  ASSERT_EQ(w->mCombineParent->mChooses.size(), 3u);
  for (int i = 0; i < 5; ++i) {
    ASSERT_NE(w->mCombineParent->mCombineBG[static_cast<size_t>(i)], nullptr);
    EXPECT_EQ(w->mCombineParent->mCombineBG[static_cast<size_t>(i)]->activeSelf(), i < 3) << i;
    EXPECT_TRUE(
        w->mCombineParent->mCombineBG[static_cast<size_t>(i)]->transform()->parent()->gameObject()->activeInHierarchy())
        << i;
  }
  EXPECT_EQ(w->mCombineParent->mChooses[0]->mEquipChoose, Cell(w, a));
  ASSERT_NE(w->mCombineParent->mChooses[1]->mEquip, nullptr);
  EXPECT_TRUE(w->mCombineParent->mChooses[1]->bMask);  // a free slot shows the main item greyed
  EXPECT_EQ(w->guideState, 1);
  w->OnClickOne(Cell(w, b));
  Steps(20);
  EXPECT_FALSE(w->Button_Combine->gameObject()->activeSelf());
  EXPECT_FALSE(Cell(w, b)->wiggling);
  w->OnClickOne(Cell(w, c));
  EXPECT_FALSE(w->Button_Combine->gameObject()->activeSelf());
  Steps(20);
  EXPECT_TRUE(w->Button_Combine->gameObject()->activeSelf());
  EXPECT_EQ(w->guideState, 2);
  // Freeing slot 1 and tapping another copy puts it in slot 1 again.
  w->OnCombineDown(w->mCombineParent->mChooses[1]);
  EXPECT_EQ(w->mCombineParent->mChooseIndexs[1], -1);
  w->OnClickOne(Cell(w, d));
  Steps(20);
  EXPECT_EQ(w->mCombineParent->mChooseIndexs[1], Cell(w, d)->mIndex);
  // Slot 0 drops every placed copy at once.
  w->OnCombineDown(w->mCombineParent->mChooses[0]);
  EXPECT_EQ(w->mCombineParent->mChooseIndexs, (std::vector<int32_t>{-1, -1, -1}));
  EXPECT_EQ(w->mCombineParent->equipid, 0);
  EXPECT_TRUE(w->mCombineParent->mChooses.empty());
  EXPECT_EQ(w->mChoose, nullptr);
  EXPECT_EQ(w->guideState, 0);
  for (EquipCombineOne* cell : w->mItemList) EXPECT_FALSE(cell->locked);
}

TEST_F(MergeWindow, TheGridRecyclesItsCellsAndACellScrolledBackShowsItsSlotAgain) {
  for (int i = 0; i < 60; ++i) Add(kEquipScreensTestBow);  // 61 bows with the starter one: thirteen rows
  EquipCombineUICtrl* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->mInfinity, nullptr);
  ASSERT_NE(w->mInfinity->infinity, nullptr);
  // Forty cells: eight rows of five.
  EXPECT_EQ(w->mInfinity->infinity->displayItemCount(), 40);
  EXPECT_FLOAT_EQ(w->contentHeight, 200 + 13 * 140);
  EquipCombineOne* first = nullptr;
  for (EquipCombineOne* cell : w->mItemList) {
    if (cell->mIndex == 0) first = cell;
  }
  ASSERT_NE(first, nullptr);
  w->OnClickOne(first);
  Steps(20);
  ASSERT_EQ(w->mCombineParent->mChooses.size(), 3u);
  EXPECT_TRUE(first->mChoose_First->activeSelf());
  EXPECT_EQ(w->mCombineParent->mChooses[0]->mEquipChoose, first);
  // Three rows down the first row's cells come round to the ninth, tenth and
  // eleventh rows: this one shows a later bow, a candidate without slot.
  const float hidden = w->contentHeight - 300;
  w->mScrollRect->SetVerticalNormalizedPosition(1 - (3 * 140 + 10) / hidden);
  Steps(2);
  EXPECT_EQ(w->mInfinity->infinity->lastRowIndex, 3);
  EXPECT_EQ(first->mIndex, 40);
  EXPECT_FALSE(first->mChoose_First->activeSelf());
  EXPECT_TRUE(first->wiggling);
  EXPECT_NE(w->mCombineParent->mChooses[0]->mEquipChoose, first);
  // Back at the top it is the main item again, marked and linked.
  w->mScrollRect->SetVerticalNormalizedPosition(1);
  Steps(2);
  EXPECT_EQ(first->mIndex, 0);
  EXPECT_TRUE(first->mChoose_First->activeSelf());
  EXPECT_FALSE(first->wiggling);
  EXPECT_EQ(w->mCombineParent->mChooses[0]->mEquipChoose, first);
  EXPECT_EQ(w->mChoose, first);
}

TEST_F(MergeWindow, ASuccessfulReplyMergesRemovesTheCopiesAndRefundsTheirLevelsAtOnce) {
  Add(kScroll, 1, 1);  // the copies' upgrade material has a stack
  const std::string main = Add(kEquipScreensTestBow), c1 = Add(kEquipScreensTestBow, 3),
                    c2 = Add(kEquipScreensTestBow, 2);
  EquipCombineUICtrl* w = Open();
  ASSERT_NE(w, nullptr);
  for (const std::string& id : {main, c1, c2}) {
    w->OnClickOne(Cell(w, id));
    Steps(20);
  }
  ASSERT_TRUE(w->mCombineParent->Is_Full());
  const int64_t gold = LocalSave::Instance().GetGold();
  w->OnClickCombine();
  // One request naming the three pieces, main item first; nothing changes
  // before its reply.
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0]->m_arrCompositeInfo.size(), 3u);
  EXPECT_EQ(sent[0]->m_arrCompositeInfo[0].m_nUniqueID, main);
  EXPECT_EQ(sent[0]->m_arrCompositeInfo[0].m_nRowID, Bag().GetEquipByUniqueID(main)->RowID);
  EXPECT_EQ(Bag().GetEquipByUniqueID(main)->EquipID, kEquipScreensTestBow);
  EXPECT_NE(Bag().GetEquipByUniqueID(c1), nullptr);
  Zek::Net::NetResponse ok = Success();
  replies[0](ok);
  // Levels 1..2 of one copy and level 1 of the other: 300 + 100 gold and
  // 3 + 1 scrolls, in the save before the show starts.
  EXPECT_EQ(Bag().GetEquipByUniqueID(main)->EquipID, kBow2);
  EXPECT_EQ(Bag().GetEquipByUniqueID(c1), nullptr);
  EXPECT_EQ(Bag().GetEquipByUniqueID(c2), nullptr);
  EXPECT_EQ(LocalSave::Instance().GetGold(), gold + 400);
  EXPECT_EQ(Bag().GetPropByID(kScroll)->Count, 1 + 4);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipCombineUp));
  // The window starts over with nothing chosen.
  EXPECT_EQ(w->mCombineParent->FindEmpty(), 0);
  EXPECT_EQ(w->mCombineParent->equipid, 0);
  auto* shown = dynamic_cast<MediatorBase*>(Facade::Instance()->RetrieveMediator("EquipCombineUpMediator").get());
  ASSERT_NE(shown, nullptr);
  auto* up = shown->Panel()->GetComponentInChildren<EquipCombineUpUICtrl>(true);
  ASSERT_NE(up, nullptr);
  // The show: a merge of three shakes three copies (left, right, centre),
  // each drawn over the window, below the screen's middle.
  ASSERT_EQ(up->mIcons.size(), 3u);
  const float xs[3] = {-200, 200, 0};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(up->mIcons[i]->transform()->localPosition().x, xs[i]) << i;
    auto* canvas = up->mIcons[i]->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder(), 233);
  }
  EXPECT_FLOAT_EQ(up->iconparent->GetComponent<engine::RectTransform>()->anchoredPosition().y, -380);
  EXPECT_FALSE(up->successparent->activeSelf());
  Steps(3);
  EXPECT_NE(up->mIcons[0]->transform()->localEulerAngles().z, 0);
  // After the shake (1 s) they slide together under the closing flash
  // (0.7 s) and become the merged item in its rays.
  Steps(60);
  EXPECT_LT(std::fabs(up->mIcons[0]->transform()->localPosition().x), 200);
  Steps(45);
  EXPECT_FALSE(up->mIcons[0]->gameObject()->activeSelf());
  ASSERT_NE(up->mResult, nullptr);
  EXPECT_EQ(up->effect_rotate->transform()->parent(), up->mResult->transform());
  EXPECT_TRUE(up->effect_bomb->activeSelf());
  EXPECT_EQ(up->mResult->GetComponent<engine::Canvas>(), nullptr);
  // It rises to -120 after 0.7 s, in 0.6 s; then the banner shows.
  Steps(80);
  EXPECT_FLOAT_EQ(up->iconparent->GetComponent<engine::RectTransform>()->anchoredPosition().y, -120);
  EXPECT_TRUE(up->successparent->activeSelf());
  // Once the show has run, the comparison has its items and its rows their
  // texts, though they were made inside the hidden panel.
  Steps(120);
  for (EquipOneCtrl* item : {up->mEquipBefore, up->mEquipAfter}) {
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->Image_Icon, nullptr);
    EXPECT_NE(item->Image_Icon->sprite(), nullptr);
  }
  ASSERT_EQ(up->mAttList.size(), 2u);  // the maximum level, then the attack
  std::vector<std::array<std::string, 3>> rows;
  for (EquipCombineAttCtrl* row : up->mAttList) {
    ASSERT_NE(row->Text_Name, nullptr);
    rows.push_back({row->Text_Name->text(), row->Text_Before->text(), row->Text_After->text()});
  }
  EXPECT_EQ(rows, (std::vector<std::array<std::string, 3>>{{"Max level", "20", "30"}, {"Attack", "+20", "+35"}}));
  // A second reply for the same copies (a second press before the first
  // reply sends a second request) finds them gone and changes nothing.
  w->OnCombineReply(ok, {main, c1, c2}, false);
  EXPECT_EQ(Bag().GetEquipByUniqueID(main)->EquipID, kBow2);
  EXPECT_EQ(LocalSave::Instance().GetGold(), gold + 400);
}

TEST_F(MergeWindow, TheResultWindowShowsTheSameRowsAndWidgetsAgainWithoutMakingNewOnes) {
  Item merged = LocalSave::Instance().GetNewEquipByID(kBow2, 1);
  merged.Level = 4;
  Item before = merged;
  before.EquipID = kEquipScreensTestBow;
  struct Shown {
    std::vector<EquipCombineAttCtrl*> rows;
    std::vector<std::array<std::string, 3>> texts;
    std::vector<float> ys;
    std::vector<EquipOneCtrl*> widgets;
    size_t made = 0;
  };
  auto show = [&]() -> Shown {
    EquipCombineUpUICtrl::Show(merged, before, {}, nullptr);
    Steps(2);
    auto* m = dynamic_cast<MediatorBase*>(Facade::Instance()->RetrieveMediator("EquipCombineUpMediator").get());
    EXPECT_NE(m, nullptr);
    if (m == nullptr) return {};
    auto* up = m->Panel()->GetComponentInChildren<EquipCombineUpUICtrl>(true);
    EXPECT_NE(up, nullptr);
    if (up == nullptr) return {};
    Steps(400);  // the whole show
    Shown out;
    out.rows = up->mAttList;
    for (EquipCombineAttCtrl* row : up->mAttList) {
      EXPECT_TRUE(row->gameObject()->activeSelf());
      EXPECT_EQ(row->transform()->parent(), up->attparent->transform());
      out.texts.push_back({row->Text_Name->text(), row->Text_Before->text(), row->Text_After->text()});
      out.ys.push_back(row->GetComponent<engine::RectTransform>()->anchoredPosition().y);
    }
    out.widgets = up->mIcons;
    out.widgets.push_back(up->mResult);
    out.made = up->gameObject()->GetComponentsInChildren<EquipOneCtrl>(true).size() +
               up->gameObject()->GetComponentsInChildren<EquipCombineAttCtrl>(true).size();
    // The merged item alone shows, upright at the centre, in its rays.
    EXPECT_NE(up->mResult, nullptr);
    if (up->mResult == nullptr) return out;
    EXPECT_TRUE(up->mResult->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(up->mResult->transform()->localPosition().x, 0);
    EXPECT_FLOAT_EQ(up->mResult->transform()->localEulerAngles().z, 0);
    EXPECT_EQ(up->mResult->Text_Level->text(), "Lv.4");
    EXPECT_TRUE(up->mResult->levelparent->activeSelf());
    EXPECT_EQ(up->effect_rotate->transform()->parent(), up->mResult->transform());
    for (EquipOneCtrl* icon : up->mIcons) EXPECT_FALSE(icon->gameObject()->activeSelf());
    return out;
  };
  const Shown first = show();
  ASSERT_EQ(first.rows.size(), 2u);
  ASSERT_EQ(first.widgets.size(), 4u);  // three copies and the merged item
  WindowUI::CloseWindow(WindowID::WindowID_EquipCombineUp);
  Steps(2);
  const Shown second = show();
  // The rows read and stand as before; they and the widgets are the ones of
  // the first show, and nothing new was made.
  EXPECT_EQ(second.texts, first.texts);
  EXPECT_EQ(second.ys, (std::vector<float>{0, -100}));
  EXPECT_EQ(second.ys, first.ys);
  auto sorted = [](auto v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  EXPECT_EQ(sorted(second.rows), sorted(first.rows));
  EXPECT_EQ(sorted(second.widgets), sorted(first.widgets));
  EXPECT_EQ(second.made, first.made);
}

TEST_F(MergeWindow, AFailedOrMismatchedMergeLeavesTheBagAsItWas) {
  const std::string main = Add(kEquipScreensTestBow), c1 = Add(kEquipScreensTestBow), c2 = Add(kEquipScreensTestBow);
  EquipCombineUICtrl* w = Open();
  ASSERT_NE(w, nullptr);
  Zek::Net::NetResponse failed;
  failed.error = std::make_shared<GameProtocol::CCommonRespMsg>();
  failed.error->m_nStatusCode = 2;
  w->OnCombineReply(failed, {main, c1, c2}, false);
  // The copies changed meanwhile, or were never of one item: nothing is
  // applied even on a success.
  Zek::Net::NetResponse ok = Success();
  w->OnCombineReply(ok, {main, c1, c2}, true);
  Bag().GetEquipByUniqueID(c2)->EquipID = kEquipScreensTestVest;
  w->OnCombineReply(ok, {main, c1, c2}, false);
  EXPECT_EQ(Bag().GetEquipByUniqueID(main)->EquipID, kEquipScreensTestBow);
  EXPECT_NE(Bag().GetEquipByUniqueID(c1), nullptr);
  EXPECT_NE(Bag().GetEquipByUniqueID(c2), nullptr);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipCombineUp));
  EXPECT_TRUE(reports.empty());
}

TEST_F(EquipScreens, HeroModelsLoadAfterTheirDelaysAndUnchangedIdsStay) {
  engine::Ref<engine::GameObject> o = engine::GameObject::Create("Hero");
  engine::GameObject::Create("child", o->transform());
  auto* hero = o->AddComponent<CharUIHeroCtrl>();
  hero->InitCloth(0);  // no armour: the default hero's body
  Steps(30);
  EXPECT_FALSE(hero->m_Body);
  Steps(30);
  ASSERT_TRUE(hero->m_Body);
  engine::GameObject* body = hero->m_Body.Get();
  hero->InitCloth(0);
  Steps(60);
  EXPECT_EQ(hero->m_Body.Get(), body);
  hero->InitCloth(kScroll);  // no body model of that id
  Steps(60);
  EXPECT_FALSE(hero->m_Body);
  hero->InitPet(2, 5);
  EXPECT_EQ(reports, (std::vector<std::string>{"CharUIHeroCtrl: bodystring:Game/Models/30101 is create failed!",
                                               "CharUIHeroCtrl: InitPet index:2 petid:5 is out of range."}));
}

TEST_F(EquipScreens, TheHeroPageDrawsTheWornBodyIntoItsModelView) {
  const std::string vest = Add(kEquipScreensTestVest);
  CharUICtrl* page = HeroPage();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->mHeroCtrl, nullptr);
  auto* view = page->mHeroCtrl->child->GetComponent<engine::RendererImage>();
  ASSERT_NE(view, nullptr);
  struct Case {
    std::function<void()> change;
    float tint;  // red of the body's colour
  };
  // The default hero's body, then the vest's, each drawn into the page and
  // kept from the scene's cameras.
  const std::vector<Case> cases = {
      {[] {}, 1.0f}, {[&] { LocalSave::Instance().EquipWear(*Bag().GetEquipByUniqueID(vest), 1); }, 0.78f}};
  for (const Case& c : cases) {
    c.change();
    page->UpdateEquipsList();
    Steps(80);
    ASSERT_TRUE(page->mHeroCtrl->m_Body);
    EXPECT_TRUE(page->mHeroCtrl->child->activeSelf());
    engine::VertexHelper mesh;
    view->FillMesh(mesh);
    EXPECT_GE(view->drawnShapes, 1);
    ASSERT_GE(mesh.currentVertCount(), 4);
    EXPECT_NEAR(mesh.vertex(0).color.r, c.tint, 1e-3);
    for (auto* renderer : page->mHeroCtrl->m_Body->GetComponentsInChildren<engine::Renderer>())
      EXPECT_FALSE(renderer->enabled());
  }
  EXPECT_TRUE(reports.empty()) << ::testing::PrintToString(reports);
}

TEST_F(EquipScreens, TheHeroPageShowsTheWornPetsBesideTheHero) {
  constexpr int32_t kEquipScreensTestSprout = 191010, kEquipScreensTestBloom = 191011;
  const std::string sprout = Add(kEquipScreensTestSprout), bloom = Add(kEquipScreensTestBloom);
  ProjectLayers::Apply();  // the game's layer names, the interface's among them
  CharUICtrl* page = HeroPage();
  ASSERT_NE(page, nullptr);
  CharUIHeroCtrl* view = page->mHeroCtrl;
  ASSERT_NE(view, nullptr);
  struct Case {
    const char* what;
    std::function<void()> change;
    std::array<int32_t, 2> ids;  // the pet ids handed to the view: the items' icon ids
    std::array<bool, 2> shown;
  };
  const std::vector<Case> cases = {
      {"no pet worn", [] {}, {0, 0}, {false, false}},
      {"a pet worn in the first pet slot",
       [&] { LocalSave::Instance().EquipWear(*Bag().GetEquipByUniqueID(sprout), 4); },
       {kEquipScreensTestSprout, 0},
       {true, false}},
      {"a second pet beside it",
       [&] { LocalSave::Instance().EquipWear(*Bag().GetEquipByUniqueID(bloom), 5); },
       {kEquipScreensTestSprout, kEquipScreensTestBloom},
       {true, true}},
      {"the first taken off",
       [&] { LocalSave::Instance().EquipUnwear(sprout); },
       {0, kEquipScreensTestBloom},
       {false, true}},
  };
  const int ui = engine::LayerMask::NameToLayer("UI");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    page->UpdateEquipsList();
    Steps(80);  // the pets load 0.9 s after their ids change
    EXPECT_EQ(view->petsid, c.ids);
    for (size_t i = 0; i < 2; ++i) {
      ASSERT_EQ(static_cast<bool>(view->pets[i]), c.shown[i]) << i;
      auto* drawn = view->petsparent[i]->GetComponent<engine::RendererImage>();
      ASSERT_NE(drawn, nullptr);
      engine::VertexHelper mesh;
      drawn->FillMesh(mesh);
      if (!c.shown[i]) {
        EXPECT_EQ(drawn->drawnShapes, 0) << i;
        continue;
      }
      // The pet's model, under its anchor on the interface layer, at its
      // row's scale, drawn into its view.
      engine::GameObject* pet = view->pets[i].Get();
      EXPECT_EQ(pet->transform()->parent(), view->petsparent[i]->transform()) << i;
      EXPECT_EQ(pet->layer(), ui) << i;
      EXPECT_FLOAT_EQ(pet->transform()->localScale().x, 1) << i;
      EXPECT_NE(pet->GetComponent<BodyMask>(), nullptr) << i;
      EXPECT_GE(drawn->drawnShapes, 1) << i;
    }
  }
  EXPECT_TRUE(reports.empty()) << ::testing::PrintToString(reports);
}

TEST_F(EquipScreens, TheCombatPowerBannerCountsToTheNewValueThenRemovesItself) {
  app::GameWiring::MetaScreens();
  struct Case {
    int64_t before, after;
    const char* change;
    engine::Color color;
  };
  for (const Case& c :
       {Case{150, 120, "-30", PowerUpdateCtrl::color_reduce}, Case{100, 100, "+0", PowerUpdateCtrl::color_add},
        Case{90, 1200, "+1110", PowerUpdateCtrl::color_add}}) {
    GameLogic::ShowPowerUpdate(c.before, c.after);
    engine::GameObject* layer = GameNode::m_FrontEvent();
    ASSERT_NE(layer, nullptr);
    auto* banner = layer->GetComponentInChildren<PowerUpdateCtrl>();
    ASSERT_NE(banner, nullptr);
    engine::Ref<engine::GameObject> object(banner->gameObject());
    EXPECT_EQ(banner->Text_Change->text(), c.change);
    EXPECT_EQ(banner->Text_Change->color(), c.color);
    EXPECT_EQ(banner->Text_Value->text(), "战斗力 " + std::to_string(c.before));
    EXPECT_FLOAT_EQ(banner->child->transform()->localScale().x, 0);
    Steps(62);  // in 0.2 s, held 0.3 s, counted over 0.5 s
    EXPECT_EQ(banner->m_current, c.after);
    EXPECT_EQ(banner->Text_Value->text(), "战斗力 " + std::to_string(c.after));
    EXPECT_NEAR(banner->Text_Change->color().a, 0, 1e-3);
    Steps(30);  // held 0.3 s, out in 0.15 s: gone after 1.45 s
    EXPECT_FALSE(object);
  }
}

TEST_F(EquipScreens, APickupNamesItsItemAndHandsTheTagBackWhenItIsTaken) {
  struct Case {
    int32_t equipId, count;
    std::string suffix;  // a stack names its count
  };
  engine::Ref<engine::GameObject> hero = engine::GameObject::Create("hero");
  for (const Case& c : {Case{kEquipScreensTestBow, 1, ""}, Case{kScroll, 3, "x3"}}) {
    engine::Ref<engine::GameObject> o = engine::GameObject::Create("pickup");
    auto* pickup = o->AddComponent<FoodEquipBase>();
    const Item item = LocalSave::Instance().GetNewEquipByID(c.equipId, c.count);
    pickup->data = item;
    pickup->CreateName();
    ASSERT_TRUE(pickup->nameTag);
    auto* tag = pickup->nameTag->GetComponent<EquipNameCtrl>();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->Text_Name->text(), item.NameString() + c.suffix);
    EXPECT_EQ(tag->Text_Name->color(), LocalSave::QualityColors[1]);
    EXPECT_FLOAT_EQ(tag->Image_BG->sizeDelta().x, tag->Text_Name->preferredWidth() + 20);
    // Over the pickup in the HP bars' frame (no battle camera: the origin).
    Steps(1);
    EXPECT_EQ(tag->transform()->localPosition(), (engine::Vector3{0, -260, 0}));
    // Flying to the hero, the pickup hands the tag back to the pool.
    engine::GameObject* held = pickup->nameTag.Get();
    pickup->BeAbsorb(hero.Get());
    EXPECT_FALSE(pickup->nameTag);
    EXPECT_FALSE(held->activeSelf());
    engine::DestroyImmediate(o.Get());
  }
}

TEST_F(EquipScreens, TheAutoScrollLeavesAListThatFitsItsView) {
  CharUICtrl* page = HeroPage();
  ASSERT_NE(page, nullptr);
  // An empty bag fits the view: the chosen height lies below 350 but there
  // is nothing to scroll, and the list stays at its top.
  page->mChooseCtrl->transform()->SetPosition({0, -100, 0});
  page->UpdateChooseCardScrollView();
  EXPECT_FALSE(page->autoScrolling);
  // A long bag scrolls part of the way each frame, then stops.
  for (int i = 0; i < 30; ++i) Add(kEquipScreensTestBow);
  page->UpdateEquipsList();
  Steps(60);
  ASSERT_GT(page->ContentHeight(), page->AllHeight);
  page->mScrollRectBase->SetNormalizedPosition({0, 1});
  page->mChooseCtrl->transform()->SetPosition({0, -100, 0});
  page->UpdateChooseCardScrollView();
  EXPECT_TRUE(page->autoScrolling);
  const float target = page->scrollendpos;
  EXPECT_LT(target, 1.0f);
  Steps(3);
  EXPECT_FALSE(page->autoScrolling);
  EXPECT_NEAR(page->mScrollRectBase->verticalNormalizedPosition(), target, 1e-4);
}

}  // namespace

namespace {
TEST_F(EquipScreens, ABagItemWithoutATableRowIsReportedOnceAndKeptWhileThePageWorks) {
  const std::string ghost = Add(999999);
  CharUICtrl* page = HeroPage();
  ASSERT_NE(page, nullptr);
  page->UpdateEquipsList();
  Steps(60);
  // One report, from when the item came into the bag.
  EXPECT_EQ(reports.size(), 1u) << ::testing::PrintToString(reports);
  EXPECT_NE(Bag().GetEquipByUniqueID(ghost), nullptr);
  for (EquipOneCtrl* w : page->mEquipItemList) EXPECT_NE(w->equipdata.UniqueID, ghost);
}
}  // namespace
