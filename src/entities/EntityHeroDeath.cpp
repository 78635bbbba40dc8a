// The hero's death: the fall, the decision by game mode 1.5 s later, the
// revive, the next hero of the line-up taking over on the same object, and
// the end of the run as lost or finished.
#include <cmath>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/GameManager.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "battle/links/ServiceLink.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entity_view/AnimatorBase.h"
#include "entity_view/HeroAttackControl.h"
#include "entity_view/MoveControl.h"
#include "framework/ads/GGManager.h"
#include "framework/data/SoundManager.h"
#include "framework/links/SdkManager.h"
#include "framework/startup/GameDebugger.h"
#include "framework/startup/LuaClient.h"
#include "platform/core/Log.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "save/LocalSave.h"
#include "save/snapshot/BattleInBase.h"

namespace {

// The run snapshot; null outside a game with a save.
LocalSave* Snapshot() { return LocalSave::HasInstance() ? &LocalSave::Instance() : nullptr; }

// The run's mode manager; null outside a run.
ReleaseModeManager* RunMode() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->ModeIfAny() : nullptr;
}

// The current room id of the run's room sequencer; 0 without one.
int32_t CurrentRoomId() {
  const RoomGenerateBase* rooms = ReleaseManager::CurrentRoomGenerate();
  return rooms != nullptr ? rooms->GetCurrentRoomID() : 0;
}

}  // namespace

// Runs on every change of HP, not only on death. The fall is handled first, then the current HP
// goes into the snapshot, and the room hears of the change last.
void EntityHero::OnChangeHP(EntityBase* /*entity*/, int64_t HP) {
  if (GetIsDead()) Reborn_Dead();
  if (m_EntityData != nullptr)
    if (LocalSave* save = Snapshot()) save->BattleIn_UpdateHP(m_EntityData->CurrentHP);
  if (RoomGenerateBase* rooms = ReleaseManager::CurrentRoomGenerate()) rooms->PlayerHitted(HP);
}

// Puts the hero into the fallen state but does not decide what follows; DeadCallBack does that.
// DoRebornInternal and Switch_Dead turn the same things back on (absorbing, HP bar, foot marker,
// joystick, walking sound and the snapshot's battle flag), so a new step here usually needs its
// counterpart in both.
void EntityHero::Reborn_Dead() {
  SetAbsorb(false, 2);
  ShowHP(false);
  if (LocalSave* save = Snapshot()) save->BattleIn_SetHaveBattle(false, true);
  if (m_AniCtrl != nullptr) m_AniCtrl->SendEvent("Dead");
  // The clearing has to come before the wait is queued, or it would drop the landing sound along
  // with the old actions.
  mAction.ActionClear();
  mAction.AddActionWaitDelegate(0.5f, [this] { FellGround(); });
  if (m_AniCtrl != nullptr) m_AniCtrl->DeadDown();
  GameManager::JoyEnable(false);
  if (SoundManager::Instance != nullptr) SoundManager::Instance->StopWalk();
  ShowFoot(false);
  if (ReleaseModeManager* mode = RunMode()) mode->PlayerDead();
  ServiceLink::Get().send_deadlayer(CurrentRoomId());
  if (m_MoveCtrl != nullptr) m_MoveCtrl->ResetRigidBody();
}

void EntityHero::FellGround() {
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayMonsterSkill(5000004, position());
}

void EntityHero::DeadCallBack(bool /*isShowEff*/, bool /*isCount*/, bool /*isClear*/) {
  if (m_AniCtrl != nullptr) m_AniCtrl->SendEvent("Dead");
  KillDeadSeq();
  // The callback runs 1.5 s later, when the hero may be gone. It therefore holds a Ref and tests
  // it instead of capturing this.
  engine::Ref<EntityHero> self(this);
  mDeadSeq = engine::Tweens::NewSequence();
  mDeadSeq->AppendInterval(1.5f);
  mDeadSeq->AppendCallback([self] {
    EntityHero* hero = self.Get();
    if (hero == nullptr) return;
    hero->mDeadSeq.reset();
    // This mode is tested first, so neither the revives left nor the stage matters to it: it only
    // sends the notification.
    if (static_cast<int32_t>(GameLogic::BattleData().GetMode()) == 3101) {
      // No revive is offered in these cases, even if one is left: a fall on stage 1 goes straight
      // to the next hero or the end of the run. The variable run is declared in this condition and
      // stays in scope for the branch after it.
      SendNotification("MatchDefenceTime_me_dead");
    } else if (BattleModuleData& run = GameLogic::BattleData(); !run.GetCanReborn() || run.Level_CurrentStage() == 1 ||
                                                                run.IsEnterGoldDungeon() ||
                                                                run.IsEnterMaterialDungeon()) {
      hero->Switch_Dead();
    } else if (run.isEnterSourceMain() || run.IsEnterCrystalDungeon() || run.IsEnterParkourMode()) {
      LuaClient::loadLuaFunc("{\"funcid\":17}");
    } else {
      // The script decides from here on. It gets the index of the current hero, or 0 when there is
      // no mode manager.
      ReleaseModeManager* mode = RunMode();
      LuaClient::loadLuaFunc("{\"funcid\":24}", mode != nullptr ? mode->GetHeroIndex() : 0);
    }
  });
}

void EntityHero::DoReborn() {
  GGManager::Log("DoReborn");
  // With no revive left, the request ends the run instead.
  if (GameLogic::BattleData().GetCanReborn()) {
    DoRebornInternal();
  } else {
    Reborn_DeadEnd();
  }
}

bool EntityHero::DoRebornInternal() {
  engine::Log::Info("GGM.Log: DoRebornInternal");
  // A revive is spent only on a fallen hero that still has one.
  // A match revives its hero after every fall; it counts no revives.
  BattleModuleData& run = GameLogic::BattleData();
  const bool match = run.GetMode() == BattleModuleData::GameMode::eMatchDefenceTime;
  // The tests run again here, so a caller that does not come through DoReborn is held to them too.
  if (!GetIsDead() || (!match && !run.GetCanReborn()) || m_EntityData == nullptr) {
    Zek::link::SdkManager::Bugly_Report("EntityHero",
                                        "DoRebornInternal refused: the hero is not down or has no revive left");
    return false;
  }
  // All refusals have returned by now, so a revive is counted only when it is carried out.
  if (!match) run.UseReborn();
  ShowFoot(true);
  GameManager::JoyEnable(true);
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayWalk();
  LocalSave* save = Snapshot();
  const float share = save != nullptr ? save->BattleIn_GetRebornHpPercent() : 1.0f;
  // The share is cut down to whole points: 0.5 of 1001 MaxHP gives 500. Without a save the share
  // is 1 and the hero gets all of MaxHP.
  m_EntityData->ChangeHP(nullptr, static_cast<int64_t>(std::trunc(share * static_cast<float>(m_EntityData->MaxHP))));
  if (auto* animator = dynamic_cast<AnimatorBase*>(m_AniCtrl.get())) animator->Reborn();
  if (MoveControl* move = HeroMove()) move->OnMoveEnd();
  if (HeroAttackControl* attack = HeroAttack()) attack->Reset();
  ShowHP(true);
  SetCollider(true);
  GiveSelfBuff(1003);
  SetAbsorb(true, 2);
  if (save != nullptr) save->BattleIn_SetHaveBattle(true, true);
  CheckBuffAddWhenReborn();
  return true;
}

void EntityHero::Reborn_DeadEnd() {
  Task();
  RoomGenerateBase* rooms = ReleaseManager::CurrentRoomGenerate();
  LocalSave* save = Snapshot();
  // The last room (number MaxLayer, the chapter's boss room) is cleared
  // once the number has moved past it.
  if (rooms != nullptr && rooms->GetCurrentRoomID() > rooms->GetMaxRoomID() && rooms->CanOpenDoorToBool()) {
    GameDebugger::Log("Reborn_DeadEnd Finish");
    if (save != nullptr) {
      // The result is marked and sent before BattleIn_DeInit closes the snapshot. The lost branch
      // keeps the same order, with its closing done in Reborn_DeadEndInternal.
      save->BattleIn_UpdateHasFinishLevel(true, false);
      save->BattleIn_SendData(1);
      save->BattleIn_DeInit();
    }
  } else {
    GameDebugger::Log("Reborn_DeadEnd Dead");
    if (rooms != nullptr) rooms->UpdateBattleIn();
    if (save != nullptr) save->BattleIn_SendData(0);
    Reborn_DeadEndInternal();
  }
  // Sent for both endings, after the snapshot work is done.
  SendNotification("BATTLE_GAMEOVER");
}

// Also reached through OnDeInit, so it cannot count on Reborn_DeadEnd having run first. Each call
// marks the run as not won, which is why the finished branch above does not come through here.
void EntityHero::Reborn_DeadEndInternal() {
  EntityBase::OnDeadBefore();
  if (LocalSave* save = Snapshot()) save->BattleIn_DeInit();
  GameLogic::BattleData().SetWin(false);
  RemoveHPBar();
  DeInitLogic();
}

void EntityHero::OnDeInit() { Reborn_DeadEndInternal(); }

void EntityHero::Switch_Dead() {
  ReleaseModeManager* mode = RunMode();
  // With no further hero in the line-up, the fall and the end of the run follow at once, with no
  // offer of a revive.
  if (mode == nullptr || !mode->NextHero()) {
    Reborn_Dead();
    Reborn_DeadEnd();
    return;
  }
  LocalSave* save = Snapshot();
  // Experience and level go into the snapshot before the switch and are read back after it, so a
  // hero at level 7 hands over level 7. Without a save the next hero starts at level 1 with no
  // experience.
  if (m_EntityData != nullptr && save != nullptr) {
    save->BattleIn_UpdateExp(m_EntityData->Exp, false);
    save->BattleIn_UpdateLevel(m_EntityData->Level, true);
  }
  UnInstallskillsOverlyingList();
  mode->SwitchPlayer();
  ShowFoot(true);
  // Tested again because SwitchPlayer has run since the first test.
  if (m_EntityData == nullptr) return;
  m_EntityData->SetCurrentExpLevel(save != nullptr ? save->BattleIn_GetExp() : 0.0f,
                                   save != nullptr ? save->BattleIn_GetLevel() : 1);
  const LocalSaveParts::BattleInBase* snap = save != nullptr ? save->BattleIn() : nullptr;
  // The loop walks a copy of the skill ids, so it stays valid even if installing a skill changes
  // the snapshot's list.
  if (snap != nullptr)
    for (int32_t id : std::vector<int32_t>(snap->skillids)) BattleInInitSkill(id);
  GameManager::JoyEnable(true);
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayWalk();
  // The next hero starts with all of MaxHP, unlike a revive, which gives the snapshot's share, and
  // no revive is spent.
  m_EntityData->ChangeHP(nullptr, m_EntityData->MaxHP);
  if (MoveControl* move = HeroMove()) move->OnMoveEnd();
  if (HeroAttackControl* attack = HeroAttack()) attack->Reset();
  ShowHP(true);
  SetCollider(true);
  for (int32_t buff : {1003, 10000, 10001, 10002, 10003, 10004, 10007, 7100}) GiveSelfBuff(buff);
  SetAbsorb(true, 2);
  if (save != nullptr) save->BattleIn_SetHaveBattle(true, true);
  // The script is told last, when the new hero is fully set up.
  LuaClient::loadLuaFunc("{\"funcid\":25}");
}

// Does nothing when the marker object is gone.
void EntityHero::ShowFoot(bool show) {
  if (engine::GameObject* foot = FootDirection.Get()) foot->SetActive(show);
}

// The hero is both the giver and the receiver of the buff.
void EntityHero::GiveSelfBuff(int32_t buffId) { GameLogic::SendBuffInternal(this, this, buffId, std::nullopt); }
