/*
 * Waits until the battle has run for a while, then sets off the one screen that the preference
 * names. AfterFrame drives it all and counts its own calls, not seconds; done_ lets the chosen
 * action run once. "Revive" goes on after that: KillHero starts the countdown in promptIn_, the
 * prompt opens when it runs out, and a hero found alive again is felled a second time with a
 * second countdown. kills_ keeps that from happening a third time.
 */
#include "app/TestScreen.h"

#include <algorithm>
#include <any>

#include "battle/EventChest1Proxy.h"
#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "battle/ReleaseManager.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "framework/prefs/PlayerPrefsEncrypt.h"
#include "framework/startup/LuaClient.h"
#include "maps/MapCreator.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "ui/mvc/Facade.h"
#include "ui/window/WindowUI.h"

namespace app {

TestScreen::TestScreen() : screen_(PlayerPrefsEncrypt::GetString(kPreference, "")) {}

// Checks only the form of a "Boss:ID" name; whether such a boss can be made shows first in
// PlaceBoss.
bool TestScreen::Known(std::string_view screen) {
  return std::find(kScreens.begin(), kScreens.end(), screen) != kScreens.end() || BossOf(screen) != 0;
}

int32_t TestScreen::BossOf(std::string_view screen) {
  if (screen == "Boss") return kBossId;
  constexpr std::string_view prefix = "Boss:";
  if (screen.substr(0, prefix.size()) != prefix) return 0;
  const std::string_view digits = screen.substr(prefix.size());
  // Nine digits at most keep the sum below within int32_t: 999999999 fits, while ten digits might
  // not.
  if (digits.empty() || digits.size() > 9) return 0;
  int32_t id = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    // "Boss:12" goes from 0 to 1 to 12. "Boss:0" yields 0, which callers read as no boss.
    id = id * 10 + (c - '0');
  }
  return id;
}

// False also for a hero already dead, so that the callers count a kill and start the prompt's
// countdown only for a real fall.
bool TestScreen::KillHero(bool keepDecision) {
  engine::GameObject* self = GameLogic::Self();
  auto* hero = self != nullptr ? self->GetComponent<EntityHero>() : nullptr;
  if (hero == nullptr || hero->m_EntityData == nullptr || hero->GetIsDead()) return false;
  hero->ChangeHP(nullptr, -hero->m_EntityData->CurrentHP);
  // The first chapter's own decision ends the run; the prompt stands in.
  if (!keepDecision && hero->mDeadSeq) {
    hero->mDeadSeq->Kill();
    hero->mDeadSeq.reset();
  }
  return true;
}

bool TestScreen::PlaceBoss(int32_t bossId) {
  ReleaseManager* release = GameLogic::Release();
  MapCreator* map = release != nullptr ? release->MapCreatorIfAny() : nullptr;
  engine::GameObject* self = GameLogic::Self();
  if (map == nullptr || self == nullptr) return false;
  const engine::Vector3 at = self->transform()->position() + engine::Vector3{3, 0, 0};
  MapCreator::CreateData d;
  d.entityid = bossId;
  d.x = at.x;
  // The map's y is the world's z; the height is not passed on.
  d.y = at.z;
  d.v = map->GetRoomXY(at);
  engine::Ref<engine::GameObject> made = map->CreateEntity(d);
  auto* boss = made ? made->GetComponent<EntityBase>() : nullptr;
  if (boss == nullptr || boss->m_EntityData == nullptr) return false;
  // Half its HP at once, so the bar's front is at half width.
  boss->ChangeHP(nullptr, -boss->m_EntityData->MaxHP / 2);
  return true;
}

void TestScreen::AfterFrame() {
  // -1 means no prompt is due. The test reads the value before the decrement, so a countdown of 90
  // fires on the 91st call after it was set and leaves -1 behind.
  if (promptIn_ >= 0 && promptIn_-- == 0) {
    engine::Log::Info("TestScreen: revive prompt");
    LuaClient::loadLuaFunc("{\"funcid\":17}");
  }
  // Stands before the return on done_, which is already true by now. A negative promptIn_ means
  // the first prompt has been requested.
  if (screen_ == "Revive" && done_ && kills_ == 1 && promptIn_ < 0) {
    // Some seconds after a revive the hero falls once more.
    engine::GameObject* self = GameLogic::Self();
    auto* hero = self != nullptr ? self->GetComponent<EntityHero>() : nullptr;
    // The order of the tests matters: the count rises only while the hero lives, and KillHero runs
    // only once it is full.
    if (hero != nullptr && !hero->GetIsDead() && ++framesRevived_ >= kRevivedFrames && KillHero(false)) {
      ++kills_;
      promptIn_ = kPromptFrames;
    }
  }
  if (screen_.empty() || done_) return;
  GameManager* game = GameLogic::Game();
  const bool inBattle = game != nullptr && game->GetGameState() == GameManager::GameState::eGaming &&
                        GameLogic::Self() != nullptr && WindowUI::IsWindowOpened(WindowID::WindowID_Battle);
  // Frames outside the battle pause the count but do not reset it.
  if (!inBattle || ++framesInBattle_ < kDelayFrames) return;
  // Set before the action, so one that fails is not tried again.
  done_ = true;
  engine::Log::Info("TestScreen: " + screen_);
  if (screen_ == "ChooseSkill") {
    // The level bar's request for one level-up's choice.
    Facade::Instance()->SendNotification("BATTLE_SKILL_CHOOSE_START", std::any(int32_t{1}));
  } else if (screen_ == "GameOver") {
    Facade::Instance()->SendNotification("BATTLE_GAMEOVER", std::any{});
  } else if (screen_ == "Pause") {
    WindowUI::ShowWindow(WindowID::WindowID_Pause);
  } else if (screen_ == "Wheel") {
    // The lucky wheel, as a room's wheel event would open it.
    WindowUI::ShowWindow(WindowID::WindowID_GameTurnTable);
  } else if (screen_ == "Cups") {
    WindowUI::ShowWindow(WindowID::WindowID_GameThree);
  } else if (screen_ == "Chest") {
    // The proxy is registered first so that it is in place while the window opens.
    Facade::Instance()->RegisterProxy(
        std::make_shared<EventChest1Proxy>(std::vector<std::string>{kChestDrop, kChestDrop}));
    WindowUI::ShowWindow(WindowID::WindowID_EventChect1);
  } else if (const int32_t boss = BossOf(screen_); boss != 0) {
    if (!PlaceBoss(boss)) engine::Log::Warning("TestScreen: the boss could not be placed");
  } else if (screen_ == "HeroDeath") {
    KillHero(true);
  } else if (screen_ == "Revive") {
    if (KillHero(false)) {
      ++kills_;
      promptIn_ = kPromptFrames;
    }
  } else {
    engine::Log::Warning("TestScreen: unknown screen '" + screen_ + "'");
  }
}

}  // namespace app
