#include "app/AutoPilotRun.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "battle/RunFigures.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "side_modes/EventChest1UICtrl.h"
#include "side_modes/SurvivorChapter.h"
#include "tables/Skill_slotinModel.h"
#include "tables/generated/LocalModels.h"
#include "ui/mvc/Facade.h"
#include "ui/mvc/Mediator.h"
#include "ui/screens/ChooseSkillOneCtrl.h"
#include "ui/screens/ChooseSkillUICtrl.h"
#include "ui/widgets/ButtonCtrl.h"
#include "ui/window/WindowUI.h"

namespace app {
namespace {

// Hears the battle's ends and the skill choice's landing for the runner.
class RunWatcher : public Mediator {
 public:
  explicit RunWatcher(AutoPilotRun& run) : Mediator("AutoPilotRunWatcher"), run_(run) {}
  std::vector<std::string> ListNotificationInterests() override {
    return {"BATTLE_GAMEOVER", "BATTLE_CHOOSESKILL_ACTION_END"};
  }
  void HandleNotification(const Notification& n) override { run_.OnNotification(n.Name); }

 private:
  AutoPilotRun& run_;
};

EntityHero* Hero() {
  engine::GameObject* self = GameLogic::Self();
  return self != nullptr ? self->GetComponent<EntityHero>() : nullptr;
}

// Frames a skill choice may stay open without its reels landing before the
// runner takes an offer anyway.
constexpr int32_t kChoiceWaitFrames = 600;

}  // namespace

std::string RunRecord::ToJson() const {
  const std::string waves = wavesCleared >= 0 ? fmt::format("\"waves_cleared\":{},", wavesCleared) : std::string();
  const std::string goalPart =
      challenge != 0 ? fmt::format("\"challenge\":{},\"goal\":\"{}\",", challenge, goal.empty() ? "none" : goal)
                     : std::string();
  return fmt::format(
      "{{\"rooms_cleared\":{},{}\"kills\":{},\"boss_killed\":{},\"level\":{},\"gold\":{},{}\"result\":\"{}\","
      "\"frames\":{},\"simulated_seconds\":{:.3f}}}",
      roomsCleared, waves, kills, bossKilled, level, gold, goalPart, result, frames, seconds);
}

AutoPilotRun::AutoPilotRun(bool autopilot, bool answerEventWindows, uint64_t seed)
    : autopilot_(autopilot), answerEventWindows_(answerEventWindows), seed_(seed) {}

AutoPilotRun::~AutoPilotRun() {
  if (watching_ && Facade::HasCore(Facade::DEFAULT_KEY)) Facade::Instance()->RemoveMediator("AutoPilotRunWatcher");
}

void AutoPilotRun::OnNotification(const std::string& name) {
  if (name == "BATTLE_CHOOSESKILL_ACTION_END") {
    choiceLanded_ = true;
    return;
  }
  if (name != "BATTLE_GAMEOVER" || over_) return;
  End("cleared");
}

void AutoPilotRun::End(const std::string& result) {
  Sample();
  EntityHero* hero = Hero();
  const bool dead = hero == nullptr || hero->m_EntityData == nullptr || hero->m_EntityData->CurrentHP <= 0;
  record_.result = dead ? "dead" : result;
  if (record_.challenge != 0) record_.goal = GameLogic::BattleData().Challenge_Won() ? "reached" : "failed";
  over_ = true;
}

void AutoPilotRun::AfterFrame() {
  if (over_) return;
  Watch();
  Sample();
  // A challenge's own rule ends the run by opening the game-over window.
  if (record_.challenge != 0 && WindowUI::IsWindowOpened(WindowID::WindowID_GameOver)) {
    End("ended");
    return;
  }
  if (autopilot_) {
    // Before the hero has landed too: the start-of-run shop opens first.
    if (answerEventWindows_) eventWindows_.AfterFrame();
    Steer();
  }
}

void AutoPilotRun::Watch() {
  // The scripts make the window system's facade at the main scene's start.
  if (watching_ || !Facade::HasCore(Facade::DEFAULT_KEY)) return;
  auto watcher = std::make_shared<RunWatcher>(*this);
  Facade::Instance()->RegisterMediator(watcher);
  watcher_ = watcher;
  watching_ = true;
}

void AutoPilotRun::Sample() {
  // Rooms and level keep their last known figures once the sequencer or the
  // hero is gone.
  const RunFigures now = RunFigures::Current();
  record_.kills = now.kills;
  record_.bossKilled = now.bossKilled;
  record_.gold = now.gold;
  if (now.roomsCleared >= 0) record_.roomsCleared = now.roomsCleared;
  if (now.level >= 0) record_.level = now.level;
  record_.wavesCleared = SurvivorChapter::LastWavesCleared();
  if (GameLogic::BattleData().Challenge() != nullptr) record_.challenge = GameLogic::BattleData().ActiveID();
}

void AutoPilotRun::Steer() {
  EntityHero* hero = Hero();
  if (hero == nullptr) return;
  // The pilot walks once the hero has landed and the room is played.
  GameManager* game = GameLogic::Game();
  const bool running = game != nullptr && game->GetRoomState() == GameManager::RoomState::Runing;
  if (running && hero->m_AIBase == nullptr && !hero->GetIsDead()) hero->setAutoPass(true);

  if (WindowUI::IsWindowOpened(WindowID::WindowID_ChooseSkill)) {
    ++choiceWait_;
    ChooseSkillUICtrl* choice = engine::FindObjectOfType<ChooseSkillUICtrl>();
    if (choice != nullptr && (choiceLanded_ || choiceWait_ > kChoiceWaitFrames)) {
      choiceLanded_ = false;
      choiceWait_ = 0;
      TakeSkillOffer();
    }
  } else {
    choiceWait_ = 0;
  }
  // A chest room's wheel is spun as soon as its Spin button shows.
  if (WindowUI::IsWindowOpened(WindowID::WindowID_EventChect1)) {
    EventChest1UICtrl* wheel = engine::FindObjectOfType<EventChest1UICtrl>();
    if (wheel != nullptr && wheel->Button_Start != nullptr && wheel->Button_Start->gameObject()->activeSelf() &&
        wheel->Button_Start->onClick)
      wheel->Button_Start->onClick();
  }
  // The fallen hero gives up: the run ends with its game over.
  if (WindowUI::IsWindowOpened(WindowID::WindowID_BattleReborn)) {
    WindowUI::CloseWindow(WindowID::WindowID_BattleReborn);
    hero->Reborn_DeadEnd();
  }
}

int32_t AutoPilotRun::OfferToTake(const std::array<int32_t, 3>& offers, const std::array<int32_t, 3>& families,
                                  const std::set<int32_t>& held, uint64_t seed, int32_t choice) {
  for (size_t i = 0; i < offers.size(); ++i)
    if (offers[i] != 0 && families[i] >= 1 && held.count(families[i]) != 0) return static_cast<int32_t>(i);
  const uint64_t first = (seed % 3 + static_cast<uint64_t>(std::max(choice, 0)) % 3) % 3;
  for (uint64_t k = 0; k < 3; ++k) {
    const uint64_t i = (first + k) % 3;
    if (offers[i] != 0) return static_cast<int32_t>(i);
  }
  return -1;
}

void AutoPilotRun::TakeSkillOffer() {
  ChooseSkillUICtrl* choice = engine::FindObjectOfType<ChooseSkillUICtrl>();
  if (choice == nullptr) return;
  // The skill each reel shows: its landed (middle) symbol's.
  std::array<int32_t, 3> offers{};
  std::array<int32_t, 3> families{};
  TableTool::Skill_slotinModel* slots = TableTool::LocalModelManager::Instance().Skill_slotin();
  for (size_t i = 0; i < offers.size(); ++i) {
    const ChooseSkillButtonCtrl* reel = choice->chooseskillbutton[i];
    if (reel == nullptr || choice->skillbutton[i] == nullptr) continue;
    for (const ChooseSkillOneCtrl* one : reel->list)
      if (one != nullptr && one->endindex == 1 && !one->bStart) offers[i] = one->skillid;
    const auto* row = slots != nullptr && offers[i] != 0 ? slots->GetBeanById(offers[i]) : nullptr;
    families[i] = row != nullptr ? row->Team : 0;
  }
  std::set<int32_t> held;
  if (EntityHero* hero = Hero(); hero != nullptr && slots != nullptr)
    for (int32_t id : hero->GetSkillList())
      if (const auto* row = slots->GetBeanById(id); row != nullptr && row->Team >= 1) held.insert(row->Team);
  int32_t reel = OfferToTake(offers, families, held, seed_, choicesTaken_);
  // Reels that have not landed (the wait ran out) show no skill: the first
  // reel is tapped, as before.
  if (reel < 0) reel = 0;
  if (choice->skillbutton[static_cast<size_t>(reel)] == nullptr) return;
  ++choicesTaken_;
  choice->skillbutton[static_cast<size_t>(reel)]->onClick().Invoke();
}

RunRecord AutoPilotRun::Record(int64_t frames, double seconds) const {
  RunRecord r = record_;
  r.frames = frames;
  r.seconds = seconds;
  return r;
}

}  // namespace app
