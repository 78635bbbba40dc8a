// The running game pointed at a real roomfall-server, started by the test on
// 127.0.0.1 with its own certificate (made in the test's folder): the login
// brings the server's time, so a returning player's idle harvest opens its
// window; the mail list receives the server's mail and its gift is taken once;
// a request queued while the server was down goes out at the next start and
// is answered once, and a run plays against the server. A server killed while
// it holds a request loses none: the request is sent again and granted once.
// A server that answers garbage, too much, too slowly, refuses or is not
// there at all: the collection fails with one tip, and the save and the
// queue keep everything.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "InGameFixture.h"
#include "battle/GameLogic.h"
#include "battle/GuideManager.h"
#include "framework/data/LanguageManager.h"
#include "framework/util/Utils.h"
#include "platform/core/FileIO.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/net/WebRequest.h"
#include "save/LocalSave.h"
#include "save/cards/CardData.h"
#include "save/mail/MailData.h"
#include "save/net/NetCaches.h"
#include "save/net/NetConfig.h"
#include "save/net/NetManager.h"
#include "save/net/ServerLogin.h"
#include "save/progress/HarvestData.h"
#include "screens/card/CardLevelUpUICtrl.h"
#include "screens/harvest/AdHarvestUICtrl.h"
#include "screens/hub/MainModuleMediator.h"
#include "screens/hub/MainUIBattlePageCtrl.h"
#include "support/TestFolder.h"
#include "ui/mvc/Facade.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/MediatorBase.h"
#include "ui/window/TipsUIManager.h"
#include "ui/window/WindowUI.h"

namespace {

// roomfall-server as a child process of the test, its output read on a
// thread of its own.
class ServerProcess {
 public:
  ~ServerProcess() { Kill(); }

  // Starts it on `folder` and `port` (0: one it picks, kept for restarts)
  // and waits for its "serving" line.
  bool Start(const std::filesystem::path& folder, int port, const std::string& fault = "none") {
    Kill();
    int out[2];
    if (pipe(out) != 0) return false;
    const std::string portText = std::to_string(port);
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      dup2(out[1], STDERR_FILENO);
      close(out[0]);
      close(out[1]);
      execl(ROOMFALL_SERVER_EXE, ROOMFALL_SERVER_EXE, "--dir", folder.c_str(), "--port", portText.c_str(), "--fault",
            fault.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(out[1]);
    // Only this start's own "serving" line counts, not an earlier start's.
    const size_t from = Output().size();
    if (pid_ < 0) {
      close(out[0]);
      return false;
    }
    const int fd = out[0];
    reader_ = std::thread([this, fd] {
      char buffer[4096];
      for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        std::lock_guard<std::mutex> guard(lock_);
        output_.append(buffer, static_cast<size_t>(n));
      }
      close(fd);
    });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
      const std::string text = Output();
      const auto at = text.find("serving https://127.0.0.1:", from);
      if (at != std::string::npos && text.find('\n', at) != std::string::npos) {
        port_ = std::atoi(text.c_str() + at + 26);
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  // Ends it at once, as a crash or a pulled plug does.
  void Kill() { End(SIGKILL); }
  // Ends it as its operator would.
  void Stop() { End(SIGTERM); }
  int port() const { return port_; }
  std::string Output() {
    std::lock_guard<std::mutex> guard(lock_);
    return output_;
  }
  // How often its output holds `line`.
  int Count(const std::string& line) {
    const std::string text = Output();
    int n = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
  }

 private:
  void End(int signal) {
    if (pid_ > 0) {
      kill(pid_, signal);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
    pid_ = -1;
    if (reader_.joinable()) reader_.join();
  }

  pid_t pid_ = -1;
  int port_ = 0;
  std::thread reader_;
  std::mutex lock_;
  std::string output_;
};

class GameServerInGameTest : public InGameFixture {
 protected:
  void SetUp() override {
    // The test waits at the hub for the server and starts the run itself.
    pilotPlaysFromHub = false;
    folder = TestFolder("GameServer");
    std::filesystem::remove_all(folder);
  }
  void TearDown() override {
    InGameFixture::TearDown();
    server.Kill();
    // The connection is the process's: the next test starts without one.
    Zek::Net::NetConfig::Reset();
    engine::WebRequest::SetTrustedCaFile("");
    std::filesystem::remove_all(folder);
  }

  void StartAtHub() {
    MainModuleMediator::ResetShared();
    ASSERT_NO_FATAL_FAILURE(StartGame({"--start", "hub", "--server", (folder / "client.json").string()}));
  }
  void Restart() {
    MainModuleMediator::ResetShared();
    ASSERT_NO_FATAL_FAILURE(RestartGame());
  }
  // Steps until `done` holds or `wall` of real time has passed: the sends
  // wait on the wall clock, the frames do not.
  bool StepFor(const std::function<bool()>& done, std::chrono::milliseconds wall = std::chrono::seconds(10)) {
    const auto until = std::chrono::steady_clock::now() + wall;
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      game->StepHeadless();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  static bool HubShown() {
    return WindowUI::IsInit() && WindowUI::IsWindowOpened(WindowID::WindowID_Main) &&
           !WindowUI::IsWindowOpened(WindowID::WindowID_Login);
  }
  // A returning player: the first start's intro and the battle tutorial
  // played (their ids in the scripts: 2 and 1), the harvest card unlocked and
  // a harvest two hours old.
  static void ReturningPlayerWithAHarvest() {
    GuideManager::SetGuideFinished(2);
    GuideManager::SetGuideFinished(1);
    LocalSave& save = LocalSave::Instance();
    save.mCardData->SetOne(LocalSave::Card_GetHarvestID(), 1);
    const int64_t now = Zek::Util::Utils::GetTimeStamp();
    save.mHarvest->startservertime = now - 2 * 3600;
    save.mHarvest->beforeexcutetime = now;
    save.mHarvest->Refresh();
  }
  static Zek::Net::NetCaches& Queue() { return Zek::Net::NetManager::mNetCache(); }
  static bool QueueSettled() { return Queue().IsEmpty() && Queue().bCurrentSendOver; }
  // The server's record of the game's player.
  nlohmann::json Player() {
    const std::optional<std::string> text = engine::FileIO::ReadText(folder / "state.json");
    if (!text) return {};
    const nlohmann::json state = nlohmann::json::parse(*text, nullptr, false);
    if (!state.is_object() || !state["players"].is_object() || state["players"].empty()) return {};
    return state["players"].begin().value();
  }
  int64_t Answered(int type) {
    const nlohmann::json p = Player();
    return p.is_object() ? p["answered"].value(std::to_string(type), int64_t{0}) : 0;
  }

  std::filesystem::path folder;
  ServerProcess server;
};

TEST_F(GameServerInGameTest, PointedAtTheServerTheGameOpensTheHarvestReceivesMailAndDrainsItsQueue) {
  // The server's folder and port; then the server goes down, and the
  // player's first session finds it so.
  ASSERT_TRUE(server.Start(folder, 0)) << server.Output();
  const int port = server.port();
  server.Stop();
  ASSERT_NO_FATAL_FAILURE(StartAtHub());
  ASSERT_TRUE(StepFor([] { return HubShown(); }));
  ReturningPlayerWithAHarvest();
  // Without the server's time the harvest waits.
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_AdHarvest));
  EXPECT_EQ(Zek::Net::NetManager::NetTime(), 0);
  // The shop's diamond chests open for the first time: their system's sync
  // goes out and, with nobody answering, waits in the queue.
  LocalSave::Instance().mGuideData->check_diamondbox_first_open();
  ASSERT_TRUE(
      StepFor([] { return Queue().mList.size() == 1 && Queue().bCurrentSendOver && !Queue().mList[0]->sending; }));

  // The server is back; the player starts the game again.
  ASSERT_TRUE(server.Start(folder, port)) << server.Output();
  ASSERT_NO_FATAL_FAILURE(Restart());
  ASSERT_TRUE(StepFor([] { return WindowUI::IsWindowOpened(WindowID::WindowID_AdHarvest); }))
      << "the idle harvest window does not open; server said:\n"
      << server.Output();
  EXPECT_GT(Zek::Net::NetManager::NetTime(), 0);
  const nlohmann::json player = Player();
  ASSERT_TRUE(player.is_object());
  EXPECT_EQ(LocalSave::Instance().GetServerUserID(), player["serverId"].get<uint64_t>());
  // The queued sync went out once the server named the player, and was
  // answered once.
  ASSERT_TRUE(StepFor([] { return QueueSettled(); })) << server.Output();
  EXPECT_EQ(Answered(19), 1);

  // The mail list receives the server's two mails; the gift is taken once.
  WindowUI::CloseWindow(WindowID::WindowID_AdHarvest);
  WindowUI::ShowWindow(WindowID::WindowID_Mail);
  ASSERT_TRUE(StepFor([] { return MailData::Instance().List().size() == 2; })) << server.Output();
  EXPECT_EQ(MailData::Instance().List()[1].m_strTitle, "A gift for the road");
  const int64_t gold = LocalSave::Instance().GetGold(), diamonds = LocalSave::Instance().GetDiamond();
  int taken = 0;
  MailData::Instance().Take(2, [&](bool ok, Zek::Net::NetResponse&) { taken += ok ? 1 : 100; });
  ASSERT_TRUE(StepFor([&] { return taken != 0; }));
  EXPECT_EQ(taken, 1);
  EXPECT_EQ(LocalSave::Instance().GetGold(), gold + 300);
  EXPECT_EQ(LocalSave::Instance().GetDiamond(), diamonds + 20);
  EXPECT_FALSE(MailData::Instance().CanTake(2));
  WindowUI::CloseWindow(WindowID::WindowID_Mail);

  // A run against the server: the hub's start plays the chapter, and the
  // queue stays empty through it.
  problems.clear();
  auto* page = engine::FindObjectOfType<MainUIBattlePageCtrl>();
  ASSERT_NE(page, nullptr);
  page->OnClickStart();
  ASSERT_TRUE(StepUntil([] { return GameLogic::InGame() && Hero() != nullptr && Monster() != nullptr; }, 3000));
  Step(900);
  EXPECT_TRUE(QueueSettled());
  EXPECT_EQ(Problems("HTTPSendClient"), 0);
  EXPECT_EQ(server.Count("refused"), 0) << server.Output();
}

TEST_F(GameServerInGameTest, AServerKilledWhileItHoldsARequestLosesNone) {
  ASSERT_TRUE(server.Start(folder, 0)) << server.Output();
  const int port = server.port();
  ASSERT_NO_FATAL_FAILURE(StartAtHub());
  ASSERT_TRUE(StepFor([] { return HubShown() && Zek::Net::ServerLogin::LoggedIn(); })) << server.Output();
  // The server now takes each request in and is killed before it answers.
  server.Kill();
  ASSERT_TRUE(server.Start(folder, port, "late")) << server.Output();
  // The harvest card's first level starts the idle harvest: its grant, a
  // caching request, goes out.
  LocalSave& save = LocalSave::Instance();
  save.mCardData->SetOne(LocalSave::Card_GetHarvestID(), 1);
  const LocalSaveParts::CardOne* card = save.mCardData->GetCardByID(LocalSave::Card_GetHarvestID());
  ASSERT_NE(card, nullptr);
  CardLevelUpUICtrl::Show(*card, nullptr);
  Step(5);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_CardLevelUp));
  EXPECT_EQ(Queue().mList.size(), 1u);
  ASSERT_TRUE(StepFor([this] { return server.Count("type 7 transaction") == 1; }))
      << server.Output() << ::testing::PrintToString(problems);
  server.Kill();
  // The send fails; its request stays in the queue.
  ASSERT_TRUE(
      StepFor([] { return Queue().mList.size() == 1 && !Queue().mList[0]->sending; }, std::chrono::seconds(30)));
  // Back up, the queue sends it again: answered, and granted only once.
  ASSERT_TRUE(server.Start(folder, port)) << server.Output();
  ASSERT_TRUE(StepFor([] { return QueueSettled(); }, std::chrono::seconds(30))) << server.Output();
  EXPECT_EQ(Answered(7), 2);
  EXPECT_EQ(Player()["transactions"]["7"].size(), 1u) << server.Output();
  EXPECT_EQ(server.Count("answered before"), 1) << server.Output();
}

// A bad server, one case at a time (each a test of its own, so that the
// slow ones wait side by side).
class BadGameServerInGameTest : public GameServerInGameTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BadGameServerInGameTest, ACollectionFailsWithOneTipAndLosesNothing) {
  const std::string fault = GetParam();
  // The server misbehaves from the start, or is not there at all.
  ASSERT_TRUE(server.Start(folder, 0, fault == "down" ? "none" : fault)) << server.Output();
  if (fault == "down") server.Stop();
  ASSERT_NO_FATAL_FAILURE(StartAtHub());
  ASSERT_TRUE(StepFor([] { return HubShown(); })) << server.Output();
  // The server's time as the scripts may set it, and a harvest due.
  Zek::Net::NetManager::SetNetTime(Zek::Util::Utils::GetLocalTime());
  ReturningPlayerWithAHarvest();
  WindowUI::ShowWindow(WindowID::WindowID_AdHarvest);
  Step(2);
  auto* window = engine::FindObjectOfType<AdHarvestUICtrl>();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->bCanReward);
  std::vector<std::string> harvestSteps;
  const int listener = engine::Log::AddListener([&](const std::string& text, const std::string&, engine::LogKind) {
    if (text.find("send_event_harvest: step:end") != std::string::npos) harvestSteps.push_back(text);
  });
  const int64_t gold = LocalSave::Instance().GetGold();
  TipsUIManager::Instance().mList.clear();
  // A caching request goes out beside the collection.
  LocalSave::Instance().mGuideData->check_diamondbox_first_open();
  window->Button_Harvest->onClick();
  const bool answered = StepFor([&] { return !harvestSteps.empty(); }, std::chrono::seconds(40));
  engine::Log::RemoveListener(listener);
  ASSERT_TRUE(answered) << server.Output();
  EXPECT_EQ(harvestSteps.size(), 1u) << ::testing::PrintToString(harvestSteps);
  EXPECT_NE(harvestSteps[0].find("result:fail reason:server_resp_error"), std::string::npos) << harvestSteps[0];
  // One tip, the network's; the harvest and the gold as they were; the
  // caching request kept in the queue.
  ASSERT_EQ(TipsUIManager::Instance().mList.size(), 1u);
  EXPECT_EQ(TipsUIManager::Instance().mList.begin()->first,
            LanguageManager::Instance().GetLanguageByTID("Tips_NetError"));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_AdHarvest));
  EXPECT_TRUE(LocalSave::Instance().mHarvest->get_can_reward());
  EXPECT_EQ(LocalSave::Instance().GetGold(), gold);
  // (Sent again and again while the server stays bad, it never leaves.)
  ASSERT_EQ(Queue().mList.size(), 1u);
  EXPECT_EQ(Queue().mList[0]->sendcode, 19);
}

INSTANTIATE_TEST_SUITE_P(Faults, BadGameServerInGameTest,
                         ::testing::Values("garbage", "huge", "slow", "silent", "refuse", "down"));

}  // namespace
