// The hero's death: the fall, the decision by game mode 1.5 s later, the
// revive, the next hero of the line-up taking over on the same object, and
// the end of the run as lost or finished.
#include <cmath>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "entities/CombatLink.h"
#include "entities/EntityData.h"
#include "entities/EntityHero.h"
#include "entities/EntityLink.h"
#include "entity_view/AnimatorBase.h"
#include "entity_view/HeroAttackControl.h"
#include "entity_view/MoveControl.h"
#include "framework/data/SoundManager.h"
#include "framework/links/SdkManager.h"
#include "framework/startup/GameDebugger.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

void EntityHero::OnChangeHP(EntityBase* /*entity*/, int64_t HP) {
  HeroLink::Hooks& link = HeroLink::Get();
  if (GetIsDead()) Reborn_Dead();
  if (m_EntityData != nullptr) link.SnapshotUpdateHP(m_EntityData->CurrentHP);
  if (link.HasRoomSequencer()) link.PlayerHitted(HP);
}

void EntityHero::Reborn_Dead() {
  HeroLink::Hooks& link = HeroLink::Get();
  SetAbsorb(false, 2);
  ShowHP(false);
  link.SnapshotSetHaveBattle(false, true);
  if (m_AniCtrl != nullptr) m_AniCtrl->SendEvent("Dead");
  mAction.ActionClear();
  mAction.AddActionWaitDelegate(0.5f, [this] { FellGround(); });
  if (m_AniCtrl != nullptr) m_AniCtrl->DeadDown();
  link.JoyEnable(false);
  if (SoundManager::Instance != nullptr) SoundManager::Instance->StopWalk();
  ShowFoot(false);
  link.PlayerDead();
  link.SendDeadLayer(link.CurrentRoomId());
  if (m_MoveCtrl != nullptr) m_MoveCtrl->ResetRigidBody();
}

void EntityHero::FellGround() { HeroLink::Get().PlayMonsterSkill(5000004, position()); }

void EntityHero::DeadCallBack(bool /*isShowEff*/, bool /*isCount*/, bool /*isClear*/) {
  if (m_AniCtrl != nullptr) m_AniCtrl->SendEvent("Dead");
  KillDeadSeq();
  engine::Ref<EntityHero> self(this);
  mDeadSeq = engine::Tweens::NewSequence();
  mDeadSeq->AppendInterval(1.5f);
  mDeadSeq->AppendCallback([self] {
    EntityHero* hero = self.Get();
    if (hero == nullptr) return;
    hero->mDeadSeq.reset();
    HeroLink::Hooks& link = HeroLink::Get();
    if (static_cast<int32_t>(GameLogic::BattleData().GetMode()) == 3101) {
      link.SendNotification("MatchDefenceTime_me_dead", {});
    } else if (!link.CanReborn() || link.CurrentStage() == 1 || GameLogic::BattleData().IsEnterGoldDungeon() ||
               link.IsMaterialDungeon()) {
      hero->Switch_Dead();
    } else if (link.FromMainChapters() || link.IsCrystalDungeon() || GameLogic::BattleData().IsEnterParkourMode()) {
      link.ScriptMessage("{\"funcid\":17}");
    } else {
      link.ScriptMessageInt("{\"funcid\":24}", link.HeroIndex());
    }
  });
}

void EntityHero::DoReborn() {
  HeroLink::Hooks& link = HeroLink::Get();
  link.AdLog("DoReborn");
  if (link.CanReborn()) {
    DoRebornInternal();
  } else {
    Reborn_DeadEnd();
  }
}

bool EntityHero::DoRebornInternal() {
  HeroLink::Hooks& link = HeroLink::Get();
  link.AdLog("DoRebornInternal");
  // A revive is spent only on a fallen hero that still has one.
  if (!GetIsDead() || !link.CanReborn() || m_EntityData == nullptr) {
    Zek::link::SdkManager::Bugly_Report("EntityHero",
                                        "DoRebornInternal refused: the hero is not down or has no revive left");
    return false;
  }
  link.UseReborn();
  ShowFoot(true);
  link.JoyEnable(true);
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayWalk();
  const float share = link.SnapshotRebornHpPercent();
  m_EntityData->ChangeHP(nullptr, static_cast<int64_t>(std::trunc(share * static_cast<float>(m_EntityData->MaxHP))));
  if (auto* animator = dynamic_cast<AnimatorBase*>(m_AniCtrl.get())) animator->Reborn();
  if (MoveControl* move = HeroMove()) move->OnMoveEnd();
  if (HeroAttackControl* attack = HeroAttack()) attack->Reset();
  ShowHP(true);
  SetCollider(true);
  GiveSelfBuff(1003);
  SetAbsorb(true, 2);
  link.SnapshotSetHaveBattle(true, true);
  CheckBuffAddWhenReborn();
  return true;
}

void EntityHero::Reborn_DeadEnd() {
  HeroLink::Hooks& link = HeroLink::Get();
  link.Task(*this);
  // The last room (number MaxLayer, the chapter's boss room) is cleared
  // once the number has moved past it.
  if (link.CurrentRoomId() > link.MaxLayer() && link.CanOpenDoor()) {
    GameDebugger::Log("Reborn_DeadEnd Finish");
    link.SnapshotSetFinished();
    link.SnapshotSendData(1);
    link.SnapshotDeInit();
  } else {
    GameDebugger::Log("Reborn_DeadEnd Dead");
    link.RoomUpdateBattleIn();
    link.SnapshotSendData(0);
    Reborn_DeadEndInternal();
  }
  link.SendNotification("BATTLE_GAMEOVER", {});
}

void EntityHero::Reborn_DeadEndInternal() {
  HeroLink::Hooks& link = HeroLink::Get();
  EntityBase::OnDeadBefore();
  link.SnapshotDeInit();
  link.SetWin(false);
  RemoveHPBar();
  DeInitLogic();
}

void EntityHero::OnDeInit() { Reborn_DeadEndInternal(); }

void EntityHero::Switch_Dead() {
  HeroLink::Hooks& link = HeroLink::Get();
  if (!link.NextHero()) {
    Reborn_Dead();
    Reborn_DeadEnd();
    return;
  }
  if (m_EntityData != nullptr) {
    link.SnapshotUpdateExp(m_EntityData->Exp);
    link.SnapshotUpdateLevel(m_EntityData->Level);
  }
  UnInstallskillsOverlyingList();
  link.SwitchPlayer(*this);
  ShowFoot(true);
  if (m_EntityData == nullptr) return;
  m_EntityData->SetCurrentExpLevel(link.SnapshotExp(), link.SnapshotLevel());
  for (int32_t id : link.SnapshotLearnedSkills()) BattleInInitSkill(id);
  link.JoyEnable(true);
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayWalk();
  m_EntityData->ChangeHP(nullptr, m_EntityData->MaxHP);
  if (MoveControl* move = HeroMove()) move->OnMoveEnd();
  if (HeroAttackControl* attack = HeroAttack()) attack->Reset();
  ShowHP(true);
  SetCollider(true);
  for (int32_t buff : {1003, 10000, 10001, 10002, 10003, 10004, 10007, 7100}) GiveSelfBuff(buff);
  SetAbsorb(true, 2);
  link.SnapshotSetHaveBattle(true, true);
  link.ScriptMessage("{\"funcid\":25}");
}

void EntityHero::ShowFoot(bool show) {
  if (engine::GameObject* foot = FootDirection.Get()) foot->SetActive(show);
}

void EntityHero::GiveSelfBuff(int32_t buffId) { GameLogic::SendBuffInternal(this, this, buffId, std::nullopt); }
