// Bullets 1020005 to 1020009, the room hazards.
#include "attacks/bullets/Bullet1020005_1020009.h"

#include <cmath>

#include "battle/BattleModuleData.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "battle/RoomGenerateBase.h"
#include "entities/EntityAttributeBase.h"
#include "entities/EntityBase.h"
#include "framework/data/GameConfig.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "stage_tables/StageTables.h"
#include "tables/Weapon_weapon.h"
#include "tables/generated/LocalModels.h"
#include "tables/queries/GoodsData.h"
#include "weapons/BulletComponentType.h"
#include "weapons/BulletHelper.h"
#include "weapons/BulletWorld.h"

using engine::Vector3;

namespace {

// The hazards' timers and the speeds of the cloud and the ball are scaled by this frame time; the
// tornado's forward step is not.
float RoomHazardDelta() { return engine::Time::deltaTime(); }

// Null for a childless transform, so callers test the result before they use it.
engine::Transform* RoomHazardChild(engine::Transform* t) {
  return t != nullptr && t->childCount() > 0 ? t->GetChild(0) : nullptr;
}

// Turns t in the ground plane only. When the flat distance is zero there is no direction to take,
// and t keeps the facing it had.
void RoomHazardFace(engine::Transform* t, Vector3 at) {
  Vector3 to = at - t->position();
  to.y = 0;
  if (to.x != 0 || to.z != 0) t->SetForward(to);
}

}  // namespace

// ---- Shared ---------------------------------------------------------------------------------------

bool RoomHazardBullet::ParkWhenCleared() {
  // Asked again on each step rather than remembered, so the caller has to stop its own step
  // whenever this returns true. Without a room it returns false and the hazard goes on working.
  RoomGenerateBase* room = GameLogic::RoomSequencer();
  if (room == nullptr || !room->CanOpenDoorToBool()) return false;
  mTransform->SetPosition({kParked, kParked, kParked});
  return true;
}

float RoomHazardBullet::StageFactor() {
  RoomGenerateBase* room = GameLogic::RoomSequencer();
  if (room == nullptr) return 0;
  const int32_t stage = GameLogic::BattleData().Level_CurrentStage();
  return StageFactorOf(
      TableTool::StageTables::Instance().Chapters().GetStageLevelAttributes(stage, room->GetCurrentRoomID()));
}

float RoomHazardBullet::StageFactorOf(const std::vector<std::string>& attributes) {
  if (attributes.empty()) return 0;
  // The value counts in ten-thousandths: 2500 gives 0.25. Entries after the first are not read.
  return static_cast<float>(TableTool::GoodsData::GetGoodData(attributes.front()).value) / 10000.0f;
}

// Its m_Data test is what lets SendDebuff read the row without a check of its own, so call
// SendDebuff only with an entity returned from here.
EntityBase* RoomHazardBullet::DebuffTarget(engine::Collider* o) {
  if (o == nullptr || !bInit || m_Data == nullptr) return nullptr;
  EntityBase* entity = BulletWorld::ContactEntity(o->gameObject());
  if (entity == nullptr || BulletWorld::SameTeam(entity, m_Entity.Get())) return nullptr;
  for (const engine::Ref<EntityBase>& hit : mHitList)
    if (hit.Get() == entity) return nullptr;
  return entity;
}

void RoomHazardBullet::SendDebuff(EntityBase* entity) {
  // A shot with ArrowEject forgets whom it has hit before the new entry goes in, so at most the
  // latest entity stays barred and earlier ones can be debuffed again.
  if (mBulletTransmit.attribute && mBulletTransmit.attribute->ArrowEject.Count() > 0) mHitList.clear();
  // A row that allows repeated hits never enters the entity in the list, so DebuffTarget lets it
  // through at the next contact.
  if (!m_Data->bMoreHit()) mHitList.emplace_back(entity);
  GameLogic::SendBuff(entity, m_Data->DebuffID, {});
}

// ---- The debuff field -----------------------------------------------------------------------------

void Bullet1020005::TriggerExtra(engine::Collider* o) {
  EntityBase* entity = DebuffTarget(o);
  if (entity == nullptr) return;
  RoomGenerateBase* room = GameLogic::RoomSequencer();
  // The field stays where it is when the room is cleared and merely stops debuffing; the contact
  // is dropped before it reaches the hit list.
  if (room != nullptr && room->CanOpenDoor()) return;
  SendDebuff(entity);
}

// ---- The tornado ----------------------------------------------------------------------------------

void Bullet1020006::OnInit() {
  // A reused tornado must start with its swing centred and resetSwitch off, or its first step
  // outside the map would count as the second one.
  rotationCd = 0;
  offsetCd = 1;
  waitCd = 0;
  resetSwitch = false;
}

void Bullet1020006::TriggerExtra(engine::Collider* o) {
  EntityBase* entity = DebuffTarget(o);
  // Narrower than the field: entities other than the hero are ignored even if DebuffTarget accepts
  // them.
  if (entity == nullptr || entity != BulletWorld::Hero()) return;
  SendDebuff(entity);
}

void Bullet1020006::UpdateProcess() {
  BulletBase::UpdateProcess();
  // bInit is read after the base step, so a bullet no longer initialised by then goes no further.
  if (!bInit || ParkWhenCleared()) return;
  waitCd += RoomHazardDelta();
  // waitCd keeps growing once past waitTime, so the tornado moves on each later step until one of
  // the branches below sets it back to 0.
  if (waitCd < waitTime) return;
  // The child swings sideways between about -1 and 1 at 4 units a second, so one crossing takes
  // about half a second. The direction flips only after a limit is passed, which lets the swing
  // overshoot by up to one step.
  if (rotationCd > 1)
    offsetCd = -1;
  else if (rotationCd < -1)
    offsetCd = 1;
  rotationCd += RoomHazardDelta() * offsetCd * 4;
  engine::Transform* child = RoomHazardChild(mTransform);
  if (child != nullptr) child->SetLocalPosition({rotationCd, 0, 0});
  // A fixed 0.07 per call along the facing, whatever the frame time.
  mTransform->SetPosition(mTransform->position() + mTransform->forward() * kStep);
  ReleaseManager* run = GameLogic::Release();
  if (run == nullptr) return;
  const Vector3 at = mTransform->position();
  const Vector3 inside = run->MapCreatorCtrl().CheckPosInMap(at, 0);
  // CheckPosInMap handing back the same x and z means the tornado is still inside; a change in
  // either counts as having left.
  if (inside.x == at.x && inside.z == at.z) return;
  const bool was = resetSwitch;
  // Leaving the map takes two passes. The first hides the child and restarts the wait; once
  // waitTime is over, the next step that is still outside finds the switch on and brings the
  // tornado back at a random place.
  resetSwitch = !resetSwitch;
  if (!was) {
    if (child != nullptr) child->gameObject()->SetActive(false);
    waitCd = 0;
    return;
  }
  waitCd = 0;
  rotationCd = 0;
  offsetCd = 1;
  const std::vector<Vector3> places = run->MapCreatorCtrl().GetRandomPositionsInsideRoom(1);
  if (!places.empty()) mTransform->SetPosition(places[0]);
  // The hero is aimed at once, here, after the move to the new place. The tornado then flies
  // straight and does not follow a hero who walks away.
  if (EntityBase* hero = BulletWorld::Hero()) RoomHazardFace(mTransform, hero->position());
  if (child != nullptr) {
    child->SetLocalPosition({0, 0, 0});
    child->gameObject()->SetActive(true);
  }
}

// ---- The thunder cloud ----------------------------------------------------------------------------

void Bullet1020008::OnInit() {
  // The cycle runs 3 rest, 1 warning, 2 hunt, then 3 again. The first rest lasts 5 s and later
  // ones 4 s, with 1 s of warning and 5 s of hunting between them.
  state = 3;
  waitTimer = 0;
  waitCd = 5;
  moveTimer = 0;
  moveCd = 5;
  moveSpeed = GameConfig::GetValue<float>(kSpeedConfig);
  startPos = mTransform->position();
}

void Bullet1020008::UpdateProcess() {
  BulletBase::UpdateProcess();
  if (!bInit) return;
  if (ParkWhenCleared()) {
    // Runs on each step while the room stays cleared, so an override has to bear being called
    // repeatedly.
    BattleEndEvent();
    return;
  }
  // The else chain runs one event per step, so a state set by an event is first acted on in the
  // next step.
  if (state == 3)
    ResetEvent();
  else if (state == 1)
    WaitEvent();
  else if (state == 2)
    MoveEvent();
}

void Bullet1020008::ShowFirstChild(bool show) {
  if (engine::Transform* child = RoomHazardChild(mTransform)) child->gameObject()->SetActive(show);
}

void Bullet1020008::ResetEvent() {
  waitTimer += RoomHazardDelta();
  if (waitTimer <= waitCd) return;
  ShowFirstChild(false);
  if (EntityBase* hero = BulletWorld::Hero()) {
    // The cloud jumps to the hero while its child is hidden, and the circle marks the same spot.
    // It stays there through the warning, so the hero has that second to step away.
    mTransform->SetPosition(hero->position());
    BulletHelper::CreateTipRedCircle(nullptr, hero->position(), 2, 0.8f);
  }
  state = 1;
  waitTimer = 0;
  waitCd = 1;
}

void Bullet1020008::WaitEvent() {
  waitTimer += RoomHazardDelta();
  if (waitTimer <= waitCd) return;
  ShowFirstChild(true);
  waitTimer = 0;
  state = 2;
}

void Bullet1020008::MoveEvent() {
  moveTimer += RoomHazardDelta();
  if (EntityBase* hero = BulletWorld::Hero()) {
    Vector3 to = hero->position() - mTransform->position();
    to.y = 0;
    const float step = moveSpeed * RoomHazardDelta();
    const float d = to.Magnitude();
    // The last step lands exactly on the hero instead of overshooting. This branch also takes a
    // distance of 0, which would otherwise be a divisor.
    mTransform->SetPosition(d <= step ? mTransform->position() + to : mTransform->position() + to * (step / d));
  }
  if (moveTimer <= moveCd) return;
  // Goes back to where OnInit found it, with the child still shown until ResetEvent hides it.
  // waitTimer needs no reset here, as WaitEvent already set it to 0.
  mTransform->SetPosition(startPos);
  waitCd = 4;
  moveTimer = 0;
  state = 3;
}

void Bullet1020008::TriggerExtra(engine::Collider* o) {
  // Contacts count only during the hunt, so touching the cloud while it rests or warns does
  // nothing.
  if (o == nullptr || !bInit || state != 2) return;
  if (EntityBase* entity = BulletWorld::ContactEntity(o->gameObject())) HitEntityEvent(entity);
}

void Bullet1020008::HitEntityEvent(EntityBase* entity) { StrikeHero(entity, kAttackRow); }

void Bullet1020008::StrikeHero(EntityBase* entity, int32_t row) {
  EntityBase* hero = BulletWorld::Hero();
  if (entity == nullptr || entity != hero) return;
  auto* model = TableTool::LocalModelManager::Instance().Weapon_weapon();
  TableTool::Weapon_weapon* data = model != nullptr ? model->GetBeanById(row) : nullptr;
  if (data == nullptr) {
    BulletWorld::Report("Bullet" + std::to_string(BulletID), "no weapon row " + std::to_string(row));
    return;
  }
  const double scaled = (1.0 + static_cast<double>(StageFactor())) * static_cast<double>(data->Attack);
  // The fraction is cut off before the sign is turned: a factor of 0.5 and an attack of 101 give
  // 151.5, sent as -151.
  const int64_t value = -static_cast<int64_t>(std::trunc(scaled));
  mHitBulletData.bullet = this;
  mHitBulletData.weapon = data;
  // The hero is passed as both source and target of the hit, since the hazard has no shooter to
  // name.
  GameLogic::SendHit_Bullet(hero, hero, value, HitType::Normal, &mHitBulletData, EElementType::eNone);
}

// ---- The fire ball --------------------------------------------------------------------------------

void Bullet1020009::OnInit() {
  // Only state is shared with the parent. The timers, startPos and moveSpeed are redeclared in
  // this class and hide the parent's, so this replaces the parent's OnInit without calling it, and
  // each event that uses them must be overridden here too.
  state = 3;
  waitTimer = 0;
  waitCd = 4;
  moveTimer = 0;
  moveCd = 4;
  moveSpeed = GameConfig::GetValue<float>(kSpeedConfig);
  startPos = mTransform->position();
}

void Bullet1020009::ResetEvent() {
  waitTimer += RoomHazardDelta();
  if (waitTimer <= waitCd) return;
  ShowFirstChild(false);
  mTransform->SetPosition(startPos);
  // The strip is kept in go, because WaitEvent or a cleared room has to remove it later.
  go = BulletHelper::CreateTipRedQuad(nullptr, {0, 0, startPos.z}, 30, 1, 0, 999);
  ShowFirstChild(true);
  state = 1;
  waitTimer = 0;
  waitCd = 1;
}

void Bullet1020009::WaitEvent() {
  waitTimer += RoomHazardDelta();
  if (waitTimer <= waitCd) return;
  // Takes the warning strip away just before the ball starts to roll.
  BattleEndEvent();
  waitTimer = 0;
  state = 2;
}

void Bullet1020009::MoveEvent() {
  moveTimer += RoomHazardDelta();
  // Past kEndX the ball stands still but remains in state 2, so it can still strike until moveCd
  // runs out. ResetEvent, not this method, brings it back to startPos.
  if (mTransform->position().x > kEndX)
    mTransform->SetPosition(mTransform->position() + mTransform->forward() * (moveSpeed * RoomHazardDelta()));
  if (moveTimer <= moveCd) return;
  waitCd = 4;
  moveTimer = 0;
  state = 3;
}

void Bullet1020009::BattleEndEvent() {
  if (engine::GameObject* strip = go.Get()) engine::Destroy(strip);
  // Clearing the handle makes a second call harmless, which the repeated calls from the parent's
  // UpdateProcess rely on.
  go = nullptr;
}

// Needed although it reads like the parent's: kAttackRow is bound by class, so the parent's body
// would use the parent's row.
void Bullet1020009::HitEntityEvent(EntityBase* entity) { StrikeHero(entity, kAttackRow); }

namespace {
// The constant exists so that the registrations run during static initialisation; each name must
// match its class.
const bool kBullet1020005_1020009Registered = [] {
  RegisterBulletType<Bullet1020005>("Bullet1020005");
  RegisterBulletType<Bullet1020006>("Bullet1020006").Field("waitTime", &Bullet1020006::waitTime);
  RegisterBulletType<Bullet1020007>("Bullet1020007");
  RegisterBulletType<Bullet1020008>("Bullet1020008");
  RegisterBulletType<Bullet1020009>("Bullet1020009");
  return true;
}();
}  // namespace
