// Weapons 5342 to 5353: the summoner boss and its elites.
#include "attacks/weapons/Weapon5342_5353.h"

#include "attacks/weapons/CatalogueShots.h"

#include <cmath>

#include "ai/ActionCommand.h"
#include "battle/GameLogic.h"
#include "battle/ReleaseManager.h"
#include "entities/BodyMaskBase.h"
#include "entities/EntityBase.h"
#include "framework/driver/Updater.h"
#include "maps/MapCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "weapons/BulletBase.h"
#include "weapons/BulletHelper.h"
#include "weapons/FollowingBullet.h"

using AIProperties::Comps::AIProperty3048;
using AIProperties::Comps::AIProperty3049;
using AIProperties::Comps::AIProperty3050;
using AIProperties::Comps::AIProperty5020;
using engine::Vector3;
using Zek::Util::Updater;

namespace {

// The run's hero; where no run holds one, the shooter's target.
EntityBase* Weapon5342_5353BattleHero(EntityBase* shooter) {
  // The run's hero comes before the shooter's target. Both can be missing, so callers must expect
  // null.
  engine::GameObject* self = GameLogic::Self();
  EntityBase* hero = self != nullptr ? self->GetComponent<EntityBase>() : nullptr;
  if (hero == nullptr && shooter != nullptr) hero = shooter->m_HatredTarget();
  return hero;
}

engine::Transform* Weapon5342_5353BodyTransform(EntityBase* e) { return CatalogueShots::Anchor(e, nullptr); }

// Null without a release manager; the summons are then skipped, and 5343 keeps its own position as
// the goal.
MapCreator* Weapon5342_5353RoomMap() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? &release->MapCreatorCtrl() : nullptr;
}

}  // namespace

// ---- the family's pieces --------------------------------------------------------------------

void SummonerWeaponKit::TurnBody(EntityBase* e, float degrees) {
  // Turning in world space keeps the axis vertical even when the body is tilted.
  if (engine::Transform* t = Weapon5342_5353BodyTransform(e)) t->Rotate(Vector3(0, degrees, 0), engine::Space::World);
}

// The position comes from the entity and the angles from its body. When hiding, the passed angle
// and scale are ignored and fixed values are sent.
void SummonerWeaponKit::Fan(EntityBase* e, bool show, float angle, float scale) {
  if (e == nullptr) return;
  if (show) {
    e->updateTargetAdjustableFan(true, angle, scale, e->position(), Weapon5342_5353BodyTransform(e)->eulerAngles());
  } else {
    e->updateTargetAdjustableFan(false, 0, 1, Vector3{}, Vector3{});
  }
}

void SummonerWeaponKit::Ring(EntityBase* e, bool show, float inner, float scale) {
  if (e == nullptr) return;
  if (show) {
    e->updateTargetAdjustableRing(true, inner, scale, e->position(), Weapon5342_5353BodyTransform(e)->eulerAngles());
  } else {
    e->updateTargetAdjustableRing(false, 0, 1, Vector3{}, Vector3{});
  }
}

// Returns the bullet so that a caller can attach it to something, as 5353 does; without a node
// nothing is fired and the result is null.
BulletBase* SummonerWeaponKit::FireAlong(WeaponBase& w, engine::Transform* node) {
  if (node == nullptr) return nullptr;
  return w.CreateBulletWithDir(node->position(), node->forward(), true);
}

namespace {
// Places effect `fx` at the node's position and rotation.
void Weapon5342_5353EffectAt(EntityBase* e, int32_t fx, engine::Transform* node) {
  if (node == nullptr) return;
  BulletHelper::CreateBulletFxWithRotation(e, fx, node->position(), node->rotation());
}
}  // namespace

// ---- 5342 ------------------------------------------------------------------------------------

void Weapon5342::OnInit() {
  // The tuning is read when the event arrives, not when it is bound, so a shooter without it
  // simply shows no effect.
  BindClip("FX3050_01", [this] {
    if (AIProperty3050* p = Property())
      Weapon5342_5353EffectAt(m_Entity, 6000031, CatalogueShots::Anchor(m_Entity, p->sk1_fxpoint1_3050));
  });
  BindClip("FX3050_02", [this] {
    if (AIProperty3050* p = Property())
      Weapon5342_5353EffectAt(m_Entity, 6000032, CatalogueShots::Anchor(m_Entity, p->sk1_fxpoint2_3050));
  });
}

void Weapon5342::OnInstall() {
  // The warning stands from install until the shot, or until uninstall when the attack is cut
  // short before it.
  if (AIProperty3050* p = Property()) SummonerWeaponKit::Fan(m_Entity, true, p->fanTipAngle, p->fanTipDis);
}

void Weapon5342::OnAttack(const std::vector<std::any>& /*args*/) {
  AIProperty3050* p = Property();
  if (p == nullptr) return;
  SummonerWeaponKit::FireAlong(*this, CatalogueShots::Anchor(m_Entity, p->sk1_firePoint_3050));
  // Hidden after the shot; OnUnInstall repeats this for an attack that never gets here.
  SummonerWeaponKit::Fan(m_Entity, false, 0, 1);
}

void Weapon5342::OnUnInstall() { SummonerWeaponKit::Fan(m_Entity, false, 0, 1); }

// ---- 5343 ------------------------------------------------------------------------------------

void Weapon5343::OnInstall() {
  // The step runs from install on, but OnUpdate turns nothing until OnAttack sets this flag.
  isStartRotate = false;
  step_.Start(Updater::UpdateCallback(this, &Weapon5343::OnUpdate));
}

void Weapon5343::OnAttack(const std::vector<std::any>& /*args*/) {
  AIProperty3050* p = Property();
  EntityBase* e = m_Entity;
  if (p == nullptr || e == nullptr) return;
  isStartRotate = true;
  // The shooter's own position is only the fallback for when there is no room map to draw a goal
  // from.
  Vector3 target = e->position();
  if (MapCreator* map = Weapon5342_5353RoomMap()) target = map->GetRandomPositionInsideRoom(e->position(), 2, 0, false);
  BodyMaskBase* body = e->m_Body.Get();
  // Without a body the shooter's transform stands in for the hand.
  engine::Transform* hand = body != nullptr ? body->WeaponNode(1) : e->transform();
  SprintAttackWithDistance(hand, false, target, p->sprintDis, p->sprintSpeed, false, nullptr);
}

void Weapon5343::OnUpdate(float delta) {
  AIProperty3050* p = Property();
  // The time is checked before the turn, so the last step can run past the limit. With
  // rotateDuration 1, rotateSpeed 90 and steps of 0.3 s, four steps are taken, 1.2 s in all, and
  // the body turns 108 degrees.
  if (p == nullptr || !isStartRotate || timer >= p->rotateDuration) return;
  timer += delta;
  SummonerWeaponKit::TurnBody(m_Entity, p->rotateSpeed * delta);
}

void Weapon5343::OnUnInstall() {
  // This override replaces the sprint's own cleanup, so it has to be called here besides stopping
  // the step.
  WepaonSprint::OnUnInstall();
  step_.Stop();
}

// ---- 5344 ------------------------------------------------------------------------------------

void Weapon5344::OnInstall() {
  AIProperty3050* p = Property();
  if (p != nullptr) SummonerWeaponKit::Ring(m_Entity, true, p->ringTipInner, p->ringTipScale);
  // As in 5343, the turn waits for the attack moment although the step is already running.
  isStartRotate = false;
  step_.Start(Updater::UpdateCallback(this, &Weapon5344::OnUpdate));
  BindClip("FX3051_01", [this] {
    if (AIProperty3050* q = Property())
      Weapon5342_5353EffectAt(m_Entity, 6000033, CatalogueShots::Anchor(m_Entity, q->sk1_fxpoint1_3051));
  });
  BindClip("FX3051_02", [this] {
    if (AIProperty3050* q = Property())
      Weapon5342_5353EffectAt(m_Entity, 6000034, CatalogueShots::Anchor(m_Entity, q->sk1_fxpoint2_3051));
  });
}

void Weapon5344::OnAttack(const std::vector<std::any>& /*args*/) {
  AIProperty3050* p = Property();
  if (p == nullptr) return;
  // From here on OnUpdate turns the body. The shot leaves and the ring goes in the same call, so
  // the warning ends as the attack begins.
  isStartRotate = true;
  SummonerWeaponKit::FireAlong(*this, CatalogueShots::Anchor(m_Entity, p->sk1_firePoint_3051));
  SummonerWeaponKit::Ring(m_Entity, false, 0, 1);
}

void Weapon5344::OnUpdate(float delta) {
  AIProperty3050* p = Property();
  // The limit is on the angle turned, not on time, and the absolute value lets attackSpeed be
  // negative for a turn the other way. With attackSpeed -200, attackAngle 90 and steps of 0.1 s,
  // each step adds -20, and turning stops after the fifth at -100.
  if (p == nullptr || !isStartRotate || std::abs(rotated) >= p->attackAngle) return;
  rotated += p->attackSpeed * delta;
  SummonerWeaponKit::TurnBody(m_Entity, p->attackSpeed * delta);
}

void Weapon5344::OnUnInstall() {
  // Hides a ring that is still up when the weapon goes before its attack moment.
  SummonerWeaponKit::Ring(m_Entity, false, 0, 1);
  step_.Stop();
}

// ---- 5346 to 5349 ----------------------------------------------------------------------------

void Weapon5346::OnAttack(const std::vector<std::any>& /*args*/) {
  AIProperty3048* p = Property();
  // Prefers the run's hero over the shooter's target, so the lunge goes for the hero even while
  // the shooter hates something else.
  EntityBase* hero = Weapon5342_5353BattleHero(m_Entity);
  if (p == nullptr || m_Entity == nullptr || hero == nullptr) return;
  SprintAttackWithDistance(CatalogueShots::Anchor(m_Entity, p->skill1_Trans), true, hero->position(), p->sprintDis,
                           p->sprintSpeed, true, nullptr);
}

void Weapon5347::OnAttack(const std::vector<std::any>& /*args*/) {
  AIProperty3048* p = Property();
  if (p == nullptr) return;
  // The tuned node gives both the start and the direction of the bullet, so the shot follows the
  // pose of the body at this moment.
  SummonerWeaponKit::FireAlong(*this, CatalogueShots::Anchor(m_Entity, p->skill2_Trans));
}

void Weapon5349::OnInstall() {
  isStartRotate = false;
  step_.Start(Updater::UpdateCallback(this, &Weapon5349::OnUpdate));
}

void Weapon5349::OnAttack(const std::vector<std::any>& /*args*/) {
  AIProperty3049* p = Property();
  if (p == nullptr || m_Entity == nullptr) return;
  // Starts the turn in OnUpdate, which goes on for fireDuration after the shot.
  isStartRotate = true;
  engine::Transform* node = CatalogueShots::Anchor(m_Entity, p->fireTransform);
  BulletBase* b = CreateBulletWithAngle(node->position(), 0, true);
  // The bullet is given the node it was fired from, so a following bullet stays with that node
  // while the body turns.
  GameFunctional::FunctionalBullets::FollowingBullet::FollowIfFollowing(b, node);
}

void Weapon5349::OnUpdate(float delta) {
  AIProperty3049* p = Property();
  // Checked before the time is added, so the turn ends with the first step that reaches
  // fireDuration and may slightly exceed it.
  if (p == nullptr || !isStartRotate || timer >= p->fireDuration) return;
  timer += delta;
  SummonerWeaponKit::TurnBody(m_Entity, p->fireRotateSpeed * delta);
}

// The step holds a callback into this weapon and must not outlive its use.
void Weapon5349::OnUnInstall() { step_.Stop(); }

// ---- 5350 to 5353 ----------------------------------------------------------------------------

namespace {
// How far inside the room's corners a summon stands.
constexpr float kWeapon5350SummonInset = 1.0f;
}  // namespace

// Shared by the single summon and the random ones, so each summoned point passes through the same
// correction. Without a room map nothing is created and no effect plays.
void Weapon5350::Summon(int32_t id, float x, float z) {
  MapCreator* map = Weapon5342_5353RoomMap();
  if (map == nullptr) return;
  // A point drawn up to the room's very edge, or in front of a boss that
  // faces a wall, would put the summon into the outer wall, where the hero
  // cannot reach it and the room never clears: it stands a body inside.
  const Vector3 at = map->CheckPosInMap(Vector3(x, 0, z), kWeapon5350SummonInset);
  // Both the summon and the effect use the corrected point, so the effect shows where the summon
  // really stands.
  map->CreateEntityCall(id, at.x, at.z, false, true);
  GameLogic::PlayEffect(3100008, Vector3(at.x, 0, at.z));
}

void Weapon5350::OnAttack(const std::vector<std::any>& /*args*/) {
  AIProperty5020* p = Property();
  EntityBase* e = m_Entity;
  if (p == nullptr || e == nullptr) return;
  const Vector3 forward = Weapon5342_5353BodyTransform(e)->forward();
  // The direction is the body's facing. A boss at (2, 0, 3) facing +x with sk1_distance 4 asks for
  // (6, 0, 3), which Summon may still move into the room.
  const Vector3 at = e->position() + forward * p->sk1_distance;
  Summon(3048, at.x, at.z);
}

// The points are drawn together up front, while `pick` is called once for each summon as its turn
// comes, so a random choice is made anew each time. A count of zero or less summons nothing.
void Weapon5350::SummonAtRandomPoints(int32_t count, const std::function<int32_t()>& pick) {
  AIProperty5020* p = Property();
  MapCreator* map = Weapon5342_5353RoomMap();
  if (p == nullptr || map == nullptr || count <= 0) return;
  const std::vector<Vector3> points =
      map->GetRandomPointsInRectangle(count, p->createMinDis, 0, 0, 0, 0, nullptr, nullptr);
  const float wait = p->createFreq;
  for (const Vector3& at : points)
    action->AddActionWaitDelegate(wait, [this, at, pick] { Summon(pick(), at.x, at.z); });
}

void Weapon5351::OnAttack(const std::vector<std::any>& /*args*/) {
  // The pick is constant, so the whole wave is of one kind.
  if (AIProperty5020* p = Property()) SummonAtRandomPoints(p->sk2_count, [] { return 3049; });
}

void Weapon5352::OnAttack(const std::vector<std::any>& /*args*/) {
  if (AIProperty5020* p = Property()) {
    // The choice between the two ids is made inside the pick, so one wave can mix both kinds.
    SummonAtRandomPoints(p->sk3_count,
                         [] { return Commands::BehaviorTree::ActionCommand::RandomCondition() ? 3050 : 3051; });
  }
}

void Weapon5353::OnAttack(const std::vector<std::any>& /*args*/) {
  AIProperty5020* p = Property();
  EntityBase* hero = Weapon5342_5353BattleHero(m_Entity);
  if (p == nullptr || m_Entity == nullptr || hero == nullptr) return;
  engine::Transform* point = CatalogueShots::Anchor(m_Entity, p->sk4_Point);
  // Distance 4 and speed 12 are fixed here, where the other lunges read them from the tuning; at a
  // steady speed that is about a third of a second.
  SprintAttackWithDistance(point, true, hero->position(), 4, 12, false, nullptr);
  BulletBase* b = SummonerWeaponKit::FireAlong(*this, point);
  if (b != nullptr) {
    // The parent is set first, because the local position and rotation that follow are relative to
    // it. Zeroing them puts the bullet exactly on the node, and as its child it is carried along
    // by the lunge.
    b->transform()->SetParent(point, false);
    b->transform()->SetLocalPosition(Vector3{});
    b->transform()->SetLocalRotation(engine::Quaternion::Identity());
  }
}

WEAPONS_REGISTER_CLASS(Weapon5342)
WEAPONS_REGISTER_CLASS(Weapon5343)
WEAPONS_REGISTER_CLASS(Weapon5344)
WEAPONS_REGISTER_CLASS(Weapon5345)
WEAPONS_REGISTER_CLASS(Weapon5346)
WEAPONS_REGISTER_CLASS(Weapon5347)
WEAPONS_REGISTER_CLASS(Weapon5348)
WEAPONS_REGISTER_CLASS(Weapon5349)
WEAPONS_REGISTER_CLASS(Weapon5350)
WEAPONS_REGISTER_CLASS(Weapon5351)
WEAPONS_REGISTER_CLASS(Weapon5352)
WEAPONS_REGISTER_CLASS(Weapon5353)
