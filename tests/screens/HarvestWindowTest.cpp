// The idle harvest window against the game's own panel and tables: the
// collect button's hour gate and its wait line, the grid of gathered items,
// and a collection that hands out the gold and the materials on the
// server's yes and changes nothing on its no.
#include "../ui/UiFixture.h"
#include "framework/data/LanguageManager.h"
#include "framework/util/Utils.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"
#include "save/LocalSave.h"
#include "save/SaveFiles.h"
#include "save/cards/CardData.h"
#include "save/equip/EquipData.h"
#include "save/equip/EquipOne.h"
#include "save/progress/HarvestData.h"
#include "save/protocol/ProtocolRequests.h"
#include "screens/harvest/AdHarvestUICtrl.h"
#include "services/ApplicationEvent.h"
#include "tables/PropType.h"
#include "tables/TableSource.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/widgets/PropOneEquip.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/WindowUI.h"

namespace {

const std::filesystem::path kHarvestWindowTestContent = ROOMFALL_RUNTIME_CONTENT_DIR;
using Zek::Util::Utils;

// What the window works on sits in process-wide singletons and static hooks: the save, the server
// clock, the language, the sender. SetUp points them at this test's content and folder, and
// TearDown undoes those that would reach into the next test. A test prepares the harvest with
// StartedAgo and Gather, then calls Open; Reply has to be called before a click that sends a
// request.
class HarvestWindowTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::SetContentRoot(kHarvestWindowTestContent);
    TableTool::TableSource::SetContentRoot(kHarvestWindowTestContent.string());
    LanguageManager::ResetInstance();
    LanguageManager::Instance().ChangeLanguage("EN");
    SaveFiles::SetDataFolder(dir_ / "data");
    engine::PlayerPrefs::SetFile({});
    LocalSave::Instance().InitData();
    Utils::SetServerTimeBase(10'000'000);
    Save().mCardData->SetOne(108, 1);
    Save().mHarvest->Init();
    // Keeps the text from "step:" on, so the tests compare an event's fields without whatever is
    // logged before them.
    listener_ = engine::Log::AddListener([this](const std::string& text, const std::string&, engine::LogKind) {
      if (text.find("send_event_harvest") != std::string::npos) events.push_back(text.substr(text.find("step:")));
    });
    MakeScene(true);
  }
  void TearDown() override {
    // The listener and the Reply sender both capture this fixture, so they must be gone before the
    // test object is destroyed.
    engine::Log::RemoveListener(listener_);
    AdHarvestUICtrl::Send() = saved_;
    WindowUI::CloseAllWindows();
    LocalSave::Shutdown();
    Zek::Net::NetManager::SetNetTime(0);
    Utils::SetServerTimeBase(0);
    UiTest::TearDown();
  }
  static LocalSave& Save() { return LocalSave::Instance(); }
  // A harvest that started `minutes` ago and has counted every minute.
  static void StartedAgo(int64_t seconds) {
    auto& h = *Save().mHarvest;
    // The argument is in seconds: 59 * 60 puts the start 3540 seconds back. Both times come from
    // the same clock, so the elapsed time is exact and the tests can compare whole strings.
    h.startservertime = Utils::GetTimeStamp() - seconds;
    h.beforeexcutetime = Utils::GetTimeStamp();
  }
  AdHarvestUICtrl* Open() {
    WindowUI::ShowWindow(WindowID::WindowID_AdHarvest);
    auto m = std::dynamic_pointer_cast<MediatorBase>(Facade::Instance()->RetrieveMediator("AdHarvestMediator"));
    // Null when no mediator is registered under that name or its controller is of another type;
    // callers assert on it before use.
    return m ? dynamic_cast<AdHarvestUICtrl*>(m->ctrl()) : nullptr;
  }
  // The server answers every request with `ok`.
  void Reply(bool ok) {
    // The callback runs inside the send itself, so a test can check the save right after onClick()
    // without stepping. The lambda returns void because ASSERT_NE needs it; a failed assertion
    // leaves the lambda before the callback, and the window then gets no answer.
    AdHarvestUICtrl::Send() = [this, ok](std::shared_ptr<GameProtocol::CProtocolBase> request, Zek::Net::SendType,
                                         Zek::Net::NetManager::Callback callback) {
      auto* packet = dynamic_cast<GameProtocol::CReqItemPacket*>(request.get());
      ASSERT_NE(packet, nullptr);
      EXPECT_EQ(packet->m_nPacketType, 17);
      ++sent;
      Zek::Net::NetResponse response;
      response.error = std::make_shared<GameProtocol::CCommonRespMsg>();
      // The error object is filled in for a yes as well: status 0 is the yes, and 7 serves as the
      // no.
      response.error->m_nStatusCode = ok ? 0 : 7;
      callback(response);
    };
  }
  static void Gather(int32_t gold, std::vector<std::pair<int32_t, int32_t>> items) {
    auto& h = *Save().mHarvest;
    // Gold is overwritten while items are added to those already there, so a second call in one
    // test would stack materials.
    h.gold = gold;
    for (auto [id, count] : items) {
      LocalSaveParts::DropData d;
      d.type = TableTool::PropType::eEquip;
      d.id = id;
      d.count = count;
      h.AddItem(d);
    }
  }
  std::vector<std::string> events;
  int sent = 0;

 private:
  int listener_ = 0;
  // Initialised when the fixture is constructed, before a test body can call Reply, so it holds
  // the sender that was in place before the test.
  AdHarvestUICtrl::Sender saved_ = AdHarvestUICtrl::Send();
};

TEST_F(HarvestWindowTest, TheCollectButtonOpensAfterAnHour) {
  struct Case {
    int64_t elapsed;
    bool collect;
    std::string line1;
  };
  // One minute short of the hour, exactly the hour, and well past it. 3540 seconds leave 60, shown
  // as 00:01:00; 3600 already counts as open, so the gate includes its limit.
  for (const Case& c : std::vector<Case>{
           {59 * 60, false, "In 00:01:00"}, {60 * 60, true, "Collect"}, {3 * 3600 + 5, true, "Collect"}}) {
    SCOPED_TRACE(c.elapsed);
    StartedAgo(c.elapsed);
    AdHarvestUICtrl* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Button_Harvest && w->Text_reward1 && w->Text_reward2 && w->mUILineCtrl && w->mScrollRect);
    EXPECT_EQ(w->bCanReward, c.collect);
    EXPECT_EQ(w->Button_Harvest->bEnable, c.collect);
    EXPECT_EQ(w->Text_reward1->text(), c.line1);
    EXPECT_EQ(w->Text_reward1->fontSize(), c.collect ? 45 : 35);
    EXPECT_EQ(w->Text_reward2->gameObject()->activeSelf(), !c.collect);
    EXPECT_EQ(w->mUILineCtrl->text(), "Gathering for " + Utils::GetSecond3String(c.elapsed));
    // Closed so that the next case's Open shows the window anew and reads the new elapsed time.
    WindowUI::CloseWindow(WindowID::WindowID_AdHarvest);
  }
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), "step:show result: reason: coins:0 gems:0");
}

// The game's start opens the window once the server time is known and an
// hour has gathered, and not before.
TEST_F(HarvestWindowTest, TheGamesStartOpensTheWindowWhenAnHourHasGathered) {
  struct Case {
    int64_t netTime, elapsed;
    bool opens;
  };
  // Each of the first two cases lacks one condition: two hours gathered with a net time of 0, then
  // a known time with only 30 minutes. The third meets both.
  for (const Case& c :
       std::vector<Case>{{0, 2 * 3600, false}, {10'000'000, 30 * 60, false}, {10'000'000, 2 * 3600, true}}) {
    SCOPED_TRACE(std::to_string(c.netTime) + " " + std::to_string(c.elapsed));
    Zek::Net::NetManager::SetNetTime(c.netTime);
    // Set again after SetNetTime, so StartedAgo measures from the same base in each case.
    Utils::SetServerTimeBase(10'000'000);
    StartedAgo(c.elapsed);
    EXPECT_EQ(ApplicationEvent::check_app_start(), c.opens);
    EXPECT_EQ(WindowUI::IsWindowOpened(WindowID::WindowID_AdHarvest), c.opens);
    WindowUI::CloseWindow(WindowID::WindowID_AdHarvest);
  }
}

TEST_F(HarvestWindowTest, TheGridListsGoldThenMaterialsSixToARow) {
  // Fourteen cells reach into a third row. Cell 13 is column 1 of row 2 (13 % 6 and 13 / 6 in
  // whole numbers), so it lies at 150, -290.
  for (int i = 0; i < 14; ++i) {
    const auto p = AdHarvestUICtrl::CellPosition(i);
    EXPECT_FLOAT_EQ(p.x, 10 + 140 * (i % 6)) << i;
    EXPECT_FLOAT_EQ(p.y, -(10 + 140 * (i / 6))) << i;
  }
  StartedAgo(2 * 3600);
  Gather(120, {{30101, 3}, {30103, 1}});
  AdHarvestUICtrl* w = Open();
  ASSERT_NE(w, nullptr);
  Steps(30);
  ASSERT_EQ(w->mDataList.size(), 3u);
  EXPECT_EQ(w->mDataList[0].id, 1);
  EXPECT_EQ(w->mDataList[0].count, 120);
  ASSERT_EQ(w->mPool.size(), 3u);
  // The third cell, index 2, is still in the first row: 10 + 140 * 2 = 290 across and 10 down.
  const auto at = w->mPool[2]->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition();
  EXPECT_FLOAT_EQ(at.x, 290);
  EXPECT_FLOAT_EQ(at.y, -10);
  // Three cells fill one row, so the content is one 140 step high and scrolling is switched off.
  EXPECT_FLOAT_EQ(w->mScrollRect->content()->sizeDelta().y, 140);
  EXPECT_FALSE(w->mScrollRect->enabled());
  EXPECT_EQ(w->Text_Gold->text(), "+5/min");
}

TEST_F(HarvestWindowTest, ACollectionPaysOnTheServersYesOnly) {
  StartedAgo(2 * 3600);
  Gather(300, {{30101, 2}});
  // Read before any click, so the checks hold whatever gold the save starts with.
  const int64_t gold = Save().GetGold();
  Reply(false);
  AdHarvestUICtrl* w = Open();
  ASSERT_NE(w, nullptr);
  w->Button_Harvest->onClick();
  EXPECT_EQ(sent, 1);
  // After a no the balance, the gathered gold and the open window must all be as before, or the
  // player could lose a harvest that was not paid.
  EXPECT_EQ(Save().GetGold(), gold);
  EXPECT_EQ(Save().mHarvest->gold, 300);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_AdHarvest));
  ASSERT_FALSE(events.empty());
  // A failed collection reports 0 coins although 300 are waiting: the event carries what was paid.
  EXPECT_EQ(events.back(), "step:end result:fail reason:server_resp_error coins:0 gems:0");

  // The refused window is still open, so the same controller is clicked again; this also shows
  // that a no does not block a second try.
  Reply(true);
  w->Button_Harvest->onClick();
  EXPECT_EQ(sent, 2);
  EXPECT_EQ(Save().GetGold(), gold + 300);
  // The harvest must be emptied along with the payment, otherwise the next collection would pay
  // the same gold and materials again.
  EXPECT_EQ(Save().mHarvest->gold, 0);
  EXPECT_TRUE(Save().mHarvest->mItems.empty());
  const auto* material = Save().mEquip->GetPropByID(30101);
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->Count, 2);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_AdHarvest));
  // Nothing here gathers diamonds; the 2 under gems equals the count of material 30101.
  EXPECT_EQ(events.back(), "step:end result:success reason: coins:300 gems:2");
}

}  // namespace
