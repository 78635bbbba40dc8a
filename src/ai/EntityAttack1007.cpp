// The telegraphed attack objects: aiming pose, tracking aim lines, the shot
// after the aiming time, and the release that cancels a shot not yet gone.
#include "ai/EntityAttack1007.h"

#include "battle/GameLogic.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "entity_view/AnimationCtrlBase.h"
#include "entity_view/AnimatorBase.h"
#include "entity_view/AttackControl.h"
#include "entity_view/BodyMask.h"
#include "framework/driver/Updater.h"

// Runs an aiming phase on two timers: the action queue decides when the shot comes, while
// UpdateProcess counts delaytime down and keeps turning the aim until it runs out. AttackEnd
// presses the stick and uninstalls; OnUnInstalls clears the queue, the stick state and the lines.
// Kinds whose Fires is false go through the same steps without weapon change, lines, effect or
// press.
void EntityAttackAimBase::OnInit() {
  if (m_Entity == nullptr) return;
  if (Fires()) {
    m_Entity->ChangeWeapon(AttackID);
    mRedLinesCtrl = std::make_unique<RedLinesCtrl>();
    mRedLinesCtrl->Init(m_Entity, ThroughWall, ReboundCount, count, perangle);
  }
  action.Init(m_Entity);
  auto* animator = dynamic_cast<AnimatorBase*>(m_Entity->m_AniCtrl.get());
  // Remembered because the aiming pose takes over the "Skill" entry; the first delegate after the
  // wait puts it back before AttackEnd.
  skillClip_ = animator != nullptr ? animator->GetAnimationValue("Skill") : std::string();
  if (m_Entity->m_AniCtrl) {
    m_Entity->m_AniCtrl->SetString("Skill", "AttackPrevReady");
    m_Entity->m_AniCtrl->SendEvent("Skill");
  }
  bEnd = false;
  float aimTime = linetimemax;
  if (m_Entity->IsElite() && m_Entity->ClassID == 3018) {
    if (AnimationCtrlBase* ctrl = AnimatorBase::Ctrl(m_Entity)) ctrl->UpdateAnimationSpeed("Skill", 0.55f);
    aimTime = 0.55f;
  }
  action.AddActionWait(aimTime);
  action.AddActionDelegate([this] {
    if (m_Entity != nullptr && m_Entity->m_AniCtrl) m_Entity->m_AniCtrl->SetString("Skill", skillClip_);
  });
  action.AddActionDelegate([this] { AttackEnd(); });
  // Set before the press, so an uninstall during aiming also sends OnMoveEnd.
  bInstall = true;
  OnUnInstall = [this] { OnUnInstalls(); };
}

void EntityAttackAimBase::UpdateProcess(float /*delta*/) {
  // With the default aiming time of 1, tracking stops at 0.65 and the shot keeps the last angle;
  // with 0.5, as in 5012, it tracks until the shot.
  delaytime -= Zek::Util::Updater::delta();
  if (delaytime > 0) {
    UpdateAttackAngle();
    if (AttackControl* aim = Aim()) aim->OnMoving(m_AttackData);
    if (mRedLinesCtrl) mRedLinesCtrl->Update();
  } else {
    RedLineDeInit();
  }
}

void EntityAttackAimBase::AttackEnd() {
  bEnd = true;
  if (Fires() && m_Entity != nullptr) {
    auto* body = dynamic_cast<BodyMask*>(m_Entity->m_Body.Get());
    const engine::Vector3 at =
        body != nullptr && body->LeftWeapon != nullptr ? body->LeftWeapon->position() : m_Entity->position();
    GameLogic::PlayEffect(1008009, at);
    if (AttackControl* aim = Aim()) aim->OnMoveStart(m_AttackData);
    if (m_Entity->m_Weapon) m_Entity->m_Weapon->Target = m_Entity->m_HatredTarget();
  }
  UnInstall();
}

void EntityAttackAimBase::OnUnInstalls() {
  // Drops the queued steps first, so a cancelled aim never reaches AttackEnd.
  action.DeInit();
  if (bInstall) {
    bInstall = false;
    if (AttackControl* aim = Aim()) aim->OnMoveEnd(m_AttackData);
  }
  if (m_Entity != nullptr && m_Entity->m_AniCtrl) m_Entity->m_AniCtrl->SendEvent("Idle");
  RedLineDeInit();
}

void EntityAttackAimBase::RedLineDeInit() {
  // Reached from updates, uninstall and DeInit alike, so repeat calls must do nothing.
  if (!mRedLinesCtrl) return;
  mRedLinesCtrl->DeInit();
  mRedLinesCtrl.reset();
}

ENGINE_REGISTER_CLASS(EntityAttackBase, EntityAttack1007)
ENGINE_REGISTER_CLASS(EntityAttackBase, EntityAttack1011)
ENGINE_REGISTER_CLASS(EntityAttackBase, EntityAttack1013)
ENGINE_REGISTER_CLASS(EntityAttackBase, EntityAttack1078)
ENGINE_REGISTER_CLASS(EntityAttackBase, EntityAttack1235)
ENGINE_REGISTER_CLASS(EntityAttackBase, EntityAttack5012)
ENGINE_REGISTER_CLASS(EntityAttackBase, EntityAttack5013)
ENGINE_REGISTER_CLASS(EntityAttackBase, EntityAttack5014)
ENGINE_REGISTER_CLASS(EntityAttackBase, EntityAttack5210)
ENGINE_REGISTER_CLASS(EntityAttackBase, EntityAttack1222)
