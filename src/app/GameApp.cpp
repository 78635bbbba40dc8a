#include "app/GameApp.h"

#include <SDL.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "app/DataFolderCheck.h"
#include "app/GameInstall.h"
#include "app/HeroDemo.h"
#include "battle/BattleScene.h"
#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "battle/RunSave.h"
#include "framework/crypto/HotUpdateSignature.h"
#include "framework/data/LanguageManager.h"
#include "framework/files/FileUtils.h"
#include "framework/links/GameLogic.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/resources/ResourceManager1.h"
#include "framework/startup/GameLauncher.h"
#include "framework/startup/LuaClient.h"
#include "framework/startup/LuaConst.h"
#include "framework/startup/StartupScenes.h"
#include "framework/util/ContentUseLog.h"
#include "maps/RoomContentFault.h"
#include "maps/RunLootSave.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Application.h"
#include "platform/core/ClassCensus.h"
#include "platform/core/Engine.h"
#include "platform/core/FileIO.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/net/Reachability.h"
#include "platform/physics/ColliderGizmos.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/Window.h"
#include "platform/render/demo/RenderDemo.h"
#include "platform/res/Resources.h"
#include "platform/script/LuaState.h"
#include "platform/widgets/WidgetSystem.h"
#include "platform/widgets/WidgetsDemo.h"
#include "save/LocalSave.h"
#include "save/net/NetConfig.h"
#include "save/net/NetManager.h"
#include "save/net/NetSaveLink.h"
#include "screens/active/ActivityRunStart.h"
#include "screens/challenge/ChallengeUICtrl.h"
#include "screens/hub/MainModuleMediator.h"
#include "services/signin/LocalProfileSignIn.h"
#include "stage_tables/StageTables.h"
#include "tables/TableReport.h"
#include "tables/TableSource.h"
#include "ui/window/WindowUI.h"

namespace app {
namespace {

constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
constexpr double kFixedFrame = 1.0 / 60.0;

std::atomic<bool> gStopRequested{false};

// Ends the frame loop at the next frame, and a script running now at its
// next instruction count, so a stop never waits on a looping script.
void OnStopSignal(int) {
  gStopRequested = true;
  engine::LuaState::Interrupt(true);
}

// How a start that cannot open a window, and has nothing to play headless,
// goes on (the end of its one line).
constexpr const char* kHeadlessHint =
    "for a window start it on a desktop (or under xvfb-run), or play it headless by adding --headless --autopilot";

bool EnvironmentSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

// A window needs an X or Wayland display, unless the user picked SDL's video
// driver (offscreen, kmsdrm, ...) themselves.
bool DisplayAvailable() {
  return EnvironmentSet("SDL_VIDEODRIVER") || EnvironmentSet("DISPLAY") || EnvironmentSet("WAYLAND_DISPLAY");
}

// The public key that hot-update files must be signed with: the PEM file named
// by ROOMFALL_HOTUPDATE_KEY, else "<content>/hotupdate-public.pem". With
// neither there is no key, and every hot-update file is refused.
std::string HotUpdatePublicKey(const std::filesystem::path& contentDir) {
  std::filesystem::path file = contentDir / "hotupdate-public.pem";
  const char* named = std::getenv("ROOMFALL_HOTUPDATE_KEY");
  const bool chosen = named != nullptr && *named != '\0';
  if (chosen) file = named;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    if (chosen)
      engine::Log::Warning("roomfall: no hot-update key file " + file.string() + "; hot-update files are refused");
    return {};
  }
  std::string pem = engine::FileIO::ReadText(file).value_or(std::string());
  if (pem.empty()) {
    engine::Log::Warning("roomfall: cannot read the hot-update key " + file.string() +
                         "; hot-update files are refused");
    return {};
  }
  return pem;
}

}  // namespace

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {
  // The options were checked when parsed.
  std::string error;
  if (std::optional<KeyScript> keys = KeyScript::Parse(options_.keys, error)) keys_ = std::move(*keys);
}

GameApp::~GameApp() = default;

int GameApp::Run() {
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  // The console shows warnings and errors; info lines with --verbose. The
  // log's listeners hear every line.
  engine::Log::SetConsoleInfo(options_.verbose);
  // Headless, a game with nothing to play would run for ever: it stops at
  // once, with the way to a window or to a headless run.
  if (!options_.headless && !DisplayAvailable()) {
    if (!PlaysHeadless()) {
      std::fprintf(stderr, "roomfall: no display (DISPLAY and WAYLAND_DISPLAY are not set); %s\n", kHeadlessHint);
      return 2;
    }
    engine::Log::Warning("roomfall: no display (DISPLAY and WAYLAND_DISPLAY are not set); running headless");
    options_.headless = true;
  }
  if (options_.headless && !PlaysHeadless()) {
    std::fprintf(stderr,
                 "roomfall: a headless run needs --autopilot, --hub-tour, --frames N or --keys STEPS to play\n");
    return 2;
  }
  if (!Prepare()) return 2;

  if (!options_.headless) {
    std::string error;
    window_ = engine::Window::Open(kWindowWidth, kWindowHeight, "Roomfall", &error);
    if (!window_ && !PlaysHeadless()) {
      std::fprintf(stderr, "roomfall: no display available (%s); %s\n", error.c_str(), kHeadlessHint);
      return 2;
    }
    if (!window_) {
      engine::Log::Warning("roomfall: no display available (" + error + "); running headless");
      options_.headless = true;
    } else {
      window_->SetKeepLastFrame(!options_.screenshot.empty());
      // Widgets draw over the scene and take the window's pointer and keys;
      // sound plays only where there is a window (headless stays silent).
      engine::WidgetSystem::Instance().AttachToWindow(*window_);
      engine::AudioSystem::Instance().OpenDevice();
      // A run played by its key script takes no pointer: only the script
      // steers it, wherever the display's pointer is.
      if (!options_.keys.empty())
        for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL, SDL_FINGERDOWN,
                            SDL_FINGERUP, SDL_FINGERMOTION})
          SDL_EventState(type, SDL_IGNORE);
    }
  }
  StartContent();
  if (options_.headless) {
    RunHeadless();
    LeaveEndedRun();
    // A headless run whose script start ("StartMain") failed is a failed run.
    if (options_.demo.empty() && LuaClient::startMainFailed() && exitCode_ == 0) exitCode_ = 1;
  } else {
    RunWindowed();
  }
  // The run is over: the quit hooks run now (the script client closes its
  // machine and calls the scripts' "OnApplicationQuit"), with scripts let
  // run again after a stop signal.
  engine::LuaState::Interrupt(false);
  engine::Application::Quit();
  Finish();
  return exitCode_;
}

bool GameApp::Prepare() {
  // An unusable data folder stops the start here, with its cause, rather
  // than failing each save later.
  if (std::string problem = DataFolderCheck::Problem(options_.dataDir); !problem.empty()) {
    std::fprintf(stderr, "roomfall: %s\n", problem.c_str());
    return false;
  }
  // One game per data folder: a second one would write the same saves.
  if (std::string problem = folderLock_.Acquire(options_.dataDir); !problem.empty()) {
    std::fprintf(stderr, "roomfall: %s\n", problem.c_str());
    return false;
  }
  // With the folder held, nothing else writes in it: a temporary file there
  // is what a write stopped half-way by a kill left behind.
  if (const int swept = engine::FileIO::SweepTemporaries(options_.dataDir); swept > 0)
    engine::Log::Info("roomfall: " + std::to_string(swept) + " temporary files of interrupted writes removed");
  // The acted-ids file is checked now, so that a run whose record could not
  // be kept is not played at all.
  if (!options_.actedIds.empty()) {
    std::ofstream probe(options_.actedIds, std::ios::binary | std::ios::trunc);
    if (!probe) {
      std::error_code ec(errno, std::generic_category());
      std::fprintf(stderr, "roomfall: cannot write the acted ids to '%s': %s\n", options_.actedIds.c_str(),
                   ec.message().c_str());
      return false;
    }
  }
  Zek::Util::ContentUseLog::Clear();
  Zek::Util::ContentUseLog::Enable(!options_.actedIds.empty());
  engine::ClassCensus::Clear();
  engine::ClassCensus::Enable(!options_.actedIds.empty());
  // The reset puts every default back, then runs the game's install list.
  GameInstall::SetAsEngineInstall();
  engine::Engine::Instance().Reset();
  engine::Resources::SetContentRoot(options_.contentDir);
  TableTool::TableSource::SetContentRoot(options_.contentDir);
  // The physics layer names, before any collider is made.
  engine::Physics::layers().LoadSettings("Settings/PhysicsLayers");
  // The drawing layers, first drawn first: the room and the bodies, bullet
  // trails, skill effects, then hit sparks and numbers over everything.
  engine::SortingLayers::SetLayers({"Default", "Player", "BulletEffect", "SkillEffect", "Hit"});
  // One data folder: FileUtils holds it (and the save folder under it) for
  // the save files, the resource front end and the hot-update folders; the
  // protocol's request queue and downloads use the same folders.
  FileUtils::SetDataFolder(options_.dataDir);
  Zek::Net::NetSaveLink::SetDataFolder(FileUtils::GetDataFolder());
  Zek::Net::NetSaveLink::SetSaveFolder(FileUtils::GetPath());
  HotUpdateSignature::PublicKeyPem = HotUpdatePublicKey(options_.contentDir);
  engine::PlayerPrefs::SetFile(std::filesystem::path(options_.dataDir) / "prefs.json");
  // --server points the requests at a game server; a connection file that
  // cannot be used stops the start with its cause.
  if (!options_.server.empty()) {
    std::string error;
    if (!Zek::Net::NetConfig::LoadConnection(options_.server, error)) {
      std::fprintf(stderr, "roomfall: %s\n", error.c_str());
      return false;
    }
    engine::Log::Info("roomfall: playing against the game server at " + Zek::Net::NetConfig::HttpPath);
  }
  LocalProfileSignIn::ProfileName = options_.profile;
  // --test-screen sets the test screen's preference, which stays for later
  // runs as preferences do; "none" clears it.
  if (options_.testScreen == "none") {
    PlayerPrefsEncrypt::DeleteKey(TestScreen::kPreference);
  } else if (!options_.testScreen.empty()) {
    PlayerPrefsEncrypt::SetString(TestScreen::kPreference, options_.testScreen);
  }
  // --seed makes the game's random draws repeatable; without it they follow
  // the wall clock.
  Zek::link::GameLogic::SetRandomSeed(
      options_.seedGiven ? options_.seed
                         : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return true;
}

void GameApp::StartContent() {
  if (options_.demo == "render") {
    engine::BuildRenderDemo();
  } else if (options_.demo == "widgets") {
    engine::BuildWidgetsDemo();
  } else if (options_.demo == "hero") {
    BuildHeroDemo();
  }
  if (!options_.demo.empty()) return;
  // The game: the first scene's launcher starts the scripts from
  // <content>/scripts; the data folder holds what they write.
  LuaConst::Configure(options_.contentDir, options_.dataDir);
  // The desktop game opens the hub; the auto-pilot and headless runs go
  // straight into the chapter.
  MainModuleMediator::SetStartAtHub(options_.start.empty() ? !options_.headless && !options_.autopilot
                                                           : options_.start == "hub");
  if (options_.network == "on" || options_.network == "off")
    engine::Reachability::SetOverride(options_.network == "on"
                                          ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                          : engine::NetworkReachability::NotReachable);
  // Without a game server the requests it would confirm (item grants
  // rolled on the device, such as the shop's chest openings and the chapter
  // chests, taking a mail's gold and diamonds, and the equipment merges,
  // which the merge window checks against the bag itself) are confirmed on
  // the device; with one, the server confirms them.
  if (Zek::Net::NetConfig::HasServer()) {
    Zek::Net::NetManager::confirmSender = nullptr;
  } else {
    Zek::Net::NetManager::confirmSender = [](std::shared_ptr<GameProtocol::CProtocolBase>,
                                             Zek::Net::NetManager::Callback reply) {
      Zek::Net::NetResponse confirmed;
      confirmed.error = std::make_shared<GameProtocol::CCommonRespMsg>();
      if (reply) reply(confirmed);
    };
  }
  run_ = std::make_unique<AutoPilotRun>(
      options_.autopilot, options_.pilotAnswersEventWindows, options_.seed,
      options_.pilotSkills == "rare" ? AutoPilotRun::SkillPick::Rare : AutoPilotRun::SkillPick::Families);
  run_->SetPlaysFromHub(options_.pilotPlaysFromHub && options_.headless && options_.start == "hub");
  testScreen_ = std::make_unique<TestScreen>();
  if (options_.hubTour) hubTour_ = std::make_unique<HubTour>();
  // The application's start: the run snapshot's state is loaded before the
  // battle, so that a run left unfinished resumes with its hero, gold and
  // rooms (the run's set-up reads them).
  LocalSave::Instance().BattleIn_CheckInit();
  MainModuleMediator::SetChallengeToStart(
      options_.mode == "challenge" ? options_.challenge
      : options_.mode == "chest"   ? ActivityRunStart::FirstOfType(ActivityRunStart::kMaterialMode)
      : options_.mode == "cellar"  ? ActivityRunStart::FirstOfType(ActivityRunStart::kGoldMode)
                                   : 0);
  MainModuleMediator::SetChallengeRefused(false);
  // An activity's id (below the ladder's first) is no challenge, even when
  // the hub could start its rooms.
  if (options_.mode == "challenge" && options_.challenge < ChallengeUICtrl::kFirstID) {
    std::fprintf(stderr, "roomfall: challenge %d is no challenge of the content\n", options_.challenge);
    MainModuleMediator::SetChallengeToStart(0);
    MainModuleMediator::SetChallengeRefused(true);
    challengeReported_ = true;
    if (exitCode_ == 0) exitCode_ = 1;
    return;
  }
  if (const int32_t dungeon = DungeonSource(options_.mode); dungeon != 0) {
    RunSave::Stage_SetCurrentSource(dungeon);
  } else if (options_.mode == "challenge" || options_.mode == "chest" || options_.mode == "cellar") {
    // A challenge is played from the hub's ladder: no dungeon source, the
    // main chapter's rooms.
    RunSave::Stage_SetCurrentSource(0);
    ChooseChapter(kMainChapter);
  } else if (options_.chapter != 0) {
    // As the hub's chapter list starts one; a chapter the content does not
    // hold is named and nothing starts.
    RunSave::Stage_SetCurrentSource(0);
    if (TableTool::StageTables::Instance().Chapters().GetBeanByChapter(options_.chapter) == nullptr) {
      std::fprintf(stderr, "roomfall: chapter %d is no chapter of the content\n", options_.chapter);
      chapterRefused_ = true;
      if (exitCode_ == 0) exitCode_ = 1;
      return;
    }
    ChooseChapter(options_.chapter);
  } else if (!options_.mode.empty()) {
    // A chapter is no dungeon: a source left by an interrupted dungeon run goes.
    RunSave::Stage_SetCurrentSource(0);
    ChooseChapter(options_.mode == "survivor" ? kSurvivorChapter
                  : options_.mode == "wave"   ? kWaveChapter
                                              : kMainChapter);
  }
  if (StartupScenes::Register()) {
    // The main scene carries the battle's standing objects.
    BattleScene::Register();
    engine::SceneManager::LoadScene(StartupScenes::kStartScene);
  }
}

void GameApp::ChooseChapter(int32_t chapter) {
  // As a chapter list does: the chapter is opened in the save when it was
  // not yet, and becomes the battle's chosen chapter (its preference).
  LocalSave& save = LocalSave::Instance();
  if (save.Stage_GetStage() < chapter) save.Stage_SetStage(chapter);
  PlayerPrefsEncrypt::SetInt("Level_CurrentStage_Local", chapter);
}

bool GameApp::PlaysHeadless() const {
  return options_.autopilot || options_.hubTour || options_.frames || !keys_.steps().empty();
}

bool GameApp::ShouldStop() const {
  if (gStopRequested) return true;
  if (options_.frames && framesRun_ >= *options_.frames) return true;
  // A headless key script's run ends after its last step.
  if (options_.headless && !options_.frames && !options_.autopilot && !keys_.steps().empty() &&
      framesRun_ > keys_.LastFrame())
    return true;
  // A headless run ends at the first room its content cannot make.
  if (contentFault_) return true;
  // A challenge or chapter the content does not hold never starts.
  if (MainModuleMediator::ChallengeRefused() || chapterRefused_) return true;
  // An auto-pilot run ends with the chapter or the hero.
  if (options_.autopilot && run_ && run_->Over()) return true;
  // A hub tour ends once it has tapped every button it found.
  if (hubTour_ && hubTour_->Over()) return true;
  return false;
}

void GameApp::RunHeadless() {
  while (!ShouldStop()) StepHeadless();
}

void GameApp::StepHeadless() {
  keys_.Apply(framesRun_);
  HandleKeys();
  engine::Engine::Instance().Step();
  ++framesRun_;
  simulatedSeconds_ += kFixedFrame;
  AfterFrame();
}

bool GameApp::StartHeadless() {
  engine::Log::SetConsoleInfo(options_.verbose);
  if (!Prepare()) return false;
  options_.headless = true;
  StartContent();
  return true;
}

int GameApp::Stop() {
  engine::LuaState::Interrupt(false);
  LeaveEndedRun();
  engine::Application::Quit();
  Finish();
  return exitCode_;
}

void GameApp::RunWindowed() {
  using Clock = std::chrono::steady_clock;
  engine::Engine& engine = engine::Engine::Instance();
  auto last = Clock::now();
  while (!ShouldStop()) {
    if (!window_->PollEvents()) break;
    keys_.Apply(framesRun_);
    if (std::optional<engine::Vector2> size = keys_.WindowSizeAt(framesRun_))
      window_->SetSize(static_cast<int>(size->x), static_cast<int>(size->y));
    HandleKeys();
    auto now = Clock::now();
    float delta =
        options_.fixedStep ? static_cast<float>(kFixedFrame) : std::chrono::duration<float>(now - last).count();
    last = now;
    engine.Step(delta);
    window_->Present();
    ++framesRun_;
    simulatedSeconds_ += delta;
    AfterFrame();
    // Pace to the target frame rate; the frame's own work counts against it.
    int fps = engine::Time::targetFrameRate() > 0 ? engine::Time::targetFrameRate() : 60;
    auto next = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    std::this_thread::sleep_until(next);
  }
}

void GameApp::HandleKeys() {
  // F3 shows the colliders over the scene, and hides them again.
  if (engine::Input::GetKeyDown(engine::KeyCode::F3))
    engine::ColliderGizmos::SetEnabled(!engine::ColliderGizmos::enabled());
  // Escape pauses the battle and, with the pause window up, goes on again;
  // other windows over the battle (a skill choice, game over) keep it.
  if (!options_.demo.empty() || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  if (WindowUI::IsWindowOpened(WindowID::WindowID_Pause)) {
    WindowUI::CloseWindow(WindowID::WindowID_Pause);
    return;
  }
  GameManager* game = GameLogic::Game();
  if (game == nullptr || game->GetGameState() != GameManager::GameState::eGaming || !GameLogic::InGame()) return;
  if (!WindowUI::IsWindowOpened(WindowID::WindowID_Battle)) return;
  for (WindowID over : {WindowID::WindowID_ChooseSkill, WindowID::WindowID_GameOver, WindowID::WindowID_BattleLoad,
                        WindowID::WindowID_BattleReborn})
    if (WindowUI::IsWindowOpened(over)) return;
  WindowUI::ShowWindow(WindowID::WindowID_Pause);
}

void GameApp::AfterFrame() {
  // The main scene's launcher has started and run the main script.
  if (!startupReported_ && GameLauncher::Instance() != nullptr) ReportStartup();
  if (run_) run_->AfterFrame();
  if (testScreen_) testScreen_->AfterFrame();
  if (hubTour_) hubTour_->AfterFrame();
  // Without a room there is nothing to run: a headless run fails with the
  // cause rather than stepping through rooms that are not there.
  if (options_.headless && !contentFault_ && !RoomContentFault::First().empty()) {
    contentFault_ = true;
    std::fprintf(stderr, "roomfall: the content cannot make a room: %s\n", RoomContentFault::First().c_str());
    if (exitCode_ == 0) exitCode_ = 1;
  }
  if (MainModuleMediator::ChallengeRefused() && !challengeReported_) {
    challengeReported_ = true;
    std::fprintf(stderr, "roomfall: challenge %d is no challenge of the content\n", options_.challenge);
    if (exitCode_ == 0) exitCode_ = 1;
  }
}

void GameApp::LeaveEndedRun() {
  if (!options_.headless || !run_ || !run_->Over() || !WindowUI::IsWindowOpened(WindowID::WindowID_Battle)) return;
  WindowUI::CloseGameIn();
  // The objects the tear-down let go are swept at the end of a frame.
  engine::Engine::Instance().Step();
}

void GameApp::ReportStartup() {
  startupReported_ = true;
  if (std::string tables = TableTool::TableReport::LoadFailureSummary(); !tables.empty())
    engine::Log::Warning("roomfall: " + tables);
}

void GameApp::Finish() {
  // A run that ends before the main scene: its start-up ended with it.
  if (!startupReported_) ReportStartup();
  if (!options_.screenshot.empty()) {
    if (!window_) {
      std::fprintf(stderr, "roomfall: no window to capture; screenshot '%s' not written\n",
                   options_.screenshot.c_str());
      if (exitCode_ == 0) exitCode_ = 1;
    } else if (!window_->SaveScreenshot(options_.screenshot)) {
      std::fprintf(stderr, "roomfall: could not write screenshot '%s'\n", options_.screenshot.c_str());
      if (exitCode_ == 0) exitCode_ = 1;
    }
  }
  window_.reset();
  if (!options_.actedIds.empty()) {
    std::ofstream out(options_.actedIds, std::ios::binary | std::ios::trunc);
    out << Zek::Util::ContentUseLog::Text() << engine::ClassCensus::Text();
    if (!out.flush()) {
      std::fprintf(stderr, "roomfall: could not write the acted ids to '%s'\n", options_.actedIds.c_str());
      if (exitCode_ == 0) exitCode_ = 1;
    }
    Zek::Util::ContentUseLog::Enable(false);
    engine::ClassCensus::Enable(false);
  }
  // A run whose game over still shows has not been torn down: its loot goes
  // into the save now, like at the tear-down (a run in progress keeps it in
  // its snapshot).
  if (LocalSave::HasInstance()) RunLootSave::CommitEndedRun(GameLogic::BattleData());
  // The save writer ends here, before main() returns: at exit the libraries
  // it encrypts with are torn down. It writes what is still dirty, or gives
  // up after a few quick tries and keeps the last good files.
  bool keptCopies = true;
  std::string runEnd;
  bool saved = !LocalSave::HasInstance() || LocalSave::Shutdown(&keptCopies, &runEnd);
  saved = engine::PlayerPrefs::Save() && saved;
  if (!saved) {
    // A run's end whose loot did not reach the disk says what became of it:
    // "the last good save" would not tell the player where the loot went.
    std::fprintf(stderr, "roomfall: the data folder '%s' did not take the last changes; %s\n", options_.dataDir.c_str(),
                 !runEnd.empty() ? runEnd.c_str()
                 : keptCopies    ? "the last good save is kept"
                                 : "some of them have no earlier copy");
    if (exitCode_ == 0) exitCode_ = 1;
  }
  // A tour stopped by --frames or a signal did not open everything.
  if (hubTour_ && !hubTour_->Over())
    engine::Log::Warning("hub tour: stopped after " + std::to_string(hubTour_->Taps()) +
                         " taps, before it was through");
  if (!options_.printSummary) return;
  std::printf("%lld frames, %.1f s simulated\n", static_cast<long long>(framesRun_), simulatedSeconds_);
  if (hubTour_) {
    std::string windows;
    for (WindowID id : hubTour_->Seen()) windows += " " + std::to_string(static_cast<int32_t>(id));
    std::printf("hub tour: %d taps; windows seen:%s\n", hubTour_->Taps(), windows.c_str());
  }
  // The run record comes last, on one line; a run refused before it started
  // (no such chapter or challenge) has none.
  const bool refused = chapterRefused_ || challengeReported_;
  if (options_.autopilot && run_ && !refused)
    std::printf("%s\n", run_->Record(framesRun_, simulatedSeconds_).ToJson().c_str());
  std::fflush(stdout);
}

}  // namespace app
