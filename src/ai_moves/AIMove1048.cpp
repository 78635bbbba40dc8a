// Move 1048: the straight run in super armour.
#include "ai_moves/AIMove1048.h"
#include "ai_moves/AIMoveRegistry.h"

#include "entities/EntityBase.h"
#include "entity_view/AttackControl.h"
#include "framework/data/SoundManager.h"
#include "platform/core/Transform.h"

namespace {
constexpr float kRunSpeed = 6.0f;
constexpr int32_t kRunSound = 5100001;
}  // namespace

AIMove1048::AIMove1048(EntityBase* entity, int32_t time_)
    : AIMoveBase(entity, "AIMove1048"), time(static_cast<float>(time_) / 1000.0f) {}

void AIMove1048::OnInitBase() {
  bStartMove = true;
  target = Hero();
  startTime = Now();
  AIMoveStart();
}

void AIMove1048::AIMoveStart() {
  EntityBase* e = Entity();
  if (e == nullptr) return;
  // The flag records that this run raised the armour, so OnEnd lowers it once and leaves it alone
  // if the run never got this far.
  e->SetSuperArmor(true);
  armourHeld_ = true;
  m_MoveData.action = "Skill";
  if (SoundManager::Instance != nullptr) SoundManager::Instance->PlayMonsterSkill(kRunSound, e->position());
  // The facing is the aim's current yaw, which the move controller walks along.
  AttackControl* aim = Aim();
  // Without an aim control the transform's own yaw serves as the heading.
  m_MoveData.UpdateDirectionByAngle(aim != nullptr ? aim->GetCurrentAngle() : e->transform()->eulerAngles().y);
  // The factor of six is carried in the length of the direction vector, so it has to be applied
  // before StartCtrl.
  m_MoveData.direction = m_MoveData.direction * kRunSpeed;
  StartCtrl();
}

void AIMove1048::OnUpdate() {
  // OnEnd clears this flag, so an update arriving after the end neither steers nor calls End
  // again.
  if (!bStartMove) return;
  SteerCtrl();
  if (Now() - startTime > time) End();
}

// Clearing armourHeld_ makes a repeated call harmless to armour that something else raised in the
// meantime.
void AIMove1048::OnEnd() {
  bStartMove = false;
  if (EntityBase* e = Entity(); e != nullptr && armourHeld_) e->SetSuperArmor(false);
  armourHeld_ = false;
  StopCtrl();
}

AI_MOVE_REGISTER(AIMove1048, int32_t);
