// The network windows, headless, read from their widgets: the busy indicator
// follows the sender's force sends (hidden for the first 0.6 s, fading in,
// the loading dots cycling), the maintenance notice's time texts, the
// forced-update and test-notice buttons, and the game-over no-network mark.
#include <cmath>
#include <string>
#include <vector>

#include "NetFixture.h"
#include "platform/net/WebTransfers.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"
#include "save/netwindows/ForceUpdateUICtrl.h"
#include "save/netwindows/GameOver_NoNetCtrl.h"
#include "save/netwindows/NetDoingUICtrl.h"
#include "save/netwindows/NetWindows.h"
#include "save/netwindows/ServerAssertUICtrl.h"
#include "save/netwindows/TestNoticeUICtrl.h"

namespace Zek::Net::test {
namespace {

using namespace GameProtocol;

// Texts show their key and where the argument goes.
std::string KeyText(std::string_view key) { return std::string(key) + "[{0}]"; }

class NetWindowsTest : public NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    NetSaveLink::Reset();
    InstallLinks(/*recordScreens=*/false);  // the windows, not the fixture's recorder
    NetWindows::Text() = KeyText;
  }
  void TearDown() override {
    NetWindows::Reset();
    NetFixture::TearDown();
  }
  static void Frames(float seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 60.0f)); i < n; ++i) engine::Engine::Instance().Step();
  }
  // Polls the web transfers in real time, without frames, up to 5 s.
  static bool PollUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 5000 && !done(); ++i) {
      engine::WebTransfers::Instance().Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  static NetDoingUICtrl* Busy() {
    engine::GameObject* panel = NetWindows::Panel(NetWindows::WindowID_NetDoing);
    return panel != nullptr ? panel->GetComponent<NetDoingUICtrl>() : nullptr;
  }
  static float BusyAlpha() { return Busy()->mCanvasGroup->alpha(); }
};

TEST_F(NetWindowsTest, BusyIndicatorFollowsForceSendsAndStaysHiddenForQuickOnes) {
  const struct {
    const char* what;
    int heldFrames;       // frames the server holds the answer
    bool becomesVisible;  // alpha above 0 before the answer
  } cases[] = {
      {"answer after 0.3 s", 18, false},
      {"answer after 1.5 s", 90, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    server->SetHandler([](const ProtocolTestServer::Seen&) {
      return ProtocolTestServer::Reply{200, Common(0), {}, true};
    });
    Send(std::make_shared<CReqItemPacket>(), SendType::eCacheForce);
    ASSERT_TRUE(NetWindows::IsOpen(NetWindows::WindowID_NetDoing));
    EXPECT_EQ(BusyAlpha(), 0.0f);
    // Engine time only moves while the server holds the answer: the
    // transfers are polled in real time until it has the request and again
    // until the answer is in, so the frames counted are the time waited.
    float highest = 0;
    auto step = [&] {
      engine::Engine::Instance().Step();
      highest = std::max(highest, BusyAlpha());
    };
    step();
    ASSERT_TRUE(PollUntil([&] { return server->hits() >= 1; }));
    for (int i = 1; i < c.heldFrames; ++i) step();
    EXPECT_TRUE(NetWindows::IsOpen(NetWindows::WindowID_NetDoing));
    server->ReleaseHeld();
    ASSERT_TRUE(PollUntil([] { return engine::WebTransfers::Instance().running() == 0; }));
    for (int i = 0; i < 3 && responses.empty(); ++i) step();
    ASSERT_FALSE(responses.empty());
    Pump([] { return false; }, 2);
    EXPECT_TRUE(responses[0].IsSuccess());
    EXPECT_FALSE(NetWindows::IsOpen(NetWindows::WindowID_NetDoing));
    EXPECT_EQ(highest > 0.0f, c.becomesVisible);
    EXPECT_LE(highest, NetDoingUICtrl::kAlpha + 1e-5f);
    EXPECT_EQ(NetWindows::NetDoingCount(), 0);
    TearDown();
  }
}

TEST_F(NetWindowsTest, BusyIndicatorIsCountedFadesInAndCyclesItsDots) {
  NetWindows::ShowNetDoing(true, NetDoingType::netdoing_purchase);
  NetWindows::ShowNetDoing(true, NetDoingType::netdoing_http);
  NetDoingUICtrl* busy = Busy();
  ASSERT_NE(busy, nullptr);
  const int start = busy->loadingindex;
  std::vector<std::string> seen{busy->Text_Loading->text()};
  Frames(0.55f);
  EXPECT_EQ(BusyAlpha(), 0.0f);
  for (int i = 0; i < 4; ++i) {
    seen.push_back(busy->Text_Loading->text());
    Frames(0.5f);
  }
  EXPECT_NEAR(BusyAlpha(), NetDoingUICtrl::kAlpha, 1e-5f);  // 2.55 s: fully faded in
  // The type of the first show; one dot more every 0.5 s, back to none after three.
  const std::string base = "netdoing_purchase[{0}]";
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], base + std::string((start + i) % 4, '.')) << i;

  NetWindows::ShowNetDoing(false, NetDoingType::netdoing_http);
  EXPECT_TRUE(NetWindows::IsOpen(NetWindows::WindowID_NetDoing));
  NetWindows::ShowNetDoing(false, NetDoingType::netdoing_http);
  EXPECT_FALSE(NetWindows::IsOpen(NetWindows::WindowID_NetDoing));
  NetWindows::ShowNetDoing(false, NetDoingType::netdoing_http);  // unmatched: ignored
  EXPECT_EQ(NetWindows::NetDoingCount(), 0);
  // The dots go on where they were on the next opening.
  const int before = busy->loadingindex;
  NetWindows::ShowNetDoing(true, NetDoingType::netdoing_http);
  EXPECT_EQ(busy->loadingindex, before);
  EXPECT_EQ(BusyAlpha(), 0.0f);
}

TEST_F(NetWindowsTest, MaintenanceNoticeShowsTheTimeLeft) {
  constexpr int64_t now = 638000000000000000LL;
  constexpr int64_t minute = ServerAssertUICtrl::kTicksPerMinute;
  NetWindows::NowTicks() = [] { return now; };
  const struct {
    const char* what;
    int64_t left;
    bool minuteText;  // the language has a minutes text
    std::string time;
  } cases[] = {
      {"days", (2 * 24 + 5) * 60 * minute, false, "time_day[{0}]2"},
      {"hours", (3 * 60 + 20) * minute, false, "time_hour[{0}]3"},
      {"minutes, no minutes text", 4 * minute, false, "time_hour[{0}]10"},
      {"passed", -90 * minute, false, "time_hour[{0}]10"},
      {"minutes with their text", 25 * minute, true, "time_minute[{0}]25"},
      {"few minutes with their text", 4 * minute, true, "time_minute[{0}]10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // KeyText's placeholder is filled once: "key[{0}]" gives "key[<arg>]".
    NetWindows::Text() = [minuteText = c.minuteText](std::string_view key) {
      if (key == "time_minute" && !minuteText) return std::string(key);
      return std::string(key) + "[{0}]";
    };
    NetWindows::ShowServerAssert(now + c.left);
    ASSERT_TRUE(NetWindows::IsOpen(NetWindows::WindowID_ServerAssert));
    auto* notice = NetWindows::Panel(NetWindows::WindowID_ServerAssert)->GetComponent<ServerAssertUICtrl>();
    std::string time = c.time;
    const std::string arg = time.substr(time.find(']') + 1);
    const std::string key = time.substr(0, time.find('['));
    EXPECT_EQ(notice->Text_Content->text(), "serverassert_content[" + key + "[" + arg + "]]");
    EXPECT_EQ(notice->Text_Title->text(), "serverassert_title[{0}]");
    NetWindows::CloseWindow(NetWindows::WindowID_ServerAssert);
  }
}

TEST_F(NetWindowsTest, MaintenanceNoticeWithoutARecordReportsAndKeepsItsContent) {
  NetWindows::OpenWindow(NetWindows::WindowID_ServerAssert);
  auto* notice = NetWindows::Panel(NetWindows::WindowID_ServerAssert)->GetComponent<ServerAssertUICtrl>();
  EXPECT_TRUE(notice->Text_Content->text().empty());
  EXPECT_TRUE(log.Contains("proxy is null."));
  EXPECT_TRUE(log.Contains("mTransfer is invalid."));
}

TEST_F(NetWindowsTest, ForcedUpdateStaysOpenAndTestNoticeCloses) {
  int storeOpens = 0;
  NetWindows::OpenAppUrl() = [&] { ++storeOpens; };
  NetWindows::OpenWindow(NetWindows::WindowID_ForceUpdate);
  auto* update = NetWindows::Panel(NetWindows::WindowID_ForceUpdate)->GetComponent<ForceUpdateUICtrl>();
  EXPECT_EQ(update->Text_Content->text(), "forceupdate_content[{0}]");
  EXPECT_EQ(update->Text_Sure->text(), "恢复战斗确定[{0}]");
  for (int i = 0; i < 3; ++i) update->Button_Sure->onClick().Invoke();
  EXPECT_EQ(storeOpens, 3);
  EXPECT_TRUE(NetWindows::IsOpen(NetWindows::WindowID_ForceUpdate));

  NetWindows::OpenWindow(NetWindows::WindowID_TestNotice);
  auto* notice = NetWindows::Panel(NetWindows::WindowID_TestNotice)->GetComponent<TestNoticeUICtrl>();
  EXPECT_EQ(notice->Text_Title->text(), "common_notice[{0}]");
  EXPECT_EQ(notice->Text_Content->text(), "mail_first_test[{0}]");
  EXPECT_EQ(notice->mScrolRect->content()->sizeDelta().y, notice->Text_Content->preferredHeight());
  notice->Button_Sure->onClick().Invoke();
  EXPECT_FALSE(NetWindows::IsOpen(NetWindows::WindowID_TestNotice));
  EXPECT_TRUE(NetWindows::IsOpen(NetWindows::WindowID_ForceUpdate));
}

TEST_F(NetWindowsTest, NoNetworkMarkShowsHidesAndPulses) {
  auto screen = engine::GameObject::Create("GameOver");
  auto* mark = screen->AddComponent<GameOver_NoNetCtrl>();
  ASSERT_NE(mark->child, nullptr);
  EXPECT_EQ(mark->Text_NoNet->text(), "GameOver_NoNet[{0}]");
  mark->SetShow(false);
  EXPECT_FALSE(mark->child->activeSelf());
  mark->SetShow(true);
  EXPECT_TRUE(mark->child->activeSelf());
  Frames(0.5f);
  EXPECT_NEAR(mark->Image_NoNet->color().a, 0.5f, 0.05f);
  Frames(0.5f);
  EXPECT_NEAR(mark->Image_NoNet->color().a, 0.0f, 0.05f);
  Frames(0.5f);
  EXPECT_NEAR(mark->Image_NoNet->color().a, 0.5f, 0.05f);
}

}  // namespace
}  // namespace Zek::Net::test
