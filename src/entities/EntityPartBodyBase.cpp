/*
 * Runs extra bodies from set-up to removal. OnInit registers the body with the entity manager and
 * subscribes it to the room event, and UpdateProcess watches its lifetime. A timeout, a contact
 * hit or the default room change goes through RemoveSelf, while OnDeInitLogic drops the
 * subscription, fires the removal callback and plays the farewell effect.
 */
#include "entities/EntityPartBodyBase.h"

#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/ReleaseModeManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityData.h"
#include "entities/EntityManager.h"
#include "entities/EntityRunMode.h"
#include "entities/RegisterEntityType.h"
#include "platform/physics/LayerMask.h"
#include "tables/Character_Char.h"

namespace {
const bool kEntityPartBodyBaseRegistered = [] {
  RegisterEntityType<EntityPartBodyBase>("EntityPartBodyBase");
  RegisterEntityType<EntityPartBody1801>("EntityPartBody1801");
  RegisterEntityType<EntityPartBody1802>("EntityPartBody1802");
  RegisterEntityType<EntityPartBody1803>("EntityPartBody1803");
  RegisterEntityType<EntityPartBody1804>("EntityPartBody1804");
  return true;
}();

// The run's mode manager (none outside a run) holds the room event the part
// bodies follow.
void Unsubscribe(int32_t token) {
  if (ReleaseModeManager* mode = EntityRunMode::Get()) mode->UnsubscribeGotoNextRoom(token);
}
}  // namespace

// Catches a body destroyed before OnDeInitLogic ran; that method zeroes the token, so nothing is
// unsubscribed twice.
EntityPartBodyBase::~EntityPartBodyBase() {
  if (roomToken_ != 0) Unsubscribe(roomToken_);
}

void EntityPartBodyBase::OnInit() {
  EntityCallBase::OnInit();
  MakeControllers();
  if (EntityManager* m = EntityManager::Current()) m->SetPartBody(this);
  if (m_EntityData) m_EntityData->Modify_Invincible(true);
  SetCollider(false);
  // The handle is weak and reads null once the body is destroyed, so a late room event does not
  // call a freed object.
  engine::Ref<EntityPartBodyBase> self(this);
  ReleaseModeManager* mode = EntityRunMode::Get();
  roomToken_ = mode == nullptr ? 0 : mode->SubscribeGotoNextRoom([self](const RoomGenerateBase::Room&) {
    if (self != nullptr) self->OnGotoNextRoom();
  });
}

void EntityPartBodyBase::StartInit() {
  EntityCallBase::StartInit();
  ShowHP(false);
  GameLogic::PlayEffect(kPartBodyEffect, m_Body != nullptr ? m_Body->EffectMask()->position() : position());
}

void EntityPartBodyBase::SetAliveTime(float time) {
  mCondition = ConditionBase::Create<ConditionTime>();
  mCondition->time = time;
}

void EntityPartBodyBase::FireRemoveEvent() {
  if (!OnRemoveEvent) return;
  // The member is emptied before the call, so a callback that leads back here finds nothing to
  // fire. On a timeout UpdateProcess fires it, and the call in OnDeInitLogic then returns at once.
  std::function<void(int32_t)> event = std::move(OnRemoveEvent);
  OnRemoveEvent = nullptr;
  event(ClassID);
}

void EntityPartBodyBase::RemoveSelf(bool gotonextroom) {
  // Set before the removal, because OnDeInitLogic reads it to skip the farewell effect on a room
  // change.
  if (gotonextroom) bGotoRoomRemove = true;
  if (EntityManager* m = EntityManager::Current())
    m->RemovePartBody(this, gotonextroom);
  else
    DeInit();
}

void EntityPartBodyBase::UpdateProcess(float delta) {
  EntityCallBase::UpdateProcess(delta);
  if (GetIsDead()) return;
  if (m_AttackCtrl) m_AttackCtrl->StepAim();
  if (mCondition && mCondition->IsEnd()) {
    // Dropping the condition first keeps the expiry from running again on a later update.
    mCondition.reset();
    FireRemoveEvent();
    RemoveSelf(false);
  }
}

void EntityPartBodyBase::UpdateFixed() {
  if (!GetIsDead() && m_MoveCtrl) m_MoveCtrl->StepMove();
}

void EntityPartBodyBase::OnGotoNextRooms() { RemoveSelf(true); }

void EntityPartBodyBase::OnDeInitLogic() {
  if (roomToken_ != 0) {
    Unsubscribe(roomToken_);
    roomToken_ = 0;
  }
  FireRemoveEvent();
  if (!bGotoRoomRemove) GameLogic::PlayEffect(kPartBodyEffect, position());
  EntityCallBase::OnDeInitLogic();
}

// ---- Numbered part bodies ----------------------------------------------------------------------

void EntityPartBody1803::ContactHit(engine::GameObject* o) {
  if (o == nullptr) return;
  const int layer = o->layer();
  if (layer != engine::LayerMask::NameToLayer("Player") && layer != engine::LayerMask::NameToLayer("Fly")) return;
  EntityManager* m = EntityManager::Current();
  EntityBase* e = m != nullptr ? m->GetEntityByChild(o) : o->GetComponentInParent<EntityBase>();
  if (e == nullptr || e == this || GameLogic::IsSameTeam(gameObject(), e->gameObject())) return;
  const int64_t bodyHit = m_EntityData != nullptr ? m_EntityData->GetBodyHit() : 0;
  // The body hit is sent negated: 30 goes out as -30. Without entity data the amount is 0, and the
  // body still leaves.
  GameLogic::SendHit_Body(e, this, -bodyHit, 4100001);
  RemoveSelf(false);
}

void EntityPartBody1802::OnDeInitLogic() {
  if (EntityBase* owner = GetParent()) owner->RemoveRotateFollow(this);
  EntityPartBody1803::OnDeInitLogic();
}

void EntityPartBody1802::OnGotoNextRooms() {
  EntityBase* owner = GetParent();
  // Without an owner the body stays where it is and is not removed.
  if (owner == nullptr) return;
  const engine::Vector3 at = owner->position();
  // An owner at (5, 1, 10) puts the body at x 3 to 7, height 0 and z 10 to 12.
  const float dx = GameLogic::RandomFloat(-2, 2);
  const float dz = GameLogic::RandomFloat(0, 2);
  SetPosition({at.x + dx, 0, at.z + dz});
}

void EntityPartBody1804::StartInit() {
  EntityPartBodyBase::StartInit();
  if (m_Data != nullptr) InitWeapon(m_Data->WeaponID);
}
